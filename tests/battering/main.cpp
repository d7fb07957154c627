// Treats the real game as no player should, and says what broke.

#include <fmt/core.h>
#include <QCommandLineParser>

#include <algorithm>

#include "battering/trials.h"

namespace {

// main turns true from `run` into exit status 0 and false into 1, so a trial has to return false
// for what it finds broken.
struct Trial {
  std::string_view name;
  bool (*run)(const TrialRequest&);
};

constexpr Trial Trials[] = {{"actions", TryRandomActions},
                            {"kills", TryKills},
                            {"keys", TryDamagedKeys},
                            {"seams", TrySeamKills},
                            {"device", TryDamagedDeviceKeys},
                            {"faults", TryStoreFaults},
                            {"exits", TryWaysOut},
                            {"pipes", TryWaysOutInPlaceOfPipes}};

// The application object lives only while the arguments are parsed, so it is gone before a trial
// starts its child processes. This returns only with a known trial and with at least one action
// and one job.
std::pair<Trial, TrialRequest> ReadRequest(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOptions({{"count", "How many actions, kills, keys or ways out (required).", "N"},
                     {"jobs", "How many games run at once.", "N", "1"},
                     {"seed", "The seed of all chance.", "N", "1"},
                     {"from", "Start from copies of this data folder.", "DIR"}});
  parser.addPositionalArgument("trial", "actions, kills, keys, seams, device, faults, exits or pipes.");
  parser.process(application);

  // toInt gives 0 for a missing or unreadable number, so `--count many` ends in the help just as a
  // missing count does.
  const TrialRequest request{parser.value("count").toInt(), parser.value("jobs").toInt(),
                             parser.value("seed").toULongLong(), parser.value("from").toStdString()};
  // Joining the arguments makes none at all, or two such as "kills keys", match no name. showHelp
  // ends the process, so the end iterator is not dereferenced.
  const auto trial =
      std::ranges::find(Trials, parser.positionalArguments().join(" ").toStdString(), &Trial::name);
  if (trial == std::end(Trials) || request.Count < 1 || request.Jobs < 1) parser.showHelp(1);
  return {*trial, request};
}

}  // namespace

int main(int argc, char** argv) try {
  const auto [trial, request] = ReadRequest(argc, argv);
  return trial.run(request) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "quinmora-batter: {}\n", error.what());
  return 1;
}
