// Runs a script against the real game, on virtual time and with no display.

#include <fmt/core.h>
#include <QCommandLineParser>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"

namespace {

struct Request {
  Driver::Options options;
  std::string script;
};

// For "-" it does not matter whether a file of that name opens: the standard input is read to its
// end instead.
std::string ReadScript(const std::string& name) {
  std::ifstream file(name);
  if (name != "-" && !file) throw DriverError("cannot read " + name);
  std::ostringstream text;
  text << (name == "-" ? std::cin : file).rdbuf();
  return text.str();
}

Request ReadRequest(int argc, char** argv) {
  // This application serves the parser only and is gone on return. StartQt does nothing while one
  // exists, so if this one lived on, the driver would get no GUI application.
  const QCoreApplication application(argc, argv);
  Request request;
  Driver::Options& options = request.options;
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QString::fromStdString("Plays Quinmora by script.\n\n" + DescribeCommands()));
  parser.addHelpOption();
  parser.addOptions(
      {{"data-dir", "The data folder (required).", "DIR"},
       {"seed", "The seed of all chance.", "N", "1"},
       {"now", "The time at the start, in UTC.", "TIME", QString::fromStdString(options.Now)},
       {"size", "The window's size.", "WxH", "720x1280"},
       {"pictures", "Keep rendered pictures in DIR, as the game does in its cache folder.", "DIR"},
       {"display", "Draw on the display, with shaders."}});
  parser.addPositionalArgument("script", "A file, or - for the standard input.");
  parser.process(application);

  if (!parser.isSet("data-dir")) throw DriverError("--data-dir is required");
  if (parser.positionalArguments().size() != 1) throw DriverError("exactly one script is required");
  bool isNumber = false;
  options.Seed = parser.value("seed").toULongLong(&isNumber);
  if (!isNumber) throw DriverError("--seed takes a whole number");
  // Each side takes at most five characters, which an int always holds. "720" alone fills only the
  // width, so sides is 1 and the size is refused.
  const int sides = std::sscanf(qPrintable(parser.value("size")), "%5dx%5d", &options.Width, &options.Height);
  if (sides != 2 || options.Width <= 0 || options.Height <= 0) throw DriverError("--size takes WxH");
  options.DataFolder = parser.value("data-dir").toStdString();
  options.Now = parser.value("now").toStdString();
  options.UseDisplay = parser.isSet("display");
  options.PictureFolder = parser.value("pictures").toStdString();
  request.script = ReadScript(parser.positionalArguments().first().toStdString());
  return request;
}

}  // namespace

// Errors from the options, from the driver's start and from the script all reach the one handler
// below, and become a message and exit code 1.
int main(int argc, char** argv) try {
  const Request request = ReadRequest(argc, argv);
  Driver driver(request.options);
  driver.Run(request.script);
  // Reached only when the whole script has run: a step that throws skips it, and the driver's
  // destructor does not save.
  driver.Pause();
  return 0;
} catch (const DriverError& error) {
  fmt::print(stderr, "quinmora-drive: {}\n", error.what());
  return 1;
}
