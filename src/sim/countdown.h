#pragma once

// Takes one tick's worth off a running timer and says whether that was the last of it.
template <typename Ticks>
bool RunsOut(Ticks& left, Ticks step = 1) {
  left -= step;
  return left <= 0;
}

// The same for a cooldown, which rests once it is over. Says whether it was over already.
template <typename Ticks>
bool CoolDown(Ticks& left) {
  if (left <= 0) return true;
  left -= 1;
  return false;
}
