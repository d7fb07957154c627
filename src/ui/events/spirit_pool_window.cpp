#include "ui/events/spirit_pool_window.h"

UI_CloseStudy::UI_CloseStudy() : Window("ui_closestudy") {}

void UI_CloseStudy::OpenWindow() { thisUI.Show(); }
