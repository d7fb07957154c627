#pragma once

#include <vector>

#include "engine/scene.h"

// The boot, title and game scenes, in the order of their places.
std::vector<SceneRecipe> GameScenes();
