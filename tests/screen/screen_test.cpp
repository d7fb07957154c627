/*
 * Starts, restarts and scrolls the real game for the screen tests. Enter and Restart both end in
 * CrashAndRestart, which launches a new driver on the same folder and waits until loading is over.
 * SightOf judges how much of a row its list shows, which serves both CutRows and ScrollToEnd.
 */
#include "screen/screen_test.h"

#include <QQuickItem>

#include "support/installation.h"

namespace {

enum class Sight { Out, Part, Whole };

Sight SightOf(const Node& row, const QQuickItem* view) {
  if (row.Item()->opacity() == 0) return Sight::Out;
  const QRectF area = row.Item()->mapRectToItem(view, row.Item()->boundingRect());
  // Half a pixel is forgiven at either edge: a row starting at -0.4 can still be whole, while one
  // starting at -0.6 is cut.
  if (area.bottom() < 0.5 || area.top() > view->height() - 0.5) return Sight::Out;
  return area.top() > -0.5 && area.bottom() < view->height() + 0.5 ? Sight::Whole : Sight::Part;
}

}  // namespace

std::vector<int> CutRows(const Node& list) {
  std::vector<int> cut;
  for (const Node& row : list["grid"].Children()) {
    if (row.IsShown() && SightOf(row, list.Item()) == Sight::Part) cut.push_back(row.Tag().ID);
  }
  return cut;
}

void ScreenTest::Launch() {
  game.reset();
  game.emplace(Driver::Options{.DataFolder = folder.Path(), .Height = height});
}

void ScreenTest::Enter(int language) {
  // Saving comes first, since the new driver reads the world from this folder.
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
  // Drops the tips gathered up to here, so that a test sees only those it causes itself.
  said.Clear();
}

void ScreenTest::ScrollToEnd(const Node& list) {
  // Rows that take taps cover their list, and a finger that moves on one flicks the list instead.
  const auto grip = [&] {
    for (const Node& row : list["grid"].Children()) {
      if (row.IsShown() && SightOf(row, list.Item()) == Sight::Whole && game->CanTap(row)) return row;
    }
    return list;
  };
  // Ends when a drag no longer moves the list. The grip is chosen anew each time because the rows
  // have shifted, and the wait lets the flick come to rest before the position is compared.
  for (float before = -1; list.Number("contentY") != before;) {
    before = list.Number("contentY");
    game->Drag(grip(), 0, -500);
    game->Wait(2);
  }
}
