/*
 * Shows the sheet of the player's sect master and lets the player rename the master or give an
 * artefact or a pill. The window does not store who the master is: Master() is read afresh
 * wherever it is needed, so the sheet follows the current data. A tap on an artefact row ends in
 * ViewItem, which opens the item or, for an empty slot, the list to choose from. Opening, renaming
 * and an artefact changing hands all lead to RefreshUI, which rewrites the whole sheet.
 */
#include "ui/items/master_window.h"

#include <algorithm>

#include "design/realms.h"
#include "sim/game_tip.h"
#include "sim/item_actions.h"
#include "sim/npc_queries.h"
#include "state/game_data.h"
#include "ui/common/pictures.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"

namespace Npc = GameData::Npc;
namespace Schools = GameData::Schools;

namespace {

int Master() { return Schools::HeadId[PlayerSchool]; }

void OpenItemList(int itemtype) {
  // Fabao is indexed by slot first and person second, so this walks the slots of one person. Only
  // artefacts are limited by slots; other item types go straight to the list.
  const auto isFree = [](const auto& slot) { return slot[Master()] == None; };
  if (itemtype == ItemType::Artefact && std::ranges::none_of(Npc::Fabao, isFree)) {
    return GameTip::SystemMsg(Msg::ArtefactSlotsFull);
  }
  Scene::Get<UI_Items>().OpenWindow(itemtype, Master());
}

void ViewItem(int itemId) {
  if (itemId == None) return OpenItemList(ItemType::Artefact);
  Scene::Get<UI_ItemInfo>().OpenWindow(itemId, Master());
}

}  // namespace

UI_HeadInfo::UI_HeadInfo()
    : Window("ui_headinfo"),
      curInfo_(thisUI["window/img_back"]),
      rows_(curInfo_, PersonRows::Artefacts::Held, ViewItem),
      changeName_(curInfo_["changename"], std::bind_front(&UI_HeadInfo::ChangeNpcName, this)) {
  thisUI.WhenMade([this] { rows_.Reserve(); });
  curInfo_["btn_changename"].OnClick([this] { changeName_.Open(); });
  curInfo_["btn_give_artefact"].OnClick([] { OpenItemList(ItemType::Artefact); });
  curInfo_["btn_give_pill"].OnClick([] { OpenItemList(ItemType::Pill); });
  Signals::ArtefactChangedHands.Connect(*this, [this] {
    if (IsOpen()) RefreshUI();
  });
}

void UI_HeadInfo::OpenWindow() {
  // Without a master there is no index for the Npc arrays that RefreshUI reads.
  if (Master() == None) return;
  rows_.Clear();
  Base::SetNpcHeadIcon(curInfo_["back_icon"], Master());
  RefreshUI();
  thisUI.Show();
}

void UI_HeadInfo::CloseWindow() {
  Window::CloseWindow();
  changeName_.Close();
  rows_.Clear();
}

void UI_HeadInfo::RefreshUI() {
  const int PId = Master();
  rows_.Show(PId);
  curInfo_["name"].SetText(Npc::Name[PId]);
  curInfo_["state"].SetText(GameData::GetNpcStateName(PId));

  const bool atTop = Npc::Level[PId] >= GameConfig::TopRealm;
  // The share of the experience that the current level asks for: 50 of 200 gives 0.25, so the
  // slider stands at a quarter and the text gets 25 before its percent sign. At the top realm the
  // percentage is dropped and the slider is full.
  const float progress = static_cast<float>(Npc::Exp[PId]) / GameConfig::Level[Npc::Level[PId]].Condition;
  curInfo_["level"].SetText(GameData::GetNpcLevelName(PId) +
                            (atTop ? "" : FixedText(progress * 100, 2) + '%'));
  curInfo_["Slider"].SetValue(atTop ? 1 : progress);

  curInfo_["info/Talent/num"].SetText(GeneralText(Npc::Talent[PId]));
  curInfo_["info/Energy/num"].SetText(
      Text(Msg::Fraction, GameData::Head::Energy, GameDefine::Head_MaxEnergy));
  curInfo_["att/Life/num"].SetText(Text(Msg::Fraction, Npc::CurLife[PId], Npc::MaxLife[PId]));
  curInfo_["att/Attack/num"].SetNumber(Npc::Attack[PId]);
  curInfo_["att/Defence/num"].SetNumber(Npc::Defence[PId]);
}

void UI_HeadInfo::ChangeNpcName(const std::string& name) {
  Npc::Name[Master()] = name;
  RefreshUI();
  GameTip::SystemMsg(Msg::NameChanged);
}
