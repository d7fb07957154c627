#include "ui/events/tournament_window.h"

UI_Knockout::UI_Knockout() : Window("ui_knockout") {}

void UI_Knockout::OpenWindow() { thisUI.Show(); }
