#include "ui/offers/share_window.h"

UI_Share::UI_Share() : Window("ui_share") {}

void UI_Share::OpenWindow() { thisUI.Show(); }
