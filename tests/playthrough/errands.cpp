// What earns the sect its living, and the occasions that come by the calendar.

#include "design/game_config.h"
#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/roster.h"
#include "sim/earnings.h"
#include "sim/outside_affairs.h"
#include "sim/policies.h"
#include "sim/sect_power.h"
#include "sim/tournament.h"

using namespace GameData;

namespace {

const std::string Affairs = "ui_department/window/img_back/";
const std::string Worldly = "ui_department/window/ui_sushi/window/";

// A post outside the halls: what it asks for, who holds it now (None if vacant), and the path of
// the control to tap for it.
struct Duty {
  Task task;
  int holder;
  std::string seat;
};

// Built afresh at each call, so the holders are those of that moment. The order matters to
// FillDuty and RelieveOfDuty, which act on the first match: trader, then the two preceptors, then
// the agent.
std::vector<Duty> Duties() {
  using namespace GameDefine;
  std::vector<Duty> duties{{{NpcListType_SuShi, SuShiDuty::Trader, 0, BusinessNeedLevel},
                            Business::Businessman[0],
                            Worldly + "Business/Businessman01"}};
  for (const int place : {0, 1}) {
    // Places count from 0 and the controls from 1, so place 1 is found at Exorcist02.
    duties.push_back({{NpcListType_SuShi, SuShiDuty::Preceptor, place, ExorcistNeedLevel[place]},
                      Exorcist::ExorcistId[place],
                      Worldly + "Exorcist/Exorcist0" + std::to_string(place + 1)});
  }
  // One agent is enough for a player who can read the rivals' minds.
  duties.push_back({{NpcListType_Search},
                    Player::Journalists.empty() ? None : Player::Journalists.front(),
                    Row(Affairs + "journalist/scroll/grid", 0)});
  return duties;
}

void OpenWorldlyAffairs(Hands& hands) {
  hands.TapBar("btn_department");
  hands.Tap(Affairs + "sushi/btn_sushi");
}

// The worldly duties sit in a panel that takes a second tap to open; the agent's row is on the
// department window itself.
void TapSeat(Hands& hands, const Duty& duty) {
  duty.task.Type == NpcListType_SuShi ? OpenWorldlyAffairs(hands) : hands.TapBar("btn_department");
  hands.Tap(duty.seat);
}

}  // namespace

bool Collect(Hands& hands) {
  if (GameLogic::CollectsAutomatically()) return false;
  hands.TapBar("btn_getmoney");
  return true;
}

bool TakeAffair(Hands& hands) {
  if (Base::IsSchoolAtWar(PlayerSchool)) return false;
  for (int affair = GameLogic::FirstLiveAffair(); affair < Belief::Count(); ++affair) {
    if (Belief::State[affair] != AffairState::Open) continue;
    const auto fit = SpareFor({NpcListType_Belief, affair});
    const int monster = Belief::MonsterId[affair];
    // Where a monster waits, the front candidate must at least match its level: 5 against 5 will
    // do, 4 against 5 moves on to the next affair. Without a monster any candidate is enough.
    if (fit.empty() || (monster != None && Npc::Level[fit.front()] < Npc::Level[monster])) continue;
    hands.TapBar("btn_department");
    hands.Tap(Affairs + "affair/btn_belief");
    hands.Tap(Row("ui_department/window/ui_belief/window/list/scroll/grid", affair) + "/btn_deal");
    // The front of the list meets the monster, and the back is spent on affairs without one, which
    // keeps the stronger free.
    hands.Pick(monster == None ? fit.back() : fit.front());
    Expect(Belief::State[affair] == AffairState::Taken, "the affair to be taken");
    hands.WaitForAction();
    return true;
  }
  return false;
}

bool FillDuty(Hands& hands) {
  if (Base::IsSchoolAtWar(PlayerSchool)) return false;
  for (const Duty& duty : Duties()) {
    if (duty.holder != None) continue;
    // A duty that nobody fits does not block the rest; the search goes on to the next vacancy.
    const auto fit = SpareFor(duty.task);
    if (fit.empty()) continue;
    TapSeat(hands, duty);
    hands.Pick(fit.back());
    // The duties lead to different states, so the test is merely that the disciple has left the
    // state of study.
    Expect(Npc::State[fit.back()] != NpcState_Study, "the duty to be taken up");
    return true;
  }
  return false;
}

// Only the idle can ascend.
bool RelieveOfDuty(Hands& hands) {
  for (const Duty& duty : Duties()) {
    // None is ruled out first, since HasTopRealm needs a real disciple. One holder is relieved per
    // call, and later calls see to the others.
    if (duty.holder == None || !HasTopRealm(duty.holder)) continue;
    TapSeat(hands, duty);
    hands.Tap("ui_npcinfomenu/btn_cancel");
    Expect(Npc::State[duty.holder] == NpcState_Study, "the duty to end");
    return true;
  }
  return false;
}

bool Trade(Hands& hands) {
  // Needs an idle trade, a trader in the seat, which FillDuty provides, and the full cost in hand.
  // The Expect below relies on all three.
  if (Business::State != TradeState::Idle || Business::Businessman[0] == None ||
      Player::Money < GameDefine::BusinessCost) {
    return false;
  }
  OpenWorldlyAffairs(hands);
  hands.Tap(Worldly + "Business/btn_business");
  Expect(Business::State == TradeState::Running, "a trading trip");
  return true;
}

bool EnterTournament(Hands& hands) {
  // The row of a free place carries -1 in its path, so Row yields "round1/#-1".
  constexpr int OpenSlot = -1;
  if (!GameLogic::CanEnterKnockout()) return false;
  const auto fit = FitFor({NpcListType_Knockout});
  if (fit.empty()) return false;
  hands.Tap("mainUI/btn_knockout");
  hands.Tap(Row("ui_knockout/window/img_back/round1", OpenSlot));
  hands.Pick(fit.front());
  Expect(Npc::State[fit.front()] == NpcState_Knockout, "an entry");
  return true;
}

bool EnterDreamland(Hands& hands) {
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockSchooldreamland) ||
      Event::SchoolDreamland_State != DreamlandState::Ready) {
    return false;
  }
  const auto fit = FitFor({NpcListType_SchoolDreamland});
  // All or nothing: with one candidate too few no window is opened. This also keeps fit[slot]
  // within bounds in the loop below.
  if (std::ssize(fit) < GameDefine::SchoolDreamland_NpcCount) return false;
  hands.Tap("mainUI/btn_schooldreamland");
  for (int slot = 0; slot < GameDefine::SchoolDreamland_NpcCount; ++slot) {
    // The picker serves one slot at a time, so each slot is tapped anew before the next disciple
    // is picked.
    hands.Tap(Row("ui_schooldreamland/window/img_back/npc/scroll/grid", slot));
    hands.Pick(fit[slot]);
  }
  hands.Tap("ui_schooldreamland/window/img_back/btn_start");
  Expect(Event::SchoolDreamland_State == DreamlandState::Running, "the dream to begin");
  return true;
}
