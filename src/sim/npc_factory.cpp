/*
 * Fills rows of the Npc table from design templates and rolls dice for what a template leaves
 * open. CreateNpc picks a template and hands it to CreateNpc_, which takes a row, copies the fixed
 * values, overwrites those that depend on the kind, and enters the person in a scene.
 * ResetNpcAttributeByLevel runs the same copy step on an existing row, then trims the skills to
 * the rivals' progress. On both paths SetNpcRealAttribute has to follow the writing of level,
 * talent, skills and artefacts.
 */
#include "sim/npc_factory.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/battle.h"
#include "sim/founding.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/queries.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace NpcManager {
namespace {

using GameConfig::RowsWhere;
using Prefab = GameConfig::NpcPrefabRow;

// Up to this size the table simply grows; the search for a dead row begins once it holds 1001.
constexpr int MaxRowsBeforeReuse = 1000;

// The first and the last of a run of texts.
using NameRange = std::array<Msg, 2>;
constexpr NameRange Surnames{Msg::Surname1, Msg::Surname30};
// Indexed by the sex that CreateNpcSex yields, so the female run has to stay at 0 and the male one
// at 1.
constexpr std::array<NameRange, 2> GivenNamesBySex{
    {{Msg::FemaleName1, Msg::FemaleName35}, {Msg::MaleName1, Msg::MaleName35}}};

// The rivals go easy on a young sect: until these years their entrants come weaker and unarmed, and their
// disciples are a level behind in the ultimate.
constexpr int FirstYearOfFullEntrants = 45;
constexpr int FirstYearOfFullUltimates = 180;
constexpr int RivalUltimateSlot = 3;

// The columns are laid out slot first, then PId. `values` needs at least as many entries as there
// are slots.
void WriteSlots(auto& slots, int PId, const auto& values) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) slots[slot][PId] = values[slot];
}

// What still runs would mistake a newcomer in this row for the one who died.
bool IsStillNamed(int PId) { return GameLogic::IsNpcRowInUse(PId) || GameLogic::IsNamedByAnAffair(PId); }

// A row's index is its PId, so reusing a row hands a dead person's PId to a newcomer. ResetRow
// clears what the predecessor left, and if all the dead are still named somewhere, the table grows
// beyond the bound after all.
int TakeBlankRow() {
  if (Npc::Count() <= MaxRowsBeforeReuse) return Npc::AppendRow();
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::Death[PId] == 0 || IsStillNamed(PId)) continue;
    Npc::ResetRow(PId);
    return PId;
  }
  return Npc::AppendRow();
}

int CreateNpcSex(const Prefab& prefab) { return prefab.Sex == None ? Random::Range(0, 2) : prefab.Sex; }

std::array<int, PortraitLayer::Count> CreateNpcIcon(const Prefab& prefab, int sex) {
  std::array<int, PortraitLayer::Count> icons;
  icons.fill(None);
  // A template with a picture of its own needs no composed face, so its layers all stay None.
  if (prefab.IconId != None) return icons;
  for (int layer = 0; layer < PortraitLayer::Count; ++layer) {
    const auto pieces = RowsWhere(GameConfig::HeadIcon,
                                  [&](const auto& piece) { return piece.Sex == sex && piece.Type == layer; });
    icons[layer] = GameConfig::HeadIcon[Random::Pick(pieces)].IconId;
  }
  return icons;
}

// Any number between the two ends may be drawn, so the messages of a run have to be consecutive in
// Msg. Range leaves out its upper bound, hence the + 1.
std::string DrawName(const NameRange& names) {
  return Text(Random::Range(static_cast<int>(names[0]), static_cast<int>(names[1]) + 1));
}

std::string CreateNpcName(const Prefab& prefab, int sex) {
  switch (prefab.Type) {
    case NpcPrefabType_Boss:
    case NpcPrefabType_KunBoss:
    case NpcPrefabType_Monster:
    case NpcPrefabType_Reward: return Text(prefab.NameId);
    // The surname is drawn in a statement of its own because C++ does not fix which operand of +
    // is evaluated first, and the two rolls could otherwise come in either order.
    default: const std::string surname = DrawName(Surnames); return surname + DrawName(GivenNamesBySex[sex]);
  }
}

std::array<int, 3> CreateNpcCharacter(const Prefab& prefab) {
  switch (prefab.Type) {
    case NpcPrefabType_Student:
    case NpcPrefabType_OtherStudent: return GetNpcCharacterByRandom(GetNpcCharacterCount(1));
    case NpcPrefabType_ChouStudent:
    case NpcPrefabType_KnockoutStudent: return GetNpcCharacterByRandom(GetNpcCharacterCount(2));
    default: return prefab.Character;
  }
}

