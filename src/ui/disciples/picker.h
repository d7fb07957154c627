#pragma once

#include <array>

#include "sim/tasks.h"
#include "state/npc.h"
#include "ui/common/window.h"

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
};
