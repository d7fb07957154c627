/*
 * Keeps the state behind the message lines: the plain texts now showing, which limit repeats, and
 * one queue for each queued kind.
 */
#pragma once

#include <set>
#include <string>

#include "engine/scene.h"
#include "sim/game_tip.h"
#include "ui/messages/turn_queue.h"

// Draws GameTip's message lines.
class SystemMsg : public Component {
 public:
  SystemMsg();

 private:
  void Show(LineKind kind, const std::string& msg);
  void ShowPlain(const std::string& msg);
  Node Spawn(std::string_view band, const std::string& msg, float span) const;
  // The band is kept as a view while the line waits, so its characters must outlive the delay.
  void Enqueue(TurnQueue& queue, std::string_view band, const std::string& msg) const;

  Node UI_Msg;
  std::multiset<std::string> plainLines_;  // those on the screen
  TurnQueue queuedLines_{4, 3};
  TurnQueue queuedTipLines_{3, 3};
};