float CreateNpcTalent(const Prefab& prefab) {
  switch (prefab.Type) {
    case NpcPrefabType_Student:
    case NpcPrefabType_KnockoutStudent: {
      // Two rolls: the weights choose a bracket, then the talent is drawn from within it.
      const int bracket = Base::GetRandIndexByWeight(GameDefine::StudentTalentRangeWeight_Normal);
      return Random::In(GameDefine::StudentTalentRange_Normal[bracket]);
    }
    case NpcPrefabType_ChouStudent: return Random::In(GameDefine::StudentTalentRange_Chou);
    default: return prefab.Talent;
  }
}

int CreateNpcAge(const Prefab& prefab) {
  if (prefab.Type != NpcPrefabType_Student && prefab.Type != NpcPrefabType_ChouStudent) return prefab.Age;
  // The cast drops the fraction: a template age of 20 with a factor of 0.87 gives 17.
  return static_cast<int>(prefab.Age * Random::In(GameDefine::NewStudentAgeRange));
}

// All that a new NPC and a remade one alike take from their template as it stands.
void CopyFromPrefab(int PId, const Prefab& prefab) {
  Npc::Level[PId] = prefab.Level;
  // Current and maximum are set alike, so remaking a wounded NPC also wipes out its old wounds.
  Npc::CurLife[PId] = Npc::MaxLife[PId] = prefab.Attribute[AttributeIndex::Life];
  Npc::CurMana[PId] = Npc::MaxMana[PId] = prefab.Attribute[AttributeIndex::Mana];
  Npc::Attack[PId] = prefab.Attribute[AttributeIndex::Attack];
  Npc::Defence[PId] = prefab.Attribute[AttributeIndex::Defence];
  Npc::Speed[PId] = prefab.Attribute[AttributeIndex::Speed];
  Npc::Critical[PId] = prefab.Attribute[AttributeIndex::Critical];
  Npc::Lifespan[PId] = prefab.Lifespan;
  Npc::Age[PId] = prefab.Age;
  Npc::Allegiance[PId] = GameDefine::StudentMaxAllegiance;
  WriteSlots(Npc::Fabao, PId, prefab.Fabao);
  WriteSlots(Npc::Skill, PId, prefab.Skill);
  WriteSlots(Npc::SkillLevel, PId, prefab.SkillLevel);
}

// Needs a real scene id, as it indexes both tables. The list entry serves those who call
// CreateNpc_ directly; CreateNpc rebuilds all the lists afterwards, so nobody is entered twice.
void PlaceAt(int PId, int sceneId) {
  Npc::SceneId[PId] = sceneId;
  Npc::Pos_X[PId] = GameConfig::Scene[sceneId].Pos_X;
  Npc::Pos_Y[PId] = GameConfig::Scene[sceneId].Pos_Y;
  Scene::NpcList[sceneId].push_back(PId);
}

// Without a rival template of that level, the first student template stands in. That second search
// is not tested, so the table has to hold at least one.
const Prefab& RivalPrefab(int level) {
  const auto& prefabs = GameConfig::NpcPrefab;
  const auto found = std::ranges::find_if(prefabs, [level](const Prefab& prefab) {
    return prefab.Type == NpcPrefabType_OtherStudent && prefab.Level == level;
  });
  return found != prefabs.end() ? *found : *std::ranges::find(prefabs, NpcPrefabType_Student, &Prefab::Type);
}

// A rival's disciple has its own sect's skills, and none further than the rivals have come.
void TeachRivalSkills(int PId) {
  // Runs before the caps below, which read the lowered value: an ultimate at level 1 drops to 0
  // and is then removed as unknown.
  if (World::Year() < FirstYearOfFullUltimates && Npc::Position[PId] != Position::Master) {
    int& ultimate = Npc::SkillLevel[RivalUltimateSlot][PId];
    ultimate = std::max(ultimate - 1, 0);
  }
  const auto& caps = GameConfig::SchoolSkillLevel[Base::GetOtherSchoolSkillGrade()];
  for (std::size_t slot = 0; slot < caps.size(); ++slot) {
    int& level = Npc::SkillLevel[slot][PId];
    // A cap of 0 means the rivals do not have this slot's skill yet, so it becomes None whatever
    // the level. With a cap of 5, level 7 is cut to 5 and level 3 stays.
    const bool known = caps[slot] > 0 && level > 0;
    Npc::Skill[slot][PId] = known ? GameConfig::School[Npc::School[PId]].Skill[slot] : None;
    if (known) level = std::min(level, caps[slot]);
  }
}

}  // namespace

