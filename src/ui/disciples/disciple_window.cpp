#include "ui/disciples/disciple_window.h"

UI_NpcInfo::UI_NpcInfo() : Window("ui_npcInfo") {}

void UI_NpcInfo::OpenWindow2(int) { thisUI.Show(); }

void UI_NpcInfo::RefreshItem() {}

void UI_NpcInfo::PlayEquipEffect() {}
