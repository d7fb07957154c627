/*
 * Runs a retreat from the choice of a disciple to its end. OpenWindow leads only to the picker;
 * the choice comes back through SpiritPoolPicked to LoadData, which starts a new count and shows
 * the window. While it is open, Update drives hold_, whose action is Study. Study raises
 * clickCount until the need is met, then finishes the retreat for PId and closes.
 */
#include "ui/events/spirit_pool_window.h"

#include <string_view>

#include "core/store.h"
#include "sim/game_tip.h"
#include "sim/npc_progress.h"
#include "sim/queries.h"
#include "sim/spirit_pool.h"
#include "state/device_keys.h"
#include "state/npc.h"
#include "state/player.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"

using GameDefine::CloseStudy_NeedClickCount;

UI_CloseStudy::UI_CloseStudy()
    : Window("ui_closestudy"),
      panel_(thisUI["window/img_back"]),
      hold_({panel_["btn_study"], thisUI["fx_click"], panel_["img_progress/Image"]},
            GameDefine::CloseStudy_ClickCoolDown, [this] {
              Study();
              return true;
            }) {
  Signals::SpiritPoolPicked.Connect(*this, [this](int pid) { LoadData(pid); });
  // Only the death of the disciple on show closes the window, so no retreat is finished for the
  // dead.
  Signals::NpcDied.Connect(*this, [this](int pid) {
    if (pid == PId) CloseWindow();
  });
}

void UI_CloseStudy::OpenWindow() {
  if (const int left = GameData::Player::CloseStudy_CoolDownLeft; left > 0) {
    return GameTip::SystemMsg(Text(Msg::SpiritPoolNotReady, left));
  }
  Scene::Get<NpcList>().OpenWindow(NpcListType_CloseStudy);
  // The stored mark keeps the explanation to the first opening.
  if (Store::GetString(DeviceKeys::SpiritPoolExplained).empty()) {
    GameTip::SystemTip(Msg::ChooseRetreatDisciple);
    Store::SetString(DeviceKeys::SpiritPoolExplained, "done");
  }
  GuideTip::CloseGuideTip(GuideStep::OpenSpiritPool);
}

void UI_CloseStudy::LoadData(int pid) {
  PId = pid;
  clickCount = 0;
  hold_.Reset();
  Base::SetNpcHeadIcon(panel_["back_icon/icon"], PId);
  panel_["name"].SetText(GameData::Npc::Name[PId]);
  ShowProgress();
  thisUI.Show();
}

void UI_CloseStudy::CloseWindow() {
  hold_.Reset();
  thisUI.Hide();
}

void UI_CloseStudy::Update(float frameTime) {
  if (IsOpen()) hold_.Update(frameTime);
}

void UI_CloseStudy::Study() {
  clickCount += GameLogic::GetClickStep(KnownPolicy::RetreatTaps);
  // Drawn before the check, so the last step shows too. A step may overshoot: with a need of 10,
  // going from 8 to 11 also ends the retreat.
  ShowProgress();
  if (clickCount < CloseStudy_NeedClickCount) return;
  GameLogic::FinishCloseStudy(PId);
  CloseWindow();
}

void UI_CloseStudy::ShowProgress() const {
  panel_["progress"].SetText(
      Text(Msg::RetreatProgress, Base::Percent(clickCount, CloseStudy_NeedClickCount)));
  // Without the cast the integer division would give 0 until the need was met.
  panel_["Slider"].SetValue(static_cast<float>(clickCount) / CloseStudy_NeedClickCount);
}
