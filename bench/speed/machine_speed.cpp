/*
 * Times two fixed workloads, the ticking of a late-game world and a software drawing of a scene,
 * and gives their medians as one line of text. Both run in a forked child, which leaves its
 * figures in memory shared with the parent; the parent waits for it, copies them and formats them.
 * The game state, the environment setting and the Qt application end with the child, so the
 * caller's process is not changed by them.
 */
#include "speed/machine_speed.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "core/scheduler.h"
#include "design/game_define.h"
#include "engine/fonts.h"
#include "sim/world_clock.h"
#include "support/late_game.h"

namespace {

constexpr int Runs = 15;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts a copy of its own. The list must not be empty; of 15 runs it takes index 7, with seven on
// either side.
double Median(std::vector<double> runs) {
  std::ranges::sort(runs);
  return runs[runs.size() / 2];
}

// The same world each time, ticked well short of the year in which the rivals grow.
double TickMicroseconds() {
  constexpr int Ticks = 200;
  std::vector<double> runs;
  for (int run = 0; run < Runs; ++run) {
    // Rebuilt outside the timed part, so that the ticks of one run don't change where the next
    // begins.
    LateGame(1);
    // The time of all the ticks in ms becomes that of one in µs: 3 ms gives 3 * 1000 / 200 = 15
    // µs.
    runs.push_back(Milliseconds([] {
                     for (int tick = 0; tick < Ticks; ++tick) {
                       Scheduler::Advance(GameDefine::perWorldTime);
                       GameLogic::Update(GameDefine::perWorldTime);
                     }
                   }) *
                   1000 / Ticks);
  }
  return Median(runs);
}

// A landscape of layered ridges, as the game's paintings are: gradients under antialiased curves.
QImage Landscape(QSize size, bool opaque) {
  QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the translucent sky would blend with them.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(0xF3, 0xEB, 0xD8, opaque ? 255 : 230));
  sky.setColorAt(1, QColor(0x9F, 0xC4, 0xB4, opaque ? 255 : 200));
  painter.fillRect(image.rect(), sky);
  for (int ridge = 0; ridge < 6; ++ridge) {
    QPainterPath path;
    // From 0.3 to 0.9 of the height: at 1280 the first ridge has its base at 384 and the last at
    // 1152, each painted over those before.
    const double base = size.height() * (0.3 + 0.12 * ridge);
    path.moveTo(0, size.height());
    for (int x = 0; x <= size.width(); x += 24) {
      path.lineTo(x,
                  base - 60 * std::abs(std::sin(x * 0.011 + ridge)) - 25 * std::sin(x * 0.037 + 2 * ridge));
    }
    // At a width of 680 the last step ends at x = 672; this line covers the rest.
    path.lineTo(size.width(), size.height());
    QLinearGradient ink(0, base - 90, 0, size.height());
    ink.setColorAt(0, QColor(0x3F, 0x7D, 0x68, 230 - 20 * ridge));
    ink.setColorAt(1, QColor(0x2F, 0x5D, 0x7C, 120));
    painter.fillPath(path, ink);
  }
  return image;
}

// What a frame of a window over the sect view asks of the software renderer: the painting, the veil, the
// scroll scaled from its render, chips with rounded corners, and text in the game's font.
class FixedScene {
 public:
  // Needs a living QGuiApplication, since it draws text.
  FixedScene()
      : frame_(720, 1280, QImage::Format_ARGB32_Premultiplied),
        mountain_(Landscape({720, 1280}, true)),
        scroll_(Landscape({680, 1000}, false)) {
    font_.setFamily(QString::fromUtf8(Fonts::Simplified.data(), qsizetype(Fonts::Simplified.size())));
    font_.setPixelSize(26);
    font_.setHintingPreference(QFont::PreferNoHinting);
    Draw();  // The glyphs, once, as the game renders them ahead.
  }

  void Draw() {
    QPainter painter(&frame_);
    // Opaque and as large as the frame, so it hides the last drawing and each Draw() starts from
    // the same picture.
    painter.drawImage(0, 0, mountain_);
    painter.fillRect(frame_.rect(), QColor(0x23, 0x28, 0x2B, 140));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From 680 x 1000 down to 660 x 970, so the scroll is resampled, smoothly by the hint above,
    // and not just copied.
    painter.drawImage(QRectF(30, 120, 660, 970), scroll_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font_);
    for (int row = 0; row < 12; ++row) {
      // Chips 60 high at every 72 pixels leave gaps of 12. The last ends at 180 + 792 + 60 = 1032,
      // still on the scroll, which ends at 1090.
      const QRectF chip(70, 180 + 72.0 * row, 580, 60);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0xF3, 0xEB, 0xD8, 220));
      painter.drawRoundedRect(chip, 12, 12);
      painter.setBrush(QColor(0xB5, 0x40, 0x2F));
      painter.drawEllipse(QRectF(chip.right() - 48, chip.top() + 14, 32, 32));
      painter.setPen(QColor(0x23, 0x28, 0x2B));
      painter.drawText(chip.adjusted(20, 0, -60, 0), Qt::AlignVCenter,
                       QString::fromUtf8("第%1位弟子 悟道峰 门派大殿 藏宝阁 草堂 采集仙石").arg(row + 1));
    }
  }

 private:
  QImage frame_;
  QImage mountain_;
  QImage scroll_;
  QFont font_;
};

double DrawingMilliseconds() {
  // Static, since the application keeps referring to argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "quinmora-speed";
  static char* argv[] = {name, nullptr};
  // Must come before the application is built, which picks its platform then. Offscreen needs no
  // display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const QGuiApplication application(argc, argv);
  FixedScene scene;
  std::vector<double> runs;
  for (int run = 0; run < Runs; ++run) runs.push_back(Milliseconds([&] { scene.Draw(); }));
  return Median(runs);
}

}  // namespace

std::string MachineSpeed() {
  struct Figures {
    double tick;
    double drawing;
  };
  // Ordinary memory is separate after fork(); only through a shared mapping do the child's figures
  // reach the parent.
  auto* shared = static_cast<Figures*>(
      mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (shared == MAP_FAILED) return "unknown";
  if (fork() == 0) {
    shared->tick = TickMicroseconds();
    shared->drawing = DrawingMilliseconds();
    // Skips the exit handlers and the flushing of output buffers inherited from the parent, whose
    // text could otherwise appear twice.
    _exit(EXIT_SUCCESS);
  }
  // If fork() fails and there is no child to wait for, this stays -1, which doesn't read as a
  // normal exit, and the result is "unknown".
  int status = -1;
  wait(&status);
  const Figures figures = *shared;
  munmap(shared, sizeof(Figures));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "unknown";
  return fmt::format(
      "a late-game world tick {:.1f} µs, a software drawing of the fixed scene {:.2f} ms"
      " (medians of {})",
      figures.tick, figures.drawing, Runs);
}
