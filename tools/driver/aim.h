#pragma once

#include <QPoint>

#include <optional>

#include "engine/node.h"

// Moves every list around the object until the object is in view.
void ScrollIntoView(const Node& target);

// A point of the window at which a press reaches the object, or the button that it is part of.
std::optional<QPoint> AimAt(const Node& target);

// What a press on the middle of the object would reach.
Node WhatCovers(const Node& target);
