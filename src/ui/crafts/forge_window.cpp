#include "ui/crafts/forge_window.h"

UI_WeaponMaker::UI_WeaponMaker() : Window("ui_weaponmaker") {}

void UI_WeaponMaker::OpenWindow() { thisUI.Show(); }
