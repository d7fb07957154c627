#pragma once

#include <filesystem>
#include <string>

#include "text/text.h"

// What keeps the game from starting, in the player's words, and the file or folder that it is about.
struct StartFailure {
  TextId words;
  std::string place;
};

// The words for the store's last failure to open, in either script: what the store said of it is English, and
// is for standard error.
StartFailure StoreCannotOpen();

// The language of the store in `folder` when it can be read, or else of the system.
int StartLanguage(const std::filesystem::path& folder);

// Shows the failure in a small window of its own, until the player quits or the program is asked to end.
void TellWhyTheGameCannotStart(const StartFailure& failure, int language);
