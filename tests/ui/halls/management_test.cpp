/*
 * Plays through the ui_management window: researching, cancelling and revoking policies, filling
 * elder seats and giving out pills by decree. Open stops the clock, so research moves on only when
 * a test writes its remaining time or starts the clock again. Each of the three sheets has its own
 * base path for scripts, and results are compared in the labels as well as in the game data.
 */
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "ui/common/guide_tip.h"
#include "ui/halls/hall_test.h"
#include "ui/halls/management_window.h"
#include "ui/offers/ad_flow.h"

namespace {

using namespace GameData;

const std::string Sheet = "ui_management/window/img_back";
const std::string Policies = "ui_management/window/studyList/img_back";
const std::string Decree = "ui_management/window/ling/img_back";

class MainHall : public HallTest {
 protected:
  // With the clock stopped, so that no upkeep disturbs the sums.
  void Open() {
    Enter();
    GameLogic::WorldTimePause();
    ::Scene::Get<UI_Management>().OpenWindow();
  }
};

TEST_F(MainHall, ThePointersLeadToAResearchThatThreeTapsCancelForItsPrice) {
  Open();
  // Exactly the price of the research, so the money drops to 0 now and must be back at 300,000
  // after the cancelling.
  Player::Money = 300'000;
  RunIn(Sheet, "shown ~/guide\nshown ~/policy/tip_nostudy\ntap ~/btn_policy");
  RunIn(Policies,
        "shown ~/list/1/select\nshown ~/info/lock/btn_study/guide\ntap ~/info/lock/btn_study\nhidden ~");
  EXPECT_TRUE(GuideTip::IsAt(GuideStep::OpenDisciples));
  EXPECT_EQ(Player::Money, 0);

  RunIn(Sheet + "/policy", R"(
    expect ~/studying/name 草堂
    expect ~/studying/progress/value 15:0
    tap ~/btn_cancel
    tap ~/btn_cancel
    tap ui_management/window/btn_close
  )");
  Player::AdViewMark[AdMark_PolicyResearch] = 1;
  ::Scene::Get<UI_Management>().OpenWindow();
  // Closing the window has reset the count, so these are a first and a second tap again. The
  // message that one more tap is needed has thus come twice, once per pair, and nothing is
  // refunded yet.
  RunIn(Sheet + "/policy", "hidden ~/btn_ad\ntap ~/btn_cancel\ntap ~/btn_cancel");
  EXPECT_EQ(said.Count("再点击1次"), 2);
  EXPECT_EQ(Player::Money, 0);

  RunIn(Sheet + "/policy", "tap ~/btn_cancel\nshown ~/tip_nostudy\nhidden ~/btn_cancel");
  EXPECT_TRUE(said.Has("取消研究了已返还研究花费的仙石"));
  EXPECT_EQ(Player::Money, 300'000);
  // Cancelling also clears the viewed mark, so that the next research can offer its ad again.
  EXPECT_EQ(Player::AdViewMark[AdMark_PolicyResearch], 0);
}

TEST_F(MainHall, FollowsAResearchToItsEndAndRevokesThePolicy) {
  Open();
  RunIn(Sheet, "tap ~/btn_policy");
  // Policy 7 is still held back by what ~/info/lock/front shows, so its tap on btn_study must come
  // to nothing and policy 5 is the one researched.
  RunIn(Policies, R"(
    tap ~/list/7
    hidden ~/list/1/select
    shown ~/info/lock/front
    tap ~/info/lock/btn_study
    tap ~/list/5
    tap ~/info/lock/btn_study
  )");
  RunIn(Sheet, "tap ~/policy/btn_cancel\ntap ~/policy/btn_cancel\ntap ~/btn_policy");
  // The research lasts 300: with 150 left it stands at 50%, with 120 at 60% and with 60 at 80%. An
  // overrun of 20 would give 106.7% and has to be held at 100%.
  for (const auto& [left, stage] : {std::pair{150.0f, "正在研究，进度： 50.0%"},
                                    {120.0f, "正在公布传达，进度： 60.0%"},
                                    {60.0f, "正在全面实施，进度： 80.0%"},
                                    {-20.0f, "正在全面实施，进度： 100.0%"}}) {
    Management::StudyPolicyLeftTime = left;
    RunIn(Policies, std::string("wait 1.1\ncontains ~/studying/desc ") + stage);
  }

  // The time left is already below zero, so the running clock completes the research at its next
  // step.
  GameLogic::WorldTimeContinue();
  game->Wait(1.1f);
  game->Tap(game->At("tips/open").FindNearest("btn_view"));
  RunIn(Sheet, "contains ~/record/new 互助互爱·一\ntap ~/btn_policy");
  RunIn(Policies, R"(
    hidden ~/studying
    hidden ~/list/5/lock
    tap ~/info/unlock/btn_cancel
    shown ~/list/5/lock
    tap ~/info/lock/btn_study
  )");

  // The two taps were meant for the research before.
  RunIn(Sheet, "tap ~/policy/btn_cancel\ntap ~/policy/btn_ad");
  EXPECT_EQ(Management::StudyPolicyId, 5);
  EXPECT_EQ(Settings::CurAdType, "AD-03");
}

TEST_F(MainHall, SeatsFollowAnAppointmentAndARelease) {
  const int PId = AddDisciple(5);
  Npc::Name[PId] = "林青";
  Open();
  // An expect without a text asks for an empty label: with no elder seated there is no speed-up to
  // show.
  RunIn(Sheet + "/elder", "expect ~/speedup\ntap ~/scroll/grid/#0");
  Pick(PId);
  game->CloseTips();
  RunIn(Sheet + "/elder",
        "expect ~/scroll/grid/#0/name 林青\nexpect ~/speedup 研究速度+5%\ntap ~/scroll/grid/#0");
  Release();
  RunIn(Sheet + "/elder", "expect ~/scroll/grid/#0/name 无\nexpect ~/speedup");
}

TEST_F(MainHall, TheDecreeFeedsTheRangeOfItsSliders) {
  constexpr int TalentPill = 39;
  const int junior = AddDisciple(1);
  const int senior = AddDisciple(9);
  // Equal talent leaves the level as the only thing that tells the two apart for the decree.
  Npc::Talent[junior] = Npc::Talent[senior] = 1;
  Player::OurItemsCount[TalentPill] = 2;
  Open();
  RunIn(Sheet, "tap ~/btn_ling");
  RunIn(Decree, "tap ~/btn_action");
  EXPECT_TRUE(said.Has(Msg::DecreeChoosePill));

  RunIn(Decree, R"(
    tap ~/action/group/3
    tap ~/action/group/12
    drag ~/range/talent -300 0
    drag ~/range/level 10 0
    tap ~/btn_action
    expect ~/action/group/12/Label 修髓丹\n(0)
    expect ~/range/talent/Text 1星及以下弟子
    expect ~/range/level/Text 凝神及以下弟子
    tap ~/btn_close
    hidden ~
  )");
  // The sliders end at the lowest talent and a low level, which admits junior (1) but not senior
  // (9). Both pills are used up, so senior is passed over because of the range and not for want of
  // a pill at the start.
  EXPECT_GT(Npc::Talent[junior], 1);
  EXPECT_EQ(Npc::Talent[senior], 1);
}

}  // namespace
