/*
 * Lets an NPC take a pill. Type, stock and WhyNotTake decide first, and only then is the pill used
 * up and its amount rolled, so a refusal costs nothing. TakeEffect picks the effect by the pill's
 * kind, and the line it returns is shown once allegiance has been added. The cooldown and the
 * PillTaken signal come last, so a listener finds the effect already in place.
 */
#include "sim/pills.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/allegiance.h"
#include "sim/attributes.h"
#include "sim/buffs.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;
using namespace NpcManager;

namespace ItemManager {
namespace {

// Tested before the years are added: at 99,990 a pill of 20 still gives all 20, while from 100,000
// on it gives 0 and is used up all the same.
constexpr int MaxLifespanForPills = 100'000;
constexpr float HealedShare = 0.3f;
constexpr float TalentUnitsPerPoint = 1000;

// What a pill keeps where an artefact has its attributes.
struct Pill {
  explicit Pill(const GameConfig::ItemRow& item)
      : kind(item.Attribute[0]), low(item.Attribute[1]), high(item.Attribute[2]) {}

  int Amount() const { return Random::Range(low, high); }
  // Both kinds share one cooldown, so a healing pill also delays a lifespan pill.
  bool NeedsDigesting() const { return kind == PillKind::Lifespan || kind == PillKind::Healing; }

