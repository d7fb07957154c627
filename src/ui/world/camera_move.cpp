/*
 * Moves and zooms the camera over the world map. Gestures on the surface call the handlers, which
 * move the camera at once, while Update measures the finger's speed and plays the glide that
 * EndDrag starts from it. Every change of position goes through MoveTo, so centre_ stays within
 * the map's bounds. A new press or LookAtHome ends a running glide.
 */
#include "ui/world/camera_move.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/game_config.h"
#include "engine/device.h"
#include "state/game_data.h"
#include "ui/common/window.h"

namespace {

constexpr float MapUnitsPerUnit = 100;
constexpr float DesignAspect = 1.7777778f;

constexpr float yMinLimit = 5;
constexpr float yMaxLimit = 11;
constexpr float ZoomStep = 0.25f;

constexpr float moveScale = 0.4f;
constexpr float cameraMoveSpeed = 0.5f;  // seconds

// The drag axis is the finger's travel in this time: with it the glide sets out at the finger's own speed.
constexpr float AxisSeconds = cameraMoveSpeed / (2 * moveScale);

// The finger's speed is its mean over about this time, so one that rests before it lifts flings nothing.
constexpr float SpeedMemory = 0.05f;

// A screen wider than the design gets a larger size in proportion: an aspect of 2 turns a design
// size of 8 into 9. Narrower screens keep the design size.
float FittedSize(float designSize) {
  const float aspect = Device::ScreenAspect();
  return aspect > DesignAspect ? aspect / DesignAspect * designSize : designSize;
}

Point WithinBounds(Point centre) {
  return {std::clamp(centre.x, GameDefine::SceneMinPos[0], GameDefine::SceneMaxPos[0]),
          std::clamp(centre.y, GameDefine::SceneMinPos[1], GameDefine::SceneMaxPos[1])};
}

Point Between(Point from, Point to, float share) {
  return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace

CameraMove::CameraMove()
    : camera_(Scene::Find("Main Camera")),
      surface_(GameUI()["world"]),
      distance(FittedSize(camera_.Number("designSize"))) {
  camera_.SetNumber("orthographicSize", distance);
  LookAtHome();
  surface_.On("pressBegan", [this] { BeginPress(); });
  surface_.On("dragged", [this] { Drag(); });
  surface_.On("dragEnded", [this] { EndDrag(); });
  surface_.On("pinched", [this] { Pinch(); });
  surface_.On("wheeled", [this] { Wheel(); });
}

void CameraMove::LookAtHome() {
  const std::vector<int> seats = GameData::Player::FirstEnter
                                     ? std::vector{GameData::Schools::SceneId[PlayerSchool]}
                                     : GameConfig::RowsWhere(GameConfig::Scene, [](const auto& site) {
                                         return site.Type == SceneType::SectSite;
                                       });
  // Averages and converts in one division: two seats at 400 and 800 map units give 400/200 +
  // 800/200 = 6 world units.
  const float divisor = MapUnitsPerUnit * static_cast<float>(seats.size());
  Point middle;
  for (const int seat : seats) {
    middle.x += GameConfig::Scene[seat].Pos_X / divisor;
    middle.y += GameConfig::Scene[seat].Pos_Y / divisor;
  }
  glide_.reset();
  MoveTo(middle);
}

void CameraMove::Update(float frameTime) {
  // Besides avoiding a division by zero, this keeps dragged_ for the next frame that has a length.
  if (frameTime <= 0) return;
  const Point travel = std::exchange(dragged_, {});
  speed_ =
      Between(speed_, {travel.x / frameTime, travel.y / frameTime}, std::min(1.0f, frameTime / SpeedMemory));

  if (!glide_) return;
  glide_->elapsed += frameTime;
  // Slows towards the end: halfway through the time, left is 0.5 and 1 - 0.25 = 75% of the way is
  // done.
  const float left = std::max(0.0f, 1 - glide_->elapsed / cameraMoveSpeed);
  MoveTo(Between(glide_->from, glide_->to, 1 - left * left));
  if (left == 0) glide_.reset();
}

void CameraMove::BeginPress() {
  speed_ = {};
  glide_.reset();
}

void CameraMove::Drag() {
  // At zoom 0.5 a world unit is 50 pixels, so a step of 25 moves half a unit. The camera goes
  // against the finger, so that the map goes with it.
  const float pixelsPerUnit = MapUnitsPerUnit * camera_.Number("zoom");
  const Point step{surface_.Number("stepX") / pixelsPerUnit, -surface_.Number("stepY") / pixelsPerUnit};
  dragged_ = {dragged_.x + step.x, dragged_.y + step.y};
  MoveTo({centre_.x - step.x, centre_.y - step.y});
}

void CameraMove::EndDrag() {
  // At 8 units a second the axis is 8 * 0.625 = 5 and the glide 5 * 0.4 = 2 units long; its curve
  // starts at 2 * 2 / 0.5 = 8 units a second, the finger's own speed.
  const Point axis{speed_.x * AxisSeconds, speed_.y * AxisSeconds};
  glide_ = Glide{centre_, WithinBounds({centre_.x - axis.x * moveScale, centre_.y - axis.y * moveScale})};
}

void CameraMove::Pinch() {
  const float span = surface_.Number("span");
  Zoom(std::exchange(oldSpan_, span) < span);
}

// A touchpad turns the wheel by small shares of a notch.
void CameraMove::Wheel() {
  wheelTurn_ += surface_.Number("notches");
  // Three turns of 0.4 make 1.2: one zoom step, with 0.2 kept for later.
  for (; std::abs(wheelTurn_) >= 1; wheelTurn_ -= std::copysign(1.0f, wheelTurn_)) Zoom(wheelTurn_ > 0);
}

void CameraMove::Zoom(bool closer) {
  // Each limit bars only its own direction, so a camera fitted beyond yMaxLimit on a wide screen
  // can still zoom in.
  if (closer ? distance <= yMinLimit : distance >= yMaxLimit) return;
  distance += closer ? -ZoomStep : ZoomStep;
  camera_.SetNumber("orthographicSize", distance);
}

void CameraMove::MoveTo(Point centre) {
  centre_ = WithinBounds(centre);
  camera_.SetNumber("centreX", centre_.x);
  camera_.SetNumber("centreY", centre_.y);
}
