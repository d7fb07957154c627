/*
 * Drives the disciple picker through the screen: the tests change the world's tables directly,
 * open the list for a kind of task, tap rows and buttons by their paths, then read back both the
 * screen and the tables. World setup mostly comes before Begin, which enters the game and stops
 * the world clock, so later changes come from taps, direct writes and waited time. They check the
 * order and layout of the rows, how the list copes with a world that changed after it was filled,
 * and what a pick sets going.
 */
#include "ui/disciples/picker.h"

#include <fmt/core.h>

#include "screen/screen_test.h"
#include "sim/buffs.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/tournament.h"
#include "sim/walking.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/late_game.h"

namespace {

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;

// Serves as the subject when the list is opened to send disciples out or to call them back.
constexpr int Wilds = 7;

// SetUp founds the world but does not enter it, so a test can add disciples and set their values
// before the rows are filled. TearDown checks the invariants after each test, so a pick that
// leaves the tables inconsistent fails even where the test body looks at something else.
class Picker : public ScreenTest {
 protected:
  void SetUp() override { FoundWorld(); }
  void TearDown() override { EXPECT_EQ(FindBrokenInvariant(), ""); }

  // With the clock stopped, nothing happens but what the test does.
  void Begin() {
    Enter();
    GameLogic::WorldTimePause();
  }

