#pragma once

#include <fstream>

#include "screen/screen_test.h"
#include "state/game_data.h"
#include "state/save.h"

// A founded sect with no gems, old enough for the main screen to show every offer.
class OffersTest : public ScreenTest {
 protected:
  void SetUp() override {
    FoundWorld();
    GameData::World::Time = {21, 2};
    GameData::Player::Gem = 0;
    GameData::Player::GuideTipIndex = 16;
  }

  // How many of the analytics' lines hold an event with this parameter.
  int Reported(const std::string& event, const std::string& name, const std::string& value = "1") const {
    const std::string entry =
        R"("event":")" + event + R"(","parameters":{")" + name + R"(":")" + value + "\"}";
    std::ifstream file(folder.Path() / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find(entry) != line.npos;
    return count;
  }
};