  int kind;
  int low;
  int high;
};

bool CanAnySkillGrow(int PId, int type) {
  for (int slot = 0; slot < SkillSlotCount; ++slot) {
    if (HoldsSkillOfType(PId, slot, type) && CanSkillGrow(PId, slot)) return true;
  }
  return false;
}

// Returns the first reason that applies, or nothing when the pill may be taken. A pill for new
// traits is held back by realm alone, a healing pill by realm or cooldown but not by full health.
std::optional<std::string> WhyNotTake(int PId, const GameConfig::ItemRow& item) {
  if (Npc::Level[PId] < item.Level)
    return Text(Msg::PillNeedsRealm, Text(GameConfig::Level[item.Level].NameId));

  const Pill pill(item);
  if (pill.NeedsDigesting() && BuffManager::IsNpcHaveBuff(PId, BuffType_MedicineCoolDown)) {
    return Text(Msg::PillCooldown, BuffManager::GetBuffLeftTime(PId, BuffType_MedicineCoolDown));
  }
  if (pill.kind == PillKind::MainSkill) {
    if (Npc::Level[PId] >= GameConfig::TopRealm) return Text(Msg::PillAtTopRealm);
    if (!HasMainSkill(PId)) return Text(Msg::PillNeedsMainMethod);
    if (!CanSkillGrow(PId, MainSkillSlot)) return Text(Msg::PillAtMethodCap);
  }
  if (pill.kind == PillKind::Talent && Npc::Talent[PId] >= GameDefine::MaxTalent)
    return Text(Msg::PillAtTopTalent);
  if (pill.kind == PillKind::Techniques && !CanAnySkillGrow(PId, SkillType::Technique))
    return Text(Msg::PillNeedsTechnique);
  if (pill.kind == PillKind::Ultimates && !CanAnySkillGrow(PId, SkillType::Ultimate))
    return Text(Msg::PillNeedsUltimate);
  return std::nullopt;
}

// Each effect returns the line that tells of it.

std::string AdvanceMainSkill(int PId, int amount) {
  // The amount is replaced by what AddNpcSkillProgress returns, and both the message and the share
  // of the realm tell that number.
  amount = AddNpcSkillProgress(PId, MainSkillSlot, amount);
  return Text(Msg::CultivationGained, Npc::Name[PId], amount, ShowRealmShare(PId, amount));
}

// Each slot of the type is offered the full amount, not a part of it. The percentage is measured
// against the last slot that advanced. WhyNotTake has made sure that some slot can grow; without
// one, lastSlot would stay None and name no slot.
std::string AdvanceSkills(int PId, int type, int amount, Msg report) {
  int lastSlot = None;
  for (int slot = 0; slot < SkillSlotCount; ++slot) {
    if (!HoldsSkillOfType(PId, slot, type)) continue;
    if (AddNpcSkillProgress(PId, slot, amount) > 0) lastSlot = slot;
  }
  return Text(report, Npc::Name[PId], amount, Base::Percent(amount, GetSkillProgressNeed(PId, lastSlot)));
}

std::string ProlongLife(int PId, int years) {
  if (Npc::Lifespan[PId] >= MaxLifespanForPills) years = 0;
  AddNpcLifespan(PId, years);
  return Text(Msg::LifespanGained, Npc::Name[PId], years);
}

std::string RaiseTalent(int PId, const Pill& pill) {
  // Pills state talent in thousandths: 50 and 80 give a roll between 0.05 and 0.08. The divisor is
  // a float because whole numbers would cut both ends to 0.
  const float add = Random::Range(pill.low / TalentUnitsPerPoint, pill.high / TalentUnitsPerPoint);
  // A talent is good to six decimals; what lies beyond would tell 0.05 as 0.04999995.
  const float gain = std::round(SetNpcTalent(PId, add) * 1e6f) / 1e6f;
  return Text(Msg::TalentGained, Npc::Name[PId], gain);
}

std::string RedrawTraits(int PId) {
  const auto traits = GetNpcCharacterByRandom(GetNpcCharacterCount(Base::GetNpcCharacterCount(PId)));
  for (std::size_t slot = 0; slot < traits.size(); ++slot) Npc::Character[slot][PId] = traits[slot];
  return Text(Msg::TraitsReset, Npc::Name[PId]);
}

std::string Heal(int PId) {
  BuffManager::RemoveNpcBuff(PId, BuffType_Injury);
  BuffManager::RemoveNpcBuff(PId, BuffType_Hurt);
  // A share of the maximum, not of what is missing, with the fraction dropped: 255 gives 76.
  const int life = static_cast<int>(Npc::MaxLife[PId] * HealedShare);
  AddNpcCurLife(PId, life);
  return Text(Msg::Healed, Npc::Name[PId], life);
}

std::string TakeEffect(int PId, const Pill& pill) {
  switch (pill.kind) {
    case PillKind::MainSkill: return AdvanceMainSkill(PId, pill.Amount());
    case PillKind::Lifespan: return ProlongLife(PId, pill.Amount());
    case PillKind::Talent: return RaiseTalent(PId, pill);
    case PillKind::NewTraits: return RedrawTraits(PId);
    case PillKind::Techniques:
      return AdvanceSkills(PId, SkillType::Technique, pill.Amount(), Msg::TechniqueProgressGained);
    case PillKind::Ultimates:
      return AdvanceSkills(PId, SkillType::Ultimate, pill.Amount(), Msg::UltimateProgressGained);
    default: return Heal(PId);
  }
}

}  // namespace

bool NeedsDigesting(int itemId) { return Pill(GameConfig::Item[itemId]).NeedsDigesting(); }

bool NpcUseItem(int PId, int itemId) {
  const auto& item = GameConfig::Item[itemId];
  if (item.Type != ItemType::Pill || Player::OurItemsCount[itemId] < 1) return false;
  if (const auto refusal = WhyNotTake(PId, item)) {
    GameTip::SystemMsg(*refusal);
    return false;
  }

  UseItem(itemId, 1);
  const Pill pill(item);
  const std::string report = TakeEffect(PId, pill);
  AddStudentAllegiance(PId, GameDefine::AddAllegiance_GiveItem);
  GameTip::SystemMsg(report);
  if (pill.NeedsDigesting()) BuffManager::AddBuff(PId, BuffType_MedicineCoolDown);
  Signals::PillTaken(PId);
  return true;
}

}  // namespace ItemManager
