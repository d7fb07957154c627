#include "ui/world/world_map.h"

WorldMap::WorldMap() = default;

void WorldMap::OpenWorldMap() {}

void WorldMap::CloseWorldMap() {}

void WorldMap::RefreshScene() const {}
