#include "ui/halls/department_window.h"

UI_Department::UI_Department() : Window("ui_department") {}

void UI_Department::OpenWindow() { thisUI.Show(); }
