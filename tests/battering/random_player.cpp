#include "battering/random_player.h"

#include <fmt/core.h>

#include <algorithm>

#include "driver/aim.h"

namespace {

// What ends a visit, or a whole sitting, is chosen as though it had been used this many times as often.
constexpr std::pair<std::string_view, int> Reluctance[] = {
    {"btn_close", 2}, {"btn_cancel", 2}, {"btn_quit", 60}, {"btn_menu", 6}, {"btn_language", 10},
};

constexpr std::string_view Texts[] = {
    "青云门",       "太上玄清无极逍遥真人", "{0}",    "{1}{",    "}{:>99999}",       "%s%n",
    "<b>粗</b>",    "<img src=x>",          "a|b",    "上\\n下", "\x01\x1b\x7f\t\r", "\u2028\u200b\ufeff",
    "\u3000\u3000", "𠀀😀e\u0301",           "'\";--", "-1",
};

// A newcomer among well-worn controls is preferred, but does not get every turn.
double Appeal(std::string_view kind, int uses) {
  for (const auto& [name, reluctance] : Reluctance) {
    if (kind.ends_with(name)) return 1.0 / (reluctance * (2 + uses));
  }
  return 1.0 / (2 + uses);
}

}  // namespace

void RandomPlayer::Act() {
  const Front& front = sitting_.Facing();
  // Each window is asked for its way out once in a sitting, and again now and then.
  const bool untried = front.Veil && !windowsLeft_.contains(KindOf(front.Veil));
  if (front.Veil && dice_.OneIn(untried ? 25 : 200)) {
    windowsLeft_.insert(KindOf(front.Veil));
    sitting_.LeaveAll();
  } else if (front.TakesText && dice_.OneIn(2)) {
    Type();
  } else if (dice_.OneIn(12)) {
    PassTime();
  } else if (dice_.OneIn(40)) {
    const int x = dice_.Between(1, 719);
    sitting_.Do(fmt::format("poke {} {}", x, dice_.Between(1, 1279)));
  } else if (dice_.OneIn(150)) {
    sitting_.Do("pause");
  } else if (const Node control = Choose(); control && BringIntoReach(control)) {
    Use(control);
  } else {
    sitting_.Do("wait 0.5");
  }
  // Painting costs as much as many taps.
  if (dice_.OneIn(50)) sitting_.Do("draw");
  sitting_.Check();
}

Node RandomPlayer::Choose() {
  std::map<std::string, std::vector<Node>> byKind;
  for (const Node& control : sitting_.Facing().Controls) byKind[KindOf(control)].push_back(control);
  while (!byKind.empty()) {
    std::vector<double> weights;
    for (const auto& [kind, controls] : byKind) weights.push_back(Appeal(kind, reach_.Uses[kind]));
    const auto chosen = std::next(byKind.begin(), dice_.Weighted(weights));
    const Node control = dice_.Pick(chosen->second);
    if (MapUnder(control) || sitting_.Game().CanTap(control)) return control;
    byKind.erase(chosen);
  }
  return {};
}

// The world goes on while the map is dragged, so a tip may come between the finger and its site.
bool RandomPlayer::BringIntoReach(const Node& control) {
  constexpr int MostDrags = 4;
  const Node map = MapUnder(control);
  if (!map) return true;
  for (int drags = 0; !sitting_.Game().CanTap(control); ++drags) {
    if (drags == MostDrags || !sitting_.Game().CanTap(map)) return false;
    const QPointF way = WayToMiddle(control, map);
    sitting_.Do(fmt::format("drag {} {:.0f} {:.0f}", AddressOf(map), way.x(), way.y()));
  }
  return true;
}

void RandomPlayer::Use(const Node& control) {
  const std::string address = AddressOf(control);
  const std::string kind = KindOf(control);
  const int gesture = dice_.Between(IsTappable(control) ? 1 : 85, 100);
  if (gesture <= 93 || !IsTappable(control)) ++reach_.Uses[kind];

  if (gesture <= 80) {
    sitting_.Do("tap " + address);
  } else if (gesture <= 90) {
    sitting_.Do("doubletap " + address);
  } else if (gesture <= 93) {
    sitting_.Do("press " + address);
    sitting_.Do(fmt::format("wait {}", dice_.Pick(std::array{0.25, 1.0, 3.0})));
    if (dice_.OneIn(10)) sitting_.Do("pause");
    sitting_.Do("release");
  } else if (gesture <= 96) {
    const int dx = dice_.Between(-400, 400);
    sitting_.Do(fmt::format("drag {} {} {}", address, dx, dice_.Between(-700, 700)));
  } else {
    sitting_.Do(fmt::format("wheel {} {}", address, dice_.Between(-8, 8)));
  }
}

void RandomPlayer::Type() {
  const std::string_view text = dice_.Pick(Texts);
  std::string line = "type ";
  for (int times = dice_.OneIn(8) ? 500 : 1; times > 0; --times) line += text;
  sitting_.Do(line);
}

// A short wait lets tips pile up on what is open; a long one closes them, so that the years go by.
void RandomPlayer::PassTime() {
  if (dice_.OneIn(4)) return sitting_.Do(fmt::format("play {}", dice_.Between(3, 40)));
  sitting_.Do(fmt::format("wait {}", dice_.Pick(std::array{0.125, 0.5, 1.0, 2.0})));
}
