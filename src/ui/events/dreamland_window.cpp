#include "ui/events/dreamland_window.h"

UI_SchoolDreamland::UI_SchoolDreamland() : Window("ui_schooldreamland") {}

void UI_SchoolDreamland::OpenWindow() { thisUI.Show(); }
