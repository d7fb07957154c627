#pragma once

#include <filesystem>

// Makes `folder` the data folder of a player whose slot "0" holds the game that is in memory.
void SaveInstallation(const std::filesystem::path& folder, int language = 0);
