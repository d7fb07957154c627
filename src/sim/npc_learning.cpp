/*
 * Moves skills, experience and realms forward. CheckNpcLearning first rolls for a new skill, then
 * works out a gain for each slot that can grow and passes it to AddNpcSkillProgress. Gains in the
 * main slot flow on to AddNpcExp, which may raise the realm through NpcLevelUp. A rise in skill
 * level or realm recomputes the real attributes at once.
 */
#include <algorithm>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/record.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace NpcManager {
namespace {

// Talent and realms above the minimum raise only the second of the two odds; the first stays as
// designed. Realms beyond the maximum add nothing more.
bool Grasps(int PId, int skillType) {
  using namespace GameDefine;
  const float talent = Npc::Talent[PId];
  const int realms = std::min(Npc::Level[PId], LearnSkillProbAdd_Level_Max) - LearnSkillProbAdd_Level_Min;
  const auto happens = [&](const auto& odds, float perTalent, float perRealm) {
    return Random::Happens(std::array{odds[0], talent * perTalent + perRealm * realms + odds[1]});
  };
  return skillType == SkillType::Technique
             ? happens(LearnSkillProb_S, LearnSkillProbAdd_Talent_S, LearnSkillProbAdd_Level_S)
             : happens(LearnSkillProb_B, LearnSkillProbAdd_Talent_B, LearnSkillProbAdd_Level_B);
}

// A chance to pick up one of the sect's techniques and ultimates, for those who have a main skill.
void CheckLearnSkillS(int PId) {
  // Also keeps the realm bonus in Grasps from turning negative.
  if (Npc::Level[PId] < GameDefine::LearnSkillProbAdd_Level_Min) return;
  const int held = CountSkillsOfType(PId, SkillType::Technique) + CountSkillsOfType(PId, SkillType::Ultimate);
  // The two limits are pooled: only the sum of techniques and ultimates is bounded here.
  if (held >= GameDefine::MaxSchoolSkillCount_S + GameDefine::MaxSchoolSkillCount_B) return;
  const int slot = FindSkillSlot(PId, None);
  if (slot == None || CountSkillsOfType(PId, SkillType::Main) == 0) return;

  // At most one skill is learnt per call. Each failed roll passes on to the next candidate, so
  // earlier rows of the table get the first chance.
  for (int skill = 0; skill < std::ssize(GameConfig::Skill); ++skill) {
    const int type = GameConfig::Skill[skill].Type;
    if (Skill::StudyLevel[skill] <= 0 || type == SkillType::Main || FindSkillSlot(PId, skill) != None)
      continue;
    if (!Grasps(PId, type)) continue;

    SetSkillSlot(PId, slot, skill, 0);
    if (type == SkillType::Ultimate)
      GameTip::SystemMsg_Special_Record(Text(Msg::UltimateLearnt, Npc::Name[PId]));
    return;
  }
}

void NpcLevelUp(int PId) {
  // The new level indexes the realm table, so the caller has to rule out the top realm first.
  const int level = ++Npc::Level[PId];
  Npc::Exp[PId] = 0;
  Npc::Lifespan[PId] += GameConfig::Level[level].LifeSpan;
  if (Npc::School[PId] == PlayerSchool && PId != Schools::HeadId[PlayerSchool]) {
    GameLogic::Record(RecordType::SectAffairs, Text(Msg::RealmReached, Npc::Name[PId], GetNpcLevelName(PId)));
  }
  Base::SetNpcRealAttribute(PId);
  GameLogic::UpdatePower();
}

}  // namespace

void CheckNpcLearning(int PId) {
  if (Npc::School[PId] != PlayerSchool || Npc::State[PId] == NpcState_Injury) return;
  // Comes before the loop, so a skill picked up now can already take part in this tick's gains.
  CheckLearnSkillS(PId);
  const float otherparam = GetLearnSkillOtherparam(PId);
  for (int slot = 0; slot < SkillSlotCount; ++slot) {
    if (!CanSkillGrow(PId, slot)) continue;
    const int add = GetLearnSkillSpeed(PId, slot, otherparam);
    if (add > 0) AddNpcSkillProgress(PId, slot, add);
  }
}

float GetLearnSkillOtherparam(int PId) {
  const float factor = GameDefine::SkillPerAddScale_Position[static_cast<int>(Npc::Position[PId])];
  return Npc::Vip[PId] == 1 ? factor * GameDefine::VipStudentSkillPerAddFactor : factor;
}

int GetLearnSkillSpeed(int PId, int skillIndex, float otherparam) {
  const int skill = Npc::Skill[skillIndex][PId];
  if (skill == None) return 0;
  // A skill held back by the sect's research has speed 0. Once the research is complete, the usual
  // speed is returned even if the skill itself can grow no further; AddNpcSkillProgress still
  // refuses the gain.
  if (!CanSkillGrow(PId, skillIndex) && Skill::StudyLevel[skill] < GameConfig::Skill[skill].TopLevel())
    return 0;

  const float pageBonus = GameConfig::GodBook[Base::GetAllGodBookCount(PlayerSchool)].Effect1;
  float speed = GameDefine::MainSkillPerAddBase * Npc::Talent[PId] * otherparam * (1 + pageBonus);
  if (GameConfig::Skill[skill].Type == SkillType::Main) {
    // Whoever comes to the main skill with a high realm soon catches up.
    const int levelsBehind = Npc::Level[PId] - Npc::SkillLevel[skillIndex][PId];
    // With 0.5 per level, being 4 levels behind triples the speed. A skill ahead of the realm
    // would give less than 1, so max keeps it from being slowed.
    speed *= std::max(1.0f, GameDefine::LearnSkillSpeedAdd_Level * levelsBehind + 1);
  }
  if (Skill::LessonState == LessonState::Running) {
    speed *= GameDefine::Skill_LessonEffect + Base::GetPolicyEffectByType(PolicyEffect::Lesson);
  }
  // The fraction is cut off, so a speed of 0.9 becomes 0 and brings nothing this tick.
  return static_cast<int>(speed * (1 + GetNpcCharacterEffect(PId, Trait::Diligent)));
}

int AddNpcSkillProgress(int PId, int skillIndex, int add) {
  if (!CanSkillGrow(PId, skillIndex)) return 0;
  int& progress = Npc::SkillProgress[skillIndex][PId];
  progress += add;
  // Reaching the need exactly is not enough: with a need of 100, progress 100 waits and 101 rises.
  // The surplus is dropped, and one call raises at most one level.
  if (progress > GetSkillProgressNeed(PId, skillIndex)) {
    progress = 0;
    ++Npc::SkillLevel[skillIndex][PId];
    Base::SetNpcRealAttribute(PId);
  }
  // Follows the level change, since AddNpcExp compares the main skill's level with the realm.
  if (skillIndex == MainSkillSlot) AddNpcExp(PId, add);
  return add;
}

void AddNpcExp(int PId, int add) {
  const int level = Npc::Level[PId];
  const int condition = GameConfig::Level[level].Condition;
  // Experience waits at the full mark until the main skill is above the realm: leaving realm 4
  // takes skill level 5. A later call then completes the rise, even with nothing to add.
  Npc::Exp[PId] = std::min(Npc::Exp[PId] + add, condition);
  if (level < GameConfig::TopRealm && Npc::Exp[PId] == condition &&
      Npc::SkillLevel[MainSkillSlot][PId] > level) {
    NpcLevelUp(PId);
  }
}

}  // namespace NpcManager
