/*
 * Plays the game by sending Qt events to the stage's window and moving time on by hand. Frame is
 * the one place where time passes: it advances the clock, the stage, Qt's posted events and the
 * layouts' animations in turn, then throws any warnings gathered. Before aiming, CanTap settles
 * the layout and scrolls to the target; Press, Pinch and Wheel build on it, and the taps and drags
 * on Press. The held press, the quit flag and the paint switch belong to one driver, while the
 * warnings, the Qt application and the animation time are shared by the process and outlive it.
 */
#include "driver/driver.h"

#include <fmt/core.h>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QVariantAnimation>
#include <QtTest/QtTestGui>

#include <algorithm>
#include <charconv>

#include "app/scenes.h"
#include "core/clock.h"
#include "core/random.h"
#include "core/store.h"
#include "driver/aim.h"
#include "engine/device.h"
#include "engine/qt/picture.h"
#include "engine/qt/strings.h"
#include "engine/stage.h"

namespace {

constexpr float ShortFrame = 1.0f / 64;
constexpr float LongFrame = 1.0f / 4;

std::string warnings;

// Qt calls this from deep inside its own code, which an exception must not cross, so warnings are
// only stored here, one to a line, until ThrowWarnings runs at the end of a step.
void KeepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.startsWith("QStandardPaths:")) return;  // about the machine, not the game
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    warnings += (warnings.empty() ? "" : "\n") + message.toStdString();
  } else {
    fmt::print(stderr, "{}\n", message.toStdString());
  }
}

void ThrowWarnings() {
  // The exchange empties the store, so that a warning is thrown once and does not fail the next
  // step too.
  if (!warnings.empty()) throw DriverError(std::exchange(warnings, {}));
}

// The warnings are kept from Qt's start on, for the driver's first call to throw.
void StartDriverQt(bool useDisplay) {
  if (qApp) return;
  qInstallMessageHandler(KeepWarnings);
  StartQt("quinmora-drive", useDisplay);
}

// Puts the layouts' animations on the driver's time.
class VirtualTime : public QAnimationDriver {
 public:
  static void Pass(float seconds) {
    // Made on the first call and never deleted, since Qt keeps using the installed driver as long
    // as the process runs.
    static auto* time = new VirtualTime;
    // The sum must grow before advance, which reads elapsed.
    time->seconds_ += seconds;
    time->advance();
  }

  // The fractions stay in seconds_: three frames of 1/64 s give 46 ms, yet 64 of them give exactly
  // 1000.
  qint64 elapsed() const override { return static_cast<qint64>(seconds_ * 1000); }

 private:
  // With nothing but pauses to play, Qt would go back to a real timer: one animation never ends.
  VirtualTime() {
    install();
    endless_.setLoopCount(-1);
    endless_.start();
    // Qt starts its animation timer by a queued call, which is delivered here at once.
    QCoreApplication::sendPostedEvents();
  }

  double seconds_ = 0;
  QVariantAnimation endless_;
};

// Qt paints whenever a pointer event lets it; this holds those paintings back.
class PaintBlocker : public QObject {
 public:
  bool blocking = false;

  bool eventFilter(QObject*, QEvent* event) override {
    // Returning true swallows the event, so the window never sees the request to paint.
    return blocking && event->type() == QEvent::UpdateRequest;
  }
};

// From the inside out, since a row or a column takes its size from what it holds.
void LayOut(QQuickItem* item) {
  if (!item->isVisible()) return;
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) LayOut(child);
  item->ensurePolished();
}

// Several children may share a tag, as when an old row is hidden but not yet gone. A visible one
// wins; failing that, the last hidden one is returned, or an empty node.
Node TaggedChild(const Node& parent, int tag) {
  Node hiddenMatch;
  for (const Node& child : parent.Children()) {
    if (!child.Has("tagId") || child.Tag().ID != tag) continue;
    if (child.IsShown()) return child;
    hiddenMatch = child;
  }
  return hiddenMatch;
}

