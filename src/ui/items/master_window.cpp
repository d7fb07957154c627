#include "ui/items/master_window.h"

UI_HeadInfo::UI_HeadInfo() : Window("ui_headinfo") {}

void UI_HeadInfo::OpenWindow() {}
