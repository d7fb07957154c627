/*
 * Wires the buttons of two small windows: confirming closes the opening one, while in the leave
 * window cancel closes and confirm enters the menu.
 */
#include "ui/frame/small_windows.h"

#include "ui/frame/game_entry.h"

UI_Start::UI_Start() : Window("ui_start") {
  thisUI["window/btn_confirm"].OnClick([this] { CloseWindow(); });
}

LeaveWindow::LeaveWindow() : Window("ui_newgame") {
  thisUI["window/btn_cancel"].OnClick([this] { CloseWindow(); });
  thisUI["window/btn_confirm"].OnClick(GameLogic::EnterMenu);
}
