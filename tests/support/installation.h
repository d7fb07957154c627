#pragma once

#include <filesystem>

// From the start of the program until a continued game takes taps.
inline constexpr float BootAndLoadingTime = 2.5f + 1.25f;

// Makes `folder` the data folder of a player whose slot "0" holds the game that is in memory.
void SaveInstallation(const std::filesystem::path& folder, int language = 0);
