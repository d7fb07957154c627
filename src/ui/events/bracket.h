#pragma once

#include <array>
#include <vector>

// One list for each column of the tournament's bracket.
using BracketColumns = std::array<std::vector<int>, 4>;

// Pairings are drawn by lot and not kept, so the bracket seats the entrants to agree with the results: the
// winner of seats 2k and 2k + 1 has seat k of the next column. Takes each round's PIds, and gives for each
// column's seats, from the top, the place in that round's list. A place beyond the list is an empty slot.
BracketColumns SeatBracket(const BracketColumns& rounds);
