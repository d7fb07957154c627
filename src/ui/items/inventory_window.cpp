#include "ui/items/inventory_window.h"

UI_Items::UI_Items() : Window("ui_items") {}

void UI_Items::OpenWindow(int, int) {}

void UI_Items::OpenWindow_Recover() {}

void UI_Items::OpenWindow_All() {}

void UI_Items::OpenWindow_SchoolGift(int) {}
