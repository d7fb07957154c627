#pragma once

#include <QList>
#include <QPoint>
#include <QQuickWindow>

#include <optional>

#include "engine/node.h"

bool TakesPresses(const QQuickItem* item);

// The children in the order in which a press meets them.
QList<QQuickItem*> TopmostFirst(const QQuickItem* parent);

// The item if it has a name, or else the nearest object above it that has.
Node NamedOwner(QQuickItem* item);

// Moves every list around the object until the object is in view.
void ScrollIntoView(const Node& target);

// The map that the object stands on, if it does.
Node MapUnder(const Node& target);

// From the middle of the object to the middle of `view`, in canvas pixels.
QPointF WayToMiddle(const Node& target, const Node& view);

// A point of the window at which a press reaches the object, or the button that it is part of.
std::optional<QPoint> AimAt(const Node& target);

// Whether a press at the point of the window reaches the object, or the button that it is part of.
bool Reaches(const Node& target, QPoint point);

// What a press at the point of the window would reach.
Node WhatIsAt(const QQuickWindow& window, QPoint point);

// What a press on the middle of the object would reach.
Node WhatCovers(const Node& target);
