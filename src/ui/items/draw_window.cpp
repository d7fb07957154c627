#include "ui/items/draw_window.h"

UI_Mystery::UI_Mystery() : Window("ui_mystery") {}

void UI_Mystery::OpenWindow() {}

void UI_Mystery::Chou_Ani(DrawKind) {}
