#include "screen/screen_test.h"

#include "support/installation.h"

void ScreenTest::Launch() {
  game.reset();
  game.emplace(Driver::Options{.DataFolder = folder.Path()});
}

void ScreenTest::Enter(int language) {
  SaveInstallation(folder.Path(), language);
  CrashAndRestart();
}

void ScreenTest::Restart() {
  game->Pause();
  CrashAndRestart();
}

void ScreenTest::CrashAndRestart() {
  constexpr float BootAndLoadingCover = 2.5f + 1.25f;
  Launch();
  game->Wait(BootAndLoadingCover);
  said.Clear();
}
