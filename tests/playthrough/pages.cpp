// The page space and the ascension.

#include "playthrough/chores.h"
#include "playthrough/roster.h"
#include "sim/ascension.h"
#include "sim/npc_queries.h"

using namespace GameData;

// FitFor sorts the most advanced first, so front() is the strongest disciple who may do it. The
// hold ends either when the space opens or when the disciple leaves close study, and the result is
// true in both cases: it says that something was done, not that the space is open.
bool OpenPageSpace(Hands& hands) {
  if (Player::AllDone || Player::GodBookSpace_State != PageSpaceState::Ready) return false;
  const auto fit = FitFor({NpcListType_GodBookSpace});
  if (fit.empty()) return false;
  const int PId = fit.front();
  hands.Tap("mainUI/base/godbook");
  hands.Tap("ui_godbook/window/back_icon");
  hands.Pick(PId);
  // A war may call the disciple away while the mana flows.
  hands.Hold("ui_godbook/window/btn_open", [PId] {
    return Player::GodBookSpace_State == PageSpaceState::Open || Npc::State[PId] != NpcState_CloseStudy;
  });
  return true;
}

bool Ascend(Hands& hands) {
  if (!CanAscend()) return false;
  // The list is taken before the taps, because the check below needs those who qualified before
  // the ascension changed their standing.
  const std::vector<int> company = GameLogic::GetFeishengNeedNpcList();
  hands.Tap("mainUI/base/godbook");
  hands.Tap("ui_godbook/window/btn_canwu");
  hands.Tap("ui_godbook/window/ui_canwu/img_back/btn_feisheng");
  Expect(Player::AllDone == 1 && Player::Feisheng_Time == World::Year(), "the ascension");
  // Members of the reward prefab type may stay behind. Each of the others must no longer count as
  // our disciple.
  Expect(
      std::ranges::none_of(
          company,
          [](int PId) { return Tasks::IsOurDisciple(PId) && GetNpcPrefabType(PId) != NpcPrefabType_Reward; }),
      "the company to leave with the master");

  Expect(hands.Sees("ui_over"), "the epilogue");
  hands.WaitToSee("ui_over/btn_continue");
  Expect(hands.Read("ui_over/tip1").find(Player::Name) != std::string::npos,
         "the sect's name in the epilogue");
  hands.Tap("ui_over/btn_continue");
  Expect(!hands.Sees("ui_over") && !hands.Sees("mainUI/base/godbook"), "a sect view without pages");
  return true;
}
