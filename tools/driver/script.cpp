/*
 * Runs a script of one command a line against a Driver. Driver::Run hands each line to RunLine,
 * which looks up its first word in the Commands table and calls that entry's function with the
 * driver and an Arguments reader. The reader moves forward with every read, so arguments have to
 * be taken in the order in which they are written. A DriverError from any of this ends the script,
 * and Run puts the line number in front of it. The help text is built from the same table.
 */
#include "driver/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "driver/driver.h"

namespace {

// What follows a command. A word with spaces in it stands in double quotes.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : line_(line) {}

  // Skips blanks first, so trailing spaces are no argument. After a last word that ran to the end
  // of the line, the end-of-file flag is still set and the answer stays true.
  bool AtEnd() { return (line_ >> std::ws).eof(); }

  std::string Word() {
    std::string word;
    if (!(line_ >> std::quoted(word))) throw DriverError("an argument is missing");
    return word;
  }

  float Number() {
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // A string ends in '\0', so `end` must point there: "1.5x" stops at the x and is refused.
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
      throw DriverError("\"" + word + "\" is not a number");
    }
    return number;
  }

  // The rest of the line, with \n for a line feed.
  std::string Text() {
    // Quotes are kept as they stand here, unlike in Word, and so are trailing spaces. With nothing
    // left on the line the result is empty and nothing is thrown.
    std::string text;
    std::getline(line_ >> std::ws, text);
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
  }

 private:
  std::istringstream line_;
};

void CheckShown(Driver& driver, const std::string& path, bool expected) {
  // A list row that is gone is as hidden as can be; any other missing path is a typing error.
  const bool mayBeGone = !expected && path.find_first_of("#@") != path.npos;
  // The error names the state that was found, the opposite of `expected`.
  if ((mayBeGone ? driver.Locate(path) : driver.At(path)).IsShown() != expected) {
    throw DriverError(fmt::format("\"{}\" is {}", path, expected ? "hidden" : "shown"));
  }
}

void CheckText(Driver& driver, Arguments& arguments, bool whole) {
  // The path has to be read first, since Text takes all that remains of the line.
  const std::string path = arguments.Word();
  const std::string expected = arguments.Text();
  CheckShown(driver, path, true);
  const std::string text = driver.At(path).Text();
  if (whole ? text != expected : text.find(expected) == text.npos) {
    throw DriverError(fmt::format("\"{}\" reads \"{}\", not \"{}\"", path, text, expected));
  }
}

// `run` is a plain function pointer, so the lambdas in the table must not capture anything.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view effect;
  void (*run)(Driver&, Arguments&);
};

