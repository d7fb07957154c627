#include "ui/events/sea_ladder_window.h"

UI_Kun::UI_Kun() : Window("ui_kun") {}

void UI_Kun::OpenWindow() { thisUI.Show(); }
