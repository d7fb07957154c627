/*
 * Lists what the storehouse holds and acts on an item according to the mode the window was opened
 * in. The OpenWindow variants note the receiver, if there is one, and call Open, which stores mode
 * and filter, fills the list and shows it. A tap reaches SelectItem: Browse shows the details at
 * once, while the other modes wait for a second tap, timed by Update, before ActOnSelection. Stock
 * and receiver are checked again at that point, because both can change while the list is open.
 */
#include "ui/items/inventory_window.h"

#include <algorithm>
#include <ranges>

#include "design/items.h"
#include "sim/game_tip.h"
#include "sim/item_actions.h"
#include "sim/npc_progress.h"
#include "sim/pills.h"
#include "state/game_data.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/disciples/disciple_window.h"
#include "ui/items/item_window.h"
#include "ui/messages/tips.h"

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;

namespace {

constexpr int RowsInSight = 9 * 4;

// Long enough to see what one pill did before the next is offered.
constexpr float PillListReturnTime = 1;

struct Captions {
  TextId title;
  Msg hint;
};

// In the order of the modes.
constexpr Captions ModeCaptions[] = {{Msg::Give, Msg::InventoryTipGive},
                                     {Notice::DismantleArtefacts, Msg::InventoryTipDismantle},
                                     {Msg::StoreRoom, Msg::InventoryTipView},
                                     {Msg::Gift, Msg::InventoryTipGift}};

// None is ruled out first, since PId serves as an index right after. Death comes before school, so
// the dead are reported as dead wherever they belonged.
std::optional<Msg> WhyNotGiveTo(int PId) {
  if (PId == None || Npc::Death[PId] == 1) return Msg::DiscipleIsDead;
  if (Npc::School[PId] != PlayerSchool) return Msg::NotAtHome;
  return std::nullopt;
}

}  // namespace

UI_Items::UI_Items()
    : Window("ui_items"),
      itemList_(
          thisUI["window/img_back/scroll/grid"],
          [this](const Node& row) { row.OnClick([this, row] { SelectItem(row.Tag().ID); }); },
          RowList::Keep::InSight) {
  thisUI["window/btn_dismantle"].OnClick([this] {
    CloseWindow();
    OpenWindow_Recover();
  });
  Signals::TipViewChosen.Connect(*this, [this](TipWindow window) {
    if (window != TipWindow::Items) return;
    CloseWindow();
    OpenWindow_All();
  });
  // The row of the dead may go to a newcomer, for whom nothing was meant.
  Signals::NpcDied.Connect(*this, [this](int PId) {
    if (PId == PId_) PId_ = None;
  });
}

// The rows are made with the window, behind the loading cover, so that a full storehouse opens as fast as an
// empty one: at its tallest, the shelves show five lines of four and keep two more above and below.
void UI_Items::Start() {
  thisUI.WhenMade([this] { itemList_.Reserve(RowsInSight); });
}

void UI_Items::OpenWindow(int itemType, int pid) {
  PId_ = pid;
  Open(Mode::Give, itemType);
}

void UI_Items::OpenWindow_Recover() { Open(Mode::Dismantle, ItemType::Artefact); }

void UI_Items::OpenWindow_All() { Open(Mode::Browse, None); }

void UI_Items::OpenWindow_SchoolGift(int school) {
  // Turns away the player's own school and lower numbers before any state is changed.
  if (school <= PlayerSchool) return;
  schoolId_ = school;
  Open(Mode::Gift, None);
}

void UI_Items::Open(Mode openType, int itemType) {
  openType_ = openType;
  itemType_ = itemType;
  LoadData();
  ShowOnTop();
}

void UI_Items::CloseWindow() {
  Window::CloseWindow();
  itemList_.Clear();
}

void UI_Items::LoadData() {
  // A new list starts without a selection or a pending tap, so that an earlier first tap cannot
  // act on it.
  selectItem_ = None;
  sinceFirstTap_.reset();

  std::vector<int> listed;
  std::ranges::copy_if(std::views::iota(0, static_cast<int>(GameConfig::Item.size())),
                       std::back_inserter(listed), [this](int itemId) { return IsListed(itemId); });
  itemList_.Fill(listed, [](const Node& row, int itemId) {
    row.SetName(std::to_string(itemId));
    SetItemCell(row, itemId);
    row["count"].SetNumber(Player::OurItemsCount[itemId]);
    row["name"].SetText(Text(GameConfig::Item[itemId].NameId));
  });

  const Captions& captions = ModeCaptions[static_cast<int>(openType_)];
  thisUI["window/title"].SetText(Text(captions.title));
  thisUI["window/tip"].SetText(Text(captions.hint));
  thisUI["window/btn_dismantle"].Show(openType_ == Mode::Browse);
}

