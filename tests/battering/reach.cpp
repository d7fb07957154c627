/*
 * Keeps a tally by kind of control, which can be carried from one run to the next in a text file
 * of one count and kind per line.
 */
#include "battering/reach.h"

#include <fmt/core.h>

#include <fstream>

#include "battering/front.h"

void Reach::Survey(const Node& node) {
  // try_emplace leaves an existing count alone, so surveying again is harmless.
  if (IsTappable(node)) Uses.try_emplace(KindOf(node));
  for (const Node& child : node.Children()) Survey(child);
}

void Reach::Read(const std::filesystem::path& file) {
  std::ifstream lines(file);
  int uses = 0;
  // The count comes first so that the rest of the line, spaces included, is the kind. A file that
  // is absent adds nothing.
  for (std::string kind; lines >> uses >> std::ws && std::getline(lines, kind);) Uses[kind] += uses;
}

void Reach::Write(const std::filesystem::path& file) const {
  std::ofstream lines(file);
  for (const auto& [kind, uses] : Uses) lines << uses << ' ' << kind << '\n';
}

void Reach::Print() const {
  int reached = 0;
  for (const auto& [kind, uses] : Uses) {
    fmt::print("{:>7} {}\n", uses > 0 ? std::to_string(uses) : "never", kind);
    reached += uses > 0;
  }
  fmt::print("Reached {} of {} controls.\n", reached, Uses.size());
}
