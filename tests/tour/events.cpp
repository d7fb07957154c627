/*
 * Gives the tour its stops for special events, from the pool and the page space to the tournament
 * and the dreamland. PageSpace, Epilogue and Tournament each build a stop from a few values, so
 * the list can show one window in several states. Their Prepare steps set the scene before the
 * save, and AddLongNamedDisciple supplies a participant where one is needed.
 */
#include <algorithm>
#include <string>

#include "sim/tournament.h"
#include "state/npc.h"
#include "state/player.h"
#include "state/world.h"
#include "support/ascension.h"
#include "support/world.h"
#include "tour/tour.h"
#include "ui/disciples/picker.h"
#include "ui/events/dreamland_window.h"
#include "ui/events/epilogue_window.h"
#include "ui/events/page_event_window.h"
#include "ui/events/page_space_window.h"
#include "ui/events/sea_ladder_window.h"
#include "ui/events/spirit_pool_window.h"
#include "ui/events/tournament_window.h"

namespace {

namespace Event = GameData::Event;
namespace Npc = GameData::Npc;
namespace Player = GameData::Player;

// The state is written directly over what AddDisciple left, without the steps that would lead to
// it in play.
int AddLongNamedDisciple(NpcState state) {
  const int PId = AddDisciple(4);
  Npc::Name[PId] = "太上玄清无极逍遥真人";
  Npc::State[PId] = state;
  return PId;
}

TourStop PageSpace(std::string name, int pages, PageSpaceState state, std::string then = "") {
  const auto prepare = [pages, state] {
    GivePages(pages);
    Player::GodBookSpace_State = state;
    Player::GodBookSpace_LeftTime = 75;
    Player::GodBookSpace_ClickCount = 40;
    // An open space has a disciple inside it; for the other states the student's id stays as the
    // late game left it.
    if (state == PageSpaceState::Open)
      Player::GodBookSpace_StudentId = AddLongNamedDisciple(NpcState_CloseStudy);
  };
  return {.Name = name, .Prepare = prepare, .Open = OpenWindowOf<UI_GodBook>, .Then = then};
}

// Reaches an act by skipping those before it: act 3 with 2 seconds gives two taps on btn_next and
// then "play 2.000000". Act 1 needs no tap.
TourStop Epilogue(int act, float seconds) {
  std::string script;
  for (int skipped = 1; skipped < act; ++skipped) script += "tap ui_over/btn_next\n";
  return {.Name = "events-epilogue" + std::to_string(act),
          .Prepare = [] { Player::Name = "太上玄清无极逍遥仙宗"; },
          .Open = [] { Scene::Get<UI_Over>().OpenWindow(PlayerSchool); },
          .Then = script + "play " + std::to_string(seconds)};
}

TourStop Tournament(std::string name, int ticksLeft, std::string then = "") {
  const auto prepare = [ticksLeft] {
    // The start comes before the extra entry, which joins the first round's list, and the ticks
    // come last. With ticksLeft 9 the checks repeat until KnockoutLeftTime is 9 or less, so the
    // loop relies on CheckKnockout to lower it.
    GameLogic::KnockoutStart();
    Event::KnockoutNpcList_Round1.push_back(AddLongNamedDisciple(NpcState_Knockout));
    while (Event::KnockoutLeftTime > ticksLeft) GameLogic::CheckKnockout();
  };
  return {.Name = name, .Prepare = prepare, .Open = OpenWindowOf<UI_Knockout>, .Then = then};
}

// Where a disciple is made in Open, its PId goes straight to the running game, and the disciple is
// not in the save.
const Tour stops{
    {.Name = "events-pool",
     .Open = [] { Scene::Get<UI_CloseStudy>().LoadData(AddLongNamedDisciple(NpcState_Study)); },
     .Then = "press ui_closestudy/window/img_back/btn_study\nwait 0.5"},
    PageSpace("events-space-ready", 4, PageSpaceState::Ready),
    PageSpace("events-space-open", 9, PageSpaceState::Open),
    PageSpace("events-space-chaotic", 1, PageSpaceState::CoolingDown),
    PageSpace("events-space-ascension", 9, PageSpaceState::Ready, "tap ui_godbook/window/btn_canwu"),
    {.Name = "events-page-found",
     .Open = [] { Scene::Get<UI_GodBookEvent>().OpenWindow(Text(Msg::PageFoundInKun, Npc::Name[1])); }},
    Epilogue(1, 2.5f),
    Epilogue(2, 2.25f),
    Epilogue(3, 2),
    Epilogue(4, 1.75f),
    Epilogue(5, 2),
    Epilogue(6, 1.2f),
    Epilogue(8, 2.2f),
    Epilogue(9, 2),
    Epilogue(10, 5),
    Tournament("events-tournament-entries", 100),
    Tournament("events-tournament-menu", 100, "tap ui_knockout/window/img_back/round1/@10"),
    Tournament("events-tournament-won", 9),
    {.Name = "events-ladder", .Open = OpenWindowOf<UI_Kun>},
    {.Name = "events-ladder-deep",
     .Prepare = [] { std::fill_n(Player::killKunState.begin(), 19, 1); },
     .Open = OpenWindowOf<UI_Kun>},
    {.Name = "events-dreamland",
     .Prepare = [] { Event::SchoolDreamland_State = DreamlandState::Ready; },
     .Open =
         [] {
           OpenWindowOf<UI_SchoolDreamland>();
           // Sent once the window is open, as the pick is meant for it.
           Signals::DreamlandPicked(AddLongNamedDisciple(NpcState_Study));
         }},
};

}  // namespace
