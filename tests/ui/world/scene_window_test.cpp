/*
 * Plays through what the player can do at a site of the world map: found a sect, spy on, attack,
 * help or please a rival, take part in world events and follow battles in their list. A test first
 * sets up the game state directly, then enters the game and acts through taps and scripts. Slow
 * events are awaited with PlayUntil, and results are read from both the windows and the state.
 * After a test the fixture also looks for broken invariants.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/audio.h"
#include "screen/screen_test.h"
#include "sim/battle.h"
#include "sim/npc_queries.h"
#include "sim/sect_power.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "support/rivals.h"

namespace {

namespace Event = GameData::Event;
namespace Npc = GameData::Npc;
namespace Player = GameData::Player;
namespace Schools = GameData::Schools;

constexpr int Rival = 1;
constexpr int EventSite = 6;

class SceneWindow : public ScreenTest {
 protected:
  void Visit(int sceneId) {
    // State set by the test has to be in place before this call, as the game is entered here. Tips
    // are closed first so that they do not stand before the map button, and the second of waiting
    // covers the transition to the map.
    Enter();
    game->CloseTips();
    Run(fmt::format("tap information/img_back/btn_world\nwait 1\ntap world/map/#{}", sceneId));
  }
  void VisitRival() { Visit(Schools::SceneId[Rival]); }

  // Sites 1 to 5 show their facts in img_back2, those from 6 on in img_back. Use Sect for the
  // first kind and Site for the second.
  Node Sect(std::string_view path) const { return game->At("ui_sceneinfo/window/img_back2")[path]; }
  Node Site(std::string_view path) const { return game->At("ui_sceneinfo/window/img_back")[path]; }

  // Makes a strong disciple and puts him at the site without a walk. The id is returned so that a
  // test can follow him.
  static int Champion(int sceneId) {
    const int PId = MakeFighter(AddDisciple(5), 50'000'000, 20'000);
    GameLogic::TransferNpc(PId, sceneId);
    return PId;
  }

  // Plays in steps of one second, 600 at most, and asks before each step, so a condition that
  // already holds costs no time. The last question after the loop lets a condition met in the
  // final second count. Something that comes and goes within one step can be missed.
  bool PlayUntil(const std::function<bool()>& done) {
    for (int seconds = 0; seconds < 600 && !done(); ++seconds) game->Play(1);
    return done();
  }

  void TearDown() override {
    // GoogleTest calls TearDown even when a failed ASSERT has left the test early, so the
    // invariants are checked then too.
    if (Player::FirstEnter) {
      EXPECT_EQ(FindBrokenInvariant(), "");
    }
  }
};

TEST_F(SceneWindow, FoundsTheSectAtASeatThatIsInSight) {
  StartNewGame();
  Enter();
  Run("tap ui_start/window/btn_confirm");
  for (const char* button : {"btn_random", "btn_confirm"})
    game->Tap(game->At("changename").FindNearest(button));
  game->CloseTips();
  Run("wait 1\nshown information/img_back/init_miniscene\nhidden information/img_back/btn_school");
  // These seats must be marked and within reach of a finger as the map stands, before anything has
  // moved it.
  for (const int seat : {1, 2, 5}) {
    const Node site = game->At(fmt::format("world/map/#{}", seat));
    EXPECT_TRUE(game->CanTap(site) && site["img_name"].Flag("select")) << seat;
  }

  Run(R"(
    tap world/map/#6
    hidden ui_choosescene
    tap world/map/#2
    tap ui_choosescene/window/img_back/btn_cancel
    tap world/map/#4
    expect ui_choosescene/window/img_back/name 灵溪谷
    tap ui_choosescene/window/img_back/btn_confirm
    hidden ui_choosescene
    hidden world
    hidden information/img_back/init_miniscene
    shown information/img_back/btn_world
    shown ui_selectskill
  )");
  EXPECT_TRUE(said.Has(Msg::SiteUnfitForFounding));
  EXPECT_TRUE(said.Has(Msg::ChooseMainMethodFirst));
  // Seat 2 was opened and cancelled before seat 4 was confirmed, so 4 also shows that the
  // cancelled choice left nothing behind.
  EXPECT_EQ(Schools::SceneId[PlayerSchool], 4);
  EXPECT_FLOAT_EQ(game->At("Main Camera").Number("centreX"), 4.01f);
}

TEST_F(SceneWindow, AGameLeftBetweenTheFoundingAndTheMainSkillIsLedBackToThatChoice) {
  StartNewGame();
  Enter();
  // Stops right after the seat is confirmed, with no main skill chosen. That is the state which
  // the restart has to pick up.
  Run(R"(
    tap ui_start/window/btn_confirm
    tap changename/btn_close
    wait 1
    tap world/map/#2
    tap ui_choosescene/window/img_back/btn_confirm
  )");
  Restart();
  // Ninety seconds of play must bring back neither the start window nor the map. The guide marks
  // then lead to the skill, first in the main screen and, once the skill window was closed without
  // a choice, again inside it.
  Run(R"(
    play 90
    hidden ui_start
    hidden world
    shown mainUI/btn_skill/guide
    tap mainUI/btn_skill
    tap ui_skill/window/btn_close
    shown ui_skill/window/img_back/guide
    tap ui_skill/window/img_back/skill/skill_m/icon_back/icon
    tap ui_selectskill/window/scroll/grid/#1
    play 2
    tap ui_skill/window/btn_close
    hidden ui_skill
  )");
  EXPECT_EQ(Npc::Skill[0][Schools::HeadId[PlayerSchool]], 1);
}

TEST_F(SceneWindow, EachAgentUncoversMoreOfARival) {
  FoundWorld();
  // The braces look like a placeholder of a format string. The name has to come out as it is,
  // which the relation line checks below.
  Player::Name = "{0}宗";
  VisitRival();
  // Gives one mark for each fact, in the order power, relation, array, books: '?' while it is
  // hidden, '!' once it is known. It looks at the end of the text because the relation line begins
  // with a name.
  const auto known = [&] {
    std::string marks;
    for (const Node& fact :
         {Sect("data/power/num"), game->At("ui_sceneinfo/window/img_back2/relation/list/#0"),
          Sect("data/zhen/num"), Sect("data/godbook/num")}) {
      marks += fact.Text().ends_with("???") ? '?' : '!';
    }
    return marks;
  };
  EXPECT_EQ(known(), "????");
  Run("expect ui_sceneinfo/window/img_back2/relation/list/#0 {0}宗: ???");
  // The first agent uncovers the power, the second the relation, and the third both remaining
  // facts. The window stays open all the while, so it has to follow the change by itself.
  for (const char* expected : {"!???", "!!??", "!!!!"}) {
    const int agent = AddDisciple();
    Npc::State[agent] = NpcState_Journalist;
    Player::Journalists.push_back(agent);
    Run("wait 1");
    EXPECT_EQ(known(), expected);
  }

  game->Tap(Sect("head"));
  Run("shown ui_npcInfo");
}

TEST_F(SceneWindow, AWarGoesFromItsDeclarationThroughSiegeAndMeleeToThePages) {
  FoundWorld();
  const int seat = Schools::SceneId[Rival];
  const int champion = Champion(HomeScene);
  Schools::ZhenLevel[Rival] = 0;
  Schools::ZhenLife[Rival] = 200'000;
  Player::Money = 3'000'000;
  VisitRival();

  game->Tap(Sect("btn_call"));
  game->Tap(game->At("npclist").FindNearest("btn_callall"));
  game->Tap(game->At("npclist").FindNearest("btn_close"));
  // The champion has to stand at the rival's seat before the attack is tapped. An ASSERT ends the
  // test here, since the steps of the war depend on his arrival.
  ASSERT_TRUE(PlayUntil([&] { return Npc::SceneId[champion] == seat; }));
  game->Tap(Sect("btn_attack"));
  ASSERT_EQ(Base::GetSchoolBattleState(Rival), SchoolBattleState::Siege);
  EXPECT_NE(Sect("data/zhen/num").Text(), "???") << "a besieger sees the array without agents";

  // The battle window opens only when the siege has given way to the melee.
  ASSERT_TRUE(PlayUntil([&] { return game->At("ui_battle").IsShown(); }));
  EXPECT_EQ(game->At("ui_battle/list/scroll/grid/@0/ep/name").Text(), GameData::GetSchoolName(Rival));
  ASSERT_TRUE(PlayUntil([] { return !Base::IsSchoolAtWar(PlayerSchool); }));
  EXPECT_EQ(Base::GetGodBookCount(PlayerSchool), 2);
  Run("play 2\nhidden ui_battle\nhidden ui_sceneinfo/window/img_back2/btn_retreat");
  // The map is still open, so its own music has to return after that of the battle.
  EXPECT_EQ(Audio::Music(), "sound/music01");
}

TEST_F(SceneWindow, OnlyAnAttackerIsOfferedTheRetreat) {
  FoundWorld();
  const int champion = Champion(HomeScene);
  MakeFighter(champion, 50'000'000, 1);
  Schools::ZhenLevel[Rival] = Schools::ZhenLevel[PlayerSchool] = 0;
  Schools::ZhenLife[Rival] = Schools::ZhenLife[PlayerSchool] = 200'000;
  Invade(PlayerSchool, Rival);
  VisitRival();

  game->Tap(Sect("btn_retreat"));
  EXPECT_FALSE(Base::IsSchoolAtWar(PlayerSchool));
  // The retreat gives him his way home at once. Only the target is checked, not his arrival.
  EXPECT_EQ(Npc::TargetSceneId[champion], HomeScene);

  // Now the player's sect is the one attacked: it is at war again, yet the button must stay away.
  Invade(Rival, PlayerSchool);
  Run("play 1.5");
  ASSERT_TRUE(Base::IsSchoolAtWar(PlayerSchool));
  EXPECT_FALSE(Sect("btn_retreat").IsShown());
}

TEST_F(SceneWindow, HelpIsReportedAfterItsPictureAndAGiftPleases) {
  FoundWorld();
  for (int i = 0; i < 10; ++i) AddDisciple(10);
  RaiseRival(2, 300);
  MakeFighter(Schools::HeadId[Rival], 50'000'000, 1);
  MakeFighter(Schools::HeadId[2], 50'000'000, 1);
  Invade(2, Rival);
  constexpr int Sword = 5;
  Player::OurItemsCount[Sword] = 1;
  VisitRival();

  said.Clear();
  game->Tap(Sect("btn_help"));
  EXPECT_EQ(Schools::Help[PlayerSchool][Rival], 1);
  // No tip may come within 2.9 seconds, and exactly one by 3.4, which leaves time for the picture.
  Run("wait 2.9");
  EXPECT_TRUE(said.tips.empty());
  Run("play 0.5");
  EXPECT_EQ(said.tips.size(), 1u);

  // Read after the help was given, so that the rise below comes from the gift alone.
  const int before = Schools::Relation[PlayerSchool][Rival];
  game->Tap(Sect("btn_gift"));
  const Node gift = game->At(game->At("ui_items").FindNearest("grid").Path() + fmt::format("/#{}", Sword));
  game->Tap(gift);
  game->Tap(gift);
  EXPECT_GT(Schools::Relation[PlayerSchool][Rival], before);
}

TEST_F(SceneWindow, ARivalIsDrivenOffAndTheBossSlain) {
  FoundWorld();
  Champion(EventSite);
  GameLogic::CreateWorldEvent(WorldEventKind::Boss, 0, EventSite);
  GameLogic::TransferNpc(Schools::HeadId[Rival], EventSite);
  Visit(EventSite);
  Run("shown world/map/#6/event");
  // The rows for every rival that could come were made with the window, behind the loading cover.
  const Node forces = Site("force/scroll/grid");
  EXPECT_EQ(forces.Children().size(), Rivals.size() + 1);
  // The other rows exist but stay hidden: one rival's head is at the site, so one row is shown.
  EXPECT_EQ(std::ranges::count_if(forces.Children(), &Node::IsShown), 1);

  game->Tap(Site("force/scroll/grid/1/btn_fight"));
  ASSERT_TRUE(PlayUntil([&] { return said.Has(Msg::BattleWon); }));
  Event::WorldEventLeftTime = 549;
  // Kept before the fight, because the name is compared again when the event is no longer running.
  const int boss = Event::WorldEventParam01;
  game->Tap(Site("event/on/btn_action"));
  EXPECT_EQ(game->At("ui_battle/list/scroll/grid/@0/ep/name").Text(), Npc::Name[boss]);

  ASSERT_TRUE(PlayUntil([] { return !GameLogic::IsWorldEventRunning(); }));
  EXPECT_TRUE(said.Has(Text(Msg::BossDefeated, Npc::Name[boss])));
  Run("play 3\nhidden world/map/#6/event\nshown ui_sceneinfo/window/img_back/event/off");
}

TEST_F(SceneWindow, ATreasureHuntIsFollowedToItsEnd) {
  FoundWorld();
  Champion(EventSite);
  GameLogic::CreateWorldEvent(WorldEventKind::TreasureHunt, 0, EventSite);
  Event::WorldEventLeftTime = 549;
  // The window shows this value as the progress, which reads 3/30 below.
  Event::WorldEventParam02 = 3;
  Visit(EventSite);

  EXPECT_EQ(Site("event/on/progress/value").Text(), "3/30");
  EXPECT_TRUE(Site("event/on/btn_action/tip").IsShown());
  game->Tap(Site("event/on/btn_action"));
  EXPECT_FALSE(Site("event/on/btn_action/tip").IsShown());
  EXPECT_TRUE(
      PlayUntil([&] { return Site("event/on/progress/state").Text() == Text(Msg::TreasuresFound, 1); }));
  EXPECT_TRUE(PlayUntil([&] { return said.Has(Msg::TreasureHuntEnded); }));
  game->Play(1);
  game->Tap(Site("btn_students"));
  Run("shown npclist");
}

TEST_F(SceneWindow, TheBattleListStopsOneBattleAndClosesWithTheLast) {
  FoundWorld();
  // Thirty against one: the row must not make a figure for every fighter, and holds 21 children
  // under "others".
  std::vector<int> army(30);
  for (int& PId : army) PId = MakeFighter(AddDisciple(), 1000, 1);
  const int alone = Champion(HomeScene);
  Enter();
  GameLogic::CreateBattle(army, {MakeFighter(Schools::HeadId[1], 100'000, 400)}, true);
  GameLogic::CreateBattle({alone}, {MakeFighter(Schools::HeadId[2], 40'000, 1)}, true);
  const Node first = game->At("ui_battle/list/scroll/grid/0");
  EXPECT_EQ(Audio::Music(), "sound/battle");
  EXPECT_EQ(first["fp/others"].Children().size(), 1u + 20);

  // Closing the list only hides it, and btn_battle brings it back with both battles still running.
  Run(R"(
    tap ui_battle/list/btn_close
    hidden ui_battle
    tap btn_battle
    tap ui_battle/list/scroll/grid/0/btn_exit
    shown ui_battle/list/scroll/grid/0/exit
    wait 2.25
  )");
  // Counted from the tap on the exit, the life is still full after 2.25 seconds, has dropped after
  // 3, and the row is gone after 4.5. The window stays for the second battle.
  EXPECT_EQ(first["fp/life"].Number("value"), 1);
  Run("wait 0.75");
  EXPECT_LT(first["fp/life"].Number("value"), 1);

  Run("wait 1.5\nshown ui_battle");
  // A Node turns false once the item it stood for is gone.
  EXPECT_FALSE(first);
  EXPECT_TRUE(said.Has(Msg::BattleLost));
  Run("play 10\nhidden ui_battle\nhidden btn_battle");
  EXPECT_EQ(Audio::Music(), "sound/music02");
}

TEST_F(SceneWindow, TheBattleListShowsOnlyWholeBattlesDownToTheLast) {
  FoundWorld();
  std::vector<int> champions;
  for (int rival = 1; rival <= 4; ++rival) champions.push_back(Champion(HomeScene));
  Enter();
  for (int rival = 1; rival <= 4; ++rival) {
    GameLogic::CreateBattle({champions[rival - 1]}, {MakeFighter(Schools::HeadId[rival], 40'000'000, 1)},
                            true);
  }
  // The rows need their places before they can be measured.
  Run("draw");
  const Node list = game->At("ui_battle/list/scroll");
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  // Checked at both ends of the list, since a height that fits whole rows at the top could still
  // cut one at the bottom.
  ScrollToEnd(list);
  EXPECT_EQ(CutRows(list), std::vector<int>{});
  Run("tap ui_battle/list/scroll/grid/@3/btn_exit\nshown ui_battle/list/scroll/grid/@3/exit");
}

}  // namespace
