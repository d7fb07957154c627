#include "ui/messages/tips.h"

#include "sim/world_clock.h"
#include "ui/common/sound.h"
#include "ui/common/window.h"

namespace {

bool AsksToConfirm(TipKind kind) {
  return kind != TipKind::Plain && kind != TipKind::Sound && kind != TipKind::OpenWindow;
}

std::string ViewCaption(TipWindow window) {
  switch (window) {
    case TipWindow::Management: return Text(Msg::ViewPolicies);
    case TipWindow::Skill: return Text(Msg::ViewSkills);
    case TipWindow::Items: return Text(Msg::ViewStoreRoom);
    default: return {};
  }
}

}  // namespace

SystemTip::SystemTip() : templates_(GameUI()["tips"]), UI_back(templates_["back"]), Tip(templates_["open"]) {
  Signals::TipOpened.Connect(*this, std::bind_front(&SystemTip::ShowTip, this));
}

void SystemTip::ShowTip(TipKind kind, const std::string& text, TipWindow window) {
  GameLogic::WorldTimePause();
  UI_back.Show();
  const char* form = AsksToConfirm(kind) ? "confirm" : kind == TipKind::OpenWindow ? "openwindow" : "plain";
  const Node tip = templates_[form].CopyUnder(Tip);
  const Node panel = tip["img_back"];
  panel["img_txtback/txt_tip"].SetText(text);

  // The tip closes first, so that an action which stops the clock is not undone by the closing.
  const auto bind = [&](std::string_view button, std::function<void()> action) {
    panel[button].OnClick([this, tip, action] {
      CloseTip(tip);
      if (action) action();
    });
  };
  if (AsksToConfirm(kind)) {
    bind("btn_confirm", [kind] { Signals::TipConfirmed(kind); });
    bind("btn_cancel", {});
  } else {
    bind("btn_confirm", {});
  }
  if (kind == TipKind::OpenWindow) {
    panel["btn_view/Text"].SetText(ViewCaption(window));
    bind("btn_view", [window] { Signals::TipViewChosen(window); });
  }
  if (kind == TipKind::Sound) Sound::Play(Sound::Tip);
}

void SystemTip::CloseTip(const Node& tip) const {
  tip.Destroy();
  if (!Tip.Children().empty()) return;
  UI_back.Hide();
  GameLogic::WorldTimeContinue();
}
