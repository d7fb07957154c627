#include "screen/screen_test.h"

#include "support/installation.h"

void ScreenTest::Launch() {
  game.reset();
  game.emplace(Driver::Options{.DataFolder = folder.Path(), .Height = height});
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
  Launch();
  game->Wait(BootAndLoadingTime);
  said.Clear();
}
