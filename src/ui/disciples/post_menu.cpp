#include "ui/disciples/post_menu.h"

NpcInfoMenu::NpcInfoMenu() : Window("ui_npcinfomenu") {}

void NpcInfoMenu::OpenWindow(int, Seat) { thisUI.Show(); }
