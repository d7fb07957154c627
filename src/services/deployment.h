#pragma once

#include <filesystem>
#include <string>

#include "design/game_define.h"

// What differs from one publisher of the game to the next; see docs/deployment.md.
struct Deployment {
  std::string AdAppId;
  std::string AdAppKey;  // a secret: never logged
  std::string AdPlacement;
  std::string AnalyticsAppId;
  std::string UploadHost;
  std::string MoreGamesAddress;
  std::string FocusCode{GameDefine::focusCode};
};

// Reads the folder's "deployment.ini". What is missing or empty there keeps its default.
Deployment ReadDeployment(const std::filesystem::path& folder);
