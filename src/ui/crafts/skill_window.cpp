#include "ui/crafts/skill_window.h"

UI_SkillInfo::UI_SkillInfo() : Window("ui_skillinfo") {}

void UI_SkillInfo::OpenWindow(OptionData) { thisUI.Show(); }

void UI_SkillInfo::OpenWindow2(int) { thisUI.Show(); }
