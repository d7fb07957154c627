#include "screen/screen_test.h"

#include <QQuickItem>

#include "support/installation.h"

std::vector<int> CutRows(const Node& list) {
  const QQuickItem* view = list.Item();
  std::vector<int> cut;
  for (const Node& row : list["grid"].Children()) {
    if (!row.IsShown()) continue;
    const QRectF area = row.Item()->mapRectToItem(view, row.Item()->boundingRect());
    const bool inSight = area.bottom() > 0.5 && area.top() < view->height() - 0.5;
    const bool whole = area.top() > -0.5 && area.bottom() < view->height() + 0.5;
    if (inSight && !whole) cut.push_back(row.Tag().ID);
  }
  return cut;
}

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

void ScreenTest::ScrollToEnd(const Node& list) {
  for (float before = -1; list.Number("contentY") != before;) {
    before = list.Number("contentY");
    game->Drag(list, 0, -500);
    game->Wait(2);
  }
}
