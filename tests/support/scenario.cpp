/*
 * Loads a whole play script into a string; QUINMORA_SCENARIOS must be a literal, joined at compile
 * time.
 */
#include "support/scenario.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

std::string ReadScenario(const std::string& name) {
  const std::string path = QUINMORA_SCENARIOS "/" + name + ".play";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}
