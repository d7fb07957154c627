#include "ui/items/buff_popup.h"

UI_BuffInfo::UI_BuffInfo() : Window("ui_buffinfo") {}

void UI_BuffInfo::OpenWindow2(int) {}
