#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <random>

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
bool HasGraphicsCard() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) return false;
  const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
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
  if (failure) Fail(*failure);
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
  const QtMessageHandler usualHandler = qInstallMessageHandler(ExplainMissingDisplay);
  const QGuiApplication application(argc, argv);
  qInstallMessageHandler(usualHandler);
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !HasGraphicsCard()) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }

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
