#include "engine/qt/main_thread_fills.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "support/temp_dir.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// A window's veil over a screen of 1440 x 2560, with the rows of a window's panel cut out of it: blended and
// clipped to several rectangles, so that Qt shares it out in strips.
QImage Veiled() {
  QImage image(1440, 2560, QImage::Format_RGB32);
  image.fill(QColor(0x7F, 0xA5, 0x94));
  QPainter painter(&image);
  painter.setClipRegion(QRegion(image.rect()) - QRegion(48, 230, 1344, 2074));
  painter.fillRect(image.rect(), QColor(0x15, 0x1C, 0x20, 0xA6));
  return image;
}

// A gate that a helper of the pool waits at, opened by whoever comes first.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;

  void Open() {
    {
      const std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
  template <typename Duration>
  void Wait(Duration most) {
    std::unique_lock lock(mutex);
    opened.wait_for(lock, most, [this] { return open; });
  }
};

// The veil painted on this thread while the pool's one helper waits at a gate, which opens of itself after
// `held`: a strip handed to the helper keeps the painting waiting until then.
struct HeldPainting {
  QImage veiled;
  qint64 milliseconds;
};
HeldPainting PaintWhileTheHelperIsHeld(std::chrono::milliseconds held) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int helpers = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  Gate gate;
  std::thread([&] { pool.start([&] { gate.Wait(held); }); }).join();
  QElapsedTimer painting;
  painting.start();
  HeldPainting painted{Veiled(), 0};
  painted.milliseconds = painting.elapsed();
  gate.Open();
  pool.waitForDone();
  pool.setMaxThreadCount(helpers);
  return painted;
}

// Whether a veil's fill on this thread waits for the pool's helper.
bool WaitsForAHelper() {
  return PaintWhileTheHelperIsHeld(std::chrono::milliseconds(300)).milliseconds >= 250;
}

}  // namespace

TEST(MainThreadFills, AFillOnTheKeptThreadWaitsForNoHelperAndPaintsWhatTheHelpersWould) {
  StartQt("main-thread-fills-test");  // on this thread, before any other thread paints
  QImage sharedOut;
  std::thread([&] { sharedOut = Veiled(); }).join();

  MainThreadFills::KeepOnThisThread();
  const HeldPainting inPlace = PaintWhileTheHelperIsHeld(std::chrono::seconds(3));

  EXPECT_LT(inPlace.milliseconds, 2000) << "the strips waited for the pool's helper";
  EXPECT_EQ(inPlace.veiled, sharedOut);
}

TEST(MainThreadFills, APaintingOfLongFillsSharesTheStripsOutOnlyWhileItIsShown) {
  const TempDir folder;
  Driver game{{.DataFolder = folder.Path(),
               .Scenes = {{"long fills", QUINMORA_TESTS "/engine/LongFills.qml", {}, [] {}}}}};
  EXPECT_FALSE(WaitsForAHelper());
  game.At("map").Show();
  EXPECT_TRUE(WaitsForAHelper());
  game.At("map").Hide();
  EXPECT_FALSE(WaitsForAHelper());
  game.At("map").Show();
  game.At("map").Destroy();
  EXPECT_FALSE(WaitsForAHelper()) << "a painting that went while shown still shares them out";
}
