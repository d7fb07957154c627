#pragma once

// The tuning constants, in namespace GameDefine. How to read them:
//
// - A duration counts world ticks, 60 to the year, unless it is said to be in seconds.
// - A `...Prob` pair {d, n} is a chance of n in d: see Random::Happens.
// - A range {min, max} includes max if it is of floats and stops below max if it is of ints: see Random::In.
// - A calendar {p, t} fires at tick t of every year that p divides.
// - A `...Condition` list, unless it says otherwise, holds the years at which its sister lists step on.

#include "design/tuning/departments.h"
#include "design/tuning/disciples.h"
#include "design/tuning/economy.h"
#include "design/tuning/errands.h"
#include "design/tuning/events.h"
#include "design/tuning/rivalry.h"
#include "design/tuning/windows.h"
