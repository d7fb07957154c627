#include "ui/events/epilogue_window.h"

UI_Over::UI_Over() : Window("ui_over") {}

void UI_Over::OpenWindow(int) { thisUI.Show(); }
