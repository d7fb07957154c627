#include "ui/offers/follow_window.h"

UI_Focus::UI_Focus() : Window("ui_focus") {}

void UI_Focus::OpenWindow() { thisUI.Show(); }
