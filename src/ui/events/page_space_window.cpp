/*
 * Shows the pages of the book, the page space that is opened by injecting mana, and the panel for
 * the ascension. The space goes by GodBookSpace_State: a disciple is chosen and clicks are counted
 * while it is Ready, and in the other states a countdown takes their place. Clicks come from
 * hold_, which Update drives while the window is open and which calls ClickToOpenSpace. The
 * functions read the player's state anew at each refresh, so little is kept in the window itself.
 */
#include "ui/events/page_space_window.h"

#include <string>

#include "design/game_config.h"
#include "sim/ascension.h"
#include "sim/game_tip.h"
#include "sim/god_book.h"
#include "sim/queries.h"
#include "sim/sect_power.h"
#include "state/npc.h"
#include "state/player.h"
#include "state/schools.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"
#include "ui/events/epilogue_window.h"
#include "ui/frame/help_window.h"

namespace Player = GameData::Player;

namespace {

int PagesKnown() { return Base::GetAllGodBookCount(PlayerSchool); }

std::string DescribeEffects(int pages) {
  const GameConfig::GodBookRow& row = GameConfig::GodBook[pages];
  std::string effects = Text(Msg::PageEffectStudy, row.Effect1 * 100);
  if (pages > 1) {
    // The gain is told relative to a single page: if one page gives 0.2 and these give 0.3, the
    // text says 50. With one page it would be 0, so the line is left out.
    const float onePage = GameConfig::GodBook[1].Effect2;
    effects += Text(Msg::PageEffectSpace, FixedText((row.Effect2 - onePage) / onePage * 100, 0));
  }
  if (row.SkillSpeedUp > 0) effects += Text(Msg::PageEffectResearch, FixedText(row.SkillSpeedUp * 100, 0));
  return effects;
}

std::string DescribeSpace() {
  if (Player::GodBookSpace_State == PageSpaceState::Ready) return Text(Msg::SpaceReady);
  if (Player::GodBookSpace_State == PageSpaceState::Open) return Text(Msg::SpaceOpen);
  return Text(Msg::SpaceCoolingDown, Base::GetCountdown(Player::GodBookSpace_LeftTime));
}

void SelectStudent() {
  // The disciple can be chosen or changed only before the space opens.
  if (Player::GodBookSpace_State != PageSpaceState::Ready) return GameTip::SystemMsg(Msg::CannotOpenSpaceNow);
  Scene::Get<NpcList>().OpenWindow(NpcListType_GodBookSpace);
}

// Nothing needed or no time to wait counts as a share of 0, which avoids a division by zero.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0; }

}  // namespace

UI_GodBook::UI_GodBook()
    : Window("ui_godbook"),
      window_(thisUI["window"]),
      ui_canwu(window_["ui_canwu"]),
      pages_(window_["pages"]),
      hold_({window_["btn_open"], thisUI["fx_click"], window_["img_back"]},
            GameDefine::GodBookSpace_ClickCoolDown, [this] { return ClickToOpenSpace(); }) {
  window_["back_icon"].OnClick(SelectStudent);
  window_["btn_help"].OnClick([] { Scene::Get<UI_GameHelp>().OpenWindow(Msg::GodBookLore); });
  window_["btn_canwu"].OnClick([this] {
    RefreshCanwu();
    ui_canwu.Show();
  });
  ui_canwu["img_back/btn_close"].OnClick([this] { ui_canwu.Hide(); });
  ui_canwu["img_back/btn_feisheng"].OnClick([this] { Feisheng(); });
  // A pick changes only the space, so the pages are not drawn again.
  Signals::PageSpacePicked.Connect(*this, [this] { RefreshSpace(); });
}

void UI_GodBook::OpenWindow() {
  // Lets go of a press and clears the cool-down left from the last time, before anything is shown.
  hold_.Reset();
  RefreshUI();
  thisUI.Show();
}

void UI_GodBook::CloseWindow() {
  // Hidden separately, or the panel would be up again at the next opening.
  ui_canwu.Hide();
  hold_.Reset();
  thisUI.Hide();
}

void UI_GodBook::RefreshUI() {
  RefreshPages();
  RefreshSpace();
  if (ui_canwu.IsShown()) RefreshCanwu();
}

