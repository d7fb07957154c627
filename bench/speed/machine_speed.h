#pragma once

#include <string>

// How fast this machine is on a fixed workload of the game's own, so that figures taken on two machines, or
// at two loads, can be compared: a late-game world tick, and one software drawing of a fixed scene at 720 x
// 1280. Each is the median of several runs. Measured in a process of its own, so call it before Qt is
// started.
std::string MachineSpeed();
