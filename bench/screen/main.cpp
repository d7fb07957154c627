#include <benchmark/benchmark.h>
#include <QCommandLineParser>

#include "screen/bench_game.h"
#include "screen/openings.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);

  QCommandLineParser options;
  options.addOptions({{"data-dir", "Measure the game saved in DIR, not a made-up late one.", "DIR"},
                      {"openings", "Time the opening of each window instead."},
                      {"install", "Only put the measured game into DIR, for the real program.", "DIR"}});
  options.addPositionalArgument("prefix", "Only the openings whose stops begin so.", "[prefix]");
  {
    const QCoreApplication application(argc, argv);
    options.addHelpOption();
    options.process(application);
  }
  measuredFolder = options.value("data-dir").toStdString();

  if (options.isSet("install")) {
    InstallMeasuredGame(options.value("install").toStdString());
  } else if (options.isSet("openings")) {
    return ReportOpenings(options.positionalArguments().value(0).toStdString()) ? EXIT_SUCCESS : EXIT_FAILURE;
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
}
