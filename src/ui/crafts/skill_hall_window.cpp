#include "ui/crafts/skill_hall_window.h"

UI_Skill::UI_Skill() : Window("ui_skill") {}

void UI_Skill::OpenWindow() { thisUI.Show(); }
