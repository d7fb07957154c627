/*
 * Advances the sect's running works by one tick: building, recruiting, policy research and the
 * checks of other modules that CheckSchoolAffair calls. Timers live in the shared game state, and
 * a work that runs out is completed in the same call.
 */
#include "sim/sect_affairs.h"

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/countdown.h"
#include "sim/game_tip.h"
#include "sim/god_book.h"
#include "sim/herb_field.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/protective_array.h"
#include "sim/record.h"
#include "sim/skill_hall.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

void CheckAddHouse() {
  // The state is tested first, so the timer is touched only while houses are being built. Clearing
  // the state then keeps the places from being added twice.
  if (Player::AddMaxStudentNum_State != 1 || !RunsOut(Player::AddMaxStudentNum_LeftTime)) return;
  Player::AddMaxStudentNum_State = 0;
  Player::MaxStudentNum += GameDefine::AddMaxStudentNum_Add;
  GameTip::SystemMsg(Msg::HousesBuilt);
}

void CheckRecruiting() {
  CoolDown(Player::RecruitStudentTime);
  // CoolDown has to stand left of &&: on the right it would be skipped while the sect is full, and
  // the timer would stand still.
  Signals::RecruitingChecked(CoolDown(Player::SelectStudentTime) &&
                             GetStudentNum() < GameDefine::MaxStudentNum);
}

void ManagementStudyFinish() {
  // Copied because StudyPolicyId is cleared below, while the later steps still need the policy.
  const int policyId = Management::StudyPolicyId;
  const auto& policy = GameConfig::ManagementStudy[policyId];
  Management::StudyFinishState[policyId] = 1;
  Management::StudyPolicyId = None;
  Management::StudyPolicyLeftTime = -1;
  Player::AdViewMark[AdMark_PolicyResearch] = 0;
  if (policyId == KnownPolicy::FriendlyThird) Schools::PolicyType[PlayerSchool] = Temperament::Peaceable;

  const bool unlocks = policy.EffectType == PolicyEffect::Forge ||
                       policy.EffectType == PolicyEffect::HerbField ||
                       policy.EffectType == PolicyEffect::Dreamland;
  if (unlocks) Signals::FacilityUnlocked();
  const std::string text = Text(unlocks ? Msg::BuildingUnlocked : Msg::PolicyResearched, Text(policy.NameId));
  GameTip::SystemTip_OpenWindow(text, TipWindow::Management);
  Record(RecordType::MainHall, text);
}

void CheckPolicyResearch() {
  if (Management::StudyPolicyId == None) return;
  // The bonuses add up and do not multiply: 0.2 from the head and 0.1 from the elders would give a
  // speed of 1.3.
  const float speed = 1 + GetNpcManagementSpeedUp(Staff::Head) + GetNpcManagementSpeedUp(Staff::Elders);
  if (RunsOut(Management::StudyPolicyLeftTime, speed)) ManagementStudyFinish();
}

}  // namespace

void CheckSchoolAffair() {
  CheckBelief();
  CheckAddHouse();
  CheckZhen();
  CheckGodBookSpace();
  Signals::SpiritPoolChecked(CoolDown(Player::CloseStudy_CoolDownLeft));
  CheckRecruiting();
  CheckPolicyResearch();
  CheckSkillHall();
  CheckHerbField();
}

}  // namespace GameLogic
