// Photographs every stop of the tour, and fails on a control that nothing is bound to.

#include <fmt/core.h>
#include <QCommandLineParser>

#include "driver/driver.h"
#include "support/installation.h"
#include "support/late_game.h"
#include "support/temp_dir.h"
#include "tour/tour.h"

namespace {

// The command line as Visit and main use it. An empty prefix selects every stop, since every name
// starts with it.
struct Request {
  std::filesystem::path output;
  std::filesystem::path pictures;
  std::string prefix;
  int language = 0;
  int height = 0;
  bool useDisplay = false;
};

// process() ends the program itself on --help or an unknown option, and showHelp(1) does not
// return, so arguments[0] exists by the time the result is built. A missing second argument gives
// an empty prefix, and a number that cannot be read gives 0.
Request ReadRequest(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOptions(
      {{"language", "0 simplified, 1 traditional.", "N", "0"},
       {"height", "The screen's height; its width is 720.", "H", "1280"},
       {"display", "Draw on the display, with shaders."},
       {"pictures", "Keep the rendered pictures in DIR, with the record of where they were shown.", "DIR"}});
  parser.addPositionalArgument("folder", "Where the pictures go.");
  parser.addPositionalArgument("prefix", "Only the stops whose names begin so.", "[prefix]");
  parser.process(application);
  const QStringList arguments = parser.positionalArguments();
  if (arguments.isEmpty()) parser.showHelp(1);
  return {arguments[0].toStdString(),       parser.value("pictures").toStdString(),
          arguments.value(1).toStdString(), parser.value("language").toInt(),
          parser.value("height").toInt(),   parser.isSet("display")};
}

// Builds the late game in this process, lets Prepare change it and saves it to the folder; the
// driver then starts the game from there, so Setup and Open act on the loaded game. The folder is
// declared before the driver and thus outlives it.
void Visit(const TourStop& stop, const Request& request) {
  const TempDir folder;
  LateGame();
  if (stop.Prepare) stop.Prepare();
  SaveInstallation(folder.Path(), request.language);
  Driver game({.DataFolder = folder.Path(),
               .Height = request.height,
               .UseDisplay = request.useDisplay,
               .PictureFolder = request.pictures});
  game.Wait(BootAndLoadingTime);
  game.CloseTips();
  if (stop.Setup) stop.Setup();
  if (stop.Open) stop.Open();
  game.Run(stop.Then);
  game.Wait(0.75f);
  game.Shot(request.output / (stop.Name + ".png"));
  // Checked after the shot, so a stop with an unbound control still leaves its picture.
  for (const Node& control : game.Controls()) {
    if (!Driver::IsBound(control)) throw DriverError("nothing is bound to \"" + control.Path() + "\"");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Request request = ReadRequest(argc, argv);
  std::filesystem::create_directories(request.output);
  int passed = 0;
  int failed = 0;
  for (const TourStop& stop : Tour::Stops()) {
    if (!stop.Name.starts_with(request.prefix)) continue;
    try {
      Visit(stop, request);
      ++passed;
    } catch (const DriverError& error) {
      fmt::print(stderr, "{}: {}\n", stop.Name, error.what());
      ++failed;
    }
  }
  fmt::print("{} screens are in {}; {} failed.\n", passed, request.output.string(), failed);
  // With no stop visited, as after a mistyped prefix, the run fails too: 0 passed and 0 failed
  // give 1.
  return failed == 0 && passed > 0 ? 0 : 1;
}
