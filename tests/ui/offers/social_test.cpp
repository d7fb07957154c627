/*
 * Checks what sharing, the review award and the follow code pay, and which pages, posts and
 * analytics lines go out. The tests drive the windows by script on the founded sect of OffersTest,
 * then read the player's state or the recorded output. Where saving matters, a test crashes and
 * restarts first, so that only what is on disk counts. Deployment settings have to be written
 * before the game loads.
 */
#include "services/services.h"
#include "sim/social_rewards.h"
#include "ui/offers/offers_test.h"
#include "ui/offers/reporting.h"

namespace {

using namespace GameData;

class Social : public OffersTest {
 protected:
  void OpenSettings() { game->Tap("mainUI/function/img_back/btns/btn_setting"); }
  // Each call replaces the whole file, so the settings of two calls do not add up. Call it before
  // Enter or Restart.
  void Deploy(const char* studio) {
    std::ofstream(folder.Path() / "deployment.ini") << "[studio]\n" << studio;
  }
};

TEST_F(Social, SharingPaysOnceADayAndIsSaved) {
  Enter();
  Settings::InitShare();
  OpenSettings();
  Run(R"(
    tap ui_setting/window/btns/btn_share
    expect ui_share/window/tip 前4天，每天分享可获得100仙晶
    hidden ui_share/window/tip/state
    tap ui_share/window/btn_share
    hidden ui_share
    play 0.25
    tap ui_setting/window/btns/btn_share
    shown ui_share/window/tip/state
    tap ui_share/window/btn_share
    tap ui_share/window/btn_close
  )");
  CrashAndRestart();
  // The sect starts without gems: 100 rather than 200 means that the second share of the day paid
  // nothing.
  EXPECT_EQ(Player::Gem, 100);
}

TEST_F(Social, TheReviewAwardIsPaidOnceAndSurvivesACrash) {
  Enter();
  const auto money = Player::AllMoney;
  OpenSettings();
  Run(R"(
    shown ui_setting/window/btns/btn_review/tip
    tap ui_setting/window/btns/btn_review
    tap ui_review/window/btn_review
    hidden ui_setting/window/btns/btn_review/tip
    wait 1.8
    hidden ui_review/window/btn_getaward
    wait 0.3
    tap ui_review/window/btn_getaward
    hidden ui_review
  )");
  CrashAndRestart();
  EXPECT_EQ(Player::AllMoney, money + 1'000'000);
  OpenSettings();
  Run(R"(
    tap ui_setting/window/btns/btn_review
    hidden ui_review/window/award
    hidden ui_review/window/btn_getaward
    tap ui_review/window/btn_close
  )");
}

TEST_F(Social, OnlyTheDeploymentsExactCodePaysAndOnlyOnce) {
  Deploy("follow_code = CRANE12345\n");
  Enter();
  const auto money = Player::AllMoney;
  OpenSettings();
  // The order matters: the right code has to be accepted before its repeat can be refused as used.
  // Case and a trailing space count.
  const std::pair<const char*, Msg> attempts[] = {
      {"KRUM7314PL", Msg::CodeWrong},       {"crane12345", Msg::CodeWrong},
      {"CRANE12345 ", Msg::CodeWrong},      {"CRANE12345", Msg::CodeAccepted},
      {"CRANE12345", Msg::CodeAlreadyUsed},
  };
  for (const auto& [code, answer] : attempts) {
    // Several wrong codes in a row get the same answer, so an earlier answer must not stand for
    // the next one.
    said.Clear();
    game->Tap("ui_setting/window/btns/btn_focus");
    game->Type(code);
    game->Tap("ui_focus/window/btn_confirm");
    EXPECT_TRUE(said.Has(answer)) << code;
    if (answer != Msg::CodeAccepted) game->Tap("ui_focus/window/btn_close");
    Run("hidden ui_focus");
  }
  EXPECT_EQ(Player::AllMoney, money + 1'000'000);
}

// Notes each address that the game would open or post to.
struct Outside : Browser, HttpClient {
  explicit Outside(std::vector<std::string>& addresses) : addresses(addresses) {}
  void Open(std::string_view address) override { addresses.emplace_back(address); }
  // Goes into the same list as the opened pages. The completion is never called.
  void PostForm(std::string_view address, const Fields&, Completion) override { Open(address); }

  std::vector<std::string>& addresses;
};

TEST_F(Social, NothingIsOpenedOrSentUnlessTheDeploymentSaysWhere) {
  std::vector<std::string> addresses;
  const auto visit = [&] {
    ::Scene::Get<Services>().browser = std::make_unique<Outside>(addresses);
    ::Scene::Get<Services>().http = std::make_unique<Outside>(addresses);
    UploadData::Upload_ADCount();
    game->Tap("mainUI/rightbtns/btn_newgames");
  };
  Player::AllDone = 1;
  Player::Feisheng_Time = 20;
  Enter();
  visit();
  Run("hidden ui_newgames/window/btn_page\nshown ui_newgames/window/tip_nopage");

  Deploy("more_games = https://example.org/games\n");
  Restart();
  visit();
  Run("tap ui_newgames/window/btn_page\ntap ui_newgames/window/btn_close");
  // The whole list is compared, so the first visit and both uploads must have added nothing: only
  // the games page was given an address.
  EXPECT_EQ(addresses, std::vector<std::string>{"https://example.org/games"});
}

TEST_F(Social, TheAnalyticsHearOfANewYear) {
  World::Time = {21, 57};
  Enter();
  game->Play(5);
  EXPECT_EQ(Reported("Time", "Year", "22"), 1);
}

}  // namespace
