#include "ui/crafts/herb_window.h"

UI_Herb::UI_Herb() : Window("ui_herb") {}

void UI_Herb::OpenWindow() { thisUI.Show(); }