int CreateNpc(NpcPrefabType type, int level, int school) {
  const auto prefabIds = RowsWhere(GameConfig::NpcPrefab, [&](const Prefab& prefab) {
    // Any negative level, such as AnyLevel, accepts templates of every level.
    return prefab.Type == type && (level < 0 || prefab.Level == level);
  });
  if (prefabIds.empty()) return None;

  const int PId = CreateNpc_(Random::Pick(prefabIds), school);
  InitSceneNpcList();
  if (school == PlayerSchool) GameLogic::UpdatePower();
  return PId;
}

int CreateNpc_(int prefabId, int school) {
  const Prefab& prefab = GameConfig::NpcPrefab[prefabId];
  const int PId = TakeBlankRow();
  CopyFromPrefab(PId, prefab);
  Npc::PrefabId[PId] = prefabId;
  Npc::Info[PId] = Text(prefab.InfoId);
  Npc::IconId[PId] = prefab.IconId;
  Npc::School[PId] = school;
  // This flag makes Mentoring::Teach give the free first lesson instead of an ordinary one.
  Npc::NewStudent[PId] = school == PlayerSchool;
  if (prefab.Type == NpcPrefabType_InitHead || prefab.Type == NpcPrefabType_SpecificHead) {
    Npc::Position[PId] = Position::Master;
  }

  const int sex = Npc::Sex[PId] = CreateNpcSex(prefab);
  WriteSlots(Npc::HeadIcon, PId, CreateNpcIcon(prefab, sex));
  Npc::Name[PId] = CreateNpcName(prefab, sex);
  WriteSlots(Npc::Character, PId, CreateNpcCharacter(prefab));
  Npc::Talent[PId] = CreateNpcTalent(prefab);
  // In the early years an entrant loses its worn artefact and either 0 or 1 level, so a template
  // of level 3 yields 3 or 2.
  if (prefab.Type == NpcPrefabType_KnockoutStudent && World::Year() < FirstYearOfFullEntrants) {
    Npc::Fabao[WornArtefactSlot][PId] = None;
    Npc::Level[PId] -= Random::Range(0, 2);
  }
  // Replaces the plain template age that CopyFromPrefab wrote.
  Npc::Age[PId] = CreateNpcAge(prefab);
  if (prefab.Type == NpcPrefabType_Monster) {
    Npc::IconId[PId] = Random::Range(KnownIcon::FirstMonsterFace, KnownIcon::LastMonsterFace + 1);
  }

  Base::SetNpcRealAttribute(PId);
  // Members of a sect start at its seat, people of no sect in their template's scene.
  PlaceAt(PId, school >= 0 ? Schools::SceneId[school] : prefab.SceneId);
  return PId;
}

int GetNpcCharacterCount(int minCount) {
  const auto& odds = GameConfig::NpcCharacterTypeProb;
  if (minCount < 1 || minCount > std::ssize(odds)) minCount = 1;
  // Starts from the highest count and steps down on each failed roll. With three odds and a
  // minimum of 1, odds[2] decides on three traits, then odds[1] on two, and one trait is left
  // without a roll.
  int count = std::ssize(odds);
  while (count > minCount && !Random::Happens(odds[count - 1])) --count;
  return count;
}

std::array<int, 3> GetNpcCharacterByRandom(int count) {
  std::array<int, 3> traits{None, None, None};
  for (int slot = 0; slot < std::min<int>(count, traits.size()); ++slot) {
    std::array<int, GameConfig::NpcCharacter.size()> weights;
    // Traits of another type weigh 0 instead of being filtered out, so the drawn index is directly
    // a row of the trait table.
    std::ranges::transform(GameConfig::NpcCharacter, weights.begin(),
                           [slot](const auto& trait) { return trait.Type == slot ? trait.Weight : 0; });
    traits[slot] = Base::GetRandIndexByWeight(weights);
  }
  return traits;
}

// Name, sex, face and sect are kept. The row must still bear a sect, because TeachRivalSkills
// looks up that sect's skills, and it must run after the copy, which overwrites skills and levels.
void ResetNpcAttributeByLevel(int PId, int level) {
  const Prefab& prefab = RivalPrefab(level);
  CopyFromPrefab(PId, prefab);
  TeachRivalSkills(PId);
  Npc::Talent[PId] = prefab.Talent * Random::In(GameDefine::OtherSchoolNpc_TalentRange);
  Npc::Death[PId] = 0;

  NpcState& state = Npc::State[PId];
  if (state != NpcState_Injury && state != NpcState_Move && state != NpcState_Fight) state = NpcState_Study;
  Base::SetNpcRealAttribute(PId);
}

}  // namespace NpcManager
