// The herb field, the forge, and what becomes of the things in the storehouse.

#include "design/game_config.h"
#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/roster.h"
#include "playthrough/shopping.h"
#include "sim/buffs.h"
#include "sim/forge.h"
#include "sim/skill_slots.h"

using namespace GameData;

namespace {

constexpr std::string_view Shelves = "ui_items/window/img_back/scroll/grid";

// The first item in store that passes the test, or None.
int FindInStore(const auto& pass) {
  // The lowest index wins when several items pass, so callers handle one kind of item per call.
  for (int item = 0; item < std::ssize(GameConfig::Item); ++item) {
    if (Stock(item) > 0 && pass(GameConfig::Item[item], Stock(item))) return item;
  }
  return None;
}

// To everybody, as the decree's sliders stand at first.
void Decree(Hands& hands, int pill) {
  const int stock = Stock(pill);
  hands.Tap("mainUI/btn_management");
  hands.Tap("ui_management/window/img_back/btn_ling");
  hands.Tap(Row("ui_management/window/ling/img_back/action/group", pill));
  hands.Tap("ui_management/window/ling/img_back/btn_action");
  // Any drop will do, as the number handed out depends on who can take the pill.
  Expect(Stock(pill) < stock, "the decree to hand out pills");
}

// The first attribute of a pill says what it feeds, and other kinds than the three named here are
// refused. A disciple below the pill's level is refused as well. The top realm gains nothing from
// a main skill pill, but may still grow a technique or an ultimate.
bool CanGrowBy(int PId, const GameConfig::ItemRow& pill) {
  const int kind = pill.Attribute[0];
  if (Npc::Level[PId] < pill.Level) return false;
  if (kind == PillKind::MainSkill)
    return !HasTopRealm(PId) && NpcManager::CanSkillGrow(PId, NpcManager::MainSkillSlot);
  if (kind != PillKind::Techniques && kind != PillKind::Ultimates) return false;
  const int slot = NpcManager::FindSkillSlotOfType(
      PId, kind == PillKind::Techniques ? SkillType::Technique : SkillType::Ultimate);
  // Without a skill of that type there is no slot to ask about, so None is ruled out before
  // CanSkillGrow.
  return slot != None && NpcManager::CanSkillGrow(PId, slot);
}

}  // namespace

bool UpgradeHerbField(Hands& hands) {
  const int next = Herb::HerbLevel + 1;
  // The test against the table's size must come before the cost is read: with 10 rows, level 9
  // gives next = 10, which has no row.
  if (Herb::HeadId == None || Herb::HerbUpgradeState == 1 || next == std::ssize(GameConfig::Herb) ||
      !CanSpare(GameConfig::Herb[next].UpgradeCost)) {
    return false;
  }
  hands.Tap("mainUI/btn_herb");
  hands.Tap("ui_herb/window/img_back/herb/btn_upgrade");
  hands.Tap(Row("ui_herb/window/img_back/upgradeList/img_back/scroll/grid", next));
  Expect(Herb::HerbUpgradeState == 1, "the field's upgrade to begin");
  return true;
}

bool Brew(Hands& hands) {
  constexpr int BoughtHerbs = 360;
  // Checked before buying, so that no gems are spent on herbs when nobody heads the field.
  if (Herb::HeadId == None) return false;
  // Buys the full amount whatever is in store. The chore brews in the same call, without waiting
  // for another round.
  Buy(hands, Goods::Herb, BoughtHerbs);
  hands.Tap("mainUI/btn_herb");
  hands.Tap("ui_herb/window/img_back/product/btn_make");
  hands.WaitForAction();
  Expect(hands.Sees("ui_reward"), "pills");
  return true;
}

bool Forge(Hands& hands) {
  constexpr int Batch = 5;
  const std::string list = "ui_weaponmaker/window/makeList/img_back/";
  // Walks down from the last recipe to the highest one whose state is 1. It relies on at least one
  // recipe being in that state.
  int best = std::ssize(GameConfig::WeaponMaker) - 1;
  while (WeaponMaker::RecipeState[best] != 1) --best;
  const auto& recipe = GameConfig::WeaponMaker[best];
  // The cost of the whole batch has to be spare, so that the stones kept back for a war are not
  // touched.
  if (WeaponMaker::HeadId == None || !CanSpare(Batch * recipe.Cost)) return false;
  // Buys only what is missing: at 8 stones apiece a batch of 5 needs 40, so with 30 in store it
  // asks for 10. A sufficient stock gives zero or less, which Buy ignores.
  Buy(hands, KnownItem::ForgeStone, Batch * recipe.MaterialsCount[0] - Stock(KnownItem::ForgeStone));
  Buy(hands, GameDefine::WeaponMaker_LuckyItemId, Batch - Stock(GameDefine::WeaponMaker_LuckyItemId));
  hands.Tap("mainUI/btn_weaponmaker");
  hands.Tap("ui_weaponmaker/window/img_back/make/btn_make");
  hands.Tap(Row(list + "recipes/scroll/grid", best));
  // Adds a talisman only when none is chosen yet.
  if (GameLogic::ChosenTalismans() == 0) hands.Tap(list + "lucky/btn_add");
  hands.Tap(list + "btn_make2");
  hands.WaitForAction();
  Expect(hands.Sees("ui_reward"), "artefacts");
  return true;
}

