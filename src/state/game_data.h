#pragma once

// The whole state of one game. Rules read and write it directly; state/fields.cpp lists what is saved.

#include "state/affairs.h"
#include "state/departments.h"
#include "state/new_game.h"
#include "state/npc.h"
#include "state/player.h"
#include "state/save.h"
#include "state/schools.h"
#include "state/world.h"
