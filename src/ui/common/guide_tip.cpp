#include "ui/common/guide_tip.h"

#include "design/tutorial.h"
#include "state/player.h"

namespace {

using GameData::Player::GuideTipIndex;

bool IsOver() { return GuideTipIndex > GameDefine::MaxGuideTipNum; }

// The hand may point into a window that is not made yet. That window is made now: showing or hiding the hand
// would otherwise wait for it, once more at every look of the poll.
void ShowGuideTip(bool shown) {
  if (IsOver()) return;
  const Node hand = Scene::TryFind(GameConfig::Guide[GuideTipIndex].Path);
  hand.MakeWindow();
  hand.Show(shown);
}

}  // namespace

void GuideTip::CloseGuideTip(GuideStep index) {
  if (static_cast<int>(index) < GuideTipIndex) return;
  ShowGuideTip(false);
  GuideTipIndex = static_cast<int>(index) + 1;
  ShowGuideTip(true);
}

bool GuideTip::IsAt(GuideStep step) { return GuideTipIndex == static_cast<int>(step); }

void GuideTip::Update(float frameTime) {
  if (!IsOver() && poll_.Elapsed(frameTime)) ShowGuideTip(true);
}
