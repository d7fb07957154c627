#include "engine/stage.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>

#include <malloc.h>

#include <algorithm>

#include "core/scheduler.h"
#include "core/store.h"
#include "engine/audio.h"
#include "engine/qt/compiled_caches.h"
#include "engine/qt/lazy.h"
#include "engine/qt/main_thread_fills.h"
#include "engine/qt/picture.h"
#include "engine/qt/relay.h"
#include "engine/qt/resources.h"
#include "engine/qt/strings.h"

namespace {

// A disk that is full stays full for a while: trying every frame would only make the game stutter.
constexpr double CommitRetryDelay = 10;

// Pictures come and go in buffers of up to 20 MB. The C library would raise the size from which it maps a
// buffer of its own to that of the largest one freed, and take the smaller ones from its heap, which keeps
// their pages once they are freed: some 30 MB over a session of opening windows. Past this size, a buffer
// is mapped and given back as soon as it is freed.
constexpr int LargestHeapBuffer = 256 << 10;
// And at each frame Qt's painting takes and gives back up to a few hundred kilobytes at the top of the heap,
// which the library, once that size is set, handed back to the system past 128 kB and asked for again at the
// next frame: some 3 % of the idle sect view's processor time went to growing the heap, faulting its pages in
// and trimming it. Up to four times the largest block that the heap gives out is kept free at its top.
constexpr int KeptHeapTop = 4 * LargestHeapBuffer;

// The script heap's collector marks every object of the scene at once, 5 to 10 ms in a late game, and it
// runs as soon as what was made since its last run passes a share of what it kept. Most of that is made as
// a window is made and opened, so left to itself it would run in the middle of an opening. It is run here
// instead, once the windows have stood still for a moment: long enough after an opening for its animation
// and its lists, and soon after a closing, before the player can reach the next button. A tip or the picture
// of an action that opens or closes meanwhile puts it off as long again, and nothing brings it forward.
constexpr float RestAfterOpening = 1.0f;
constexpr float RestAfterClosing = 0.25f;

Stage* current = nullptr;

}  // namespace

Stage::Stage(std::vector<SceneRecipe> scenes, QSize size)
    : canvas_(new QQuickItem(window_.contentItem())), scenes_(std::move(scenes)) {
  current = this;
  // Before the first layout is loaded and the first shader compiled, which would wait for whatever lies in
  // the place of what Qt compiled before.
  CompiledCaches::ClearStrays();
  MainThreadFills::KeepOnThisThread();
  mallopt(M_MMAP_THRESHOLD, LargestHeapBuffer);
  mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
  window_.contentItem()->setObjectName({});
  window_.setColor(QColor(0x23, 0x28, 0x2B));
  window_.resize(size);
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  canvas_->setClip(true);
  QObject::connect(&window_, &QWindow::widthChanged, canvas_, [this] { FitCanvas(); });
  QObject::connect(&window_, &QWindow::heightChanged, canvas_, [this] { FitCanvas(); });
  QObject::connect(&window_, &QWindow::screenChanged, canvas_, [this] { FitCanvas(); });
  QObject::connect(&window_, &QQuickWindow::sceneGraphInvalidated, &Picture::ForgetTextures);
  QObject::connect(&bridge_, &QmlBridge::veilShown, canvas_, [this](bool shown) {
    if (collectIn_) CollectAfter(shown ? RestAfterOpening : RestAfterClosing);
  });
  FitCanvas();
  Open(0);
}

Stage::~Stage() {
  Close();
  Picture::ForgetTextures();
  // The worker paints with Qt, which must not end under it.
  Picture::KeepRendersIn({});
  current = nullptr;
}

Stage& Stage::Current() { return *current; }

void Stage::Frame(float frameTime) {
  Scheduler::Advance(frameTime);
  for (const auto& [type, component] : components_) component->Update(frameTime);
  for (const auto& [type, component] : components_) component->LateUpdate();
  if (window_.isExposed() && !covered_) bridge_.KeepBeat(Scheduler::Now());
  // A scene may send the player on as it starts, as a damaged slot does.
  while (next_) Open(*std::exchange(next_, std::nullopt));
  MakeNextAhead();
  CollectAtRest(frameTime);
  if (Scheduler::Now() >= nextCommit_) Commit();
}

