/*
 * Derives fighting values, work bonuses and group strength from an NPC's row and the design
 * tables. SetNpcRealAttribute stores maximum life, attack and defence from skills and the worn
 * artefact; GetNpcAttribute later adds the realm, the fight's skill bonuses, buffs and traits to
 * them without storing the result. So the stored values must be recomputed when skills or
 * artefacts change, while realm and buffs count at once.
 */
#include "sim/attributes.h"

#include <algorithm>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/buffs.h"
#include "sim/npc_queries.h"
#include "sim/posts.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"

using namespace GameData;

namespace {

using Attributes = std::array<int, AttributeIndex::Count>;

constexpr float FullCoverage = 100;
constexpr float MoveSpeed = 90;

// The great beasts have no realm: their level is a tier, and their template is all their strength.
bool IsGreatBeast(int PId) {
  const NpcPrefabType type = GetNpcPrefabType(PId);
  return type == NpcPrefabType_Boss || type == NpcPrefabType_KunBoss;
}

// One column of the skills' bonuses, summed over all that the NPC has learned.
int SumOfSkills(int PId, int GameConfig::SkillAttributeRow::*column) {
  // The column is a pointer to a member, so one loop serves every bonus. Empty slots and skills
  // below level 1 add nothing; the others find their row through the skill's AttributeId for that
  // level.
  int sum = 0;
  for (int slot = 0; slot < NpcManager::SkillSlotCount; ++slot) {
    const int skill = Npc::Skill[slot][PId];
    const int level = Npc::SkillLevel[slot][PId];
    if (skill == None || level < 1) continue;
    sum += GameConfig::SkillAttribute[GameConfig::Skill[skill].AttributeId[level]].*column;
  }
  return sum;
}

// What the skills add in a fight.
Attributes GetNpcAttributeBySkill(int PId) {
  Attributes bonus{};
  bonus[AttributeIndex::Critical] = SumOfSkills(PId, &GameConfig::SkillAttributeRow::Critical);
  // A higher critical makes a strike likelier, and one of 0 never strikes. The extra attack comes
  // on top of the stored one: attack 100 with a scale of 0.5 gives 150 before realm and buffs.
  if (Random::Range(0.0f, GameDefine::CriticalBase) < bonus[AttributeIndex::Critical]) {
    bonus[AttributeIndex::Attack] = static_cast<int>(GameDefine::CriticalScale * Npc::Attack[PId]);
  }

  float defenceFactor = 1;
  for (int slot = 0; slot < NpcManager::SkillSlotCount; ++slot) {
    const int skill = Npc::Skill[slot][PId];
    if (skill == None || GameConfig::Skill[skill].EffectType != SkillEffect::ScalesDefence) continue;
    defenceFactor += GameConfig::Skill[skill].Effect[Npc::SkillLevel[slot][PId]];
  }
  bonus[AttributeIndex::Defence] = static_cast<int>(defenceFactor * Npc::Defence[PId]);
  return bonus;
}

// Buffs multiply one after another, each result cut to a whole number: attack 15 under two effects
// of 0.5 becomes 7, then 3.
int WeakenedByBuffs(int PId, int attack) {
  for (const auto& slot : Npc::Buff) {
    if (slot[PId] == None) continue;
    const auto& kind = GameConfig::Buff[Buff::PrefabId[slot[PId]]];
    if (kind.EffectType == BuffEffect::ScalesAttack) attack = static_cast<int>(kind.Effect * attack);
  }
  return attack;
}

// Each of the staff adds the share of its rank, and more if it has the department's trait.
float StaffEffect(Department department, Staff npcType, float head, float elder, int trait = None) {
  const auto effectOf = [trait](int PId, float share) {
    // An empty seat adds nothing. With no trait given, GetNpcCharacterEffect yields 0 and only the
    // share of the rank counts.
    return PId == None ? 0 : share + GetNpcCharacterEffect(PId, trait);
  };
  if (npcType == Staff::Head) return effectOf(NpcManager::HeadSeat(department), head);
  float sum = 0;
  for (const int PId : NpcManager::ElderSeats(department)) sum += effectOf(PId, elder);
  return sum;
}

// Returns what was really added, so a caller can report it: 90 with a cap of 100 and an add of 25
// becomes 100 and returns 10. Only the top is limited; a negative add is applied in full.
template <typename T>
T AddUpTo(T& value, T add, T cap) {
  if (value + add > cap) {
    add = cap - value;
    value = cap;
  } else {
    value += add;
  }
  return add;
}

}  // namespace

