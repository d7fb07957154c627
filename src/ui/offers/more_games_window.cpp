#include "ui/offers/more_games_window.h"

UI_NewGames::UI_NewGames() : Window("ui_newgames") {}

void UI_NewGames::OpenWindow() { thisUI.Show(); }