// One window a frame, after the scene's first, which shows what covers the wait: a window can take longer
// to make than a frame lasts, so making them all at once would hold that cover back.
void Stage::MakeNextAhead() {
  if (std::exchange(starting_, false)) return;
  while (!ahead_.empty()) {
    const QPointer<Lazy> window = ahead_.front();
    ahead_.pop_front();
    if (!window || window->Made()) continue;
    // Its pictures were not there to be seen when the scene was handed to the worker.
    if (const QQuickItem* made = window->Make()) Picture::RenderAhead(*made);
    break;
  }
  // Nor were those that the windows read ahead, such as their frames: once the last is made. What making
  // them left in the script heap is collected then too, still under the cover that they were made behind.
  if (ahead_.empty() && std::exchange(windowsToReadAhead_, false)) {
    Picture::ReadAhead(*root_);
    collectIn_ = 0;
  }
}

void Stage::WatchWindow(Lazy* window) {
  QObject::connect(window, &Lazy::made, root_.get(), [this, window] {
    QQuickItem* made = window->Made();
    QObject::connect(made, &QQuickItem::visibleChanged, root_.get(),
                     [this, made] { CollectAfter(made->isVisible() ? RestAfterOpening : RestAfterClosing); });
    CollectAfter(RestAfterOpening);
  });
}

void Stage::CollectAfter(float seconds) { collectIn_ = std::max(collectIn_.value_or(0), seconds); }

void Stage::CollectAtRest(float frameTime) {
  if (!collectIn_ || (*collectIn_ -= frameTime) > 0) return;
  collectIn_.reset();
  qml_.collectGarbage();
}

void Stage::Pause() {
  for (const auto& [type, component] : components_) component->OnApplicationPause();
  Commit();
}

void Stage::AddComponent(std::type_index type, std::unique_ptr<Component> component) {
  components_.emplace_back(type, std::move(component));
}

Component* Stage::FindComponent(std::type_index type) const {
  const auto found = std::ranges::find(components_, type, [](const auto& entry) { return entry.first; });
  return found == components_.end() ? nullptr : found->second.get();
}

void Stage::Open(int place) {
  Close();
  playing_ = place;
  const SceneRecipe& recipe = Playing();
  if (recipe.Prepare) recipe.Prepare();
  bridge_.TakeTexts();

  QQmlComponent layout(&qml_,
                       QUrl::fromLocalFile(QDir(Resources::File("scenes")).filePath(ToQt(recipe.Layout))));
  if (layout.isReady()) {
    root_.reset(qobject_cast<QQuickItem*>(
        layout.createWithInitialProperties({{"parent", QVariant::fromValue(canvas_)}})));
  }
  if (!root_)
    qFatal("The scene \"%s\" cannot be loaded: %s", recipe.Name.c_str(),
           qUtf8Printable(layout.errorString()));
  // Its windows are hidden, and are drawn only when they first open.
  Picture::RenderAhead(*root_);
  for (Lazy* window : root_->findChildren<Lazy*>()) {
    if (window->Ahead()) ahead_.emplace_back(window);
    WatchWindow(window);
  }
  windowsToReadAhead_ = !ahead_.empty();
  starting_ = true;

  recipe.AddComponents();
  for (const auto& [type, component] : components_) component->Start();
  Picture::ReadAhead(*root_);
}

void Stage::Close() {
  if (root_) {
    // Objects that go away emit signals, which must not reach components that are gone already.
    qDeleteAll(root_->findChildren<Relay*>());
  }
  while (!components_.empty()) components_.pop_back();
  ahead_.clear();
  collectIn_.reset();
  Scheduler::Clear();
  Audio::StopLoops();
  root_.reset();
  qml_.collectGarbage();
}

// The canvas keeps its width; a screen taller than 16:9 gets more of it, up to the height of the paintings.
void Stage::FitCanvas() {
  const QSizeF size = window_.size();
  const qreal scale = std::min(size.width() / CanvasWidth, size.height() / CanvasHeight);
  if (scale <= 0) return;
  canvas_->setScale(scale);
  canvas_->setSize({CanvasWidth, std::min<qreal>(qRound(size.height() / scale), TallestCanvas)});
  canvas_->setX(qRound((size.width() - canvas_->width() * scale) / 2));
  canvas_->setY(qRound((size.height() - canvas_->height() * scale) / 2));
  bridge_.SetCanvas(canvas_);
  Picture::SetScreenDensity(canvas_, scale * window_.devicePixelRatio());
}

Store::Failure Stage::CommitNow() { return Playing().Commit ? Playing().Commit() : Store::Commit(); }

void Stage::Commit() {
  const Store::Failure failure = CommitNow();
  if (!failure) return;
  nextCommit_ = Scheduler::Now() + CommitRetryDelay;
  qInfo("%s", failure->c_str());
  Signals::CommitFailed();
}
