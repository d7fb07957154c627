#pragma once

#include "ui/common/window.h"
#include "ui/world/event_panel.h"
#include "ui/world/sect_panel.h"

// What a tap on a site of the map opens: the choice of a seat before the founding, and afterwards a rival's
// sect or a free site.
class UI_SceneInfo : public Window {
 public:
  UI_SceneInfo();

  void Start() override;
  void OpenWindow(int sceneId);
  void RefreshUI() override;

 private:
  void OpenWindow_Choose() const;
  void ChooseScene() const;
  void OpenWindow_School(int school);
  void ShowPanel(const Node& panel, const std::string& sprite);

  const Node chooseSceneUI;
  const Node Info;
  const Node Info2;
  EventPanel event_;
  SectPanel sect_;
  int SceneId = None;
};
