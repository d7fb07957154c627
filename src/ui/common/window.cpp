/*
 * Binds the close button to the virtual CloseWindow, and counts the refresh period only while the
 * window is open.
 */
#include "ui/common/window.h"

Window::Window(std::string_view rootName, float refreshPeriod)
    : thisUI(GameUI()[rootName]), refresh_(refreshPeriod) {
  thisUI.FindNearest("btn_close").OnClick([this] { CloseWindow(); });
}

void Window::ShowOnTop() const {
  thisUI.Show();
  thisUI.Trigger("raise");
}

void Window::Update(float frameTime) {
  if (IsOpen() && refresh_.Elapsed(frameTime)) RefreshUI();
}
