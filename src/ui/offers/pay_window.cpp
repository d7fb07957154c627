#include "ui/offers/pay_window.h"

UI_Pay::UI_Pay() : Window("ui_pay") {}

void UI_Pay::OpenWindow() { thisUI.Show(); }
