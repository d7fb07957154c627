#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/node.h"

// How often each kind of control has been used; 0 for one that exists and never was.
struct Reach {
  // Notes all controls at and below `node`, the hidden ones too.
  void Survey(const Node& node);

  // Adds the counts of a file that Write made, if it is there.
  void Read(const std::filesystem::path& file);
  void Write(const std::filesystem::path& file) const;

  void Print() const;

  std::map<std::string, int> Uses;
};
