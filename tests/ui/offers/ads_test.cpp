/*
 * Follows rewarded videos from the button that asks for one to the reward that is paid. The
 * helpers load a video, ask for the award and watch to the end; the tests then check gems, timers,
 * draws and the counts reported for each ad. Rewards must come once for a video seen through, and
 * not for a missing or abandoned one. Waiting times and daily limits depend on a clock that the
 * tests set themselves, while the timers of the world are held by pausing it.
 */
#include "core/clock.h"
#include "core/store.h"
#include "design/game_config.h"
#include "engine/audio.h"
#include "services/services.h"
#include "sim/draws.h"
#include "sim/npc_queries.h"
#include "sim/world_clock.h"
#include "ui/common/sound.h"
#include "ui/offers/offers_test.h"

namespace {

using namespace GameData;

class RewardedAds : public OffersTest {
 protected:
  // The video needs time to load after Enter. A test that asks at once uses plain Enter and gets
  // none.
  void EnterWithAVideoLoaded() {
    Enter();
    game->Play(4);
  }

  // The video has run its course after 5.1 seconds and closes by itself; leaving it earlier earns
  // nothing.
  void Watch() { Run("shown demo_ad\nwait 5.1\nhidden demo_ad\nhidden ui_netrequest"); }

  void AskForTheAward() {
    Run(R"(
      tap mainUI/rightbtns/btn_award
      tap ui_award/window/btn_view
      tap ui_award/window/choice/btn_confirm
    )");
  }
};

TEST_F(RewardedAds, TheAwardIsWatchedClaimedAndOfferedAgainAfterItsCountdown) {
  EnterWithAVideoLoaded();
  Settings::MusicOn(true);
  AskForTheAward();
  EXPECT_TRUE(Audio::IsMusicMuted());
  Watch();
  // Watching alone pays nothing. The 40 gems come with the tap on btn_get, and they are in the
  // store straight after it.
  EXPECT_EQ(Player::Gem, 0);
  Run(R"(
    expect ui_award/window/txt_tip 看完广告，可收获40仙晶
    hidden ui_award/window/btn_view
    tap ui_award/window/btn_get
    hidden ui_award/window/btn_get
  )");
  EXPECT_EQ(Player::Gem, 40);
  EXPECT_EQ(Store::GetInt("leftgem"), 40);
  EXPECT_EQ(Reported("AD_Count", "AD-01"), 1);

  // The countdown lasts 180 seconds from the recorded time. With 100 gone the message names the
  // remaining 80, and advancing by 80 makes the award available again.
  Clock::Set(*Clock::ParseUtc(Player::ADAward_Time) + std::chrono::seconds(100));
  Run(R"(
    tap ui_award/window/btn_view
    tap ui_award/window/choice/btn_confirm
    hidden ui_netrequest
    tap ui_award/window/choice/btn_cancel
    tap ui_award/window/btn_close
    wait 1
    shown mainUI/rightbtns/btn_award/time
    hidden mainUI/rightbtns/btn_award/tip
  )");
  EXPECT_TRUE(said.Has(Text(Msg::WaitSeconds, 80)));
  EXPECT_FALSE(Audio::IsMusicMuted());

  Clock::Advance(80);
  Run("wait 1\nshown mainUI/rightbtns/btn_award/tip\nhidden mainUI/rightbtns/btn_award/time");
  AskForTheAward();
  Watch();
  // This video was watched but its award not claimed, and after the restart there is nothing left
  // to claim.
  Restart();
  Run("tap mainUI/rightbtns/btn_award\nhidden ui_award/window/btn_get");
}

TEST_F(RewardedAds, AnAwardOverTheDaysCapWaitsForMidnight) {
  Player::ADAward_TimeRecord = Clock::LocalDate();
  // The day's count already stands at 50, so the claim is refused. It is not lost: the same button
  // pays a day later, and the count begins again at 1.
  Player::ADAward_Count = 50;
  EnterWithAVideoLoaded();
  AskForTheAward();
  Watch();
  Run("tap ui_award/window/btn_get");
  EXPECT_TRUE(said.Has(Msg::DailyAdLimitReached));
  EXPECT_EQ(Player::Gem, 0);

  Clock::Advance(24 * 3600);
  Run("tap ui_award/window/btn_get");
  EXPECT_EQ(Player::Gem, 40);
  EXPECT_EQ(Player::ADAward_Count, 1);
}

TEST_F(RewardedAds, NothingIsGrantedWithoutAVideoOrForOneLeftEarly) {
  Enter();
  AskForTheAward();
  // With no video ready the request gives up between 5.9 and 6.1 seconds. The second try does get
  // a video but leaves it after 4.5 seconds, before its end, so there is nothing to claim and
  // nothing to report.
  Run(R"(
    hidden demo_ad
    wait 5.9
    expect ui_netrequest/tip 正在获取广告，请稍后
    wait 0.2
    hidden ui_netrequest
    tap ui_award/window/choice/btn_confirm
    wait 4.5
    tap demo_ad/btn_leave
    hidden ui_netrequest
    wait 2
    tap ui_award/window/choice/btn_cancel
    hidden ui_award/window/btn_get
  )");
  EXPECT_EQ(Reported("AD_Count", "AD-01"), 0);
}

TEST_F(RewardedAds, EachSpeedUpCutsItsOwnTimerOnce) {
  Skill::StudyAffairsId = HomeSkill;
  Management::StudyPolicyId = 0;
  Schools::ZhenState[PlayerSchool] = ArrayState::Upgrading;
  Skill::StudyAffairsLeftTime = Management::StudyPolicyLeftTime = Player::ZhenUpgrade_LeftTime = 3000;
  EnterWithAVideoLoaded();

  // left is a reference to the live timer, so it can be read before and after the video. The cut
  // is not taken from the time remaining, where 40% of 3000 would be 1200; for the management
  // study it is 40% of the whole time needed.
  const struct {
    const char* adType;
    const char* opener;
    const char* window;
    float& left;
    float cut;
  } timers[] = {
      {"AD-02", "mainUI/btn_skill", "ui_skill", Skill::StudyAffairsLeftTime, 172},
      {"AD-03", "mainUI/btn_management", "ui_management", Management::StudyPolicyLeftTime,
       GameConfig::ManagementStudy[0].NeedTime * 0.4f},
      {"AD-04", "mainUI/base/zhen", "ui_department", Player::ZhenUpgrade_LeftTime, 1420},
  };
  for (const auto& [adType, opener, window, left, cut] : timers) {
    SCOPED_TRACE(adType);
    said.Clear();
    game->Tap(opener);
    const Node button = game->At(window).FindNearest("btn_ad");
    game->Tap(button);
    Run("expect tips/open/@0/img_back/img_txtback/txt_tip 观看完广告，即可减少40%等待时间。");
    game->Tap("tips/open/@0/img_back/btn_confirm");

    // The world stands still before the timer is read, so the difference measured below is the cut
    // alone and not time that passed during the video.
    GameLogic::WorldTimePause();
    const float before = left;
    Watch();
    EXPECT_FALSE(button.IsShown());
    ::Scene::Get<Services>().ads->Reported({AdEvent::PlayAgainReward, "", ""});
    // A second reward event for the same video has just been sent in. It raises the reported count
    // to 2 but must not cut the timer or show the message again.
    EXPECT_FLOAT_EQ(left, before - cut);
    EXPECT_EQ(said.Count("等待时间已缩短"), 1);
    EXPECT_EQ(Reported("AD_Count", adType), 2);
    game->Tap(game->At(window).FindNearest("btn_close"));
    game->Wait(1);
  }
  EXPECT_EQ(FindDamage(), std::nullopt);
}

TEST_F(RewardedAds, BothDrawsAreEarnedWhileTheDayAllows) {
  EnterWithAVideoLoaded();
  // The free draws are used up first, so the two draws below are earned by watching.
  for (const DrawKind kind : {DrawKind::Item, DrawKind::Disciple}) {
    while (GameLogic::HasFreeDrawLeft(kind)) GameLogic::CountFreeDraw(kind);
  }
  Run("tap mainUI/rightbtns/btn_chou\ntap ui_mystery/window/btn_chou_ad");
  Watch();
  EXPECT_EQ(Player::Chou_Ad_Cooldown, 300);
  EXPECT_EQ(Store::GetInt("AD_Chou" + Clock::LocalDate()), 1);
  // The 2.1 seconds let the item draw finish and pay before its reward is closed and the next ad
  // is asked for.
  Run("wait 2.1\ntap ui_reward/window/btn_close\ntap ui_mystery/window/btn_chou2_ad");

  const int disciples = GetStudentNum();
  Watch();
  ::Scene::Get<Services>().ads->Reported({AdEvent::PlayAgainReward, "", ""});
  game->Wait(2.1f);
  // The repeated reward event is counted in the report, but it brings one disciple and not two.
  EXPECT_EQ(GetStudentNum(), disciples + 1);
  EXPECT_EQ(Reported("AD_Count", "AD-06"), 2);
}

}  // namespace
