#include <benchmark/benchmark.h>
#include <QCommandLineParser>

#include <cstdio>

#include "screen/bench_game.h"
#include "screen/openings.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);

  QCommandLineParser options;
  options.addOptions({{"data-dir", "Measure the game saved in DIR, not a made-up late one.", "DIR"},
                      {"openings", "Time the opening of each window and of the world map instead."},
                      {"size", "Measure a window of WxH pixels, 720x1280 by default.", "WxH", "720x1280"},
                      {"install", "Only put the measured game into DIR, for the real program.", "DIR"}});
  options.addPositionalArgument("prefix", "Only the openings whose stops begin so.", "[prefix]");
  {
    const QCoreApplication application(argc, argv);
    options.addHelpOption();
    options.process(application);
  }
  measuredFolder = options.value("data-dir").toStdString();
  const QStringList size = options.value("size").split('x');
  windowWidth = size.value(0).toInt();
  windowHeight = size.value(1).toInt();
  if (size.size() != 2 || windowWidth <= 0 || windowHeight <= 0) {
    std::fprintf(stderr, "The size \"%s\" is not like 720x1280.\n", qUtf8Printable(options.value("size")));
    return EXIT_FAILURE;
  }

  if (options.isSet("install")) {
    InstallMeasuredGame(options.value("install").toStdString());
  } else if (options.isSet("openings")) {
    return ReportOpenings(options.positionalArguments().value(0).toStdString()) ? EXIT_SUCCESS : EXIT_FAILURE;
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
}