// Resolves one segment of a path. It counts as numbered only if the digits run to its end: "#12"
// is a tag, while "#1a" is looked up as a name.
Node Child(const Node& parent, std::string_view segment) {
  int number = 0;
  const char* end = segment.data() + segment.size();
  const bool numbered = segment.starts_with('#') || segment.starts_with('@');
  if (!numbered || std::from_chars(segment.data() + 1, end, number).ptr != end) {
    // A path is followed into a window as into any object, so the window is made on the way.
    const Node child = parent.TryFind(segment);
    child.MakeWindow();
    return child;
  }
  if (segment[0] == '#') {
    // A long list has rows only for the entries in sight, and is asked to scroll to the others.
    if (const Node row = TaggedChild(parent, number); row.IsShown() || !parent.Has("wantedTag")) return row;
    // The list is told which tag is wanted before it is triggered, and the search is then
    // repeated, as the row may have been made only now.
    parent.SetNumber("wantedTag", number);
    parent.Trigger("reveal");
    return TaggedChild(parent, number);
  }
  for (const Node& child : parent.Children()) {
    // Only visible children count down. With A shown, B hidden and C shown, "@1" passes A, skips B
    // and returns C.
    if (child.IsShown() && number-- == 0) return child;
  }
  return {};
}

// For "tips/open" the first round takes "tips" and drops five characters; the second finds no
// slash, takes "open" and empties the path. An empty path returns the starting node, and a missing
// child ends the walk with an empty one.
Node Descend(Node node, std::string_view path) {
  while (node && !path.empty()) {
    const std::size_t slash = std::min(path.find('/'), path.size());
    node = Child(node, path.substr(0, slash));
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return node;
}

bool IsControl(const Node& node) { return node.Has("tappable") && node.Flag("enabled"); }

// Visits a parent before its children, and leaves out the top node itself. Nothing below a hidden
// node is visited, even if it would count as shown by itself.
void VisitShown(const Node& parent, const std::function<void(const Node&)>& visit) {
  for (const Node& child : parent.Children()) {
    if (!child.IsShown()) continue;
    visit(child);
    VisitShown(child, visit);
  }
}

}  // namespace

void KeepCacheInTheBuildFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_CACHE_HOME")) return;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // A program at build/bin/tool gets build/cache. If the link cannot be read, the variable stays
  // unset and Qt picks its usual folder.
  if (!error) qputenv("XDG_CACHE_HOME", (program.parent_path().parent_path() / "cache").c_str());
}

void StartQt(const char* program, bool useDisplay) {
  if (qApp) return;
  KeepCacheInTheBuildFolder();
  // These variables are read when the application and its first window are made, so they must be
  // set before both.
  if (!useDisplay) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  qputenv("QSG_RENDER_LOOP", "basic");
  // QGuiApplication keeps references to argc and argv instead of copies, so they have to live as
  // long as it does.
  static std::string name = program;
  static char* argv[] = {name.data(), nullptr};
  static int argc = 1;
  new QGuiApplication(argc, argv);
}

// What one driver owns. Members are destroyed from the last to the first, so the stage and its
// window go before the paint blocker that filters the window's events.
struct Driver::Parts {
  explicit Parts(const Options& options)
      : stage(options.Scenes.empty() ? GameScenes() : options.Scenes, {options.Width, options.Height}) {}

  PaintBlocker paintBlocker;
  Stage stage;
  Listener listener;
  bool quitRequested = false;
  // The window point of the press being held, empty when none is. A new press is refused while it
  // is set.
  std::optional<QPoint> pressed;
};

