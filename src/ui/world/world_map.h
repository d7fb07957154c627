#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"

// The landmark of a site, as it stands on the map.
std::string SiteSprite(int sceneId);

// A site's name, and after it that of the sect which sits there.
std::string SiteTitle(int sceneId);

// The painted world with its twelve sites and the player's people on their way between them. It binds the
// header's "btn_world" and "btn_school" itself.
class WorldMap : public Component {
 public:
  WorldMap();

  bool IsOpen() const { return World.IsShown(); }
  void OpenWorldMap();
  void CloseWorldMap();

  void RefreshScene() const;

 private:
  void AddSite(int sceneId);
  void MoveMarker(int PId);
  void RemoveMarker(int PId);
  void RemoveStrayMarkers();

  const Node World;
  const Node header_;
  std::vector<Node> sites_;
  std::map<int, Node> markers_;  // by PId
};