void UI_GodBook::Update(float frameTime) {
  Window::Update(frameTime);
  // While the window is closed the button must not go on clicking.
  if (IsOpen()) hold_.Update(frameTime);
}

void UI_GodBook::RefreshPages() {
  window_["desc"].SetText(DescribeEffects(PagesKnown()));
  window_["have"].SetText(
      Text(Msg::PagesOwnedAndKnownHint, Base::GetGodBookCount(PlayerSchool), PagesKnown()));
  // One leaf for each page of the book, marked as known if the player's school has a 1 for it.
  pages_.FillNumbered(std::ssize(GameData::Schools::GodBook), [](const Node& leaf, int page) {
    leaf.SetFlag("known", GameData::Schools::GodBook[page][PlayerSchool] == 1);
  });
}

void UI_GodBook::RefreshSpace() const {
  const PageSpaceState state = Player::GodBookSpace_State;
  const bool ready = state == PageSpaceState::Ready;
  const int PId = Player::GodBookSpace_StudentId;
  Base::SetNpcHeadIcon(window_["back_icon/icon"], PId);
  window_["back_icon/choose"].Show(ready && PId == None);
  window_["img_back"].SetFlag("dormant", state == PageSpaceState::CoolingDown);
  window_["state"].SetText(DescribeSpace());

  const Node student = window_["studystate"];
  student.Show(PId != None && state != PageSpaceState::CoolingDown);
  // Without a disciple PId is None and must not be used as an index. The label is hidden then, so
  // its old text does no harm.
  if (PId != None) {
    const std::string& name = GameData::Npc::Name[PId];
    student.SetText(
        ready ? name : Text(Msg::SpaceCountdown, name, Base::GetCountdown(Player::GodBookSpace_LeftTime)));
  }

  const int clicks = Player::GodBookSpace_ClickCount;
  const int need = GameConfig::GodBook[PagesKnown()].NeedClick;
  // Which wait the time left is measured against. While the space is Ready the value is worked out
  // but not used.
  const int wait =
      state == PageSpaceState::Open ? GameDefine::GodBookSpace_NeedTime : GameDefine::GodBookSpace_CoolDown;
  window_["clickprogress"].SetText(Text(Msg::InjectionProgress, FixedText(Share(clicks, need) * 100, 1)));
  // While Ready the bar shows the clicks: 30 of 120 give 0.25. Otherwise it fills as time runs
  // down: 15 left of 60 give 1 - 0.25 = 0.75, and it is full when none is left.
  window_["Slider"].SetValue(ready ? Share(clicks, need) : 1 - Share(Player::GodBookSpace_LeftTime, wait));
  window_["clickprogress"].Show(ready);
  window_["btn_open"].Show(ready);
}

void UI_GodBook::RefreshCanwu() const {
  using namespace GameDefine;
  // Counted once, so that the text and the bar agree.
  const int company = std::ssize(GameLogic::GetFeishengNeedNpcList());
  ui_canwu["img_back/tip"].SetText(Text(Msg::AscensionRequirements, Feisheng_NeedNpcCount,
                                        Text(GameConfig::Level[Feisheng_NeedLevel].NameId), PagesKnown(),
                                        Feisheng_NeedGodbookCount, company, Feisheng_NeedNpcCount));
  ui_canwu["img_back/pages"].SetValue(Share(PagesKnown(), Feisheng_NeedGodbookCount));
  ui_canwu["img_back/company"].SetValue(Share(company, Feisheng_NeedNpcCount));
}

bool UI_GodBook::ClickToOpenSpace() {
  // False tells hold_ that the click did not count. The cool-down is then not started, and a
  // button still held tries again at the next update.
  if (!GameLogic::InjectMana()) return false;
  // The click that opens the space also lets go of the button. RefreshSpace hides the button next,
  // and without this the hum and the clicking could go on with no button to release.
  if (Player::GodBookSpace_State == PageSpaceState::Open) hold_.PointerUp();
  RefreshSpace();
  return true;
}

void UI_GodBook::Feisheng() {
  // A refused ascension leaves the window as it is.
  if (!GameLogic::Feisheng()) return;
  CloseWindow();
  Scene::Get<UI_Over>().OpenWindow(PlayerSchool);
}
