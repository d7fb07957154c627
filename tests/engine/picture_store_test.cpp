#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "engine/qt/picture_store.h"
#include "engine/qt/placement_record.h"
#include "engine/qt/resources.h"
#include "support/temp_dir.h"

namespace {

const QString Monster = "art/ui/icon/kun/k2";

QString InFolder(const TempDir& folder, const QString& name) {
  return QDir(QString::fromStdString(folder.Path().string())).filePath(name);
}

// A drawing of ten by ten units.
void WriteSvg(const QString& file, const QByteArray& shapes) {
  QFile drawing(file);
  ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
  drawing.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)" + shapes + "</svg>");
}

void WriteDrawing(const QString& file, const char* colour) {
  WriteSvg(file, QByteArray(R"(<rect width="6" height="8" fill=")") + colour + R"("/>)");
}

class PictureStoreTest : public ::testing::Test {
 protected:
  ~PictureStoreTest() override { PictureStore::Open({}, 1); }

  void Open(qreal density) { PictureStore::Open(InFolder(pictures, {}), density); }

  // A new folder that holds the placement's render at the density of 1; the render's file.
  QString RenderedAlone(const Placement& placement) {
    QDir(InFolder(pictures, {})).removeRecursively();
    Open(1);
    PictureStore::RenderAhead({placement});
    PictureStore::WaitUntilIdle();
    return InFolder(pictures, PictureStore::FileOf(LookAt(placement, 1)));
  }

  // Placements of a red drawing of its own, at the given sizes, rendered ahead at the density.
  std::vector<Placement> DrawingRenderedAt(std::initializer_list<QSizeF> sizes, qreal density = 1) {
    const QString sprite = InFolder(art, "drawing");
    WriteDrawing(sprite + ".svg", "red");
    Open(density);
    std::vector<Placement> placements;
    for (const QSizeF size : sizes) placements.push_back({sprite, size});
    PictureStore::RenderAhead(placements);
    return placements;
  }

  TempDir folder;
  TempDir pictures;
  TempDir art;
  Driver game{{.DataFolder = folder.Path(),
               .Scenes = {{"bench", QUINMORA_TESTS "/engine/Workbench.qml", {}, [] {}}}}};
};

TEST_F(PictureStoreTest, APictureRenderedAheadIsTheOneRenderedOnTheSpot) {
  Open(1.5);
  // A painting of 10 MB too, which is kept and read in bands.
  const std::vector<Placement> placements = {
      {Monster, {160, 160}}, {Monster, {90, 60}, 1, 1, true, false}, {"art/scene/title", {720, 1600}}};
  PictureStore::RenderAhead(placements);
  PictureStore::WaitUntilIdle();
  for (const Placement& placement : placements) {
    const Look look = LookAt(placement, 1.5);
    const QImage ahead = PictureStore::Read(look);
    ASSERT_FALSE(ahead.isNull()) << placement.sprite.toStdString();
    EXPECT_EQ(ahead, Render(*Resources::Drawing(placement.sprite), look));
  }
}

TEST_F(PictureStoreTest, AChangedDrawingOrAnotherSizeOrSideIsAnotherFile) {
  const TempDir art;
  const QString sprite = InFolder(art, "drawing");
  WriteDrawing(sprite + ".svg", "red");
  Open(1);
  const Look look{sprite, 40, 30};
  const QString first = PictureStore::FileOf(look);
  for (Look other : {Look{sprite, 41, 30}, Look{sprite, 40, 31}, Look{sprite, 40, 30, 1},
                     Look{sprite, 40, 30, 0, true}, Look{sprite, 40, 30, 0, false, true}})
    EXPECT_NE(PictureStore::FileOf(other), first);
  EXPECT_EQ(PictureStore::FileOf(look), first);

  // The next run of the game reads the drawing anew.
  WriteDrawing(sprite + ".svg", "blue");
  Open(1);
  EXPECT_NE(PictureStore::FileOf(look), first);
}

TEST_F(PictureStoreTest, WhatWasShownIsRenderedForTheNextDensityAndTheDensityBeforeStaysOnDisk) {
  const Placement shown{Monster, {100, 80}, 1, 2};
  Open(1);
  const Look look = LookAt(shown, 1);
  PictureStore::Keep(shown, look, Render(*Resources::Drawing(Monster), look));
  PictureStore::WaitUntilIdle();
  ASSERT_FALSE(PictureStore::Read(look).isNull());

  // A larger window in a later run, and then a smaller one in the same: a window moved back finds its own.
  Open(2);
  PictureStore::WaitUntilIdle();
  EXPECT_EQ(PictureStore::Read(LookAt(shown, 2)).size(), QSize(200, 160));
  PictureStore::SetDensity(0.5);
  PictureStore::WaitUntilIdle();
  for (const qreal density : {1.0, 2.0, 0.5})
    EXPECT_FALSE(PictureStore::Read(LookAt(shown, density)).isNull()) << density;
}

// A new installation has never shown this game's faces or items, only those of the tour that made the seed.
TEST_F(PictureStoreTest, EveryDrawingOfAFamilyIsRenderedAtTheLooksThatTheSeedShowsForSeveralOfIt) {
  const TempDir seedFolder;
  const QString seed = InFolder(seedFolder, "placements.txt");
  {
    QFile file(seed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A list's look, shown by three drawings; one shown by a single drawing; one too large to be a list's.
    file.write(
        "art/ui/icon/kun/k1\t64\t64\t1\t0\t0\t0\n"
        "art/ui/icon/kun/k2\t64\t64\t1\t0\t0\t0\n"
        "art/ui/icon/jian\t64\t64\t1\t0\t0\t0\n"
        "art/ui/icon/kun/k1\t50\t40\t1\t0\t1\t0\n"
        "art/ui/icon/kun/k1\t300\t300\t1\t0\t0\t0\n"
        "art/ui/icon/kun/k2\t300\t300\t1\t0\t0\t0\n"
        "art/ui/icon/jian\t300\t300\t1\t0\t0\t0\n");
  }
  const auto rendered = [](const char* sprite, const Placement& look, qreal density) {
    Placement placement = look;
    placement.sprite = sprite;
    return !PictureStore::Read(LookAt(placement, density)).isNull();
  };
  const Placement list{{}, {64, 64}};
  for (const qreal density : {1.0, 1.5}) {
    PictureStore::Open(InFolder(pictures, {}), density, seed);
    PictureStore::WaitUntilIdle();
    for (const char* sprite : {"art/ui/icon/kun/k7", "art/ui/icon/hulu", "art/ui/icon/kun/k2"})
      EXPECT_TRUE(rendered(sprite, list, density)) << sprite << " at " << density;
    EXPECT_FALSE(rendered("art/ui/icon/kun/k7", {{}, {50, 40}, 1, 0, true}, density));
    EXPECT_FALSE(rendered("art/ui/icon/kun/k7", {{}, {300, 300}}, density));
    EXPECT_FALSE(rendered("art/ui/button/affairs", list, density));
  }
  // Those of the density before stay, and what is rendered as a relative is not recorded as shown.
  EXPECT_TRUE(rendered("art/ui/icon/hulu", list, 1));
  QFile record(InFolder(pictures, "placements.txt"));
  EXPECT_FALSE(record.open(QIODevice::ReadOnly) && record.readAll().contains("hulu"));
}

// What a cleaner, a sync tool or a failing disk may do to a render while its picture is shown.
TEST_F(PictureStoreTest, ARenderDamagedWhileShownLeavesThePictureWholeAndIsMadeAgain) {
  const Placement placement{Monster, {64, 64}};
  const Look look = LookAt(placement, 1);
  const QImage rendered = Render(*Resources::Drawing(Monster), look);
  const auto resize = [](qint64 by) {
    return [by](const QString& path) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      file.resize(file.size() + by);
    };
  };
  const auto rewrite = [](qint64 at) {
    return [at](const QString& path) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      const qint64 offset = at < 0 ? file.size() + at : at;
      ASSERT_TRUE(file.seek(offset));
      const char byte = file.read(1)[0];
      ASSERT_TRUE(file.seek(offset));
      file.write(QByteArray(1, static_cast<char>(~byte)));
    };
  };
  const std::vector<std::pair<const char*, std::function<void(const QString&)>>> damages = {
      {"cut short", resize(-1)},
      {"cut to nothing", [](const QString& path) { QFile(path).resize(0); }},
      {"grown", resize(1)},
      {"a pixel rewritten", rewrite(-7)},
      {"its width rewritten", rewrite(4)},
      {"its checksum rewritten", rewrite(16)},
      {"removed", [](const QString& path) { QFile::remove(path); }},
      {"replaced by a folder",
       [](const QString& path) {
         QFile::remove(path);
         QDir().mkdir(path);
       }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    const QString path = RenderedAlone(placement);
    const QImage shown = PictureStore::Read(look);
    ASSERT_EQ(shown, rendered);

    apply(path);
    EXPECT_EQ(shown, rendered);
    EXPECT_TRUE(PictureStore::Read(look).isNull());

    // The next pass of the worker renders it again, in place of whatever lies there.
    PictureStore::RenderAhead({placement});
    PictureStore::WaitUntilIdle();
    EXPECT_EQ(PictureStore::Read(look), rendered);
  }
}

// While it lasts, lets go whatever still waits on one of the pipes two seconds after it began, by opening the
// pipe's other end again and again, so that a test of a store that waits fails instead of hanging.
class PipeWatch {
 public:
  explicit PipeWatch(std::vector<QString> pipes)
      : thread_([this, pipes = std::move(pipes)] {
          std::unique_lock lock(mutex_);
          if (done_.wait_for(lock, std::chrono::seconds(2), [this] { return ended_; })) return;
          held_ = true;
          while (!done_.wait_for(lock, std::chrono::milliseconds(50), [this] { return ended_; })) {
            for (const QString& pipe : pipes) {
              const int end = open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
              if (end >= 0) close(end);
            }
          }
        }) {}
  ~PipeWatch() {
    {
      const std::scoped_lock lock(mutex_);
      ended_ = true;
    }
    done_.notify_all();
    thread_.join();
  }

  bool Held() {
    const std::scoped_lock lock(mutex_);
    return held_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool ended_ = false;
  bool held_ = false;
  std::thread thread_;
};

void MakePipe(const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }

void LinkTo(const QString& target, const QString& path) {
  ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}

// A socket that some program listens on, at the path.
int Listen(const QString& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  const QByteArray name = QFile::encodeName(path);
  EXPECT_LT(name.size(), static_cast<qsizetype>(sizeof address.sun_path));
  std::memcpy(address.sun_path, name.constData(),
              std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(listen(listener, 1), 0);
  return listener;
}

bool IsFile(const QString& path) {
  struct stat status {};
  return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Another program, a sync tool or a prank may leave anything in a render's place. Reading it must not wait,
// in the frame or on the worker, and what lies there is rendered again in its place.
TEST_F(PictureStoreTest, WhateverLiesInARendersPlaceIsNeverReadOrWaitedForAndIsRenderedAgainThere) {
  const Placement placement{Monster, {64, 64}};
  const Look look = LookAt(placement, 1);
  const QImage rendered = Render(*Resources::Drawing(Monster), look);
  const TempDir elsewhere;
  const QString pipeElsewhere = InFolder(elsewhere, "pipe");
  MakePipe(pipeElsewhere);
  int listener = -1;
  const std::vector<std::pair<const char*, std::function<void(const QString&)>>> kinds = {
      {"a pipe", MakePipe},
      {"a link to a pipe", [&](const QString& path) { LinkTo(pipeElsewhere, path); }},
      {"a socket", [&](const QString& path) { listener = Listen(path); }},
      {"a link to a device", [](const QString& path) { LinkTo("/dev/zero", path); }},
      {"a link to a folder", [&](const QString& path) { LinkTo(InFolder(elsewhere, {}), path); }},
  };
  for (const auto& [kind, put] : kinds) {
    SCOPED_TRACE(kind);
    const QString path = RenderedAlone(placement);
    ASSERT_TRUE(QFile::remove(path));
    put(path);

    PipeWatch watch({path, pipeElsewhere});
    EXPECT_TRUE(PictureStore::Read(look).isNull());
    PictureStore::RenderAhead({placement});
    PictureStore::WaitUntilIdle();
    EXPECT_EQ(PictureStore::Read(look), rendered);
    EXPECT_TRUE(IsFile(path));
    EXPECT_FALSE(watch.Held());
    if (listener >= 0) close(std::exchange(listener, -1));
  }
}

// The record of what was shown, beside the renders, is read at the start and written as pictures are shown.
TEST_F(PictureStoreTest, APipeInThePlaceOfTheRecordHoldsNothing) {
  // A pipe that is let go while the worker writes to it would end the program.
  const auto before = std::signal(SIGPIPE, SIG_IGN);
  const QString record = InFolder(pictures, "placements.txt");
  MakePipe(record);
  const Placement placement{Monster, {64, 64}};
  {
    PipeWatch watch({record});
    Open(1);
    PictureStore::RenderAhead({placement});
    PictureStore::WaitUntilIdle();
    EXPECT_FALSE(PictureStore::Read(LookAt(placement, 1)).isNull());
    PictureStore::Open({}, 1);
    EXPECT_FALSE(watch.Held());
  }
  std::signal(SIGPIPE, before);
}

TEST_F(PictureStoreTest, PicturesReadAheadAreKeptWithinTheirBoundUntilOthersAreAsked) {
  // Two pictures as large as any: at the density of 1 only one fits beside the small one, and a screen of
  // twice the density, with twice the room, keeps both.
  for (const qreal density : {1, 2}) {
    SCOPED_TRACE(density);
    QDir(InFolder(pictures, {})).removeRecursively();
    const std::vector<Placement> placements =
        DrawingRenderedAt({{160, 160}, {4000, 4000}, {4000, 3000}}, density);
    const QString& sprite = placements.front().sprite;
    PictureStore::ReadAhead(placements);
    PictureStore::WaitUntilIdle();
    std::vector<QImage> rendered;
    for (const Placement& placement : placements) {
      const Look look = LookAt(placement, density);
      QSvgRenderer drawing(sprite + ".svg");
      rendered.push_back(Render(drawing, look));
      ASSERT_TRUE(QFile::remove(InFolder(pictures, PictureStore::FileOf(look))));
    }
    const auto read = [&](std::size_t index) {
      return PictureStore::Read(LookAt(placements[index], density));
    };
    EXPECT_EQ(read(0), rendered[0]);
    const QImage first = read(1);
    const QImage second = read(2);
    if (density == 1) {
      EXPECT_NE(first.isNull(), second.isNull());
      EXPECT_TRUE(first.isNull() || first == rendered[1]);
      EXPECT_TRUE(second.isNull() || second == rendered[2]);
    } else {
      EXPECT_EQ(first, rendered[1]);
      EXPECT_EQ(second, rendered[2]);
    }

    PictureStore::ReadAhead({});
    PictureStore::WaitUntilIdle();
    for (std::size_t index = 0; index < placements.size(); ++index) EXPECT_TRUE(read(index).isNull());
  }
}

// The renders' files go once they are asked for and read: what the store then gives was read on the worker.
TEST_F(PictureStoreTest, APictureAskedForIsReadOnTheWorkerAndGivenOnceUnlessItWaitsTooLongOrIsTooLarge) {
  // Taken at once, taken too late, and larger than all that may wait at once.
  const std::vector<Placement> placements = DrawingRenderedAt({{160, 160}, {140, 140}, {2100, 2100}});
  const QString& sprite = placements.front().sprite;
  PictureStore::WaitUntilIdle();
  const auto look = [&](std::size_t index) { return LookAt(placements[index], 1); };
  const auto remove = [&](std::size_t index) {
    ASSERT_TRUE(QFile::remove(InFolder(pictures, PictureStore::FileOf(look(index)))));
  };
  const auto read = [&](std::size_t index) { return PictureStore::Read(look(index)); };
  QSvgRenderer drawing(sprite + ".svg");
  for (std::size_t index = 0; index < placements.size(); ++index) PictureStore::Ask(look(index));
  PictureStore::WaitUntilIdle();
  for (std::size_t index = 0; index < placements.size(); ++index) remove(index);

  EXPECT_EQ(read(0), Render(drawing, look(0)));
  EXPECT_TRUE(read(0).isNull());
  EXPECT_TRUE(read(2).isNull());
  // Any picture asked for lets go of those that waited too long.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  PictureStore::Ask(look(0));
  PictureStore::WaitUntilIdle();
  EXPECT_TRUE(read(1).isNull());
}

TEST_F(PictureStoreTest, APaintingWithNothingToSeeThroughHasNoAlphaChannelWhetherRenderedOrRead) {
  const TempDir art;
  const QString opaque = InFolder(art, "opaque");
  const QString clear = InFolder(art, "clear");
  WriteSvg(opaque + ".svg", R"(<rect width="10" height="10" fill="teal"/>)"
                            R"(<rect width="4" height="4" fill="red" opacity="0.5"/>)");
  WriteDrawing(clear + ".svg", "red");
  Open(1);
  for (const auto& [sprite, alpha] : {std::pair{opaque, false}, std::pair{clear, true}}) {
    // Read back in bands, as a painting is.
    const Placement placement{sprite, {720, 1600}, 1, 2};
    const Look look = LookAt(placement, 1);
    QSvgRenderer svg(sprite + ".svg");
    const QImage rendered = Render(svg, look);
    EXPECT_EQ(rendered.hasAlphaChannel(), alpha) << sprite.toStdString();
    PictureStore::Keep(placement, look, rendered);
    PictureStore::WaitUntilIdle();
    const QImage read = PictureStore::Read(look);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.hasAlphaChannel(), alpha);
    EXPECT_EQ(read, rendered);
  }
}

// Another copy of the game, or a render of an older version, as the folder holds them: `minutesAgo` is when
// it was last shown. Sparse, so that a large one costs the test nothing.
void PutRender(const QString& path, qint64 bytes, int minutesAgo) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.resize(bytes);
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                               QFileDevice::FileModificationTime));
}

