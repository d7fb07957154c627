/*
 * Tests the dreamland window from its button on the main screen to the start of a run. A run needs
 * the research done, the event in its ready state and two living disciples in the slots; the tests
 * leave out one of these at a time and check the refusal. They also follow the state of the picked
 * disciples, who must be set free again if no run begins.
 */
#include "sim/npc_progress.h"
#include "ui/events/events_test.h"

namespace {

using namespace GameData;

// The two disciples are made by member initialisers. These run after the EventsTest constructor,
// which has already founded the world that AddDisciple needs.
class Dreamland : public EventsTest {
 protected:
  // Research and event state are written before Enter, so the button is usable as soon as the
  // screen is up.
  void OpenAndChooseBoth() {
    Management::StudyFinishState[GameDefine::PolicyId_UnlockSchooldreamland] = 1;
    Event::SchoolDreamland_State = DreamlandState::Ready;
    Enter();
    Run("tap mainUI/btn_schooldreamland");
    Choose(0, first);
    Choose(1, second);
  }

  // Tapping an empty slot opens the picker; tapping a filled one clears it instead, so this works
  // for empty slots only.
  void Choose(int slot, int PId) {
    game->Tap(fmt::format("ui_schooldreamland/window/img_back/npc/scroll/grid/#{}", slot));
    Pick(PId);
  }

  const int first = AddDisciple(4);
  const int second = AddDisciple(4);
};

TEST_F(Dreamland, OpensOnlyWhenUnlockedAndReady) {
  Enter();
  const std::tuple<int, DreamlandState, Msg> gates[] = {
      {0, DreamlandState::Ready, Msg::UnlockInMainHallFirst},
      {1, DreamlandState::Closed, Msg::DreamlandNotReady},
      {1, DreamlandState::Running, Msg::DreamlandRunning}};
  for (const auto& [researched, state, refusal] : gates) {
    Management::StudyFinishState[GameDefine::PolicyId_UnlockSchooldreamland] = researched;
    Event::SchoolDreamland_State = state;
    Run("tap mainUI/btn_schooldreamland\nhidden ui_schooldreamland");
    EXPECT_TRUE(said.Has(refusal));
  }
}

TEST_F(Dreamland, StartsOnlyWithBothSlotsFilled) {
  OpenAndChooseBoth();
  Run(R"(
    tap ui_schooldreamland/window/img_back/npc/scroll/grid/#0
    expect ui_schooldreamland/window/img_back/npc/scroll/grid/#0/talent ???
    tap ui_schooldreamland/window/img_back/btn_start
  )");
  EXPECT_TRUE(said.Has(Text(Msg::DreamlandNeedsDisciples, 2)));
  EXPECT_EQ(Npc::State[first], NpcState_Study);

  Choose(0, first);
  Run("tap ui_schooldreamland/window/img_back/btn_start\nhidden ui_schooldreamland");
  EXPECT_EQ(Event::SchoolDreamland_State, DreamlandState::Running);
  EXPECT_EQ(Npc::State[first], NpcState_SchoolDreamland);
  EXPECT_EQ(Npc::State[second], NpcState_SchoolDreamland);
}

TEST_F(Dreamland, ADeadPickLosesItsSlotAndClosingReleasesOnlyTheLiving) {
  OpenAndChooseBoth();
  NpcManager::NpcDie(first);
  Run("tap ui_schooldreamland/window/img_back/btn_start\ntap ui_schooldreamland/window/btn_close");
  EXPECT_EQ(Event::SchoolDreamland_State, DreamlandState::Ready);
  // Closing returns the picks to study, but doing that to the dead one would bring them back among
  // the working disciples.
  EXPECT_NE(Npc::State[first], NpcState_Study);
  EXPECT_EQ(Npc::State[second], NpcState_Study);
}

// Picks belong to the open window. If a restart kept their state, no window would be left to
// release them.
TEST_F(Dreamland, PicksDoNotOutliveTheProgram) {
  OpenAndChooseBoth();
  Restart();
  EXPECT_EQ(Npc::State[first], NpcState_Study);
}

}  // namespace