constexpr Command Commands[] = {
    {"wait", "S", "S seconds in frames of 1/64 s", [](Driver& d, Arguments& a) { d.Wait(a.Number()); }},
    {"play", "S", "S seconds in frames of 1/4 s, closing tips and rewards",
     [](Driver& d, Arguments& a) { d.Play(a.Number()); }},
    {"tap", "PATH", "a press and a release", [](Driver& d, Arguments& a) { d.Tap(a.Word()); }},
    {"doubletap", "PATH", "two taps within one frame",
     [](Driver& d, Arguments& a) { d.DoubleTap(d.At(a.Word())); }},
    {"poke", "X Y", "a tap at a point of the window",
     [](Driver& d, Arguments& a) {
       // Read in a statement of its own: C++ leaves the order in which a call's arguments are
       // evaluated open, so two reads within one call could swap X and Y. The cast drops the
       // fraction, 12.9 becoming 12.
       const int x = static_cast<int>(a.Number());
       d.Poke(x, static_cast<int>(a.Number()));
     }},
    {"tapguide", "PATH", "a tap where the pointer's finger rests, which must reach what it points at",
     [](Driver& d, Arguments& a) { d.TapFinger(d.At(a.Word())); }},
    {"press", "PATH", "the first half of a tap", [](Driver& d, Arguments& a) { d.Press(d.At(a.Word())); }},
    {"release", "", "the second half", [](Driver& d, Arguments&) { d.Release(); }},
    {"drag", "PATH DX DY", "a drag, in canvas pixels",
     [](Driver& d, Arguments& a) {
       // The path and DX are likewise read before the call, which leaves one read inside it.
       const Node target = d.At(a.Word());
       const float dx = a.Number();
       d.Drag(target, dx, a.Number());
     }},
    {"wheel", "PATH N", "N notches of the wheel, away from the player",
     [](Driver& d, Arguments& a) {
       const Node target = d.At(a.Word());
       d.Wheel(target, static_cast<int>(a.Number()));
     }},
    {"type", "TEXT", "commits text as an input method would",
     [](Driver& d, Arguments& a) { d.Type(a.Text()); }},
    {"preedit", "TEXT", "shows text as an input method does before it commits it",
     [](Driver& d, Arguments& a) { d.Compose(a.Text()); }},
    {"key", "NAME", "a key such as Left, Home or Backspace",
     [](Driver& d, Arguments& a) { d.Key(a.Word()); }},
    {"pause", "", "the pause notification", [](Driver& d, Arguments&) { d.Pause(); }},
    {"draw", "", "paints the screen", [](Driver& d, Arguments&) { d.Draw(); }},
    {"expect", "PATH TEXT", "the label is shown and reads TEXT",
     [](Driver& d, Arguments& a) { CheckText(d, a, true); }},
    {"contains", "PATH TEXT", "the label is shown and has TEXT in it",
     [](Driver& d, Arguments& a) { CheckText(d, a, false); }},
    {"shown", "PATH", "the object can be seen",
     [](Driver& d, Arguments& a) { CheckShown(d, a.Word(), true); }},
    {"hidden", "PATH", "it cannot", [](Driver& d, Arguments& a) { CheckShown(d, a.Word(), false); }},
    {"tree", "[PATH]", "prints each visible object: path, tag, text",
     [](Driver& d, Arguments& a) { fmt::print("{}", d.Tree(d.At(a.AtEnd() ? "" : a.Word()))); }},
    {"where", "PATH", "prints the point of the window at which a tap reaches it",
     [](Driver& d, Arguments& a) {
       const auto [x, y] = d.Where(d.At(a.Word()));
       fmt::print("{} {}\n", x, y);
     }},
    {"shot", "FILE", "writes a PNG of the screen", [](Driver& d, Arguments& a) { d.Shot(a.Word()); }},
};

void RunLine(Driver& driver, const std::string& line) {
  Arguments arguments(line);
  if (arguments.AtEnd()) return;
  const std::string name = arguments.Word();
  // Tested on the first word, so a comment may be indented. The rest of its line is never parsed.
  if (name.starts_with('#')) return;
  const auto command = std::ranges::find(Commands, name, &Command::name);
  if (command == std::end(Commands)) throw DriverError("unknown command \"" + name + "\"");
  command->run(driver, arguments);
  // Checked after the command has run, because only its function knows how many arguments it
  // takes; by then its effect on the driver has already happened.
  if (!arguments.AtEnd()) throw DriverError("\"" + arguments.Text() + "\" is one argument too many");
}

}  // namespace

void Driver::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  int number = 1;
  // The count goes up in the loop's header, so blank lines and comments count too and the number
  // matches the script as an editor shows it.
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      RunLine(*this, line);
    } catch (const DriverError& error) {
      throw DriverError(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

std::string DescribeCommands() {
  std::string lines;
  for (const Command& command : Commands) {
    // Name and arguments are joined first, then padded as one column: "contains PATH TEXT", the
    // longest, has 18 characters and leaves four blanks.
    lines +=
        fmt::format("  {:<22}{}\n", fmt::format("{} {}", command.name, command.arguments), command.effect);
  }
  return lines;
}
