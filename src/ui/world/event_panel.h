#pragma once

#include "ui/common/row_list.h"

// A site without a sect in the scene window: its world event, if it has one, and who has come for it. The
// panel's tag is the site.
class EventPanel {
 public:
  explicit EventPanel(const Node& panel);
  EventPanel(const EventPanel&) = delete;
  EventPanel& operator=(const EventPanel&) = delete;

  void Refresh();
  // Makes a row for each rival that can come, with the window, so that its first opening only writes them.
  void Reserve();

 private:
  void RefreshForce(int sceneId);
  void RefreshEvent(int sceneId) const;

  const Node Info;
  RowList forceList;
};
