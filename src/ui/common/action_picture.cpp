/*
 * Shows the screen-covering picture whose icon the action's number selects, and hides it again
 * after AniType_Time.
 */
#include "ui/common/action_picture.h"

#include "ui/common/pictures.h"
#include "ui/common/window.h"

void CATransition::PlayCATransition(AniType anitype) {
  constexpr int AniType_Icons[] = {3, 4, 5, 6, 7, 8, 163, 170};
  const Node ani = GameUI()["ani"];
  SetIcon(ani["img"], AniType_Icons[anitype]);
  ani.Show();
  Scheduler::After(AniType_Time, [ani] { ani.Hide(); });
}
