#pragma once

#include <vector>

// Spaces out things that would otherwise all appear at once. Each waits for the earlier ones, and none of
// those holds it up for more than `longestHold`.
class TurnQueue {
 public:
  TurnQueue(float span, float longestHold) : span_(span), longestHold_(longestHold) {}

  // How long each stays once its turn has come.
  float Span() const { return span_; }

  // Joins the queue; the seconds until the newcomer's turn.
  float Join();

 private:
  struct Member {
    double turn;
    float delay;
  };

  float span_;
  float longestHold_;
  std::vector<Member> members_;
};