namespace GameData {

Attributes GetNpcAttribute(int PId) {
  // The values must stand in the order of AttributeIndex, since the skill and realm bonuses are
  // added by index.
  Attributes total{Npc::MaxLife[PId], Npc::MaxMana[PId], Npc::Attack[PId],
                   Npc::Defence[PId], Npc::Speed[PId],   Npc::Critical[PId]};
  const Attributes bySkill = GetNpcAttributeBySkill(PId);
  // A great beast's level is no realm, so it takes the bonuses of row 0.
  const auto& byRealm = GameConfig::Level[IsGreatBeast(PId) ? 0 : Npc::Level[PId]].Attribute;
  for (int index = 0; index < AttributeIndex::Count; ++index) total[index] += bySkill[index] + byRealm[index];

  int& attack = total[AttributeIndex::Attack];
  // Buffs come after the sum, so they weaken the realm's and the skills' share too: 100 + 50 + 20
  // under an effect of 0.5 gives 85.
  attack = WeakenedByBuffs(PId, attack);
  int& defence = total[AttributeIndex::Defence];
  defence = static_cast<int>(defence * (1 + GetNpcCharacterEffect(PId, Trait::Steadfast)));
  return total;
}

// Rests on GetNpcAttribute and its random roll, so two calls for the same NPC can differ. Code
// that needs one consistent value must keep the result.
int GetRealAttack(int PId) {
  const float attack = GameDefine::RealAttackParam_Attack * GetNpcAttribute(PId)[AttributeIndex::Attack];
  return static_cast<int>(attack * (1 + GetNpcCharacterEffect(PId, Trait::Warlike)));
}

float GetNpcCharacterEffect(int PId, int character) {
  return NpcManager::IsHaveTheCharacter(PId, character) ? GameConfig::NpcCharacter[character].Effect : 0;
}

float GetNpcManagementSpeedUp(Staff npcType) {
  return StaffEffect(Department::MainHall, npcType, GameDefine::ManagementNpcEffect_Head,
                     GameDefine::ManagementNpcEffect_Elder);
}

float GetNpcSkillSpeedUp(Staff npcType) {
  return StaffEffect(Department::SkillHall, npcType, GameDefine::SkillNpcEffect_Head,
                     GameDefine::SkillNpcEffect_Elder);
}

float GetNpcMakeFabaoLuckyUp(Staff npcType) {
  return StaffEffect(Department::Forge, npcType, GameDefine::WeaponMakerNpcEffect_Head,
                     GameDefine::WeaponMakerNpcEffect_Elder, Trait::MasterSmith);
}

float GetNpcHerbSpeedUp(Staff npcType) {
  return StaffEffect(Department::HerbField, npcType, GameDefine::HerbNpcEffect_Head,
                     GameDefine::HerbNpcEffect_Elder, Trait::MasterHerbalist);
}

float GetAllJournalistEffect() {
  float coverage = 0;
  for (const int PId : Player::Journalists) {
    coverage += GameDefine::JournalistEffect + GetNpcCharacterEffect(PId, Trait::MasterSpy);
  }
  // Coverage is a percentage, so many agents together still count for no more than 100.
  return std::min(coverage, FullCoverage);
}

float GetNpcMoveSpeed(int PId) {
  // The delay buff, which low allegiance also brings, scales the base speed by its effect.
  const bool lazy = BuffManager::IsNpcHaveBuff(PId, BuffType_Delay);
  return lazy ? MoveSpeed * GameConfig::Buff[BuffType_Delay].Effect : MoveSpeed;
}

int SetNpcCurLife(int PId, int add) { return AddUpTo(Npc::CurLife[PId], add, Npc::MaxLife[PId]); }

float SetNpcTalent(int PId, float add) { return AddUpTo(Npc::Talent[PId], add, GameDefine::MaxTalent); }

int GetNpcsPower(std::span<const int> PIds) {
  int power = 0;
  for (const int PId : PIds) {
    // The seriously injured count for nothing, neither their realm nor their artefact.
    if (Npc::State[PId] == NpcState_Injury) continue;
    power += GetNpcRealmPower(PId);
    if (const int artefact = Npc::Fabao[WornArtefactSlot][PId]; artefact != None)
      power += GameConfig::Item[artefact].Value;
  }
  return power;
}

}  // namespace GameData

namespace Base {

void SetNpcRealAttribute(int PId) {
  // Level 0 and the great beasts keep the values that their row already holds.
  if (Npc::Level[PId] == 0 || IsGreatBeast(PId)) return;

  const int artefact = Npc::Fabao[WornArtefactSlot][PId];
  const Attributes worn = artefact == None ? Attributes{} : GameConfig::Item[artefact].Attribute;
  using Bonus = GameConfig::SkillAttributeRow;
  const int life = SumOfSkills(PId, &Bonus::Life) + worn[AttributeIndex::Life];
  // The whole stay whole; the wounded are not healed by growing.
  if (Npc::CurLife[PId] >= std::min(Npc::MaxLife[PId], life)) Npc::CurLife[PId] = life;
  Npc::MaxLife[PId] = life;
  Npc::Attack[PId] = SumOfSkills(PId, &Bonus::Attack) + worn[AttributeIndex::Attack];
  Npc::Defence[PId] = SumOfSkills(PId, &Bonus::Defence) + worn[AttributeIndex::Defence];
}

int GetFabaoPower(int itemId) {
  int power = 0;
  for (int index = 0; index < AttributeIndex::Count; ++index) {
    // Each product is cut to a whole number before it is added: two attributes of 3 at weight 0.5
    // give 1 + 1 = 2, not 3.
    power += static_cast<int>(GameDefine::AttributePower[index] * GameConfig::Item[itemId].Attribute[index]);
  }
  return power;
}

}  // namespace Base

bool NpcManager::IsHaveTheCharacter(int PId, int character) {
  // None is ruled out first: it would match any slot holding None, and GetNpcCharacterEffect would
  // then use it as an index.
  return character != None &&
         std::ranges::any_of(Npc::Character, [&](const auto& slot) { return slot[PId] == character; });
}
