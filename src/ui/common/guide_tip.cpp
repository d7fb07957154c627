#include "ui/common/guide_tip.h"

#include "design/tutorial.h"
#include "state/player.h"

namespace {

using GameData::Player::GuideTipIndex;

bool IsOver() { return GuideTipIndex > GameDefine::MaxGuideTipNum; }

void ShowGuideTip(bool shown) {
  if (!IsOver()) Scene::TryFind(GameConfig::Guide[GuideTipIndex].Path).Show(shown);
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