bool OpenTreasure(Hands& hands) {
  const int treasure = FindInStore([](const auto& item, int) { return item.Type == ItemType::Treasure; });
  if (treasure == None) return false;
  // The stock decides which button is tapped: btn_alluse for several, btn_use for a single one.
  const int stock = Stock(treasure);
  hands.TapBar("btn_items");
  hands.Tap(Row(Shelves, treasure));
  hands.Tap(stock > 1 ? "ui_iteminfo/window/img_back2/btn_alluse" : "ui_iteminfo/window/img_back2/btn_use");
  Expect(hands.Sees("ui_reward"), "what the treasure held");
  return true;
}

bool Dismantle(Hands& hands) {
  constexpr int Glut = 8;
  // Fewer than 8 of a kind are left alone. Once the limit is reached, the whole stock goes and
  // none is held back.
  const int artefact = FindInStore(
      [](const auto& item, int stock) { return item.Type == ItemType::Artefact && stock >= Glut; });
  if (artefact == None) return false;
  hands.TapBar("btn_items");
  hands.Tap("ui_items/window/btn_dismantle");
  hands.DoubleTap(Row(Shelves, artefact));
  Expect(Stock(artefact) == 0, "the whole stock to be dismantled");
  return true;
}

// Talent multiplies all that a disciple learns: nothing is a better use of gems.
bool RaiseTalents(Hands& hands) {
  constexpr float TalentOfAPill = 0.1f;
  // A function and not a list, because Buy lets time pass and the disciples have to be looked up
  // again before the decree.
  const auto lacking = [] {
    return DisciplesWho([](int PId) { return Npc::Talent[PId] < GameDefine::MaxTalent; });
  };
  float lack = 0;
  // One pill's worth is added per disciple to make up for the fraction that the cast cuts off. A
  // lack of 0.25 alone would give 2 pills, but 0.35 / 0.1 gives 3. It also means that the sum is 0
  // only when nobody lacks talent.
  for (const int PId : lacking()) lack += GameDefine::MaxTalent - Npc::Talent[PId] + TalentOfAPill;
  if (lack == 0) return false;
  Buy(hands, Goods::TalentPill, static_cast<int>(lack / TalentOfAPill) - Stock(Goods::TalentPill));
  if (!lacking().empty()) Decree(hands, Goods::TalentPill);
  return true;
}

bool HandOutPills(Hands& hands) {
  constexpr int Handful = 10;
  const std::vector<int> disciples = Disciples();
  // A pill needs a stock of 10 and at least one disciple who can grow by it. Otherwise the decree
  // would spend pills on nobody's progress.
  const int pill = FindInStore([&](const auto& item, int stock) {
    return item.Type == ItemType::Pill && stock >= Handful &&
           std::ranges::any_of(disciples, [&](int PId) { return CanGrowBy(PId, item); });
  });
  if (pill == None) return false;
  Decree(hands, pill);
  return true;
}

// An injury left to itself stops all learning, and sours the disciple.
bool Heal(Hands& hands) {
  // Those still under the medicine's cooldown are left out, so no pill is bought on their account.
  const auto injured = DisciplesWho([](int PId) {
    return BuffManager::IsNpcHaveBuff(PId, BuffType_Injury) &&
           !BuffManager::IsNpcHaveBuff(PId, BuffType_MedicineCoolDown);
  });
  if (injured.empty()) return false;
  // When pills had to be bought, the world has moved on and this call ends without a decree.
  // Healing has no rest between years, so the next round counts the injured anew and hands the
  // pills out.
  if (!Buy(hands, Goods::HealingPill, std::ssize(injured) - Stock(Goods::HealingPill))) {
    Decree(hands, Goods::HealingPill);
  }
  return true;
}
