/*
 * Shows one skill from either of two sources, told apart by PId_: None reads the sect's level,
 * anything else a person's slot. Both ways of opening set their fields and meet in Open, and each
 * refresh reads the game state afresh, closing the window when the skill is no longer there. The
 * sect's buttons act on skillId_.
 */
#include "ui/crafts/skill_window.h"

#include "design/game_config.h"
#include "sim/npc_progress.h"
#include "sim/queries.h"
#include "sim/skill_hall.h"
#include "sim/skill_research.h"
#include "sim/skill_slots.h"
#include "state/departments.h"
#include "text/text.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/crafts/skill_choice.h"

namespace Npc = GameData::Npc;
namespace Skill = GameData::Skill;

UI_SkillInfo::UI_SkillInfo()
    : Window("ui_skillinfo"),
      info_(thisUI["window/img_back"]),
      changename_(thisUI["window/changename"],
                  [this](const std::string& name) { GameLogic::RenameSkill(skillId_, name); }) {
  info_["btn_upgrade"].OnClick([this] { Upgrade(); });
  info_["btn_replace"].OnClick([this] { Replace(); });
  info_["btn_changename"].OnClick([this] { changename_.Open(); });
  Signals::SectSkillsChanged.Connect(*this, [this] {
    if (IsOpen()) RefreshUI();
  });
  Signals::NpcDied.Connect(*this, [this](int PId) {
    if (PId == PId_) CloseWindow();
  });
}

void UI_SkillInfo::OpenWindow(OptionData row) {
  // The test for None has to come first, as ID2 then indexes Npc::Death. skillId_ is left alone
  // here; LoadPersonsSkill takes it from the slot.
  if (row.ID2 == None || Npc::Death[row.ID2]) return;
  skillIndex_ = row.ID;
  PId_ = row.ID2;
  Open();
}

void UI_SkillInfo::OpenWindow2(int skill) {
  skillId_ = skill;
  PId_ = None;
  Open();
}

void UI_SkillInfo::Open() {
  for (const char* button : {"btn_upgrade", "btn_replace", "btn_changename"})
    info_[button].Show(PId_ == None);
  info_["exp"].Show(PId_ != None);
  thisUI.Show();
  // Refreshing comes after showing because it may find the skill gone and close the window; the
  // other way round, Show would bring it back.
  RefreshUI();
}

void UI_SkillInfo::CloseWindow() {
  changename_.Close();
  Window::CloseWindow();
}

void UI_SkillInfo::RefreshUI() { PId_ == None ? LoadSectSkill() : LoadPersonsSkill(); }

void UI_SkillInfo::LoadSectSkill() {
  const int level = Skill::StudyLevel[skillId_];
  if (level < 0) return CloseWindow();
  ShowSkill(level, Base::GetSkillInfo_ShowNext(skillId_, level));
}

void UI_SkillInfo::LoadPersonsSkill() {
  skillId_ = Npc::Skill[skillIndex_][PId_];
  if (skillId_ == None) return CloseWindow();
  const int level = Npc::SkillLevel[skillIndex_][PId_];
  // Level 0 is a skill still being comprehended: the effect of level 1 is shown for it, behind a
  // prefix.
  ShowSkill(level, level > 0 ? Base::GetSkillInfo(skillId_, level)
                             : Text(Msg::ComprehendingSkillEffect) + Base::GetSkillInfo(skillId_, 1));

  const int progress = Npc::SkillProgress[skillIndex_][PId_];
  const int need = NpcManager::GetSkillProgressNeed(PId_, skillIndex_);
  const bool top = level >= GameConfig::Skill[skillId_].TopLevel();
  info_["exp"].SetText(std::to_string(progress) + " / " + std::to_string(need));
  // A progress of 30 with a need of 120 fills the bar to 0.25; at the top level it is full
  // whatever the progress. The casts keep the integer division from dropping the fraction.
  info_["exp/Slider"].SetValue(top ? 1 : static_cast<float>(progress) / static_cast<float>(need));
}

void UI_SkillInfo::ShowSkill(int level, const std::string& effect) const {
  const auto& design = GameConfig::Skill[skillId_];
  SetIcon(info_["icon"], design.IconId);
  info_["name"].SetText(Skill::SkillName[skillId_]);
  info_["level"].SetText(Text(Msg::SkillLevelOfTotal, level, design.TopLevel()));
  info_["info"].SetText(effect);
}

void UI_SkillInfo::Upgrade() {
  if (!GameLogic::UpgradeSkill(skillId_)) return;
  CloseWindow();
  GuideTip::CloseGuideTip(GuideStep::UpgradeSkill);
}

void UI_SkillInfo::Replace() const {
  if (!GameLogic::MayReplaceSkill()) return;
  Scene::Get<UI_SelectSkill>().OpenWindow_Replace(GameConfig::Skill[skillId_].Type, skillId_);
}
