#pragma once

#include "engine/scene.h"

// Leads each hall and button of the sect view and of the header to its window.
class MainButtons : public Component {
 public:
  MainButtons();
};
