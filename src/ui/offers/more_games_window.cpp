/*
 * Leads to a web page whose address comes from the deployment; with an empty address the window
 * shows a note in place of the button, and ShowNewGamePage, which needs no window, does nothing.
 */
#include "ui/offers/more_games_window.h"

#include "services/services.h"

UI_NewGames::UI_NewGames() : Window("ui_newgames") { thisUI["window/btn_page"].OnClick(ShowNewGamePage); }

void UI_NewGames::OpenWindow() {
  const bool hasPage = !Scene::Get<Services>().deployment.MoreGamesAddress.empty();
  thisUI["window/btn_page"].Show(hasPage);
  thisUI["window/tip_nopage"].Show(!hasPage);
  thisUI.Show();
}

void UI_NewGames::ShowNewGamePage() {
  const Services& services = Scene::Get<Services>();
  if (const std::string& address = services.deployment.MoreGamesAddress; !address.empty()) {
    services.browser->Open(address);
  }
}