qint64 FolderBytes(const TempDir& folder) {
  qint64 bytes = 0;
  for (const QFileInfo& file : QDir(InFolder(folder, {})).entryInfoList(QDir::Files)) bytes += file.size();
  return bytes;
}

TEST_F(PictureStoreTest, PastItsBoundTheFolderLosesTheRendersShownLeastRecentlyWhoeverMadeThem) {
  const Placement placement{Monster, {64, 64}};
  const Look look = LookAt(placement, 1);
  Open(1);
  PictureStore::RenderAhead({placement});
  PictureStore::WaitUntilIdle();
  const QString ours = InFolder(pictures, PictureStore::FileOf(look));
  PutRender(ours, QFileInfo(ours).size(), 200);
  // Ten of another copy, of a megabyte each and shown over ten minutes, and a file that is not a render.
  constexpr qint64 MB = 1 << 20;
  for (int other = 0; other < 10; ++other)
    PutRender(InFolder(pictures, QString("other%1.pixels").arg(other)), MB, 100 - other);
  PutRender(InFolder(pictures, "notes.txt"), MB, 300);

  // Ours is shown now, and then the next run has a bound of 8 MB and room for ours: past 7, it clears down
  // to 6.
  ASSERT_FALSE(PictureStore::Read(look).isNull());
  PictureStore::Open(InFolder(pictures, {}), 1, {}, 8 * MB + (64 << 10));
  PictureStore::WaitUntilIdle();
  for (int other = 0; other < 10; ++other)
    EXPECT_EQ(QFile::exists(InFolder(pictures, QString("other%1.pixels").arg(other))), other >= 4) << other;
  EXPECT_TRUE(QFile::exists(InFolder(pictures, "notes.txt")));
  EXPECT_FALSE(PictureStore::Read(look).isNull());
}

