#pragma once

#include <QDir>

#include <set>
#include <vector>

#include "engine/qt/look.h"

// Faces, icons and the like come in families, the drawings under one folder such as art/ui/face/, and a
// window shows whichever of them the game's state names. Every drawing of a family is rendered at each look
// at which the game's own record shows several of the family: the sizes of lists, portraits and rows of
// buttons, not that of one banner.
//
// The placements that the seed lacks, the looks shown by the most drawings first, since they are those of
// the lists that a new player opens first.
std::vector<Placement> RelativesIn(const QDir& game, const std::set<Placement>& seed);
