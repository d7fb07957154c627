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

SystemTip::SystemTip()
    : templates_(GameUI()["tips"]),
      UI_back(templates_["back"]),
      Tip(templates_["open"]),
      kept_(templates_["kept"]) {
  Signals::TipOpened.Connect(*this, std::bind_front(&SystemTip::ShowTip, this));
}

// The commonest dialog is made as the scene starts, behind the loading cover, so that even the first one
// that comes in over a window only writes it.
void SystemTip::Start() {
  if (made_.empty()) Take("plain").tip.MoveUnder(kept_);
}

void SystemTip::ShowTip(TipKind kind, const std::string& text, TipWindow window) {
  GameLogic::WorldTimePause();
  UI_back.Show();
  Made& made = Take(AsksToConfirm(kind) ? "confirm" : kind == TipKind::OpenWindow ? "openwindow" : "plain");
  made.kind = kind;
  made.window = window;
  const Node panel = made.tip["img_back"];
  panel["img_txtback/txt_tip"].SetText(text);
  panel["img_txtback"].SetNumber("contentY", 0);
  if (kind == TipKind::OpenWindow) panel["btn_view/Text"].SetText(ViewCaption(window));
  if (kind == TipKind::Sound) Sound::Play(Sound::Tip);
}

// The one opened last lies on top.
SystemTip::Made& SystemTip::Take(const char* form) {
  for (const auto& made : made_) {
    if (made->form == std::string_view(form) && made->tip.Parent() == kept_) {
      made->tip.MoveUnder(Tip);
      return *made;
    }
  }
  Made& made = *made_.emplace_back(std::make_unique<Made>(Made{templates_[form].CopyUnder(Tip), form}));
  Bind(made);
  return made;
}

// The tip closes first, so that an action which stops the clock is not undone by the closing. A button
// reads what its dialog was opened for when it is tapped.
void SystemTip::Bind(Made& made) {
  const Node panel = made.tip["img_back"];
  const auto bind = [&](std::string_view button, std::function<void(const Made&)> action) {
    panel[button].OnClick([this, &made, action] {
      CloseTip(made);
      if (action) action(made);
    });
  };
  const std::string_view form = made.form;
  if (form == "confirm") {
    bind("btn_confirm", [](const Made& tip) { Signals::TipConfirmed(tip.kind); });
    bind("btn_cancel", {});
  } else {
    bind("btn_confirm", {});
  }
  if (form == "openwindow") bind("btn_view", [](const Made& tip) { Signals::TipViewChosen(tip.window); });
}

void SystemTip::CloseTip(Made& made) const {
  made.tip.MoveUnder(kept_);
  if (!Tip.Children().empty()) return;
  UI_back.Hide();
  GameLogic::WorldTimeContinue();
}
