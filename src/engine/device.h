#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/signal.h"

// What the game asks of the machine that it runs on.
namespace Device {

enum class Language { ChineseSimplified, ChineseTraditional, Other };
Language SystemLanguage();

// Random, made once for the installation: it says nothing about the machine or its owner.
std::string Identifier();

// Where the settings store and the deployment settings lie.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

// The canvas's height over its width.
float ScreenAspect();

bool OpenUrl(std::string_view url);

// Ends the program, after the pause notification.
void Quit();

}  // namespace Device

namespace Signals {

inline Signal<> QuitRequested;

}  // namespace Signals
