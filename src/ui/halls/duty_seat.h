#pragma once

#include <array>

#include "engine/node.h"
#include "sim/tasks.h"

// Shows the holder of a duty, or None, in a Seat and tags it with the place and the holder.
void ShowDutySeat(const Node& seat, int place, int holder);

// The tap on such a seat: the pop-up on its holder, or the picker, opened with these arguments, on a vacancy.
void ViewDutySeat(int holder, NpcListType vacancy, int duty = None, std::array<int, 2> param = {None, None});
