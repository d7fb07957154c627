/*
 * Draws the sect's skills, the running study and the lesson button from shared game state, and
 * sends the player's taps to the rules. The constructor records a Slot for each place on the
 * panel; a refresh then deals the skills out to these and leaves skill and type in the icon's tag,
 * which a later tap reads. SectSkillsChanged redraws an open hall.
 */
#include "ui/crafts/skill_hall_window.h"

#include "design/game_config.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/skill_hall.h"
#include "sim/skill_research.h"
#include "state/departments.h"
#include "ui/common/action_picture.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/crafts/skill_choice.h"
#include "ui/crafts/skill_window.h"
#include "ui/messages/tips.h"

namespace Skill = GameData::Skill;

namespace {

// The tag of a slot's icon is its skill and its SkillType.
void ViewSkill(OptionData slot) {
  if (slot.ID == None) {
    Scene::Get<UI_SelectSkill>().OpenWindow(slot.ID2);
  } else {
    Scene::Get<UI_SkillInfo>().OpenWindow2(slot.ID);
  }
  GuideTip::CloseGuideTip(GuideStep::ViewSkill);
}

// Two states count down, each in its own variable; any other state has no time to show and gives
// 0.
float LessonTimeLeft() {
  switch (Skill::LessonState) {
    case LessonState::Running: return Skill::LessonLeftTime;
    case LessonState::CoolingDown: return Skill::LessonCoolDown;
    default: return 0;
  }
}

}  // namespace

UI_Skill::UI_Skill()
    : Window("ui_skill"),
      skillInfo_(thisUI["window/img_back/skill"]),
      lessonButton_(thisUI["window/img_back/btn_lesson"]),
      posts_(thisUI["window/img_back"], Department::SkillHall),
      research_(skillInfo_, AdMark_SkillResearch,
                [this] {
                  GameLogic::CancelSkillStudy();
                  Reopen();
                }),
      record_(thisUI["window/img_back/record"], RecordType::SkillHall) {
  AddSlot(skillInfo_["skill_m"], skillInfo_["skill_m/icon_back"], SkillType::Main);
  skillInfo_.WhenMade([this] {
    for (int place = 0; const Node& slot : skillInfo_["skill_s/icons"].Children()) {
      // The first MaxSchoolSkillCount_S children are Technique slots and the rest Ultimate ones:
      // were the count 4, children 0 to 3 would be Techniques and child 4 an Ultimate.
      AddSlot(slot, slot,
              place++ < GameDefine::MaxSchoolSkillCount_S ? SkillType::Technique : SkillType::Ultimate);
    }
  });
  lessonButton_.OnClick([this] { Lesson(); });
  Signals::SectSkillsChanged.Connect(*this, [this] {
    if (IsOpen()) RefreshUI();
  });
  Signals::TipViewChosen.Connect(*this, [this](TipWindow window) {
    if (window == TipWindow::Skill) Reopen();
  });
}

void UI_Skill::AddSlot(const Node& slot, const Node& iconBack, int type) {
  const Node icon = iconBack["icon"];
  // The tag is read at the tap, so the handler bound here once follows whatever skill LoadSkills
  // puts in the slot later.
  icon.OnClick([icon] { ViewSkill(icon.Tag()); });
  slots_.push_back({icon, iconBack["level"], slot["name"], type});
}

void UI_Skill::OpenWindow() {
  thisUI.MakeWindow();
  RefreshUI();
  thisUI.Show();
  GuideTip::CloseGuideTip(GuideStep::OpenSkillHall);
}

void UI_Skill::CloseWindow() {
  if (!IsOpen()) return;
  if (!GameLogic::HasBegunResearch()) return GameTip::SystemMsg(Msg::ChooseSectMethodFirst);
  Window::CloseWindow();
}

void UI_Skill::Reopen() {
  CloseWindow();
  OpenWindow();
}

void UI_Skill::RefreshUI() {
  posts_.Refresh();
  LoadSkills();
  LoadStudy();
  LoadLesson();
}

void UI_Skill::LoadSkills() const {
  std::array<std::size_t, 3> filled{};  // by SkillType
  for (const Slot& slot : slots_) {
    const std::vector<int> skills = GameLogic::SectSkills(slot.type);
    // Counts the slots of this type met so far, so the nth slot takes the nth skill of its own
    // type. With two Techniques, the first two Technique slots get skills[0] and skills[1], and a
    // third, at place 2, gets None.
    const std::size_t place = filled[slot.type]++;
    const int skill = place < skills.size() ? skills[place] : None;
    slot.icon.SetTag(skill, slot.type);
    SetIcon(slot.icon, skill == None ? GameDefine::SkillInitIconId : GameConfig::Skill[skill].IconId);
    slot.name.SetText(skill == None ? "" : Skill::SkillName[skill]);
    slot.level.SetText(skill == None ? "" : std::to_string(Skill::StudyLevel[skill]));
  }
}

void UI_Skill::LoadStudy() {
  const Node caption = skillInfo_["studying/state"];
  if (const int skill = Skill::StudyAffairsId; skill != None) {
    caption.SetText(Text(Msg::ResearchingSkill, Skill::SkillName[skill]));
    // NeedTime is indexed by the level the skill has now: a study from level 0 lasts NeedTime[0],
    // the time the choice window shows for a new skill.
    research_.ShowProgress(GameConfig::Skill[skill].NeedTime[Skill::StudyLevel[skill]],
                           Skill::StudyAffairsLeftTime);
  } else if (Skill::ReplaceId != None) {
    caption.SetText(
        Text(Msg::ReplacingSkill, Skill::SkillName[Skill::ReplaceId], Skill::SkillName[Skill::ReplaceToId]));
    // No ad shortens a replacement.
    research_.ShowProgress(GameDefine::ReplaceSkillNeedTime, Skill::ReplaceLeftTime, false);
  } else {
    caption.SetText("");
    research_.ShowIdle();
  }
}

void UI_Skill::LoadLesson() const {
  lessonButton_["state"].SetText(GameData::GetSkillLessonStateName());
  lessonButton_["time"].SetText(Base::GetCountdown(LessonTimeLeft()));
  lessonButton_["tip"].Show(GameLogic::CanHoldLesson());
}

void UI_Skill::Lesson() {
  if (!GameLogic::MayHoldLesson()) return;
  CATransition::PlayCATransition(CATransition::AniType_Lesson);
  Scheduler::After(CATransition::AniType_Time, [this] {
    // The lesson begins only after the animation's time, so the button has to be redrawn here and
    // not when it was tapped.
    GameLogic::StartLesson();
    LoadLesson();
  });
}