// The order matters: the time, the seed and the store are in place before the stage starts the
// game, and the animation time is installed before any layout can start an animation.
Driver::Driver(const Options& options) {
  const auto now = Clock::ParseUtc(options.Now);
  if (!now) throw DriverError("\"" + options.Now + "\" is not a time like \"2030-01-01 12:00:00\"");
  Clock::Set(*now);
  Random::Seed(options.Seed);
  if (const Store::Failure failure = Store::Open(options.DataFolder)) throw DriverError(*failure);
  Device::SetDataFolder(options.DataFolder);
  StartDriverQt(options.UseDisplay);
  VirtualTime::Pass(0);
  parts_ = std::make_unique<Parts>(options);
  // A request to quit does not end the process: the stage is paused and the flag raised for the
  // caller to read.
  Signals::QuitRequested.Connect(parts_->listener, [this] {
    parts_->quitRequested = true;
    parts_->stage.Pause();
  });
  QQuickWindow& window = parts_->stage.Window();
  window.show();
  window.requestActivate();
  if (!QTest::qWaitForWindowExposed(&window)) throw DriverError("the window did not open");
  Picture::KeepRendersIn(QString::fromStdString(options.PictureFolder.string()));
  // The filter goes in only after the window is exposed, so it cannot hold back the opening.
  parts_->paintBlocker.blocking = !options.Paints;
  window.installEventFilter(&parts_->paintBlocker);
  ThrowWarnings();
}

Driver::~Driver() {
  // The stage goes first, while the store it may still use is open.
  parts_.reset();
  Store::Close();
}

void Driver::Frame(float seconds) {
  // The clock moves first, so that game code run by this frame already reads the new time.
  Clock::Advance(seconds);
  parts_->stage.Frame(seconds);
  QCoreApplication::sendPostedEvents();
  // Outside an event loop the plain call above leaves deferred deletions waiting, so they are
  // asked for by type. Without this, deleted items would pile up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  VirtualTime::Pass(seconds);
  ThrowWarnings();
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: 1 s is 64 of them, 0.01 s is one, and 0.005 s is none.
  for (int frames = qRound(seconds / ShortFrame); frames > 0; --frames) Frame(ShortFrame);
}

void Driver::Play(float seconds) {
  for (int frames = qRound(seconds / LongFrame); frames > 0; --frames) {
    Frame(LongFrame);
    // Each tap in here adds a short frame of its own, so slightly more than the given time may
    // pass.
    CloseTips();
  }
}

void Driver::CloseTips() {
  const Node tips = Locate("tips/open");
  // Works from the last tip, and reads the list anew after each tap, since a tap may close a tip
  // or open another.
  for (auto open = tips.Children(); !open.empty(); open = tips.Children()) {
    // Cancel is preferred to confirm, so that a tip which asks something is declined.
    const Node cancel = open.back().FindNearest("btn_cancel");
    const Node button = cancel ? cancel : open.back().FindNearest("btn_confirm");
    // A tip that cannot be tapped yet is left for a later call; waiting for it here would never
    // end, as no time passes in this loop.
    if (!CanTap(button)) return;
    Tap(button);
  }
  const Node reward = Locate("ui_reward");
  if (!reward.IsShown()) return;
  if (const Node button = reward.FindNearest("btn_close"); CanTap(button)) Tap(button);
}

void Driver::Pause() {
  parts_->stage.Pause();
  ThrowWarnings();
}

Node Driver::Locate(std::string_view path) const {
  const Node found = Descend(parts_->stage.Root(), path);
  // A path that fails from the root at any segment is tried again as a whole below Canvas/UI.
  return found ? found : Descend(Scene::TryFind("Canvas/UI"), path);
}

Node Driver::At(std::string_view path) const {
  const Node found = Locate(path);
  if (!found) throw DriverError(fmt::format("the scene \"{}\" has no \"{}\"", Scene::Name(), path));
  return found;
}

bool Driver::CanTap(const Node& target) {
  if (!target.IsShown()) return false;
  // Scrolling and aiming both go by the items' sizes, so the layout has to be settled first.
  // Asking therefore may move lists, even if the answer is no.
  Settle();
  ScrollIntoView(target);
  return AimAt(target).has_value();
}

