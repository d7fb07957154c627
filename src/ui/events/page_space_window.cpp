#include "ui/events/page_space_window.h"

UI_GodBook::UI_GodBook() : Window("ui_godbook") {}

void UI_GodBook::OpenWindow() { thisUI.Show(); }
