/*
 * Keeps the strip up to date by rewriting all of it whenever money, gems, the name or the world's
 * tick changes. Renaming goes through naming_, which the name on the strip opens and the random
 * button feeds with suggestions.
 */
#include "ui/frame/header.h"

#include "sim/currency.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/world_clock.h"
#include "sim/world_events.h"
#include "state/player.h"
#include "state/world.h"
#include "ui/common/window.h"

using namespace GameData;

Header::Header()
    : strip_(GameUI()["information/img_back"]),
      naming_(GameUI()["changename"], GameLogic::ChangeName_School) {
  for (Signal<>* change :
       {&Signals::MoneyChanged, &Signals::GemChanged, &Signals::SchoolRenamed, &Signals::WorldTicked}) {
    change->Connect(*this, [this] { RefreshInformation(); });
  }
  strip_["img_name"].OnClick([this] { OpenWindow_ChangeName(); });
  GameUI()["changename"].FindNearest("btn_random").OnClick([this] {
    naming_.Suggest(GameLogic::RandomSchoolName());
  });
  // Fills the strip once without waiting for a signal.
  RefreshInformation();
}

void Header::RefreshInformation() const {
  strip_["img_name/name"].SetText(Player::Name);
  strip_["money/num"].SetText(GameTip::GetPopularMoneyNumber(Player::Money));
  strip_["gem/num"].SetText(GameTip::GetPopularMoneyNumber(Player::Gem));
  strip_["time/year"].SetText(Text(Msg::Year, World::Year()));
  // Ticks count from 1, so a year starts with an empty bar: with 12 ticks a year, tick 7 gives
  // 6/12, or half.
  strip_["time/Slider"].SetValue(static_cast<float>(World::Tick() - 1) / World::TicksPerYear);
  strip_["btn_world/tip"].Show(GameLogic::IsWorldEventRunning());
}