// Two copies of the game share the folder: one shows its pictures for a long while, and the other, at a third
// density, fills the folder with its renders.
TEST_F(PictureStoreTest, WhatACopyShowsStaysWhileAnotherFillsTheFolderUnlessTheBoundNeedsIt) {
  constexpr qint64 MB = 1 << 20;
  constexpr auto Lately = std::chrono::seconds(5);
  // Past 7.2 MB, the folder clears down to 6.2.
  constexpr qint64 Bound = 8 * MB + (256 << 10);
  const auto otherCopy = [&] {
    std::thread([&] {
      PictureStore::Open(InFolder(pictures, {}), 3, {}, Bound, Lately);
      PictureStore::WaitUntilIdle();
      PictureStore::Open({}, 3);
    }).join();
  };
  const auto others = [&](const char* name, int count) {
    std::vector<QString> paths;
    for (int other = 0; other < count; ++other) paths.push_back(InFolder(pictures, QString(name).arg(other)));
    return paths;
  };

  PictureStore::Open(InFolder(pictures, {}), 1, {}, Bound, Lately);
  const std::vector<Placement> shown = {
      {Monster, {64, 64}}, {Monster, {90, 60}}, {"art/ui/icon/hulu", {64, 64}}};
  PictureStore::RenderAhead(shown);
  PictureStore::WaitUntilIdle();
  // This copy's next run finds them on disk.
  PictureStore::Open(InFolder(pictures, {}), 1, {}, Bound, Lately);
  PictureStore::WaitUntilIdle();
  // Two are on the screen, and the third is ready for a window that has not been opened yet.
  std::vector<QString> ours;
  for (const Placement& placement : shown) {
    const Look look = LookAt(placement, 1);
    if (ours.size() < 2) {
      ASSERT_FALSE(PictureStore::Read(look).isNull());
    }
    ours.push_back(InFolder(pictures, PictureStore::FileOf(look)));
    // Read or rendered when this copy started, half an hour ago.
    PutRender(ours.back(), QFileInfo(ours.back()).size(), 30);
  }
  // The other copy's renders at the density before, shown ten minutes ago and earlier.
  const std::vector<QString> before = others("before%1.pixels", 10);
  for (std::size_t other = 0; other < before.size(); ++other)
    PutRender(before[other], MB, 10 + static_cast<int>(other));
  // Past the times when this copy marks what it shows, a fifth of that, and well within it.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  otherCopy();
  for (const QString& path : ours) EXPECT_TRUE(QFile::exists(path));
  for (std::size_t other = 0; other < before.size(); ++other)
    EXPECT_EQ(QFile::exists(before[other]), other < 6) << other;

  // Then it renders 8 MB more at once: as little as the bound needs of what was shown lately goes.
  PictureStore::Open({}, 1);
  const std::vector<QString> now = others("now%1.pixels", 8);
  for (const QString& path : now) PutRender(path, MB, 0);
  otherCopy();
  EXPECT_EQ(std::ranges::count_if(now, [](const QString& path) { return QFile::exists(path); }), 7);
  EXPECT_LE(FolderBytes(pictures), Bound);
}

