#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "app/frame_timer.h"
#include "app/scenes.h"
#include "app/single_copy.h"
#include "app/start_failure.h"
#include "core/random.h"
#include "core/store.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/qt/picture.h"
#include "engine/qt/resources.h"
#include "engine/stage.h"

namespace {

volatile std::sig_atomic_t askedToEnd = 0;

// Commits at the end of a game may wait longer for a program that holds the store's lock: nobody is playing.
constexpr int LastCommitAttempts = 10;

void Say(const std::string& sentence) { std::fprintf(stderr, "quinmora: %s\n", sentence.c_str()); }

[[noreturn]] void Fail(const std::string& sentence) {
  Say(sentence);
  std::_Exit(EXIT_FAILURE);
}

// A player who started the game from the applications menu sees no standard error: the sentence goes there
// and into a window of its own.
int CannotStart(const std::string& sentence, const StartFailure& failure) {
  Say(sentence);
  QTimer watch;
  watch.callOnTimeout([] {
    if (askedToEnd) QCoreApplication::quit();
  });
  watch.start(100);
  TellWhyTheGameCannotStart(failure, StartLanguage(Device::DataFolder()));
  return EXIT_FAILURE;
}

// Read before there is a window, so that --help works without a display. Ends the program if it must.
std::filesystem::path ReadOptions(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser options;
  options.setApplicationDescription("Lead a sect of immortal cultivators to ascension.");
  options.addHelpOption();
  options.addVersionOption();
  options.addOption({"data-dir", "Keep saves and settings in DIR.", "DIR",
                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
  options.process(application);
  if (!options.positionalArguments().isEmpty()) {
    Fail("Unknown argument '" + options.positionalArguments().first().toStdString() + "'.");
  }
  return options.value("data-dir").toStdString();
}

// Qt aborts when it finds no display; the player is owed a sentence instead.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type == QtFatalMsg) Fail("There is no display to play on; `make tour` shows the screens without one.");
}

// OpenGL that is emulated on the processor redraws the whole window for every drifting cloud, and keeps half
// a core busy. Qt's own software renderer redraws only what moved, which is worth going without the shaders.
// Asking OpenGL loads its driver for good, and the emulation's is some 50 MB that the software renderer never
// uses: a process of its own asks, alongside the game's start, and takes the driver away when it ends.
// Returns that process, whose status is 0 for a graphics card.
pid_t AskForGraphicsCard(int argc, char** argv) {
  std::fflush(nullptr);
  const pid_t game = getpid();
  const pid_t asking = fork();
  if (asking != 0) return asking;
  // It ends with the game, should the game end first, and says nothing, and ends without the game's
  // handlers at exit.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != game) std::_Exit(EXIT_FAILURE);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
  });
  const QGuiApplication application(argc, argv);
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) std::_Exit(EXIT_FAILURE);
  const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  std::_Exit(renderer.contains("llvmpipe") || renderer.contains("softpipe") ? EXIT_FAILURE : EXIT_SUCCESS);
}

// A driver answers in a fraction of a second. One that has not answered in this long may never answer, and
// the game starts on the software renderer rather than wait without a window.
constexpr auto LongestAsking = std::chrono::seconds(3);

// A process that could not be started, that failed in the driver or that did not answer in time, found none.
bool FoundGraphicsCard(pid_t asking) {
  if (asking <= 0) return false;
  const auto giveUp = std::chrono::steady_clock::now() + LongestAsking;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(asking, &status, WNOHANG);
    if (ended == asking) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= giveUp) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(asking, SIGKILL);
  while (waitpid(asking, &status, 0) < 0 && errno == EINTR) {
  }
  return false;
}

QSize WindowSizeFor(const QScreen& screen) {
  const int height = std::min(Stage::CanvasHeight, screen.availableGeometry().height() * 9 / 10);
  return {height * Stage::CanvasWidth / Stage::CanvasHeight, height};
}

int Play(const QGuiApplication& application) {
  Stage stage(GameScenes(), WindowSizeFor(*application.primaryScreen()));
  QQuickWindow& window = stage.Window();
  window.setTitle("Quinmora");
  window.setIcon(QIcon(Resources::File("art/app_icon.svg")));
  window.setMinimumSize({Stage::CanvasWidth / 4, Stage::CanvasHeight / 4});
  window.show();
  const auto answer = SingleCopy::AnswerLaterStarts(Device::DataFolder(), window);
  QObject::connect(&window, &QWindow::windowStateChanged, [&](Qt::WindowState state) {
    if (state == Qt::WindowMinimized) stage.Pause();
  });
  // Finding the sound device takes a moment, which the first picture should not wait for.
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, &Audio::TurnOn,
                   static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  // Only the window shown has its true size, whose renders are the ones to keep.
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [] {
        Picture::KeepRendersIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures");
      },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

  const Listener listener;
  Signals::QuitRequested.Connect(listener, [] { askedToEnd = 1; });

  const FrameTimer frames(stage, [] { return askedToEnd != 0; });

  const int status = application.exec();
  stage.Pause();
  Audio::TurnOff();
  // The scene's own commit, so that a game which would not load takes the device's keys with it.
  Store::Failure failure = stage.CommitNow();
  for (int attempt = 1; failure && Store::LastCause() == Store::Cause::Busy && attempt < LastCommitAttempts;
       ++attempt) {
    failure = stage.CommitNow();
  }
  // A game that would not load is rightly left unwritten, as standard error and the player were told: a quit
  // then ends well. Only a store that could not be written is a failure of the program.
  if (failure && Store::LastCause() != Store::Cause::None) Fail(*failure);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("quinmora");
  QCoreApplication::setApplicationVersion(QUINMORA_VERSION);
  QGuiApplication::setDesktopFileName("quinmora");
  Device::SetDataFolder(ReadOptions(argc, argv));
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });

  qputenv("QSG_RENDER_LOOP", "basic");  // The game has one thread, and Picture relies on it.
  // The frame timer paces the frames: what a frame changed is drawn straight after it, where Qt would wait
  // 5 ms more and wake the game once again for it.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  const bool mayChoose = qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND");
  // Before the application, whose connection to the display the other process must not share.
  const pid_t asking = mayChoose ? AskForGraphicsCard(argc, argv) : 0;
  const QtMessageHandler usualHandler = qInstallMessageHandler(ExplainMissingDisplay);
  const QGuiApplication application(argc, argv);
  qInstallMessageHandler(usualHandler);
  if (mayChoose && !FoundGraphicsCard(asking)) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  const std::filesystem::path& folder = Device::DataFolder();
  if (folder.empty()) {
    return CannotStart("No data folder was given: --data-dir is empty.", {Notice::StartWithoutFolder, ""});
  }
  if (const Store::Failure failure = Store::Open(folder)) {
    if (Store::LastCause() == Store::Cause::InUse && SingleCopy::CallTheRunningGame(folder))
      return EXIT_SUCCESS;
    return CannotStart(*failure, StoreCannotOpen());
  }
  Random::Seed(std::random_device()());
  const int status = Play(application);
  Store::Close();
  return status;
}
