#include "ui/offers/award_window.h"

UI_Award::UI_Award() : Window("ui_award") {}

void UI_Award::OpenWindow() { thisUI.Show(); }
