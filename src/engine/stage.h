#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <deque>
#include <optional>
#include <vector>

#include "engine/qt/qml_bridge.h"
#include "engine/scene.h"

class Lazy;

// The window, and the scene that plays in it. There is one at a time; whoever owns it supplies the frames.
class Stage {
 public:
  static constexpr int CanvasWidth = 720;
  static constexpr int CanvasHeight = 1280;
  static constexpr int TallestCanvas = 1600;

  // Opens the first scene in a window that is not shown yet.
  Stage(std::vector<SceneRecipe> scenes, QSize size);
  ~Stage();

  static Stage& Current();

  QQuickWindow& Window() { return window_; }
  QmlBridge& Bridge() { return bridge_; }
  Node Root() const { return Node(root_.get()); }

  // Delayed calls, the components' updates, a scene change if one was asked for, and the store's commit.
  void Frame(float frameTime);
  void Pause();
  // Wholly under other windows: as when minimised, the endless animations stand still.
  void SetCovered(bool covered) { covered_ = covered; }

  const std::vector<SceneRecipe>& Scenes() const { return scenes_; }
  const SceneRecipe& Playing() const { return scenes_[playing_]; }
  void LoadNext(int place) { next_ = place; }
  void AddComponent(std::type_index type, std::unique_ptr<Component> component);
  Component* FindComponent(std::type_index type) const;

  // Puts the store on disk as the end of a frame of the scene playing does.
  Store::Failure CommitNow();

 private:
  void Open(int place);
  void Close();
  void MakeNextAhead();
  void WatchWindow(Lazy* window);
  // The script heap is collected no sooner than `seconds` from now.
  void CollectAfter(float seconds);
  void CollectAtRest(float frameTime);
  void FitCanvas();
  void Commit();

  QmlBridge bridge_;
  QQmlEngine qml_;
  QQuickWindow window_;
  QQuickItem* canvas_;
  std::vector<SceneRecipe> scenes_;
  int playing_ = 0;
  std::optional<int> next_;
  // The windows that the scene makes ahead, and whether its first frame is yet to be drawn.
  std::deque<QPointer<Lazy>> ahead_;
  bool starting_ = false;
  bool windowsToReadAhead_ = false;
  bool covered_ = false;
  // How long the windows are to stand still before the script heap is collected, counting down; none
  // while nothing was made, opened or closed since the last collection.
  std::optional<float> collectIn_;
  std::unique_ptr<QQuickItem> root_;
  std::vector<std::pair<std::type_index, std::unique_ptr<Component>>> components_;
  double nextCommit_ = 0;
};
