/*
 * Builds a new game in layers: each field is reset to its default, then starting values from the
 * design tables are copied over some columns. The reset has to come first, as it would wipe
 * anything laid down before it.
 */
#include "state/new_game.h"

#include <algorithm>

#include "core/store.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "state/device_keys.h"
#include "state/field.h"
#include "state/game_data.h"
#include "text/text.h"

namespace GameData {
namespace {

template <typename List>
void CopyColumn(List& list, const auto& table, auto column) {
  // Overwrites elements in place and never grows the list, which must already be as long as the
  // table.
  std::ranges::transform(table, list.begin(), column);
}

}  // namespace

void InitData() {
  for (const auto& field : Fields()) field->Reset();

  // Summed in 64 bits so that it cannot overflow before the cap applies; a negative carry-over
  // counts as 0.
  const std::int64_t gems = std::int64_t{Player::Gem} + std::max(Store::GetInt(DeviceKeys::CarryOverGems), 0);
  Player::Gem = static_cast<int>(std::min<std::int64_t>(gems, GameDefine::maxGem));

  CopyColumn(Player::Goal, GameConfig::Goal, &GameConfig::GoalRow::InitGoal);
  CopyColumn(Management::StudyFinishState, GameConfig::ManagementStudy,
             &GameConfig::ManagementStudyRow::InitUnlock);
  CopyColumn(Skill::StudyLevel, GameConfig::Skill, &GameConfig::SkillRow::InitUnlock);
  CopyColumn(WeaponMaker::RecipeState, GameConfig::WeaponMaker,
             &GameConfig::WeaponMakerRow::InitUpgradedUnlock);
  for (int school = 0; school < Schools::Count(); ++school) {
    std::ranges::copy(GameConfig::School[school].InitRelation, Schools::Relation[school].begin());
  }

  // From here on the names are the sect's own, and a change of language leaves them alone.
  CopyColumn(Skill::SkillName, GameConfig::Skill, [](const auto& skill) { return Text(skill.NameId); });
}

}  // namespace GameData