std::pair<int, int> Driver::Where(const Node& target) {
  if (!target.IsShown()) throw DriverError("\"" + target.Path() + "\" is hidden");
  if (!CanTap(target)) {
    const Node cover = WhatCovers(target);
    throw DriverError(
        "\"" + target.Path() + "\" " +
        (cover ? "is covered by \"" + cover.Path() + "\"" : "is out of reach or takes no taps"));
  }
  // CanTap has just found such a point and nothing has moved since, so there is a value.
  const QPoint point = *AimAt(target);
  return {point.x(), point.y()};
}

void Driver::Press(const Node& target) {
  if (parts_->pressed) throw DriverError("the last press has not been released");
  if (!target.IsShown()) throw DriverError("\"" + target.Path() + "\" is hidden");
  // Must come before the press is recorded, as each drag is a press and release of its own. Drag
  // presses the map through this same method; that ends there, because MapUnder starts from the
  // map's parent.
  DragIntoView(target);
  const auto [x, y] = Where(target);
  parts_->pressed = QPoint(x, y);
  QTest::mousePress(&parts_->stage.Window(), Qt::LeftButton, {}, *parts_->pressed);
  ThrowWarnings();
}

void Driver::Release() {
  if (!parts_->pressed) throw DriverError("nothing is pressed");
  // The press is cleared before the event is sent, so an error on the way does not leave it held.
  QTest::mouseRelease(&parts_->stage.Window(), Qt::LeftButton, {}, *std::exchange(parts_->pressed, {}));
  Frame(ShortFrame);
}

void Driver::Tap(const Node& target) {
  Press(target);
  Release();
}

void Driver::DoubleTap(const Node& target) {
  Press(target);
  // Released by hand, without Release's frame, so that both taps fall within one frame. Poke then
  // presses the same point without checking what is there.
  const QPoint point = *std::exchange(parts_->pressed, {});
  QTest::mouseRelease(&parts_->stage.Window(), Qt::LeftButton, {}, point);
  Poke(point.x(), point.y());
}

void Driver::Poke(int x, int y) {
  if (parts_->pressed) throw DriverError("the last press has not been released");
  parts_->pressed = {x, y};
  QTest::mousePress(&parts_->stage.Window(), Qt::LeftButton, {}, *parts_->pressed);
  Release();
}

void Driver::Drag(const Node& target, float dx, float dy, float rest) {
  constexpr int Steps = 16;
  Press(target);
  const QPoint start = *parts_->pressed;
  const QSize window = parts_->stage.Window().size();
  // Distances are given in canvas pixels and scaled to the window's: 160 at a scale of 0.5 is 80,
  // or 5 in each of the 16 steps.
  const qreal scale = parts_->stage.Root().Item()->parentItem()->scale();
  for (int step = 1; step <= Steps; ++step) {
    const QPoint wanted = start + (QPointF(dx, dy) * scale * step / Steps).toPoint();
    // The finger stays inside the window, so a longer drag stops at its edge.
    parts_->pressed = {std::clamp(wanted.x(), 1, window.width() - 1),
                       std::clamp(wanted.y(), 1, window.height() - 1)};
    // The delay sets the moves about as far apart for Qt as the frames are for the game: 15.625
    // ms, rounded to 16.
    QTest::mouseMove(&parts_->stage.Window(), *parts_->pressed, qRound(ShortFrame * 1000));
    Frame(ShortFrame);
    Settle();
  }
  Wait(rest);
  Release();
}

void Driver::DragIntoView(const Node& target) {
  constexpr int MostDrags = 24;
  constexpr qreal LongestDrag = 300;
  constexpr float Rest = 0.25f;  // so that the map is not flung on
  const Node map = MapUnder(target);
  // Also ends when the map itself cannot be reached, or after the most drags; Where then throws
  // the reason. A way of 700 takes drags of 300, 300 and 100.
  for (int drags = 0; map && drags < MostDrags && !CanTap(target) && CanTap(map); ++drags) {
    const QPointF way = WayToMiddle(target, map);
    Drag(map, std::clamp(way.x(), -LongestDrag, LongestDrag), std::clamp(way.y(), -LongestDrag, LongestDrag),
         Rest);
  }
}

