/*
 * Reads the command line and does one of four things: prints the speed, installs the measured
 * game, reports the openings or runs the registered benchmarks. The options are tried in that
 * order, and the first one set wins. The arguments pass through two parsers: benchmark::Initialize
 * takes out the flags it knows, and Qt's parser gets what is left. The globals of the measured
 * game are filled in before a session can be built.
 */
#include <benchmark/benchmark.h>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

#include "screen/bench_game.h"
#include "screen/openings.h"
#include "speed/machine_speed.h"

namespace {

// Kept for PrintHelp, which the benchmark library calls without arguments, though it needs them to
// build an application.
int argumentCount = 0;
char** arguments = nullptr;

QCommandLineParser& Options() {
  static QCommandLineParser options;
  // The initializer of a static runs once, so a second call of Options() doesn't add the options
  // again.
  static const bool defined = [] {
    options.setApplicationDescription(
        "Measures the screens of the game: its frames, saves and memory, or with --openings the opening of "
        "each "
        "window and of the world map. Each run prints the load and the machine's speed beside its figures.");
    options.addOptions({{"data-dir", "Measure the game saved in DIR, not a made-up late one.", "DIR"},
                        {"openings", "Time the opening of each window and of the world map instead."},
                        {"size", "Measure a window of WxH pixels, 720x1280 by default.", "WxH", "720x1280"},
                        {"install", "Only put the measured game into DIR, for the real program.", "DIR"},
                        {"speed", "Only print the machine's speed on the fixed workload, and the load."}});
    options.addPositionalArgument("prefix", "Only the openings whose stops begin so.", "[prefix]");
    options.addHelpOption();
    return true;
  }();
  Q_ASSERT(defined);
  return options;
}

// The game's own options first, then those of the benchmark library.
void PrintHelp() {
  const QCoreApplication application(argumentCount, arguments);
  std::fputs(qUtf8Printable(Options().helpText()), stdout);
  std::puts("\nWithout --openings, --install or --speed, the benchmark library's options apply too:");
  benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
  // Every way of asking for help goes to the one that lists all the options.
  static char help[] = "--help";
  for (int argument = 1; argument < argc; ++argument) {
    if (!std::strcmp(argv[argument], "-h") || !std::strcmp(argv[argument], "-?")) argv[argument] = help;
  }
  argumentCount = argc;
  arguments = argv;
  benchmark::Initialize(&argc, argv, PrintHelp);

  QCommandLineParser& options = Options();
  {
    // Qt allows one application object at a time in a process, so this one ends with the block,
    // before the work below. process() itself ends the program at an option that it doesn't know.
    const QCoreApplication application(argc, argv);
    options.process(application);
  }
  measuredFolder = options.value("data-dir").toStdString();
  const QStringList size = options.value("size").split('x');
  windowWidth = size.value(0).toInt();
  windowHeight = size.value(1).toInt();
  // A missing part and one that is no number both come out as 0: "720" fails by its height, and
  // "720x1280x2" by its count of parts.
  if (size.size() != 2 || windowWidth <= 0 || windowHeight <= 0) {
    std::fprintf(stderr, "The size \"%s\" is not like 720x1280.\n", qUtf8Printable(options.value("size")));
    return EXIT_FAILURE;
  }

  if (options.isSet("speed")) {
    const std::string speed = MachineSpeed();
    std::printf("Machine speed: %s. Load: %s\n", speed.c_str(), MachineLoad().c_str());
  } else if (options.isSet("install")) {
    InstallMeasuredGame(options.value("install").toStdString());
  } else if (options.isSet("openings")) {
    // Without a positional argument the prefix is empty, and no opening is left out by its name.
    return ReportOpenings(options.positionalArguments().value(0).toStdString()) ? EXIT_SUCCESS : EXIT_FAILURE;
  } else {
    // Printed beside the load, so that the figures below can be set against another machine's.
    benchmark::AddCustomContext("Machine speed", MachineSpeed());
    benchmark::RunSpecifiedBenchmarks();
  }
}
