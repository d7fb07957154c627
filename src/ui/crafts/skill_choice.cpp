#include "ui/crafts/skill_choice.h"

UI_SelectSkill::UI_SelectSkill() : Window("ui_selectskill") {}

void UI_SelectSkill::OpenWindow(int) { thisUI.Show(); }
