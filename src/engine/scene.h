#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/signal.h"
#include "core/store.h"
#include "engine/node.h"

// A piece of behaviour that lives as long as its scene. It is constructed with the scene's objects in place,
// and started when all components exist.
class Component : public Listener {
 public:
  virtual ~Component() = default;

  virtual void Start() {}
  virtual void Update(float /*frameTime*/) {}
  virtual void LateUpdate() {}
  // The game was put away or is about to end.
  virtual void OnApplicationPause() {}
};

struct SceneRecipe {
  std::string Name;
  std::string Layout;             // a QML file, from scenes/
  std::function<void()> Prepare;  // runs before the layout takes its texts
  std::function<void()> AddComponents;
  std::function<Store::Failure()> Commit;  // what the end of a frame writes; a plain commit when empty
};

// The running scene.
namespace Scene {

// The change happens at the end of the frame.
void Load(std::string_view name);
void Load(int place);

const std::string& Name();

// By full path, as in "Canvas/UI/world", whether shown or not.
Node Find(std::string_view path);
Node TryFind(std::string_view path);

void AddComponent(std::type_index type, std::unique_ptr<Component> component);
Component* FindComponent(std::type_index type);
[[noreturn]] void MissingComponent(std::type_index type);

// Components are started and updated in the order in which they were added.
template <typename... Components>
void Add() {
  (AddComponent(typeid(Components), std::make_unique<Components>()), ...);
}

template <typename T>
T* TryGet() {
  return static_cast<T*>(FindComponent(typeid(T)));
}

template <typename T>
T& Get() {
  T* component = TryGet<T>();
  if (!component) MissingComponent(typeid(T));
  return *component;
}

}  // namespace Scene

namespace Signals {

// Any button was tapped, at this point of the canvas; before the button's own handlers.
inline Signal<Point> ButtonClicked;

// What a frame changed in the settings store could not be written. It is kept and tried again.
inline Signal<> CommitFailed;

}  // namespace Signals
