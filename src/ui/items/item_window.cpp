/*
 * Shows one item in one of two panels and offers the actions that fit it. OpenWindow stores the
 * item and its holder, then fills either the artefact panel or the other one. Taking an artefact
 * back goes from GetBack through a confirmation to GetBack_, and the holder is checked on both
 * sides of the question. Use opens items from the stock and then relists the storehouse if it is
 * open.
 */
#include "ui/items/item_window.h"

#include <utility>

#include "design/realms.h"
#include "sim/game_tip.h"
#include "sim/item_actions.h"
#include "sim/npc_progress.h"
#include "state/game_data.h"
#include "ui/common/pictures.h"
#include "ui/items/inventory_window.h"
#include "ui/messages/tips.h"

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;
namespace WeaponMaker = GameData::WeaponMaker;

namespace {

constexpr std::pair<std::string_view, int> ShownAttributes[] = {
    {"att/Life/num", AttributeIndex::Life},         {"att/Attack/num", AttributeIndex::Attack},
    {"att/Defence/num", AttributeIndex::Defence},   {"att/Speed/num", AttributeIndex::Speed},
    {"att/Critical/num", AttributeIndex::Critical},
};

}  // namespace

UI_ItemInfo::UI_ItemInfo()
    : Window("ui_iteminfo"),
      artefactPanel_(thisUI["window/img_back"]),
      otherPanel_(thisUI["window/img_back2"]) {
  artefactPanel_["btn_getback"].OnClick([this] { GetBack(); });
  otherPanel_["btn_use"].OnClick([this] { Use(1); });
  // The stock is counted at the tap, not when the button was shown.
  otherPanel_["btn_alluse"].OnClick([this] { Use(Stock()); });
  Signals::TipConfirmed.Connect(*this, [this](TipKind kind) {
    // The signal also carries answers to other questions, so the kind decides.
    if (kind == TipKind::GetBackItem) GetBack_();
  });
  // The row of the dead may go to a stranger.
  Signals::NpcDied.Connect(*this, [this](int PId) {
    if (PId != PId_) return;
    PId_ = None;
    artefactPanel_["btn_getback"].Hide();
  });
}

void UI_ItemInfo::OpenWindow(int Index, int pid) {
  if (Index < 0) return;
  // Both are set before the panels are loaded, where Stock reads itemIndex_ and IsHolderOurs reads
  // PId_.
  itemIndex_ = Index;
  PId_ = pid;

  const GameConfig::ItemRow& item = GameConfig::Item[Index];
  const bool isArtefact = item.Type == ItemType::Artefact;
  artefactPanel_.Show(isArtefact);
  otherPanel_.Show(!isArtefact);
  isArtefact ? LoadArtefact(item) : LoadOther(item);

  // Both panels have these parts under the same names, so one piece of code fills them.
  const Node& panel = isArtefact ? artefactPanel_ : otherPanel_;
  panel["name"].SetText(Text(item.NameId));
  panel["type"].SetText(Text(GameConfig::ItemTypeNameId[item.Type]));
  SetItemCell(panel, Index);
  thisUI.Show();
}

void UI_ItemInfo::LoadArtefact(const GameConfig::ItemRow& item) const {
  const GameConfig::AttributeVector& gives = item.Attribute;
  artefactPanel_["quality"].SetText(Text(GameConfig::ItemQualityFabaoNameId[item.Quality]));
  for (const auto& [path, index] : ShownAttributes) artefactPanel_[path].SetNumber(gives[index]);
  artefactPanel_["btn_getback"].Show(IsHolderOurs());
  artefactPanel_["info"].SetText(Text(item.InfoId, Text(GameConfig::Level[item.Level].NameId),
                                      gives[AttributeIndex::Life], gives[AttributeIndex::Attack],
                                      gives[AttributeIndex::Defence]));
}

void UI_ItemInfo::LoadOther(const GameConfig::ItemRow& item) const {
  otherPanel_["quality"].SetText(Text(GameConfig::ItemQualityNameId[item.Quality]));
  otherPanel_["info"].SetText(Text(item.InfoId));

  const bool isRecipe = item.Type == ItemType::Recipe;
  const bool isTreasure = item.Type == ItemType::Treasure;
  // Effect is used as an index into RecipeState only for a recipe, so the type is tested first.
  const bool learned = isRecipe && WeaponMaker::RecipeState[item.Effect] == 1;
  // Things are used in the storehouse, not from a reward or a shop's shelf.
  const int atHand = Scene::Get<UI_Items>().IsOpen() ? Stock() : 0;
  otherPanel_["state_have"].Show(learned);
  // Three treasures at hand get both buttons, a single one only btn_use. A recipe gets btn_use
  // until it is learned, and never btn_alluse.
  otherPanel_["btn_use"].Show(atHand > 0 && (isTreasure || (isRecipe && !learned)));
  otherPanel_["btn_alluse"].Show(atHand > 1 && isTreasure);
}

bool UI_ItemInfo::IsHolderOurs() const { return PId_ != None && Npc::School[PId_] == PlayerSchool; }

int UI_ItemInfo::Stock() const { return Player::OurItemsCount[itemIndex_]; }

void UI_ItemInfo::GetBack() {
  // IsHolderOurs comes first because it rules out None before PId_ is passed on.
  if (!IsHolderOurs() || !ItemManager::CanHandBackArtefact(PId_)) {
    return GameTip::SystemMsg(Msg::TooBusyToTakeBack);
  }
  GameTip::SystemTip_GetBackItem(Msg::ConfirmTakeBack);
}

void UI_ItemInfo::GetBack_() {
  // The holder may have died or left while the question stood; the window then closes without
  // taking anything.
  if (IsHolderOurs()) ItemManager::TakeBackArtefact(PId_, itemIndex_);
  CloseWindow();
}

void UI_ItemInfo::Use(int count) {
  // The last one may have gone between the showing of the button and the tap.
  if (Stock() == 0) return;
  ItemManager::OpenItems(itemIndex_, count);
  CloseWindow();
  // Opening it anew rebuilds the list from the changed stock, in Browse mode.
  if (auto& inventory = Scene::Get<UI_Items>(); inventory.IsOpen()) inventory.OpenWindow_All();
}
