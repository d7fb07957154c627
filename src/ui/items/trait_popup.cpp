#include "ui/items/trait_popup.h"

UI_CharacterInfo::UI_CharacterInfo() : Window("ui_characterinfo") {}

void UI_CharacterInfo::OpenWindow(const Node&) {}

void UI_CharacterInfo::OpenWindow3(int) {}