bool UI_Items::IsListed(int itemId) const {
  const GameConfig::ItemRow& item = GameConfig::Item[itemId];
  if (Player::OurItemsCount[itemId] <= 0) return false;
  // Gift mode goes by value and ignores itemType_; the other modes list the wanted type, or
  // everything for None.
  return openType_ == Mode::Gift ? item.Value > 0 : itemType_ == None || item.Type == itemType_;
}

void UI_Items::Update(float frameTime) {
  if (!IsOpen() || !sinceFirstTap_) return;
  *sinceFirstTap_ += frameTime;
  // No second tap came in time, so the first counts as a single one. If the limit were 0.3
  // seconds, a second tap at 0.2 would act, and silence past 0.3 opens the details.
  if (*sinceFirstTap_ > GameDefine::DoubleClickTime) OpenItemInfo();
}

void UI_Items::SelectItem(int itemId) {
  selectItem_ = itemId;
  if (openType_ == Mode::Browse) return OpenItemInfo();

  // Two taps within one frame are a bouncing finger.
  const float gap = sinceFirstTap_.value_or(0);
  // An empty sinceFirstTap_ also reads as 0, so this test covers a first tap, a bounce and a tap
  // that came too late. Each starts the count anew.
  if (gap <= 0 || gap >= GameDefine::DoubleClickTime) {
    sinceFirstTap_ = 0;
    return;
  }
  sinceFirstTap_.reset();
  ActOnSelection();
}

void UI_Items::OpenItemInfo() {
  // Ends the count; otherwise Update would open the details again in the next frame.
  sinceFirstTap_.reset();
  Scene::Get<UI_ItemInfo>().OpenWindow_T(selectItem_);
}

void UI_Items::ActOnSelection() {
  // The sect's work goes on behind the list, and may have used up what it shows.
  if (Player::OurItemsCount[selectItem_] <= 0) {
    GameTip::SystemMsg(Text(Msg::NotEnoughOf, Text(GameConfig::Item[selectItem_].NameId)));
    return LoadData();
  }
  if (openType_ == Mode::Give) return GiveItem();
  if (openType_ == Mode::Dismantle) {
    ItemManager::Dismantle(selectItem_);
    LoadData();
  } else if (ItemManager::GiveToSchool(schoolId_, selectItem_)) {
    // Reached only if the school took the gift. After a refusal the list stays open for another
    // choice.
    CloseWindow();
  }
}

void UI_Items::GiveItem() {
  if (const auto refusal = WhyNotGiveTo(PId_)) {
    GameTip::SystemMsg(*refusal);
    return CloseWindow();
  }
  if (itemType_ == ItemType::Pill) {
    GivePill();
  } else if (!GiveArtefact()) {
    // An artefact that could not be given leaves the list open too, while a pill closes it in
    // either case.
    return;
  }
  CloseWindow();
}

void UI_Items::GivePill() {
  ItemManager::NpcUseItem(PId_, selectItem_);
  // Stock is read after the pill is used, so giving the last one offers no other. The guide step
  // is read before it is closed below, or the list would return during the guide.
  const bool offersAnother = Player::OurItemsCount[selectItem_] > 0 && !GuideTip::IsAt(GuideStep::GivePill) &&
                             !ItemManager::NeedsDigesting(selectItem_);
  // PId_ is read when the delay is over, so a receiver who died meanwhile is passed as None and
  // GiveItem refuses.
  if (offersAnother) Scheduler::After(PillListReturnTime, [this] { OpenWindow(ItemType::Pill, PId_); });
  GuideTip::CloseGuideTip(GuideStep::GivePill);
}

bool UI_Items::GiveArtefact() {
  if (!ItemManager::GiveArtefact(PId_, selectItem_)) return false;
  Scene::Get<UI_NpcInfo>().PlayEquipEffect();
  GuideTip::CloseGuideTip(GuideStep::GiveArtefact);
  return true;
}
