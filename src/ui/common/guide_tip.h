#pragma once

#include "core/scheduler.h"
#include "engine/scene.h"

// The sixteen steps of the tutorial, each named for the action that ends it.
enum class GuideStep {
  OpenSkillHall,
  ViewSkill,
  UpgradeSkill,
  OpenMainHall,
  OpenPolicies,
  StudyPolicy,
  OpenDisciples,
  Recruit,
  TeachNew,
  Teach,
  MakeInner,
  GiveArtefact,
  GivePill,
  CloseDisciple,
  OpenSpiritPool,
  Collect,
};

// Keeps the pointer of the current step in sight.
class GuideTip : public Component {
 public:
  // Ends a step, and with it every earlier one that the player has skipped.
  static void CloseGuideTip(GuideStep index);

  static bool IsAt(GuideStep step);

  void Update(float frameTime) override;

 private:
  Interval poll_{0.7f};
};
