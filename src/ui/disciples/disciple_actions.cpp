/*
 * Carries out what the player asks for on a person's sheet, working on the PId_ that the sheet
 * shows. Teaching, promotion and expulsion first ask Mentoring for a refusal and stop with its
 * message; the other state changes go through at once. Expelling runs in two halves, Fire and
 * Fire_, with the player's confirmation between them.
 */
#include "design/game_config.h"
#include "sim/mentoring.h"
#include "state/player.h"
#include "ui/common/action_picture.h"
#include "ui/common/guide_tip.h"
#include "ui/common/sound.h"
#include "ui/disciples/disciple_window.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"
#include "ui/frame/help_window.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"
#include "ui/messages/tips.h"

namespace Npc = GameData::Npc;

namespace {

bool HasArtefactInStore() {
  for (int item = 0; item < std::ssize(GameConfig::Item); ++item) {
    if (GameConfig::Item[item].Type == ItemType::Artefact && GameData::Player::OurItemsCount[item] > 0)
      return true;
  }
  return false;
}

}  // namespace

void UI_NpcInfo::BindActions() {
  const Node buttons = info_["btns"];
  buttons["btn_teach"].OnClick([this] { Teach(); });
  buttons["btn_tovip"].OnClick([this] { ToVip(); });
  buttons["btn_canceltovip"].OnClick([this] { SetInner(false); });
  buttons["btn_artefact"].OnClick([this] { OpenItemList(ItemType::Artefact); });
  buttons["btn_pill"].OnClick([this] { OpenItemList(ItemType::Pill); });
  buttons["btn_fire"].OnClick([this] { Fire(); });
  info_["btn_callback"].OnClick([this] { CallBackNpc(); });
  info_["btn_changename"].OnClick([this] { nameInput_.Open(); });
  info_["btn_help"].OnClick([] { Scene::Get<UI_GameHelp>().OpenWindow(Msg::LoyaltyHelp); });
  // TipConfirmed also carries the answers to other questions, so the kind must be tested before
  // anyone is expelled.
  Signals::TipConfirmed.Connect(*this, [this](TipKind kind) {
    if (kind == TipKind::Fire) Fire_();
  });
}

void UI_NpcInfo::Teach() {
  if (const auto refusal = Mentoring::WhyNotTeach(PId_)) return GameTip::SystemMsg(*refusal);
  // Read before Teach, which may change it, because both the animation and the ending depend on
  // how the lesson began.
  const bool first = Npc::NewStudent[PId_] == 1;
  Mentoring::Teach(PId_);
  CATransition::PlayCATransition(first ? CATransition::AniType_TeachNewStudent
                                       : CATransition::AniType_TrainStudent);
  // The teaching itself is already done; only the message, the redraw and the guide step wait for
  // the animation.
  Scheduler::After(CATransition::AniType_Time, [this, first] { first ? Teach_New() : Teach_Normal(); });
}

void UI_NpcInfo::Teach_New() {
  GameTip::SystemMsg(Msg::MainMethodTaught);
  RefreshUI();
  Scene::Get<NpcList>().RefreshUI();
  PlayEffect("gongfa", Sound::Lesson);
  GuideTip::CloseGuideTip(GuideStep::TeachNew);
}

void UI_NpcInfo::Teach_Normal() {
  GameTip::SystemMsg(Msg::TeachingSucceeded);
  RefreshUI();
  GuideTip::CloseGuideTip(GuideStep::Teach);
}

void UI_NpcInfo::ToVip() {
  if (const auto refusal = Mentoring::WhyNotMakeInner(PId_)) return GameTip::SystemMsg(*refusal);
  SetInner(true);
  GuideTip::CloseGuideTip(GuideStep::MakeInner);
}

// Serves both directions: promotion gets here after ToVip's check, while the button that takes the
// rank away calls it directly.
void UI_NpcInfo::SetInner(bool inner) {
  Mentoring::SetInner(PId_, inner);
  RefreshUI();
  Scene::Get<NpcList>().RefreshUI();
}

void UI_NpcInfo::Fire() const {
  if (const auto refusal = Mentoring::WhyNotExpel(PId_)) return GameTip::SystemMsg(*refusal);
  GameTip::SystemTip_Fire(Msg::ConfirmExpel);
}

void UI_NpcInfo::Fire_() {
  // The window has closed if its disciple died while the question stood.
  if (!IsOpen() || !IsOurs()) return;
  // Fire asked this before putting the question; it is asked again because the answer may have
  // changed before the player confirmed.
  if (const auto refusal = Mentoring::WhyNotExpel(PId_)) return GameTip::SystemMsg(*refusal);
  Mentoring::Expel(PId_);
  Scene::Get<NpcList>().RefreshUI();
}

void UI_NpcInfo::ChangeNpcName(const std::string& name) {
  Npc::Name[PId_] = name;
  RefreshUI();
  GameTip::SystemMsg(Msg::NameChanged);
}

void UI_NpcInfo::CallBackNpc() {
  // The state is tested before CallBack, which may change it.
  if (Npc::State[PId_] == NpcState_Journalist) Scene::Get<NpcInfoMenu>().CloseWindow();
  Mentoring::CallBack(PId_);
  RefreshUI();
}

void UI_NpcInfo::ViewItem(int itemId) const {
  if (itemId == None) return OpenItemList(ItemType::Artefact);
  Scene::Get<UI_ItemInfo>().OpenWindow(itemId, PId_);
}

void UI_NpcInfo::OpenItemList(int itemtype) const {
  // Only artefacts are checked for stock; the list of pills opens even when the sect has none.
  if (itemtype == ItemType::Artefact && !HasArtefactInStore())
    return GameTip::SystemMsg(Msg::SectHasNoArtefact);
  Scene::Get<UI_Items>().OpenWindow(itemtype, PId_);
}
