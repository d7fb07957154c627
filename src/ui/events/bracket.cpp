/*
 * Rebuilds a bracket in which each winner's seat follows from the pair it came from. The columns
 * are settled from the first on: PartWinners separates two winners who share a pair, and only then
 * can SeatWinners derive the next column. A swap in a later column moves the earlier bouts along
 * with it, so what was already settled stays true.
 */
#include "ui/events/bracket.h"

#include <algorithm>
#include <utility>

#include "design/codes.h"
#include "design/game_define.h"

using GameDefine::Knockout_RoundNpcCount;

namespace {

class Seating {
 public:
  explicit Seating(const BracketColumns& rounds) : rounds_(rounds) {
    // Fellow disciples enter one after the other and never meet at once, so each pair first gets one entrant.
    const int pairs = Knockout_RoundNpcCount[1];
    // With 4 pairs the seats hold places 0, 4, 1, 5, 2, 6, 3, 7.
    for (int seat = 0; seat < 2 * pairs; ++seat) seats_[0].push_back(seat / 2 + seat % 2 * pairs);
    for (const int column : {0, 1}) {
      PartWinners(column);
      SeatWinners(column);
    }
    seats_.back() = {0};
  }

  const BracketColumns& Seats() const { return seats_; }

 private:
  // The place in the next round of whoever has this seat, or None.
  int NextPlace(int column, int seat) const {
    const int place = seats_[column][seat];
    if (place >= std::ssize(rounds_[column])) return None;
    const auto& next = rounds_[column + 1];
    // Matched by PId, because the same disciple can stand at a different place in each round's
    // list.
    const auto found = std::ranges::find(next, rounds_[column][place]);
    return found == next.end() ? None : static_cast<int>(found - next.begin());
  }

  int WinnersOf(int column, int pair) const {
    return (NextPlace(column, 2 * pair) != None) + (NextPlace(column, 2 * pair + 1) != None);
  }

  // Each takes along the bout that brought it there.
  void Swap(int column, int a, int b) {
    std::swap(seats_[column][a], seats_[column][b]);
    if (column == 0) return;
    // Seat a is fed by seats 2a and 2a + 1 of the column before, so those move too, down to the
    // first column.
    Swap(column - 1, 2 * a, 2 * b);
    Swap(column - 1, 2 * a + 1, 2 * b + 1);
  }

  void PartWinners(int column) {
    const int pairs = Knockout_RoundNpcCount[column + 1];
    for (int crowded = 0; crowded < pairs; ++crowded) {
      for (int bare = 0; bare < pairs && WinnersOf(column, crowded) == 2; ++bare) {
        // Trades the second seat of each pair, which leaves both with one winner. The loop's
        // condition then ends the search.
        if (WinnersOf(column, bare) == 0) Swap(column, 2 * crowded + 1, 2 * bare + 1);
      }
    }
  }

  void SeatWinners(int column) {
    std::vector<int>& next = seats_[column + 1];
    for (int pair = 0; pair < Knockout_RoundNpcCount[column + 1]; ++pair) {
      // At most one of the two is a winner by now, and max picks it, as None lies below every
      // place. A pair without a winner gives None.
      next.push_back(std::max(NextPlace(column, 2 * pair), NextPlace(column, 2 * pair + 1)));
    }
    for (int place = 0; place < std::ssize(next); ++place) {
      const auto vacant = std::ranges::find(next, None);
      // Places that no winner claimed go into the gaps, so each place appears once: 2, None, 0,
      // None becomes 2, 1, 0, 3.
      if (vacant != next.end() && std::ranges::count(next, place) == 0) *vacant = place;
    }
  }

  const BracketColumns& rounds_;
  BracketColumns seats_;
};

}  // namespace

BracketColumns SeatBracket(const BracketColumns& rounds) { return Seating(rounds).Seats(); }
