/*
 * Sets up page ownership and disciples for ascension tests, keeping the owner list and the sects'
 * own page marks in step.
 */
#include "support/ascension.h"

#include "design/game_define.h"
#include "state/schools.h"
#include "state/world.h"
#include "support/world.h"

void GivePages(int count) {
  auto& owners = GameData::World::GodBook_School;
  for (int page = 0; page < std::ssize(owners); ++page) {
    // A page beyond count changes hands only if the player held it, and then goes to sect 1.
    if (page < count || owners[page] == PlayerSchool) owners[page] = page < count ? PlayerSchool : 1;
    GameData::Schools::GodBook[page][PlayerSchool] = page < count;
  }
}

std::vector<int> PrepareAscension(int disciples) {
  GivePages(GameDefine::Feisheng_NeedGodbookCount);
  std::vector<int> company;
  while (std::ssize(company) < disciples) company.push_back(AddDisciple(GameDefine::Feisheng_NeedLevel));
  return company;
}
