/*
 * Runs the main hall's window: its posts, the head's energy, the policy under study and the
 * decree. The panels for policies and research call back into this window, so a choice or a
 * cancellation redraws the whole sheet. RefreshUI leads the way, and LoadPolicy picks between the
 * idle and the studying view.
 */
#include "ui/halls/management_window.h"

#include "design/game_config.h"
#include "sim/policy_research.h"
#include "state/departments.h"
#include "state/player.h"
#include "text/text.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/messages/tips.h"

using namespace GameData;

UI_Management::UI_Management()
    : Window("ui_management"),
      sheet_(thisUI["window/img_back"]),
      posts_(sheet_, Department::MainHall),
      research_(sheet_["policy"], AdMark_PolicyResearch, [this] { CancelStudy(); }),
      record_(sheet_["record"], RecordType::MainHall),
      policies_(thisUI["window/studyList"], [this] { RefreshUI(); }),
      decree_(thisUI["window/ling"]) {
  sheet_["btn_policy"].OnClick([this] { policies_.Open(); });
  sheet_["btn_ling"].OnClick([this] { decree_.Open(); });
  // The signal carries the window it is meant for, so others are ignored. Closing first also shuts
  // the policy list and the decree, which could otherwise cover the sheet.
  Signals::TipViewChosen.Connect(*this, [this](TipWindow window) {
    if (window != TipWindow::Management) return;
    CloseWindow();
    OpenWindow();
  });
}

void UI_Management::OpenWindow() {
  RefreshUI();
  thisUI.Show();
  GuideTip::CloseGuideTip(GuideStep::OpenMainHall);
}

void UI_Management::CloseWindow() {
  policies_.Close();
  decree_.Close();
  Window::CloseWindow();
}

void UI_Management::RefreshUI() {
  posts_.Refresh();
  sheet_["head/Energy/num"].SetText(std::to_string(Head::Energy) + "/" +
                                    std::to_string(GameDefine::Head_MaxEnergy));
  LoadPolicy();
  // An open policy list is refreshed with the sheet, so both show the same study.
  if (policies_.IsOpen()) policies_.RefreshPolicyList();
}

void UI_Management::LoadPolicy() {
  // With None there is no row to look up, so this return must precede the table access.
  if (Management::StudyPolicyId == None) return research_.ShowIdle();
  const auto& policy = GameConfig::ManagementStudy[Management::StudyPolicyId];
  const Node studying = sheet_["policy/studying"];
  SetIcon(studying["icon"], policy.IconId);
  studying["name"].SetText(Text(policy.NameId));
  studying["info"].SetText(Text(policy.InfoId));
  research_.ShowProgress(policy.NeedTime, Management::StudyPolicyLeftTime);
}

// The study is cancelled before the refresh, which reads the study id again.
void UI_Management::CancelStudy() {
  GameLogic::CancelPolicyStudy();
  RefreshUI();
}
