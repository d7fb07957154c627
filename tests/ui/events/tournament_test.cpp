/*
 * Tests the tournament in two ways. Through its window it checks entering, withdrawing, and
 * watching the rounds until the window closes by itself. Apart from the window it checks
 * SeatBracket, which arranges the entrants so that each winner stands at the end of the line drawn
 * from their earlier seat.
 */
#include "sim/tournament.h"

#include <algorithm>
#include <numeric>

#include "sim/npc_progress.h"
#include "ui/events/bracket.h"
#include "ui/events/events_test.h"

namespace {

using namespace GameData;

// Adds two disciples for the player during construction, so they exist before Open starts the
// tournament and enters the game.
class Tournament : public EventsTest {
 protected:
  // Four rivals enter two disciples each, so the player's slots begin at 8.
  void Open() {
    for (const int rival : {1, 2, 3, 4, 5}) Schools::Power[rival] = rival < 5 ? 100'000 : 1;
    GameLogic::KnockoutStart();
    Enter();
    Run("tap mainUI/btn_knockout");
  }

  void TapSlot(int place) { game->Tap(fmt::format("ui_knockout/window/img_back/round1/@{}", place)); }

  const int first = AddDisciple(4);
  const int second = AddDisciple(3);
};

TEST_F(Tournament, TakesTwoEntriesAndLetsOneWithdraw) {
  Open();
  // Both tap the last slot, yet the entries fill from the first free one: first goes to 8 and
  // second to 9. A third tap opens no picker, because two entries are the limit.
  for (const int PId : {first, second}) {
    TapSlot(11);
    Pick(PId);
  }
  TapSlot(11);
  Run("hidden npclist");

  TapSlot(8);
  Run("tap ui_knockout/window/img_back/select/btn_view\ntap ui_npcInfo/window/btn_close");
  TapSlot(8);
  Run("tap ui_knockout/window/img_back/select/btn_close");
  TapSlot(8);
  Run("tap ui_knockout/window/img_back/select/btn_cancel");
  EXPECT_EQ(Npc::State[first], NpcState_Study);
  // The withdrawal leaves no gap: second moves up from slot 9 to slot 8. That also frees an entry,
  // so slot 11 opens the picker again below.
  EXPECT_EQ(game->At("ui_knockout/window/img_back/round1/@8").Tag().ID, second);

  Run("tap ui_knockout/window/img_back/round2/@0\nhidden npclist");
  TapSlot(11);
  Run("shown npclist");
}

TEST_F(Tournament, IsWatchedFromTheLastSecondOfEntriesToItsEnd) {
  Open();
  TapSlot(11);
  Pick(first);
  TapSlot(11);
  Pick(second);
  // Opens the menu while entries are still allowed and leaves it open. After two seconds the first
  // round is running, and the cancel button of this old menu must no longer withdraw anyone.
  TapSlot(8);
  Event::KnockoutLeftTime = 41;
  Run(R"(
    play 2
    contains ui_knockout/window/img_back/info/state 第一轮比试正在进行
    tap ui_knockout/window/img_back/select/btn_cancel
  )");
  EXPECT_EQ(Npc::State[first], NpcState_Knockout);
  TapSlot(8);
  Run("hidden ui_knockout/window/img_back/select\ntap ui_npcInfo/window/btn_close");

  // The dead entrant keeps their name in the bracket, but a tap on it opens no information.
  NpcManager::NpcDie(second);
  Run("play 1.5\nexpect ui_knockout/window/img_back/round1/@9/name " + Npc::Name[second]);
  TapSlot(9);
  Run(R"(
    hidden ui_npcInfo
    tap ui_knockout/window/img_back/reward
    tap ui_iteminfo/window/btn_close
    play 31
    expect ui_knockout/window/img_back/info/state 比试结束
  )");
  EXPECT_EQ(game->At("ui_knockout/window/img_back/final/@0").Tag().ID, Event::KnockoutNpcList_Final.at(0));
  // About 34.5 of the 41 seconds have been played when the result is shown, so ten more go past
  // the end, and the window must close without a tap.
  Run("play 10\nhidden ui_knockout");
}

// The remainder of seed / 7 gives fields of 6 to 12 entrants, each size with five different
// worlds. The world is founded anew for each seed, so the test uses no fixture.
TEST(Bracket, EveryWinnerSitsAtTheEndOfItsOwnLine) {
  for (int seed = 1; seed <= 35; ++seed) {
    FoundWorld(seed);
    GameLogic::KnockoutStart();
    // A reference to the live list: the entrants chosen by KnockoutStart are replaced in place, so
    // that CheckKnockout plays the rounds with the ones added here.
    auto& entrants = Event::KnockoutNpcList_Round1;
    for (entrants.clear(); std::ssize(entrants) < 6 + seed % 7;) entrants.push_back(AddDisciple(4));
    while (Event::KnockoutNpcList_Round3.empty()) GameLogic::CheckKnockout();

    const BracketColumns rounds{entrants, Event::KnockoutNpcList_Round2, Event::KnockoutNpcList_Round3, {}};
    const BracketColumns seats = SeatBracket(rounds);
    // Seats hold positions in the round's list, not disciple ids. The id is therefore first turned
    // into its position in the round, and then the seat holding that position is looked up.
    const auto seatOf = [&](int column, int PId) {
      const auto place = std::ranges::find(rounds[column], PId) - rounds[column].begin();
      return std::ranges::find(seats[column], place) - seats[column].begin();
    };
    for (const int column : {1, 2}) {
      for (const int PId : rounds[column])
        EXPECT_EQ(seatOf(column, PId), seatOf(column - 1, PId) / 2) << seed;
    }
    std::vector<int> places(12);
    std::iota(places.begin(), places.end(), 0);
    // The first column must contain each number from 0 to 11 once, even with 6 entrants, so the
    // empty places are seated as well and nobody is seated twice.
    EXPECT_TRUE(std::ranges::is_permutation(seats[0], places)) << seed;
  }
}

}  // namespace
