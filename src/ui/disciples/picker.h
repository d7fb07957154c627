#pragma once

#include <array>
#include <vector>

#include "sim/tasks.h"
#include "state/npc.h"
#include "ui/common/window.h"
#include "ui/disciples/picker_order.h"
#include "ui/disciples/picker_rows.h"

// The picker does not know who asked. It tells what came of a pick, and the asking window listens. A
// tournament entry is told by KnockoutBracketChanged.
namespace Signals {

inline Signal<Department> PostFilled;  // A head or an elder was appointed there.
inline Signal<> AgentPosted;
inline Signal<> WorldlyDutyFilled;  // A preceptor or a trader.
inline Signal<> AffairPicked;       // The affair was taken, or turned out to be no longer open.
inline Signal<> DisciplesWalking;   // Some were dispatched or recalled.
inline Signal<> PageSpacePicked;    // The page space has its disciple.

// The disciple has passed every check, and the rest is up to the asking window.
inline Signal<int> DreamlandPicked;   // PId
inline Signal<int> SpiritPoolPicked;  // PId

}  // namespace Signals

// The one list through which the player sees the disciples and chooses one for a post or a task.
class NpcList : public Window {
 public:
  NpcList();

  // `department` is the row of the affair for _Belief, the scene for _Call and _Recall, and a SuShiDuty for
  // _SuShi, whose `param` is the seat and the realm that it asks for.
  void OpenWindow(NpcListType openType, int department = None, std::array<int, 2> param = {None, None});
  void OpenWindow(NpcListType headOrElder, Department department) {
    OpenWindow(headOrElder, static_cast<int>(department));
  }
  void OpenWindow_All();
  void Start() override;
  void CloseWindow() override;
  void RefreshUI() override;

  // The open list from top to bottom, which the disciple window browses. Empty while the picker is closed.
  const std::vector<int>& Listed() const { return list_curnpcs_; }
  void DropFromList(int PId);

 private:
  // The list: picker.cpp.
  void InitDifferent();
  void ShowNpcList(SortKey key);
  void ShowNpcList_();
  void RefreshStudentInfo() const;

  // What a tap does: picker_actions.cpp.
  void SelectNpc(int PId);
  void Assign(int PId);
  void NpcGotoDealBelief(int PId);
  void CallNpc(int PId);
  void CalAllNpc();
  void RecallAllNpc();
  void ReportWalk(Msg report);
  void MakeNpcToDealSuShi(int PId);
  void SelectStudent();

  const Node back_;
  const Node studentInfo_;
  PickerRows rows_;
  std::vector<int> list_curnpcs_;
  Task task_;
  SortKey sortType_ = SortKey::Level;
  bool largestFirst_ = true;
  int curPId_ = None;  // whom a change of post is being confirmed for
};
