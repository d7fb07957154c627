// Plays the real game from an empty data folder to the ascension, with a player's hands only.

#include <fmt/core.h>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "playthrough/playthrough.h"
#include "state/world.h"

namespace {

// What the command line asks for. The paths stay empty when their options are not given.
struct Request {
  std::uint64_t seed = 0;
  std::filesystem::path keep;
  std::filesystem::path shot;
};

Request ReadRequest(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Plays Quinmora from the founding to the ascension.");
  parser.addHelpOption();
  parser.addOptions(
      {{"seed", "The seed of all chance.", "N", "1"},
       {"keep", "Leave copies of the data folder as DIR/early, DIR/middle and DIR/late.", "DIR"},
       {"shot", "On a failure, write a PNG of the screen.", "FILE"}});
  parser.process(application);
  bool isNumber = false;
  const Request request{parser.value("seed").toULongLong(&isNumber), parser.value("keep").toStdString(),
                        parser.value("shot").toStdString()};
  // showHelp ends the process with code 1, so a seed that is not a number or a stray argument
  // never reaches the game. Without the option the seed is 1.
  if (!isNumber || !parser.positionalArguments().isEmpty()) parser.showHelp(1);
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  const Request request = ReadRequest(argc, argv);
  // Stands outside the try block so that it is still alive in the handler, where Shot needs the
  // screen as the failure left it.
  Playthrough playthrough(request.seed, request.keep);
  try {
    playthrough.Play();
    return 0;
  } catch (const std::runtime_error& error) {
    // The seed comes first because it is what a repeat of the same run needs; year and tick tell
    // how far it got.
    fmt::print(stderr, "quinmora-playthrough: seed {}, year {}, tick {}: {}\n", request.seed,
               GameData::World::Year(), GameData::World::Tick(), error.what());
    if (!request.shot.empty()) playthrough.Shot(request.shot);
    return 1;
  }
}
