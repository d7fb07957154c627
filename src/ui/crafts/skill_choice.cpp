/*
 * Offers a choice of skills and hands the chosen one to the game rules, either as a first research
 * or as the replacement of a skill the sect gives up. Opening stores the mode, fills the list and
 * shows the window; a tapped row then goes to Select, which reads the same mode.
 */
#include "ui/crafts/skill_choice.h"

#include "design/game_config.h"
#include "sim/queries.h"
#include "sim/skill_hall.h"
#include "sim/skill_research.h"
#include "state/departments.h"
#include "ui/common/pictures.h"
#include "ui/crafts/skill_window.h"

UI_SelectSkill::UI_SelectSkill()
    : Window("ui_selectskill"), skilllist_(thisUI["window/scroll/grid"], [this](const Node& row) {
        row.OnClick([this, row] { Select(row.Tag().ID); });
      }) {
  Signals::SectSkillsChanged.Connect(*this, [this] {
    if (IsOpen()) LoadData();
  });
}

void UI_SelectSkill::OpenWindow_Replace(int type, int replaceskill) {
  skillType_ = type;
  replaceId_ = replaceskill;
  thisUI.SetFlag("replacing", replaceId_ != None);
  LoadData();
  thisUI.Show();
}

void UI_SelectSkill::LoadData() {
  skilllist_.Fill(GameLogic::UnknownSkills(skillType_), [this](const Node& row, int skill) {
    const auto& design = GameConfig::Skill[skill];
    SetIcon(row["icon"], design.IconId);
    row["name"].SetText(GameData::Skill::SkillName[skill]);
    row["info"].SetText(Base::GetSkillInfo_ShowNext(skill, None));
    const float duration = replaceId_ == None ? design.NeedTime[0] : GameDefine::ReplaceSkillNeedTime;
    row["time/num"].SetText(Base::GetCountdown(duration));
  });
}

void UI_SelectSkill::Select(int skill) {
  // The window closes only when the rule call accepts the skill; on a refusal the list stays open
  // for another choice.
  if (replaceId_ == None) {
    if (GameLogic::StudyNewSkill(skill)) CloseWindow();
  } else if (GameLogic::ReplaceSkill(replaceId_, skill)) {
    CloseWindow();
    Scene::Get<UI_SkillInfo>().CloseWindow();
  }
}
