// Plays the click after every length of quiet, from within its tail to a few seconds, with no music, for the
// effects' trial: a recording of the sound server's sink is then checked against the log of the effects,
// which the sound writes as each starts ("quinmora.sound.debug=true" in QT_LOGGING_RULES).
//
// Usage: quinmora-clicks ROUNDS

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio.h"

int main(int argc, char** argv) {
  using namespace std::chrono_literals;
  const QCoreApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
  Audio::TurnOn();
  // Time for the streams to be taken, and for the effects' to settle into its silence.
  std::this_thread::sleep_for(2s);
  // Within the click's tail, either side of the moment when its stream holds only silence once the click
  // has ended, and well past it.
  constexpr std::chrono::milliseconds Quiet[] = {300ms, 450ms, 550ms,  600ms,  650ms,
                                                 700ms, 800ms, 1200ms, 2000ms, 3000ms};
  for (int round = 0; round < rounds; ++round) {
    for (const auto quiet : Quiet) {
      Audio::PlayEffect("sound/click");
      std::this_thread::sleep_for(quiet);
    }
  }
  std::this_thread::sleep_for(1s);
  Audio::TurnOff();
}
