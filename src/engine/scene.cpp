/*
 * Forwards each call to the current Stage, so callers need not hold one. Every call looks the
 * stage up again and nothing is kept here. An unknown scene is logged and skipped, while a missing
 * component ends the program.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/stage.h"

namespace Scene {

void Load(std::string_view name) {
  const std::vector<SceneRecipe>& scenes = Stage::Current().Scenes();
  const auto found = std::ranges::find(scenes, name, &SceneRecipe::Name);
  if (found == scenes.end()) return qWarning("There is no scene \"%s\"", std::string(name).c_str());
  // The distance from the start is the scene's place; of two scenes with the same name, the first
  // is loaded.
  Load(static_cast<int>(found - scenes.begin()));
}

void Load(int place) {
  // std::ssize is signed, which keeps the comparison with an int sound.
  if (place < 0 || place >= std::ssize(Stage::Current().Scenes()))
    return qWarning("There is no scene %d", place);
  Stage::Current().LoadNext(place);
}

const std::string& Name() { return Stage::Current().Playing().Name; }

Node Find(std::string_view path) { return Stage::Current().Root().Find(path); }

Node TryFind(std::string_view path) { return Stage::Current().Root().TryFind(path); }

void AddComponent(std::type_index type, std::unique_ptr<Component> component) {
  Stage::Current().AddComponent(type, std::move(component));
}

Component* FindComponent(std::type_index type) { return Stage::Current().FindComponent(type); }

void MissingComponent(std::type_index type) {
  // qFatal does not return.
  qFatal("The scene \"%s\" has no component %s", Name().c_str(), type.name());
}

}  // namespace Scene
