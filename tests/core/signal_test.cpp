#include "core/signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Signal, AConnectionEndsWithItsOwnerEvenInMidCall) {
  Signal<char> signal;
  std::string heard;
  Listener first;
  std::optional<Listener> second(std::in_place);
  signal.Connect(first, [&](char letter) {
    heard += letter;
    if (letter == 'b') second.reset();
  });
  signal.Connect(*second, [&](char) { heard += '+'; });

  for (const char letter : {'a', 'b', 'c'}) signal(letter);
  EXPECT_EQ(heard, "a+bc");
}

TEST(Signal, AHandlerMayConnectAndCallAgain) {
  Signal<char> signal;
  std::string heard;
  Listener owner;
  signal.Connect(owner, [&](char letter) {
    if (letter != 'a') return;
    signal.Connect(owner, [&](char later) { heard += later; });
    signal('b');
  });

  signal('a');
  signal('c');
  EXPECT_EQ(heard, "bc");
}

}  // namespace
