#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene.h"

// A step that could not be done, a check that failed, or a warning from the game.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Unless a cache folder is named, the build folder that holds the running program becomes it, before Qt
// starts: what Qt keeps there for the driver, the tools and the tests, its compiled layouts above all, then
// stays out of the home folder.
void KeepCacheInTheBuildFolder();

// Starts Qt for the driver, a tool or a test, as `program`, with the cache kept as above: off the display and
// painted in software unless `useDisplay`, and drawn on the calling thread. Qt allows one application to a
// process, so it outlives whatever started it, and a second call does nothing.
void StartQt(const char* program, bool useDisplay = false);

// Plays the real game from its boot scene on virtual time, with a player's hands and eyes only.
//
// A path is a full scene path, or one below "Canvas/UI". A segment "#N" is the child whose tag is N, and
// "@N" the N-th visible child from 0.
class Driver {
 public:
  struct Options {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    std::string Now = "2030-01-01 12:00:00";  // UTC
    int Width = 720;
    int Height = 1280;
    bool UseDisplay = false;
    bool Paints = true;               // false for long runs: only Draw and Shot paint, and taps cost far less
    std::vector<SceneRecipe> Scenes;  // the game's own when empty
    std::filesystem::path
        PictureFolder;  // where rendered pictures are kept, as the game keeps them; none when empty
  };

  explicit Driver(const Options& options);
  ~Driver();  // like a crash: only Pause saves

  // One command a line; see `quinmora-drive --help`.
  void Run(std::string_view script);

  void Frame(float seconds);
  void Wait(float seconds);  // in frames of 1/64 s
  void Play(float seconds);  // in frames of 1/4 s, closing every tip and reward pop-up
  void CloseTips();
  void Pause();

  Node Locate(std::string_view path) const;  // empty when there is none
  Node At(std::string_view path) const;      // throws when there is none

  // Real pointer events at a point where the object itself is hit. A frame passes after each. A site of the
  // map that is out of sight is first dragged into it.
  void Tap(const Node& target);
  void Tap(std::string_view path) { Tap(At(path)); }
  void DoubleTap(const Node& target);  // within one frame; the second lands on whatever is there by then
  void Poke(int x, int y);             // a tap at a point of the window, whatever is there
  void Press(const Node& target);
  void Release();
  void Drag(const Node& target, float dx, float dy, float rest = 0);  // seconds before the finger lifts
  void DragIntoView(const Node& target);                              // a site of the map
  void Pinch(const Node& target, float fromSpan, float toSpan);
  void Wheel(const Node& target, int notches);
  void Type(std::string_view text);
  void Compose(std::string_view text);  // what an input method shows before it commits: nothing is typed yet
  void Key(std::string_view name);      // a key of a keyboard, such as "Left" or "Backspace"

  // A tap where a tutorial pointer's finger rests, which must reach the control that the pointer means
  // all along the finger's bob.
  void TapFinger(const Node& pointer);

  // The point of the window at which a tap reaches the object, once it is scrolled into view; throws if none.
  std::pair<int, int> Where(const Node& target);
  // Whether a finger could reach the object, once it is scrolled into view.
  bool CanTap(const Node& target);

  // Every visible object that takes taps, covered or not.
  std::vector<Node> Controls() const;
  static std::vector<Node> Controls(const Node& top);
  static bool IsBound(const Node& control);

  void Draw();
  std::string Tree(const Node& top) const;
  void Shot(const std::filesystem::path& file);

  bool QuitRequested() const;

 private:
  struct Parts;

  void Settle();

  std::unique_ptr<Parts> parts_;
};
