/*
 * Lists outside affairs and lets the player send someone to deal with one. Opening collects the
 * ids, and each refresh drops the deleted ones and refills the rows. A tap on a row's button reads
 * the affair from the row's tag and opens the picker for it.
 */
#include "ui/halls/affair_list.h"

#include "design/game_define.h"
#include "sim/game_tip.h"
#include "sim/outside_affairs.h"
#include "sim/queries.h"
#include "state/game_data.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"

using namespace GameData;

namespace {

// A taken affair names its disciple, or shows nothing when none is recorded; the others count down
// the time they remain valid.
std::string GetBeliefState(int beliefId) {
  if (Belief::State[beliefId] == AffairState::Taken) {
    const int PId = Belief::NpcId[beliefId];
    return PId == None ? "" : Text(Msg::AffairInHand, Npc::Name[PId]);
  }
  const Msg waiting =
      Belief::State[beliefId] == AffairState::Failed ? Msg::AffairAwaitingRetry : Msg::AffairWaiting;
  return Text(waiting, Base::GetCountdown(Belief::ValidTime[beliefId]));
}

void FillRow(const Node& row, int beliefId) {
  SetIcon(row["icon"], GameDefine::Belief_TypeIconId[static_cast<int>(Belief::Type[beliefId])]);
  row["info"].SetText(Belief::Info[beliefId]);
  row["state"].SetText(GetBeliefState(beliefId));
  const auto [least, most] = GameDefine::Belief_Award[Belief::Level[beliefId]];
  // Shows the middle of the award range: 10 to 20 reads as 15.
  row["reward/num"].SetNumber((least + most) / 2);

  const bool taken = Belief::State[beliefId] == AffairState::Taken;
  row["btn_deal"].Show(!taken);
  row["time"].Show(taken);
  row["time"].SetText(Base::GetCountdown(Belief::LeftTime[beliefId]));
}

void OpenNpcListToDealAffair(int beliefId) {
  if (Schools::EnemySchoolId[PlayerSchool] != None) return GameTip::SystemMsg(Msg::SectUnderAttack);
  ::Scene::Get<NpcList>().OpenWindow(NpcListType_Belief, beliefId);
}

}  // namespace

AffairList::AffairList(const Node& panel)
    : SubPanel(panel),
      beliefList_(
          panel["window/list/scroll/grid"],
          [](const Node& row) { row["btn_deal"].OnClick([row] { OpenNpcListToDealAffair(row.Tag().ID); }); },
          RowList::Keep::InSight) {
  Signals::LastAffairSettled.Connect(*this, [this] { Close(); });
}

// Deleted affairs may lie between live ones; RefreshBelief removes them before the rows are
// filled.
void AffairList::Open() {
  listed_.clear();
  for (int beliefId = GameLogic::FirstLiveAffair(); beliefId < Belief::Count(); ++beliefId) {
    listed_.push_back(beliefId);
  }
  RefreshBelief();
  root.Show();
}

void AffairList::RefreshBelief() {
  // The list holds ids, not positions, so erasing one leaves the others pointing at their own
  // affairs.
  std::erase_if(listed_, [](int beliefId) { return Belief::State[beliefId] == AffairState::Deleted; });
  beliefList_.Fill(listed_, FillRow);
  root["window/tip_none"].Show(listed_.empty());
}
