/*
 * Lets the player look through the policies, start research on one or revoke one. A tap on a row
 * stores its id in selectPolicyId_ and repaints, and the study and cancel buttons then act on that
 * id. Repainting goes through RefreshPolicyList, which updates the row marks, then the details,
 * then the running research. What is researched or under study is read from the game state each
 * time, so no copy is kept here.
 */
#include "ui/halls/policy_list.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/policies.h"
#include "sim/policy_research.h"
#include "state/departments.h"
#include "text/text.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/halls/price.h"

using GameConfig::ManagementStudy;
namespace Management = GameData::Management;

namespace {

// The limits are exclusive: exactly 0.5 still counts as researching, while 0.6 is announcing and
// 0.8 implementing.
Msg StageOf(float elapsed) {
  if (elapsed > 0.7f) return Msg::PolicyStageImplementing;
  return elapsed > 0.5f ? Msg::PolicyStageAnnouncing : Msg::PolicyStageResearching;
}

}  // namespace

PolicyList::PolicyList(const Node& panel, std::function<void()> started)
    : SubPanel(panel),
      detail_(panel["img_back/info"]),
      studyList_(panel["img_back/list"],
                 [this](const Node& row) {
                   row.OnClick([this, row] {
                     selectPolicyId_ = row.Tag().ID;
                     RefreshPolicyList();
                   });
                 }),
      started_(std::move(started)),
      selectPolicyId_(GameDefine::PolicyId_UnlockHerb) {
  // Names and icons do not depend on progress, so they are written once, when the panel is made.
  // The row number is also the policy id, an index into ManagementStudy.
  panel.WhenMade([this] {
    studyList_.FillNumbered(std::ssize(ManagementStudy), [](const Node& row, int policyId) {
      row.SetName(std::to_string(policyId));
      SetIcon(row["icon"], ManagementStudy[policyId].IconId);
      row["name"].SetText(Text(ManagementStudy[policyId].NameId));
    });
  });
  detail_["lock/btn_study"].OnClick([this] { StudyPolicy(); });
  detail_["unlock/btn_cancel"].OnClick([this] {
    if (GameLogic::CancelPolicy(selectPolicyId_)) RefreshPolicyList();
  });
}

void PolicyList::Open() const {
  RefreshPolicyList();
  root.Show();
  GuideTip::CloseGuideTip(GuideStep::OpenPolicies);
}

void PolicyList::RefreshPolicyList() const {
  for (const Node& row : studyList_.Rows()) {
    row["select"].Show(row.Tag().ID == selectPolicyId_);
    row["lock"].Show(!Base::IsPolicyResearched(row.Tag().ID));
  }
  RefreshDetail();
  RefreshProgress();
}

void PolicyList::RefreshDetail() const {
  const auto& policy = ManagementStudy[selectPolicyId_];
  const bool researched = Base::IsPolicyResearched(selectPolicyId_);
  detail_["name"].SetText(Text(policy.NameId));
  detail_["desc"].SetText(Text(policy.InfoId));
  detail_["unlock"].Show(researched);
  // The button sits below "unlock", so it can be seen only on a policy that is both researched and
  // revocable.
  detail_["unlock/btn_cancel"].Show(policy.CanCancel == 1);
  detail_["lock"].Show(!researched);
  SetPrice(detail_["lock/cost/num"], policy.Cost);
  detail_["lock/time/num"].SetText(Text(Notice::Minutes, policy.NeedTime / 60));
  detail_["lock/front"].Show(!Base::IsFrontPolicyUnlock(selectPolicyId_));
  detail_["lock/front"].SetText(
      Text(Msg::PolicyNeedsPrerequisite, Base::GetFrontPolicyName(selectPolicyId_)));
}

void PolicyList::RefreshProgress() const {
  const Node studying = root["img_back/studying"];
  studying.Show(Management::StudyPolicyId != None);
  if (Management::StudyPolicyId == None) return;
  const auto& policy = ManagementStudy[Management::StudyPolicyId];
  // With 600 needed and 240 left, elapsed is 0.6, shown as 60 percent. A left time of -60 would
  // give 1.1, hence the cap below.
  const float elapsed = (policy.NeedTime - Management::StudyPolicyLeftTime) / policy.NeedTime;
  // An ad can cut more time than is left; the research then ends with the next tick.
  const std::string percent = FixedText(std::min(elapsed, 1.0f) * 100, 1);
  studying["desc"].SetText(Text(Msg::CurrentResearch, Text(policy.NameId), StageOf(elapsed), percent));
}

void PolicyList::StudyPolicy() const {
  // A refused start leaves the list open and the guide step pending.
  if (!GameLogic::StudyPolicy(selectPolicyId_)) return;
  Close();
  started_();
  GuideTip::CloseGuideTip(GuideStep::StudyPolicy);
}
