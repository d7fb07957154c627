/*
 * Opens itself when GodBookPageFound is sent, and keeps GodBookEventShown true while the story is
 * up, so each way of closing must go through CloseWindow to clear it.
 */
#include "ui/events/page_event_window.h"

#include "sim/god_book.h"

UI_GodBookEvent::UI_GodBookEvent() : Window("ui_godbookevent") {
  thisUI["img_back/btn_confirm"].OnClick([this] { CloseWindow(); });
  Signals::GodBookPageFound.Connect(*this, [this](const std::string& story) { OpenWindow(story); });
}

void UI_GodBookEvent::OpenWindow(const std::string& desc) {
  thisUI["img_back/desc"].SetText(desc);
  thisUI.Show();
  GameLogic::GodBookEventShown = true;
}

void UI_GodBookEvent::CloseWindow() {
  thisUI.Hide();
  GameLogic::GodBookEventShown = false;
}
