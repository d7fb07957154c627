#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

// What may stand in a name: no control characters, no blanks at either end, at most ten characters as a
// person counts them.
std::string CleanName(std::string_view typed);

// Runs a NameDialog: for the sect, a disciple, the master or a skill.
class NameInput {
 public:
  // `named` gets each name that is confirmed, once the dialog has closed. A blank one is refused.
  NameInput(const Node& dialog, std::function<void(const std::string& name)> named);
  NameInput(const NameInput&) = delete;
  NameInput& operator=(const NameInput&) = delete;

  void Open() const;
  void Close() const { dialog_.Hide(); }
  void Suggest(std::string_view name) const;

 private:
  void Correct() const;  // what was typed, to what may stand in a name
  void Confirm() const;

  Node dialog_;
  Node field_;
  std::function<void(const std::string&)> named_;
  mutable std::string shown_;  // what the field held after the last correction
};