  static NpcList& List() { return Scene::Get<NpcList>(); }
  static std::string Row(int PId) { return fmt::format("npclist/img_back/scroll/grid/#{}", PId); }
  void Pick(int PId) { game->Tap(Row(PId)); }
  void Tap(const std::string& control) { game->Tap("npclist/img_back/" + control); }
};

// Two disciples stay above the sorted part throughout: old, whose lifespan of 15 is one below
// everyone else's 16, and fresh, marked as a new student. That is why the later checks look at
// index 2, the first place that a header can change.
TEST_F(Picker, SortsByEachHeaderAndKeepsTheNewAndTheDyingOnTop) {
  const int low = AddDisciple(1), twin = AddDisciple(1), high = AddDisciple(3), agent = AddDisciple(2);
  const int fresh = AddDisciple(1), old = AddDisciple(1);
  for (const int PId : {low, twin, high, agent, fresh}) Npc::Lifespan[PId] = 16;
  Npc::NewStudent[fresh] = 1;
  Npc::Lifespan[old] = 15;
  Npc::Talent[twin] = 2.5f;
  Tasks::PostAgent(agent);
  Begin();
  List().OpenWindow_All();

  EXPECT_EQ(List().Listed(), (std::vector{old, fresh, high, agent, low, twin}));
  Tap("title/img_level");
  // The first order had levels 3, 2, 1, 1 below the top pair. One tap reverses that part whole,
  // the tie between low and twin included, while old and fresh keep their places.
  EXPECT_EQ(List().Listed(), (std::vector{old, fresh, twin, low, agent, high}));
  Run("shown npclist/img_back/title/img_level/up");
  Tap("title/img_level");
  Tap("title/img_talent");
  EXPECT_EQ(List().Listed()[2], twin);
  Tap("title/img_state");
  EXPECT_EQ(List().Listed()[2], agent);
  Tap("title/img_position");
  Tap("title/img_scene");
  List().OpenWindow_All();
  // This is not the order of the first opening, although only headers were tapped in between: what
  // they sorted by still tells when the list is opened again.
  EXPECT_EQ(List().Listed(), (std::vector{fresh, old, high, twin, low, agent}));

  Tap("btn_study");
  Npc::Character[0][low] = Trait::Calm;
  Tap("title/img_character");
  EXPECT_EQ(List().Listed().size(), 5u);
  EXPECT_EQ(List().Listed()[2], low);
  // The trait passes from low to high behind the list's back, so index 2 can change only if
  // btn_sort sorts by the values as they are now.
  std::swap(Npc::Character[0][low], Npc::Character[0][high]);
  Tap("title/btn_sort");
  EXPECT_EQ(List().Listed()[2], high);
  Tap("btn_all");
  EXPECT_EQ(List().Listed().size(), 6u);
  Run("tap npclist/btn_close");
  EXPECT_TRUE(List().Listed().empty());
}

TEST_F(Picker, ReachesTheLastOfAHundredAndKeepsTheRowsLive) {
  LateGame();
  Begin();
  List().OpenWindow_All();
  const int first = List().Listed().front(), last = List().Listed().back();
  EXPECT_EQ(game->At(Row(first) + "/name").Text(), Npc::Name[first]);
  EXPECT_EQ(game->At(Row(last) + "/name").Text(), Npc::Name[last]);

  // All three changes are made while the list is open and without telling it. The wait of 1.25
  // seconds gives the rows time to pick them up by themselves.
  NpcManager::NpcDie(first);
  // With both numbers at zero, a ratio of the two would be 0 / 0, yet the bar must still report a
  // plain 0.
  Npc::MaxLife[last] = Npc::CurLife[last] = 0;
  BuffManager::AddBuff(last, BuffType_Hurt);
  game->Wait(1.25f);
  EXPECT_FALSE(game->Locate(Row(first)).IsShown());
  EXPECT_EQ(game->At(Row(last) + "/curlife").Number("value"), 0);
  EXPECT_TRUE(game->At(Row(last) + "/symbol/buff").IsShown());
  game->Tap(Row(last) + "/icon");
  Run("contains ui_npcInfo/window/img_back/name " + Npc::Name[last]);
}

// The rows are filled as the game starts, behind the loading cover; the first opening shows the world as it
// is by then.
TEST_F(Picker, TheFirstOpeningShowsWhatChangedSinceTheRowsWereFilledAhead) {
  const int renamed = AddDisciple(1), risen = AddDisciple(1), dead = AddDisciple(3);
  Begin();
  // The row can be read although no window has been opened, which proves that it was filled ahead.
  // Without this check the test could pass on rows that are first filled by the opening.
  ASSERT_EQ(game->At(Row(dead) + "/name").Text(), Npc::Name[dead]);
  Npc::Name[renamed] = "新名字";
  Npc::Level[risen] = 3;
  NpcManager::NpcDie(dead);
  List().OpenWindow_All();

  // Both began at level 1 with renamed added first; risen leads only because its new level 3 was
  // read at the opening.
  EXPECT_EQ(List().Listed(), (std::vector{risen, renamed}));
  EXPECT_EQ(game->At(Row(renamed) + "/name").Text(), "新名字");
  EXPECT_EQ(game->At(Row(risen) + "/atts/level").Text(), GameData::GetNpcLevelName(risen));
  EXPECT_FALSE(game->Locate(Row(dead)).IsShown());
}

TEST_F(Picker, ShowsOnlyWholeRowsDownToTheLastInEachOfItsShapes) {
  const struct {
    int screen;
    NpcListType type;  // with the recruiting card or without, with buttons beneath or without
    int subject;
  } looks[] = {{1280, NpcListType_All, None},
               {1600, NpcListType_Call, Wilds},
               {1280, NpcListType_Head, static_cast<int>(Department::SkillHall)}};
  LateGame();
  for (const auto [screen, type, subject] : looks) {
    SCOPED_TRACE(type);
    // The height is set before Begin so that the scene entered next is laid out for it; each pass
    // enters the game anew.
    height = screen;
    Begin();
    List().OpenWindow(type, subject);
    Run("draw");
    const Node list = game->At("npclist/img_back/scroll");
    EXPECT_EQ(CutRows(list), std::vector<int>{});
    ScrollToEnd(list);
    EXPECT_EQ(CutRows(list), std::vector<int>{});
    // Tapping the last disciple shows that the end of the list is not just drawn whole but can
    // also be reached, clear of whatever lies beneath the list.
    game->Tap(Row(List().Listed().back()) + "/icon");
    Run("shown ui_npcInfo\ntap ui_npcInfo/window/btn_close");
  }
}

// The first post is given without a question because the disciple holds none. The second would
// take them from the Forge, so a tip asks first, and until it is confirmed the old position must
// stand.
TEST_F(Picker, AppointsAtOnceButAsksBeforeMovingAPostHolder) {
  const int PId = AddDisciple(5);
  Npc::Allegiance[PId] = 55;
  Begin();
  List().OpenWindow(NpcListType_Elder, Department::Forge);
  Pick(PId);
  EXPECT_EQ(GameData::WeaponMaker::ElderId[0], PId);
  EXPECT_FALSE(List().IsOpen());

  List().OpenWindow(NpcListType_Head, Department::SkillHall);
  Pick(PId);
  Run("tap tips/open/@0/img_back/btn_cancel");
  EXPECT_EQ(Npc::Position[PId], Position::Elder);
  // The list is not opened again here, so cancelling the question must have left it open for
  // another pick.
  Pick(PId);
  Run("tap tips/open/@0/img_back/btn_confirm");
  EXPECT_EQ(GameData::Skill::HeadId, PId);
  // The rise from 55 to 95 is what the two appointments leave together.
  EXPECT_EQ(Npc::Allegiance[PId], 95);
  EXPECT_EQ(Player::EventRecordType.back(), RecordType::SkillHall);
}

// The list is opened first and the world is changed afterwards, so dead and hurt still have rows
// although they can no longer go. The pick and btn_callall therefore have to check each disciple
// again instead of relying on the list.
TEST_F(Picker, SendsAndRecallsOnlyThoseWhoStillCanGo) {
  const int dead = AddDisciple(), hurt = AddDisciple(), one = AddDisciple(), two = AddDisciple();
  const int guard = AddDisciple(), spare = AddDisciple();
  Begin();
  List().OpenWindow(NpcListType_Recall, Wilds);
  Tap("btn_call");
  NpcManager::NpcDie(dead);
  BuffManager::AddBuff(hurt, BuffType_Injury);
  GameData::Schools::Power[PlayerSchool] = 150;  // spares 45, and each is worth 30
  Pick(dead);
  EXPECT_TRUE(said.Has(Msg::DiscipleIsDead));
  Tap("btn_callall");
  EXPECT_TRUE(said.Has(Msg::EliteSent));
  // The first to go leaves 45 - 30 = 15 to spare, which still lets the second go. After that
  // nothing is left, so guard and spare stay listed, and a pick of guard is refused until the
  // power is raised.
  EXPECT_EQ(List().Listed(), (std::vector{guard, spare}));
  EXPECT_EQ(Npc::State[hurt], NpcState_Injury);
  Pick(guard);
  EXPECT_TRUE(said.Has(Msg::SectNeedsGuards));
  GameData::Schools::Power[PlayerSchool] = 1000;
  Pick(guard);

  // The clock stands still, so nobody would arrive by walking; the arrival is carried out by hand
  // before the recall list is opened.
  for (const int PId : {one, two, guard}) GameLogic::UpdateSceneNpcList(PId);
  List().OpenWindow(NpcListType_Recall, Wilds);
  Pick(one);
  EXPECT_EQ(List().Listed(), (std::vector{two, guard}));
  // A death among the listed must not keep btn_recallall from reaching the others.
  NpcManager::NpcDie(two);
  Tap("btn_recallall");
  EXPECT_EQ(Npc::TargetSceneId[one], HomeScene);
  EXPECT_EQ(Npc::TargetSceneId[guard], HomeScene);
}

// Each row opens the list with its own subject, index and requirement, and the pick must both give
// the expected state and close the list. The tournament, the page space and the errand are
// prepared first because their duties need them to exist.
TEST_F(Picker, HandsOutEveryDutyAndCloses) {
  Begin();
  GameLogic::KnockoutStart();
  Player::GodBookSpace_State = PageSpaceState::Ready;
  const int affair = GameData::Belief::AppendRow();
  GameData::Belief::Type[affair] = AffairType::Errand;
  const std::pair<Task, NpcState> duties[] = {
      {{NpcListType_Search}, NpcState_Journalist},
      {{NpcListType_Knockout}, NpcState_Knockout},
      {{NpcListType_Belief, affair}, NpcState_Belief},
      {{NpcListType_GodBookSpace}, NpcState_CloseStudy},
      {{NpcListType_GodBookSpace}, NpcState_CloseStudy},  // relieves the one before
      {{NpcListType_SuShi, SuShiDuty::Preceptor, 1, 1}, NpcState_Exorcist},
      {{NpcListType_SuShi, SuShiDuty::Trader, 0, 1}, NpcState_Business},
  };
  for (const auto& [task, state] : duties) {
    // A new disciple for each row, since the one before is already taken up by a duty.
    const int PId = AddDisciple();
    game->CloseTips();
    List().OpenWindow(task.Type, task.Subject, {task.Index, task.Requirement});
    Pick(PId);
    EXPECT_EQ(Npc::State[PId], state);
    EXPECT_FALSE(List().IsOpen());
  }
}

// The level 0 disciple is turned away: the list closes and their own window opens, but no signal
// goes out. The picks are collected over both openings, so a single entry proves that the first
// pick was never passed on.
TEST_F(Picker, PassesOnAPickForThePoolOnlyOnceItHasBeenTaught) {
  const int taught = AddDisciple(), untaught = AddDisciple(0);
  Player::CloseStudy_CoolDownLeft = 0;
  Begin();
  // The connected lambda refers to this vector, so it is declared before the listener and outlives
  // it.
  std::vector<int> picks;
  const Listener listener;
  Signals::SpiritPoolPicked.Connect(listener, [&](int PId) { picks.push_back(PId); });

  List().OpenWindow(NpcListType_CloseStudy);
  Pick(untaught);
  Run("hidden npclist\ntap ui_npcInfo/window/btn_close");
  List().OpenWindow(NpcListType_CloseStudy);
  Pick(taught);
  EXPECT_EQ(picks, std::vector{taught});
}

TEST_F(Picker, AMonsterHuntBecomesABattleBehindTheActionPicture) {
  const int PId = AddDisciple();
  Begin();
  const int affair = GameData::Belief::AppendRow();
  GameData::Belief::Type[affair] = AffairType::MonsterHunt;
  GameData::Belief::MonsterId[affair] =
      NpcManager::CreateNpc(NpcPrefabType_Monster, NpcManager::AnyLevel, None);
  GameData::InitSceneNpcList();
  // A deleted affair refuses the pick and leaves the disciple in study. The list stays open, which
  // lets the same row be tapped again once the state has changed.
  GameData::Belief::State[affair] = AffairState::Deleted;
  List().OpenWindow(NpcListType_Belief, affair);
  Pick(PId);
  EXPECT_EQ(Npc::State[PId], NpcState_Study);

  GameData::Belief::State[affair] = AffairState::Failed;
  Pick(PId);
  // The battle starts from waited time, not from the world clock, which is stopped. At 2.25
  // seconds the disciple is still on the affair, and by 2.75 the fight has begun.
  game->Wait(2.25f);
  EXPECT_EQ(Npc::State[PId], NpcState_Belief);
  game->Wait(0.5f);
  EXPECT_EQ(Npc::State[PId], NpcState_Fight);
}

// The first recruiting brings three disciples and starts a wait shown as 3:20, during which
// another tap is refused. Later ones bring one each, hence 4 at the end.
TEST_F(Picker, RecruitsThreeAtFirstAndThenOneAtATime) {
  Player::SelectStudentTime = 0;
  Begin();
  List().OpenWindow(NpcListType_Belief);
  Tap("tip_none/btn_viewall");
  Run(R"(
    shown npclist/img_back/tip_init
    shown npclist/img_back/guide
    tap npclist/img_back/student/btn_select
    wait 3.1
    shown ui_npcInfo/window/img_back/guide1
    tap ui_npcInfo/window/btn_close
    expect npclist/img_back/student/student_e/num 3
    expect npclist/img_back/student/btn_select/time 3:20
    tap npclist/img_back/student/btn_select
  )");
  EXPECT_TRUE(said.Has(Msg::NotTimeYet));

  Player::SelectStudentTime = 0;
  // Three disciples fill three places, so housing refuses here. The next tap succeeds without the
  // time being reset again, so a refusal must not start the wait.
  Player::MaxStudentNum = 3;
  Tap("student/btn_select");
  EXPECT_TRUE(said.Has(Msg::NotEnoughHousing));
  Player::MaxStudentNum = 10;
  Tap("student/btn_select");
  EXPECT_EQ(GameData::GetStudentNum(), 4);
}

}  // namespace
