#pragma once

#include "engine/scene.h"
#include "ui/common/name_input.h"

// The strip above both the sect and the world map: the sect's name, the year and the purse.
class Header : public Component {
 public:
  Header();

  void RefreshInformation() const;
  void OpenWindow_ChangeName() const { naming_.Open(); }

 private:
  Node strip_;
  NameInput naming_;
};
