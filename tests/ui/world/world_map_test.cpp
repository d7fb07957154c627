/*
 * Checks the world map through its camera: the transition that opens it, dragging, zooming, the
 * reach of its sites, the markers of walking disciples, and the blur behind windows. Most tests
 * found a sect, open the map with EnterMap and compare the camera's numbers after a gesture. The
 * untouched camera stands at -5.25, 1.15 with a size of 6.6, and the expected values are worked
 * out from there.
 */
#include "ui/world/world_map.h"

#include <fmt/core.h>

#include "design/game_config.h"
#include "engine/audio.h"
#include "screen/screen_test.h"
#include "sim/npc_progress.h"
#include "sim/walking.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/installation.h"
#include "ui/shop/shop_window.h"
#include "ui/world/blur.h"

namespace {

namespace Npc = GameData::Npc;

class Map : public ScreenTest {
 protected:
  // The wait covers the transition: the map is still hidden after 0.7 seconds and shown after
  // 0.825.
  void EnterMap() {
    Enter();
    Run("tap information/img_back/btn_world\nwait 1");
  }

  float Camera(const char* property) const { return game->At("Main Camera").Number(property); }
  bool IsBlurred() const { return game->At("Main Camera").Flag("blur"); }
};

TEST_F(Map, OpensBehindATransitionThatHoldsTheClockAndClosesAtTheOwnSeat) {
  FoundWorld();
  Enter();
  const Node effects = game->At("UICamera");

  Run("tap information/img_back/btn_world\nwait 0.7\nhidden world\nshown ui_cover");
  EXPECT_FALSE(GameLogic::TimeGo);
  EXPECT_TRUE(effects.Flag("ripple") && effects.Flag("blur"));

  Run("wait 0.125\nshown world\nhidden ui_cover\nhidden information/img_back/btn_world");
  EXPECT_TRUE(GameLogic::TimeGo);
  EXPECT_FALSE(effects.Flag("ripple") || effects.Flag("blur"));
  EXPECT_EQ(Audio::Music(), "sound/music01");
  EXPECT_EQ(game->At("world/map/#0/img_name/name").Text(), "飞仙岭·" + GameData::Player::Name);
  EXPECT_TRUE(game->At("world/map/#0/img_name").Flag("mine"));

  // The map can be left in two ways, by a tap on the own seat and by the school button. Both are
  // tried.
  Run(R"(
    expect world/map/#0/students/num 1
    hidden world/map/#1/students
    tap world/map/#0
    hidden world
    tap information/img_back/btn_world
    wait 1
    tap information/img_back/btn_school
    hidden world
  )");
  EXPECT_EQ(Audio::Music(), "sound/music02");
}

TEST_F(Map, FollowsTheFingerFromASiteGlidesOnAndStopsAtItsBounds) {
  FoundWorld();
  EnterMap();
  const Node home = game->At("world/map/#0");
  EXPECT_FLOAT_EQ(Camera("centreX"), -5.25f);

  // At the starting size 100 pixels move the camera by one unit, against the finger: -200 across
  // gives -5.25 + 2 = -3.25, and 160 down gives 1.15 + 1.6 = 2.75. The drag begins on the own
  // seat, where a tap would close the map, so the map must still be shown.
  game->Drag(home, -200, 160, 0.5f);
  Run("wait 1\nshown world");
  EXPECT_NEAR(Camera("centreX"), -3.25f, 0.01f);
  EXPECT_NEAR(Camera("centreY"), 2.75f, 0.01f);

  Run("drag world -200 0\nwait 1");
  // The drag alone would end at -3.25 + 2 = -1.25. Anything beyond -0.25 is at least one unit of
  // gliding.
  EXPECT_GT(Camera("centreX"), -0.25f);

  // Eight drags of 2.5 units make 20 each way, more than the way left to either bound.
  for (int drags = 0; drags < 8; ++drags) Run("drag world -250 -250");
  Run("wait 1");
  EXPECT_EQ(Camera("centreX"), 15);
  EXPECT_EQ(Camera("centreY"), -9);
}

TEST_F(Map, ZoomsInStepsBetweenItsLimitsAndAPinchDoesNotPan) {
  FoundWorld();
  EnterMap();
  const Node home = game->At("world/map/#0");

  game->Pinch(home, 60, 500);
  EXPECT_FLOAT_EQ(Camera("orthographicSize"), 4.85f);
  game->Pinch(home, 500, 60);
  EXPECT_GT(Camera("orthographicSize"), 7);
  Run("wait 1\nshown world");
  // Neither pinch may count as a drag or leave the own seat pressed.
  EXPECT_FLOAT_EQ(Camera("centreY"), 1.15f);
  EXPECT_FALSE(home.Flag("pressed"));

  // Thirty steps of 0.25 would add 7.5 to a size already above 7, so 11.1 is the limit that stops
  // them.
  game->Wheel(home, -30);
  EXPECT_FLOAT_EQ(Camera("orthographicSize"), 11.1f);
  game->Drag(home, 100, 0, 0.5f);
  // The way grows with the size: 100 pixels are now 11.1 / 6.6, about 1.68 units.
  EXPECT_NEAR(Camera("centreX"), -5.25f - 11.1f / 6.6f, 0.01f);
}

TEST_F(Map, KeepsItsScaleOnATallScreen) {
  FoundWorld();
  // The game is started by hand here to choose the height, so the installation has to be saved
  // first.
  SaveInstallation(folder.Path());
  game.emplace(Driver::Options{.DataFolder = folder.Path(), .Height = 1440});
  game->Wait(BootAndLoadingTime);
  Run("tap information/img_back/btn_world\nwait 1");
  EXPECT_FLOAT_EQ(Camera("zoom"), 1);
  Run("wheel world 1");
  // The taller screen shows more of the map instead of enlarging it: 6.6 * 1440 / 1280 = 7.425.
  // One step of the wheel takes off 0.25.
  EXPECT_FLOAT_EQ(Camera("orthographicSize"), 7.425f - 0.25f);
}

TEST_F(Map, EverySiteCanBeReachedAndNoPressOnTheInterfaceMovesIt) {
  FoundWorld();
  EnterMap();
  // Begins at 1 because a tap on the own seat, 0, would close the map.
  for (int site = 1; site < GameDefine::KunSceneId; ++site) {
    Run(fmt::format("tap world/map/#{}", site));
    const std::string panel = site < 6 ? "ui_sceneinfo/window/img_back2" : "ui_sceneinfo/window/img_back";
    Run(fmt::format("contains {0}/name {1}\ntap {0}/btn_close", panel, Text(GameConfig::Scene[site].NameId)));
  }
  Run("tap world/map/#11\nshown ui_kun");

  const float before = Camera("centreX");
  Run("drag ui_kun 200 0\nwheel ui_kun 3");
  game->Tap(game->At("ui_kun").FindNearest("btn_close"));
  Run("drag information/img_back/btn_school -300 -300\nwait 1");
  EXPECT_EQ(Camera("centreX"), before);
  EXPECT_FLOAT_EQ(Camera("orthographicSize"), 6.6f);
}

TEST_F(Map, AMarkerLastsAsLongAsItsWalk) {
  FoundWorld();
  const int arrives = AddDisciple();
  const int dies = AddDisciple();
  const int defects = AddDisciple();
  EnterMap();
  // Locate, because a marker may be absent, and its absence is what the test asks for later.
  const auto marker = [&](int PId) { return game->Locate(fmt::format("world/map/{}", PId)); };
  for (const int PId : {arrives, dies, defects}) GameLogic::MakeNpcMove(PId, 10);

  Run("wait 2");
  EXPECT_EQ(marker(arrives)["name"].Text(), Npc::Name[arrives]);
  EXPECT_EQ(marker(arrives).Position().y, -Npc::Pos_Y[arrives]);
  EXPECT_TRUE(marker(arrives)["feijian"].Flag("mirrored") && marker(arrives)["feijian"].Flag("upsideDown"));

  ASSERT_TRUE(marker(dies) && marker(defects));
  NpcManager::NpcDie(dies);
  Npc::School[defects] = 1;
  Run("wait 1");
  EXPECT_FALSE(marker(dies) || marker(defects));

  // 2 + 1 + 7 seconds make up the walk of 10: the marker goes and the site counts its visitor.
  Run("wait 7\nexpect world/map/#10/students/num 1");
  EXPECT_FALSE(marker(arrives));
}

TEST_F(Map, TheBlurBridgesTwoWindowsAndEndsWithItsScene) {
  FoundWorld();
  Enter();
  UI_RandomShop& shop = Scene::Get<UI_RandomShop>();
  shop.OpenWindow();
  shop.CloseWindow();
  // So soon after the closing the blur still lingers, which keeps it from flickering when another
  // window follows.
  Run("wait 0.05");
  EXPECT_TRUE(IsBlurred());
  shop.OpenWindow();
  // Opening an open window must not count twice, or one closing would not bring the count back to
  // zero.
  shop.OpenWindow();
  Run("wait 1");
  EXPECT_TRUE(IsBlurred());
  EXPECT_EQ(GameLogic::OpenUICount, 1);

  // The shop is still open here. Its blur must not carry over into the new scene, where a single
  // closing has to end it within 0.125 seconds.
  Restart();
  Scene::Get<UI_RandomShop>().OpenWindow();
  Run("tap ui_randomshop/window/btn_close\nwait 0.125");
  EXPECT_FALSE(IsBlurred());
}

}  // namespace
