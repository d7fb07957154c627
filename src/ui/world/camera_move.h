#pragma once

#include <optional>

#include "engine/scene.h"

// Lets the player drag, pinch and wheel the camera over the world map. Only presses that reach the map are
// heard, so one that begins on a window never moves it.
class CameraMove : public Component {
 public:
  // Fits the camera to the screen first, and looks at the player's seat.
  CameraMove();

  // Before the founding, at the middle of the seats that there are to choose from.
  void LookAtHome();

  void Update(float frameTime) override;

 private:
  // The way that the camera coasts on once the finger has let go.
  struct Glide {
    Point from;
    Point to;
    float elapsed = 0;
  };

  void BeginPress();
  void Drag();
  void EndDrag();
  void Pinch();
  void Wheel();
  void Zoom(bool closer);
  void MoveTo(Point centre);

  const Node camera_;
  const Node surface_;

  Point centre_;   // world units, y upwards
  float distance;  // the orthographic size
  float oldSpan_ = 0;
  float wheelTurn_ = 0;  // notches not yet zoomed by

  Point dragged_;  // by the finger since the last frame
  Point speed_;    // of the finger, in units a second
  std::optional<Glide> glide_;
};
