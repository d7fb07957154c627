#include "ui/disciples/picker.h"

NpcList::NpcList() : Window("npclist") {}

void NpcList::OpenWindow(NpcListType, int, std::array<int, 2>) { thisUI.Show(); }

void NpcList::OpenWindow_All() { OpenWindow(NpcListType_All); }