void Driver::TapFinger(const Node& pointer) {
  if (!pointer.IsShown()) throw DriverError("\"" + pointer.Path() + "\" is hidden");
  const Node target(pointer.Item()->property("target").value<QQuickItem*>());
  if (!target) throw DriverError("\"" + pointer.Path() + "\" points at nothing");
  // It is the pointer that is brought into view, not its target, since the test is where the
  // finger itself rests.
  ScrollIntoView(pointer);
  Settle();
  const QPointF rest = pointer.Item()->mapToScene({});
  // The bob goes up from the rest point, or down when the pointer is below its target. Both ends
  // of it are checked in the loop.
  const qreal bob = pointer.Item()->property("bob").toReal() * (pointer.Flag("below") ? 1 : -1);
  // A finger on the very edge of a control is as likely to be read as pointing past it.
  constexpr qreal Margin = 6;
  const QQuickItem* control = target.Item();
  // The margin comes off every side: a control 100 wide leaves 88 for the finger.
  const QRectF face =
      control->mapRectToScene(control->boundingRect()).adjusted(Margin, Margin, -Margin, -Margin);
  for (const QPointF finger : {rest, rest + QPointF(0, bob)}) {
    if (!Reaches(target, finger.toPoint())) {
      const Node hit = WhatIsAt(parts_->stage.Window(), finger.toPoint());
      throw DriverError(fmt::format("the finger of \"{}\" rests on {}, not on \"{}\"", pointer.Path(),
                                    hit ? "\"" + hit.Path() + "\"" : "nothing", target.Path()));
    }
    if (!face.contains(finger)) {
      throw DriverError(
          fmt::format("the finger of \"{}\" rests on the edge of \"{}\"", pointer.Path(), target.Path()));
    }
  }
  Poke(rest.toPoint().x(), rest.toPoint().y());
}

void Driver::Pinch(const Node& target, float fromSpan, float toSpan) {
  constexpr int Steps = 16;
  static QPointingDevice* screen = QTest::createTouchDevice();
  if (!CanTap(target)) throw DriverError("\"" + target.Path() + "\" is out of reach");
  const QPoint middle = *AimAt(target);
  const auto arm = [&](int step) {
    // Half the span, as the fingers lie above and below the middle. From 100 to 200, step 8 has a
    // span of 150 and an arm of 75.
    return QPoint(0, qRound(fromSpan + (toSpan - fromSpan) * step / Steps) / 2);
  };
  // The sequence sends its event when it is destroyed, so each statement below is one event that
  // may hold both fingers.
  const auto touch = [&] { return QTest::touchEvent(&parts_->stage.Window(), screen); };
  touch().press(0, middle - arm(0));
  // The first finger has to be named as stationary, to stay part of the event in which the second
  // lands.
  touch().stationary(0).press(1, middle + arm(0));
  for (int step = 1; step <= Steps; ++step) {
    touch().move(0, middle - arm(step)).move(1, middle + arm(step));
    Frame(ShortFrame);
    Settle();
  }
  touch().release(0, middle - arm(Steps)).release(1, middle + arm(Steps));
  Frame(ShortFrame);
}

void Driver::Wheel(const Node& target, int notches) {
  constexpr int AnglePerNotch = 120;
  if (!CanTap(target)) throw DriverError("\"" + target.Path() + "\" is out of reach");
  const QPointF point = *AimAt(target);
  for (int left = std::abs(notches); left > 0; --left) {
    QWheelEvent wheel(point, point, {}, {0, notches > 0 ? AnglePerNotch : -AnglePerNotch}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&parts_->stage.Window(), &wheel);
    // A frame after each notch lets the game answer them one by one, instead of as one big turn.
    Frame(ShortFrame);
  }
}