// The renders of a density that a copy has left are those that should go first, before those of other
// copies, which may still show them.
TEST_F(PictureStoreTest, ACopyThatLeavesADensityStopsKeepingItsRenders) {
  constexpr auto Lately = std::chrono::seconds(5);
  const Placement placement{Monster, {64, 64}};
  PictureStore::Open(InFolder(pictures, {}), 1, {}, PictureStore::LargestFolder, Lately);
  PictureStore::RenderAhead({placement});
  PictureStore::WaitUntilIdle();
  PictureStore::SetDensity(2);
  PictureStore::WaitUntilIdle();
  const auto shownAgo = [&](qreal density) {
    const QFileInfo file(InFolder(pictures, PictureStore::FileOf(LookAt(placement, density))));
    EXPECT_TRUE(file.exists()) << density;
    return std::chrono::seconds(file.lastModified().secsTo(QDateTime::currentDateTime()));
  };
  EXPECT_GT(shownAgo(1), Lately);
  EXPECT_LT(shownAgo(2), Lately);
}

// A copy of the game that ended while it wrote a render leaves a part of it behind, under another name.
TEST_F(PictureStoreTest, AHalfWrittenRenderCountsInTheBoundAndGoesOnceNoCopyCanStillBeWritingIt) {
  constexpr qint64 MB = 1 << 20;
  for (int other = 0; other < 6; ++other)
    PutRender(InFolder(pictures, QString("other%1.pixels").arg(other)), MB, 20 - other);
  // Left an hour ago, and being written now by another copy.
  const QString abandoned = InFolder(pictures, "left.pixels.4321.part");
  const QString written = InFolder(pictures, "now.pixels.4322.part");
  PutRender(abandoned, 4 * MB, 60);
  PutRender(written, 3 * MB / 2, 0);

  // Past 7 MB, the folder clears down to 6: the part being written counts, and the one left does not.
  PictureStore::Open(InFolder(pictures, {}), 1, {}, 8 * MB);
  PictureStore::WaitUntilIdle();
  EXPECT_FALSE(QFile::exists(abandoned));
  EXPECT_TRUE(QFile::exists(written));
  for (int other = 0; other < 6; ++other)
    EXPECT_EQ(QFile::exists(InFolder(pictures, QString("other%1.pixels").arg(other))), other >= 2) << other;
}

