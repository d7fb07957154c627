#include "ui/offers/review_window.h"

UI_Review::UI_Review() : Window("ui_review") {}

void UI_Review::OpenWindow() { thisUI.Show(); }
