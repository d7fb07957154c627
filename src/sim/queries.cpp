/*
 * Offers stateless helpers that draw weighted indexes and turn world, record and skill data into
 * display text; they change no game state.
 */
#include "sim/queries.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/year_steps.h"
#include "state/world.h"
#include "text/text.h"

using namespace GameData;

namespace Base {

int GetRandIndexByWeight(std::span<const int> probs) {
  int total = 0;
  for (const int weight : probs) total += std::max(weight, 0);
  if (probs.size() == 1 || total == 0) return 0;

  // The walk takes off one weight after another until the draw falls inside one. With weights {2,
  // 0, 3}, draws 0 and 1 give index 0, while 2 to 4 give index 2. Weights of 0 or less are passed
  // over without using up any of the draw.
  int draw = Random::Range(0, total);
  int index = 0;
  while (draw >= probs[index]) draw -= std::max(probs[index++], 0);
  return index;
}

std::string GetCountdown(float t) {
  // Rounds before splitting, so 59.6 becomes 60 and shows as "1:0", and 0.4 counts as time up.
  const long seconds = std::lrint(t);
  if (seconds <= 0) return "";
  const long minutes = seconds / 60;
  if (minutes < 60) return fmt::format("{}:{}", minutes, seconds % 60);
  return fmt::format("{}:{}:{}", minutes / 60, minutes % 60, seconds % 60);
}

int GetWorldPastTime() { return World::Year() - GameDefine::worldStartTime[0]; }

int GetOtherSchoolSkillGrade() {
  return StepOfYear(GameConfig::SchoolSkillLevelCondition, GetWorldPastTime() - 1);
}

std::string GetEventRecord(RecordType eventType, int count) {
  std::string lines;
  int taken = 0;
  // Types and lines share one index, so both lists must stay equally long.
  for (int line = std::ssize(Player::EventRecord) - 1; line >= 0; --line) {
    if (Player::EventRecordType[line] != eventType) continue;
    if (taken > 0) lines += '\n';
    lines += Player::EventRecord[line];
    if (++taken >= count) break;
  }
  return lines;
}

std::string GetSkillInfo(int skill, int level) {
  if (level <= 0) return "";
  // The cap must precede the lookup below, where the level is an index into AttributeId.
  level = std::min(level, GameConfig::Skill[skill].TopLevel());
  const auto& row = GameConfig::Skill[skill];
  const auto& bonus = GameConfig::SkillAttribute[row.AttributeId[level]];
  if (row.Type == SkillType::Main) {
    return Text(row.InfoId, Text(GameConfig::Level[level].NameId), bonus.Life, bonus.Attack, bonus.Defence);
  }
  // A technique or an ultimate gives one of these three and nothing else.
  return Text(row.InfoId, std::max({bonus.Attack, bonus.Defence, bonus.Critical}));
}

std::string GetSkillInfo_ShowNext(int skill, int level) {
  if (level <= 0) return Text(Msg::EffectHeading) + GetSkillInfo(skill, 1);
  const std::string next = level < GameConfig::Skill[skill].TopLevel()
                               ? Text(Msg::NextLevelEffect) + GetSkillInfo(skill, level + 1)
                               : Text(Msg::NoNextLevel);
  return GetSkillInfo(skill, level) + "\n\n" + next;
}

// The cast keeps the division from being done in integers: 1 of 8 gives "12.5" instead of 0.
// `whole` must not be 0.
std::string Percent(int part, int whole) { return FixedText(static_cast<float>(part) / whole * 100, 1); }

}  // namespace Base