// The layout at twice its size, on a folder that an earlier version filled: a new installation's worker
// renders all that the game's record and its families hold, and the folder stays within its bound.
TEST_F(PictureStoreTest, AtTwiceTheLayoutTheFolderStaysWithinItsBound) {
  for (int old = 0; old < 25; ++old)
    PutRender(InFolder(pictures, QString("old%1.pixels").arg(old)), 10 << 20, 60);
  const QString seed = Resources::File("art/placements.txt");
  PictureStore::Open(InFolder(pictures, {}), 2, seed);
  PictureStore::WaitUntilIdle();
  EXPECT_LE(FolderBytes(pictures), PictureStore::LargestFolder);

  // The record comes first: all of it is there.
  QFile record(seed);
  ASSERT_TRUE(record.open(QIODevice::ReadOnly | QIODevice::Text));
  int missing = 0;
  int lines = 0;
  while (!record.atEnd()) {
    const QStringList fields = QString::fromUtf8(record.readLine()).trimmed().split('\t');
    ASSERT_EQ(fields.size(), 7);
    const Placement placement{fields[0],
                              {fields[1].toDouble(), fields[2].toDouble()},
                              fields[3].toDouble(),
                              fields[4].toInt(),
                              fields[5] == "1",
                              fields[6] == "1"};
    ++lines;
    if (PictureStore::Read(LookAt(placement, 2)).isNull()) ++missing;
  }
  EXPECT_GT(lines, 500);
  EXPECT_EQ(missing, 0);

  // Then the families, such as every artefact's icon, which a window shows as the game has it.
  const TempDir nothingShown;
  PlacementRecord families(QDir(Resources::File({})), QString::fromStdString(nothingShown.Path().string()));
  families.Read(seed);
  EXPECT_GT(families.Relatives().size(), 500u);
  missing = 0;
  for (const Placement& relative : families.Relatives())
    if (PictureStore::Read(LookAt(relative, 2)).isNull()) ++missing;
  EXPECT_EQ(missing, 0);
}

}  // namespace
