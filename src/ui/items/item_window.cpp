#include "ui/items/item_window.h"

UI_ItemInfo::UI_ItemInfo() : Window("ui_iteminfo") {}

void UI_ItemInfo::OpenWindow(int, int) {}
