#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/game_define.h"

class QQuickItem;
class QVariant;

// The id tag of a row or button: what it stands for.
struct OptionData {
  static constexpr int TemplateRow = -99;

  int ID = 0;
  int ID2 = 0;
};

struct Point {
  float x = 0;
  float y = 0;
};

// A handle to a scene object, cheap to copy, that knows when its object is gone.
//
// Asking an object for what it does not have (a child, a text, a click) is a fault of the scene and is
// logged with the object's path. Whatever is then asked of the empty handle does nothing.
//
// A window that is made on need (`Lazy`) can be found, bound and written before it is made: handlers,
// properties and tags wait for it, in their order. Looking it up or into it, comparing, naming and asking
// whether it is shown leave it unmade, and so does hiding it, since it is made hidden. It is made by
// `MakeWindow`, by showing it, or by reading from an object of it, such as its text or tag, which needs the
// object itself; a path into it that does not exist is logged then.
class Node {
 public:
  Node() = default;
  explicit Node(QQuickItem* item);

  explicit operator bool() const;
  // The same object. Two objects of a window that is not made yet are the same when the same path leads to
  // both from the window.
  bool operator==(const Node& other) const;
  // The object, or none while its window is not made yet.
  QQuickItem* Item() const;

  // Makes the object's window now if it is not made yet, with all that waited for it.
  void MakeWindow() const;

  // The tree. Only named objects count: layouts and other unnamed wrappers are looked through. Into a window
  // that is not made yet, they give an object that waits for it, which `Find` logs if it is missing once
  // the window is made, and `TryFind` leaves empty.
  Node Find(std::string_view path) const;
  Node operator[](std::string_view path) const { return Find(path); }
  Node TryFind(std::string_view path) const;
  // At whatever depth; empty when there is none. From a window that is not made yet, it waits for it like
  // `Find`; below the object, it does not look into such windows.
  Node FindNearest(std::string_view name) const;
  Node Parent() const;
  std::vector<Node> Children() const;  // none while its window is not made yet
  std::string Name() const;
  void SetName(std::string_view name) const;
  std::string Path() const;

  // A new object made from this template, as the last child of the template's parent or of `parent`.
  Node Copy() const;
  Node CopyUnder(const Node& parent) const;
  // Makes it the last child of `parent`, keeping what it has made: moving costs none of what making does.
  void MoveUnder(const Node& parent) const;
  void Destroy() const;

  void Show(bool shown = true) const;
  void Hide() const { Show(false); }
  bool IsShown() const;  // it, and everything above it

  OptionData Tag() const;
  void SetTag(int id, int id2 = 0) const;

  std::string Text() const;  // of a label or an input
  void SetText(std::string_view text) const;
  void SetNumber(long long number) const { SetText(std::to_string(number)); }
  void SetColour(const GameDefine::Colour& colour) const;
  void SetSprite(std::string_view resourcePath) const;
  void SetValue(float fraction) const;  // of a bar; kept within 0 and 1
  void SetOn(bool on) const;            // of a toggle; its handler is not called
  bool IsOn() const;
  void SetAlpha(float alpha) const;
  void SetMirrored(bool horizontally, bool vertically = false) const;  // of a picture or portrait
  Point Position() const;                                              // in canvas pixels, y downwards
  void SetPosition(Point position) const;

  // The animator: flags and numbers are the object's properties, triggers its signals.
  bool Has(const char* property) const;
  bool Flag(const char* property) const;
  float Number(const char* property) const;
  void SetFlag(const char* property, bool value) const;
  void SetNumber(const char* property, float value) const;
  void Trigger(const char* signal) const;

  // Runs `step` now, or when the object's window is made, if it is not yet.
  void WhenMade(std::function<void()> step) const;

  // Handlers stay for the life of the object, so each is bound once.
  using Handler = std::function<void()>;
  void On(const char* signal, Handler handler) const;
  void OnClick(Handler handler) const { On("tapped", std::move(handler)); }
  void OnPointerDown(Handler handler) const { On("pointerDown", std::move(handler)); }
  void OnPointerUp(Handler handler) const { On("pointerUp", std::move(handler)); }
  void OnToggle(std::function<void(bool on)> handler) const;
  void OnShown(std::function<void(bool shown)> handler) const;
  bool Handles(const char* signal) const;

 private:
  struct Handle;

  // Whether the object lies in a window that is not made yet.
  bool Waits() const;
  // Whether it is such a window itself.
  bool IsUnmadeWindow() const;
  // The object, its window made first if it is not made yet: for what only the object can answer.
  QQuickItem* Made() const;
  Node Lookup(std::string_view path, bool report) const;
  // Keeps `step` for when the window is made, if it is not made yet.
  bool Defer(std::function<void()> step) const;
  QVariant Read(const char* property) const;
  void Write(const char* property, const QVariant& value) const;
  // An object of the same unmade window as `from`, named `name`, which `find` gives once it is made. `path`
  // leads to it from the window, when a path does.
  static Node Later(const Node& from, std::function<Node()> find, std::string name,
                    std::optional<std::string> path = std::nullopt);

  std::shared_ptr<Handle> handle_;
};
