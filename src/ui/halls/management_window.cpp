#include "ui/halls/management_window.h"

UI_Management::UI_Management() : Window("ui_management") {}

void UI_Management::OpenWindow() {
  posts_.Refresh();
  research_.ShowProgress(100, 40);
  thisUI.Show();
}
