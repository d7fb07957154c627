#include "ui/events/page_event_window.h"

UI_GodBookEvent::UI_GodBookEvent() : Window("ui_godbookevent") {}

void UI_GodBookEvent::OpenWindow(const std::string&) { thisUI.Show(); }