namespace {

// Typing with no visible text input in focus is an error here; otherwise the text would vanish
// without a trace.
QQuickItem* FocusedInput(QQuickWindow& window) {
  QQuickItem* input = window.activeFocusItem();
  if (!input || !input->isVisible() || !input->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
    throw DriverError("no input has the focus");
  }
  return input;
}

}  // namespace

void Driver::Type(std::string_view text) {
  QInputMethodEvent commit;
  // The text arrives whole, as an input method commits it, with no key events.
  commit.setCommitString(ToQt(text));
  QCoreApplication::sendEvent(FocusedInput(parts_->stage.Window()), &commit);
  Frame(ShortFrame);
}

void Driver::Compose(std::string_view text) {
  const QString shown = ToQt(text);
  // The attribute puts a visible cursor at the end of the composed text.
  QInputMethodEvent composing(shown, {{QInputMethodEvent::Cursor, static_cast<int>(shown.size()), 1, {}}});
  QCoreApplication::sendEvent(FocusedInput(parts_->stage.Window()), &composing);
  Frame(ShortFrame);
}

void Driver::Key(std::string_view name) {
  const QKeySequence sequence(ToQt(name));
  // Exactly one key, with its modifiers, is allowed: "Ctrl+A" passes, while an empty name or "A,
  // B" does not.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
    throw DriverError("\"" + std::string(name) + "\" is not a key");
  }
  // Called only for its check; the key itself goes to the window, which hands it to the focused
  // item.
  FocusedInput(parts_->stage.Window());
  QTest::keyClick(&parts_->stage.Window(), sequence[0].key(), sequence[0].keyboardModifiers());
  Frame(ShortFrame);
}

std::vector<Node> Driver::Controls() const { return Controls(parts_->stage.Root()); }

std::vector<Node> Driver::Controls(const Node& top) {
  std::vector<Node> controls;
  VisitShown(top, [&](const Node& node) {
    if (IsControl(node)) controls.push_back(node);
  });
  return controls;
}

bool Driver::IsBound(const Node& control) {
  return control.Handles("tapped") || control.Handles("pointerDown");
}

// Layouts settle only when a frame is drawn, and on virtual time none is drawn unasked.
void Driver::Settle() {
  // Painting settles the layout as well, so where paints are allowed a real one is made.
  if (!parts_->paintBlocker.blocking) return Draw();
  // The second pass is for what takes its size from around it.
  for (int pass = 0; pass < 2; ++pass) LayOut(parts_->stage.Window().contentItem());
  ThrowWarnings();
}

void Driver::Draw() {
  // The old setting returns on every way out, including a thrown warning.
  const QScopedValueRollback unblocked(parts_->paintBlocker.blocking, false);
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&parts_->stage.Window(), &request);
  ThrowWarnings();
}

std::string Driver::Tree(const Node& top) const {
  std::string lines;
  VisitShown(top, [&](const Node& node) {
    lines += node.Path();
    if (node.Has("tagId")) lines += fmt::format(" #{},{}", node.Tag().ID, node.Tag().ID2);
    // Line breaks in a text are written as \n, which keeps each object on one line.
    if (node.Has("text")) lines += " \"" + ToQt(node.Text()).replace('\n', "\\n").toStdString() + '"';
    if (IsControl(node) && !IsBound(node)) lines += " (unbound)";
    lines += '\n';
  });
  return lines;
}

void Driver::Shot(const std::filesystem::path& file) {
  // Brings the layout up to date and throws its warnings before anything is written; those of the
  // grab itself are thrown at the end.
  Draw();
  if (!parts_->stage.Window().grabWindow().save(ToQt(file.native()), "PNG")) {
    throw DriverError("cannot write " + file.string());
  }
  ThrowWarnings();
}

bool Driver::QuitRequested() const { return parts_->quitRequested; }
