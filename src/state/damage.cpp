// A game is damaged when a rule would step outside a table on it. Whatever is merely odd plays on: to turn
// away a sound game would be far worse than to let a strange one in.

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "state/field.h"
#include "state/game_data.h"

namespace GameData {
namespace {

// Indexes the skill table directly, so callers pass a real skill: None has to be sorted out first,
// as SkillLevelsExist does.
int TopLevel(int skill) { return GameConfig::Skill[skill].TopLevel(); }

NpcPrefabType KindOf(int PId) { return GameConfig::NpcPrefab[Npc::PrefabId[PId]].Type; }

// Shared by LevelIsARealm and PersonHasSect, since both kinds may lie beyond the realms and live
// without a sect.
bool IsGreatBeast(int PId) {
  return KindOf(PId) == NpcPrefabType_Boss || KindOf(PId) == NpcPrefabType_KunBoss;
}

// Only the upper end is tested here; the bounds of Npc_Level already keep a level from being
// negative.
bool HasRealm(int PId) { return Npc::Level[PId] < std::ssize(GameConfig::Level); }

bool LevelIsARealm(int PId) { return HasRealm(PId) || IsGreatBeast(PId); }

// The bounds of the level columns are the same for every skill, while a single skill may end
// sooner. With a top level of 3, level 3 passes and 4 does not. The level beside an empty slot is
// ignored.
bool SkillLevelsExist(int PId) {
  for (std::size_t slot = 0; slot < Npc::Skill.size(); ++slot) {
    const int skill = Npc::Skill[slot][PId];
    if (skill != None && Npc::SkillLevel[slot][PId] > TopLevel(skill)) return false;
  }
  return true;
}

// The bounds of the slots admit any item, so the type has to be looked up here. Empty slots pass.
bool HoldsOnlyArtefacts(int PId) {
  return std::ranges::all_of(Npc::Fabao, [&](const auto& slot) {
    return slot[PId] == None || GameConfig::Item[slot[PId]].Type == ItemType::Artefact;
  });
}

// Without a department, only a plain disciple or a master passes; any other post needs one from
// MainHall onwards.
bool PostHasDepartment(int PId) {
  if (Npc::Department[PId] != Department::None) return Npc::Department[PId] >= Department::MainHall;
  return Npc::Position[PId] == Position::Disciple || Npc::Position[PId] == Position::Master;
}

bool WalkHasTarget(int PId) { return Npc::State[PId] != NpcState_Move || Npc::TargetSceneId[PId] != None; }

// One finished icon is enough. Without it all HeadIcon pieces must be set, since a single None
// would leave a gap in the face.
bool HasPortrait(int PId) {
  return Npc::IconId[PId] != None ||
         std::ranges::none_of(Npc::HeadIcon, [&](const auto& piece) { return piece[PId] == None; });
}

// The beasts alone have levels beyond the realms, and a sect adds up its members' realms.
bool BeastHasNoSect(int PId) { return Npc::School[PId] == None || HasRealm(PId); }

// A master who was brought back after the ascension may have been left without one.
bool PersonHasSect(int PId) {
  // The dead are excused whatever else holds.
  if (Npc::School[PId] != None || Npc::Death[PId] == 1) return true;
  return IsGreatBeast(PId) || KindOf(PId) == NpcPrefabType_Monster ||
         (Player::AllDone == 1 && PId == Schools::HeadId[PlayerSchool]);
}

// A discarded row stays in the table and may have lost its holder.
bool BuffHasHolder(int buff) { return Buff::Discard[buff] == 1 || Buff::NpcId[buff] != None; }

bool HuntHasMonster(int affair) {
  return Belief::State[affair] == AffairState::Deleted || Belief::Type[affair] == AffairType::Errand ||
         Belief::MonsterId[affair] != None;
}

// The player's master may have left for heaven.
bool SectIsFounded(int school) {
  // Until the player has entered for the first time no sect need have a home or a master, so every
  // row passes.
  if (Player::FirstEnter == 0) return true;
  const bool ascended = school == PlayerSchool && Player::AllDone == 1;
  return Schools::SceneId[school] != None && (Schools::HeadId[school] != None || ascended);
}

// Having no master is left to SectIsFounded. This asks for HasRealm, not LevelIsARealm, so a beast
// beyond the realms cannot lead a sect.
bool MasterHasRealm(int school) {
  const int master = Schools::HeadId[school];
  return master == None || HasRealm(master);
}

// If sect 2 names 5 as its enemy, row 5 must name 2. Both rows are visited, so both sides are also
// shown to have a home. A sect at war with itself fails.
bool WarIsMutual(int school) {
  const int enemy = Schools::EnemySchoolId[school];
  return enemy == None ||
         (enemy != school && Schools::EnemySchoolId[enemy] == school && Schools::SceneId[school] != None);
}

// Research needs a level to start from and one to reach.
bool StudyLevelExists(int skill) {
  // With a top level of 3, the skill under research may stand at 0, 1 or 2, leaving one level to
  // reach. Any other skill may stand anywhere from -1 to 3.
  const int level = Skill::StudyLevel[skill];
  return skill == Skill::StudyAffairsId ? 0 <= level && level < TopLevel(skill) : level <= TopLevel(skill);
}

bool ReplacementFits(int) {
  return Skill::ReplaceId == None ||
         (Skill::ReplaceToId != None &&
          GameConfig::Skill[Skill::ReplaceId].Type == GameConfig::Skill[Skill::ReplaceToId].Type);
}

// Either sign of an upgrade counts, the state or time left on the timer. With five rows in the
// table, level 3 may be rising to 4, but level 4 may not be rising.
bool ArrayCanRise(int) {
  const bool upgrading =
      Schools::ZhenState[PlayerSchool] == ArrayState::Upgrading || Player::ZhenUpgrade_LeftTime > 0;
  return !upgrading || Schools::ZhenLevel[PlayerSchool] + 1 < std::ssize(GameConfig::Zhen);
}

bool HerbFieldCanRise(int) {
  return Herb::HerbUpgradeState == 0 || Herb::HerbLevel + 1 < std::ssize(GameConfig::Herb);
}

// The same number is a row of WorldEvent_DropId for a treasure hunt and a PId for a boss. Its own
// bounds are those of a mere amount, so the range is tested before KindOf uses it as an index.
bool WorldEventHasSubject(int) {
  const int subject = Event::WorldEventParam01;
  if (Event::WorldEventType == WorldEventKind::None) return true;
  if (subject < 0) return false;
  if (Event::WorldEventType == WorldEventKind::TreasureHunt)
    return subject < std::ssize(GameDefine::WorldEvent_DropId);
  return subject < Npc::Count() && KindOf(subject) == NpcPrefabType_Boss;
}

bool TickIsInYear(int) { return World::Tick() <= World::TicksPerYear; }

// The row count for agreements about the game as a whole; their checks ignore the row they are
// given.
int Once() { return 1; }
int SkillCount() { return static_cast<int>(GameConfig::Skill.size()); }

// What must hold between fields, given that each is within its own bounds.
struct Agreement {
  // Goes into the message only; the check itself chooses what it reads.
  const char* Key;
  // A function, because the counts of people, buffs and affairs differ from one loaded game to the
  // next.
  int (*Rows)();
  bool (*Holds)(int row);
};

constexpr Agreement Agreements[] = {
    {"Npc_Level", Npc::Count, LevelIsARealm},
    {"Npc_School", Npc::Count, BeastHasNoSect},
    {"Npc_School", Npc::Count, PersonHasSect},
    {"Npc_Skill01Level", Npc::Count, SkillLevelsExist},
    {"Npc_Fabao01", Npc::Count, HoldsOnlyArtefacts},
    {"Npc_Department", Npc::Count, PostHasDepartment},
    {"Npc_TargetSceneId", Npc::Count, WalkHasTarget},
    {"Npc_prefabId", Npc::Count, HasPortrait},
    {"Buff_NpcId", Buff::Count, BuffHasHolder},
    {"Belief_MonsterId", Belief::Count, HuntHasMonster},
    {"FirstEnter", Schools::Count, SectIsFounded},
    {"Schools_HeadId", Schools::Count, MasterHasRealm},
    {"Schools_EnemySchoolId", Schools::Count, WarIsMutual},
    {"Skill_StudyLevel", SkillCount, StudyLevelExists},
    {"Skill_ReplaceToId", Once, ReplacementFits},
    {"Schools_ZhenLevel", Once, ArrayCanRise},
    {"Herb_HerbLevel", Once, HerbFieldCanRise},
    {"Event_WorldEventParam01", Once, WorldEventHasSubject},
    {"WorldTime", Once, TickIsInYear},
};

}  // namespace

// Returns the first damage found, or nothing for a game that may be played. The order of the two
// passes matters: the agreements use saved ids as indices without testing them, so every field
// must first have passed alone.
std::optional<std::string> FindDamage() {
  for (const auto& field : Fields()) {
    if (!field->HasValidLength()) return field->Key + " has the wrong length.";
    if (!field->IsWithinBounds()) return field->Key + " holds a value out of range.";
  }
  for (const auto& [key, rows, holds] : Agreements) {
    for (int row = 0, count = rows(); row < count; ++row) {
      if (!holds(row))
        return std::string(key) + " disagrees with the rest of the game in row " + std::to_string(row) + ".";
    }
  }
  return std::nullopt;
}

}  // namespace GameData
