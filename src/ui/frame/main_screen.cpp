/*
 * Mirrors the state of the game on the main view: figures, locks, dots, blinking halls and
 * countdowns. It decides nothing about the game but asks the queries afresh and writes their
 * answers to the nodes. Each world tick runs RefreshAll, while signals for rarer changes call just
 * the part they touch, and the award countdown follows the clock's seconds. Three dots have no
 * query here and simply show the last value their signal carried.
 */
#include "ui/frame/main_screen.h"

#include "design/game_config.h"
#include "sim/ad_rewards.h"
#include "sim/draws.h"
#include "sim/dreamland.h"
#include "sim/earnings.h"
#include "sim/founding.h"
#include "sim/herb_field.h"
#include "sim/outside_affairs.h"
#include "sim/policies.h"
#include "sim/protective_array.h"
#include "sim/purchases.h"
#include "sim/queries.h"
#include "sim/record.h"
#include "sim/sect_affairs.h"
#include "sim/sect_power.h"
#include "sim/skill_hall.h"
#include "sim/tournament.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "text/text.h"
#include "ui/common/guide_tip.h"
#include "ui/common/record_lines.h"
#include "ui/common/window.h"
#include "ui/frame/game_loop.h"

using namespace GameData;

namespace {

// Each row joins a policy to the two nodes that cover its hall, the lock on the button and the
// cloud on the map. Both show until the policy is researched.
constexpr struct {
  int policy;
  std::string_view lock;
  std::string_view cloud;
} LockedHalls[] = {
    {GameDefine::PolicyId_UnlockWeaponMaker, "btn_weaponmaker/lock", "school/map/cangbaoge"},
    {GameDefine::PolicyId_UnlockHerb, "btn_herb/lock", "school/map/yaotian"},
    {GameDefine::PolicyId_UnlockSchooldreamland, "btn_schooldreamland/lock", "school/map/huanjing"},
};

}  // namespace

MainScreen::MainScreen()
    : mainUI_(GameUI()["mainUI"]),
      rightButtons_(mainUI_["rightbtns"]),
      barButtons_(mainUI_["function/img_back/btns"]),
      spiritPoolDot_(mainUI_["btn_closestudy/tip"]) {}

// Connected last, so that the screen shows what the other listeners have made of the same signal.
void MainScreen::Start() {
  Signals::WorldTicked.Connect(*this, [this] { RefreshAll(); });
  for (Signal<>* change : {&Signals::FacilityUnlocked, &Signals::DreamlandChanged, &Signals::KnockoutStarted,
                           &Signals::KnockoutEnded}) {
    change->Connect(*this, [this] { ShowBtns(); });
  }
  Signals::ClockSecondPassed.Connect(*this, [this] {
    // The check comes first, so the countdown shows its outcome within the same second.
    Settings::CheckAward();
    ShowAwardCountdown();
  });
  Signals::RecordAdded.Connect(*this, [this](RecordType) { RefreshRecord(); });
  Signals::StonesCollected.Connect(*this, [this](bool automatic) { PlayCollect(automatic); });

  // The listener keeps its own copy of the node, because the reference passed in does not outlive
  // this call. The signals are global and may be taken by reference.
  const auto mirror = [this](Signal<bool>& check, const Node& dot) {
    check.Connect(*this, [dot](bool waiting) { dot.Show(waiting); });
  };
  mirror(Signals::SpiritPoolChecked, spiritPoolDot_);
  mirror(Signals::RecruitingChecked, barButtons_["btn_apprentice/tip"]);
  mirror(Signals::DrawsChecked, rightButtons_["btn_chou/tip"]);

  // Signals report only changes, so the first state is drawn by hand.
  RefreshAll();
  RefreshRecord();
  ShowAwardCountdown();
  // Called after the dots are connected, so that whatever it signals is heard.
  GameLogic::CheckCanChou();
}

// A retreat ends in a tip, which stops the clock before the next tick could take the dot away.
void MainScreen::Update(float /*frameTime*/) {
  if (Player::CloseStudy_CoolDownLeft > 0) spiritPoolDot_.Hide();
}

void MainScreen::RefreshAll() const {
  RefreshBaseInfo();
  ShowBtns();
  LastCheck();
}

void MainScreen::RefreshBaseInfo() const {
  const Node base = mainUI_["base"];
  // A level of None means that no array stands, and then there is no state to describe either.
  const bool built = Schools::ZhenLevel[PlayerSchool] != None;
  base["zhen/life"].SetText(built ? Base::GetZhenLifeDesc(PlayerSchool) : Text(Msg::NotBuilt));
  base["zhen/state"].SetText(built ? Base::GetZhenStateDesc(Schools::ZhenState[PlayerSchool]) : "");
  base["state"].SetText(Base::GetBattleStateDesc(PlayerSchool));
  base["power/num"].SetNumber(Base::GetSchoolPower(PlayerSchool));
  base["godbook/count"].SetText(Text(Msg::PagesOwnedAndKnown, Base::GetGodBookCount(PlayerSchool),
                                     Base::GetAllGodBookCount(PlayerSchool)));
  // The book gives way once AllDone is set, which is also when ShowBtns brings up btn_newgames.
  base["godbook"].Show(Player::AllDone == 0);
}

void MainScreen::RefreshRecord() const {
  mainUI_["record/Scroll View/Viewport/Content"].SetText(HoldLineEnds(GameLogic::RecentRecord()));
}

void MainScreen::ShowBtns() const {
  // The award and the random shop appear together from a set year on; the other buttons each have
  // a condition of their own.
  const bool offersOpen = World::Year() >= GameDefine::showAwardShareBtnTime;
  rightButtons_["btn_award"].Show(offersOpen);
  rightButtons_["btn_randomshop"].Show(offersOpen);
  rightButtons_["btn_chou"].Show(GameLogic::AreDrawsOpen());
  rightButtons_["btn_rechargereward"].Show(GameLogic::OffersRechargeReward());
  rightButtons_["btn_newgames"].Show(Player::AllDone == 1);

  for (const auto& [policy, lock, cloud] : LockedHalls) {
    const bool locked = !Base::IsPolicyResearched(policy);
    mainUI_[lock].Show(locked);
    mainUI_[cloud].Show(locked);
  }

  mainUI_["btn_knockout"].Show(GameLogic::IsKnockoutRunning());
  Blink("btn_knockout", GameLogic::IsKnockoutRunning());

  // Being ready is not enough: the hall blinks only when its policy has been researched too.
  Blink("btn_schooldreamland", Base::IsPolicyResearched(GameDefine::PolicyId_UnlockSchooldreamland) &&
                                   Event::SchoolDreamland_State == DreamlandState::Ready);
  const Node countdown = mainUI_["tip_schooldreamland"];
  countdown.Show(Event::SchoolDreamland_State == DreamlandState::Running);
  countdown.SetText(Text(Msg::DreamlandCountdown, Base::GetCountdown(Event::SchoolDreamland_LeftTime)));
}

void MainScreen::ShowAwardCountdown() const {
  const float left = Settings::AwardSecondsLeft();
  // The dot and the time are separate answers: one shows that an award is ready, the other only
  // that seconds are left, so with 0 left the time is hidden.
  rightButtons_["btn_award/tip"].Show(Settings::IsAwardReady());
  rightButtons_["btn_award/time"].Show(left > 0);
  rightButtons_["btn_award/time"].SetText(Base::GetCountdown(left));
}

void MainScreen::LastCheck() const {
  // Before the founding, these marks stay as they are.
  if (!GameLogic::IsFounded()) return;
  mainUI_["base/godbook/tip"].Show(Player::GodBookSpace_State == PageSpaceState::Ready);
  Blink("btn_skill", GameLogic::SkillHallWantsAttention());
  Blink("btn_herb", GameLogic::HerbFieldWantsAttention());

  const bool array = GameLogic::ArrayWantsAttention();
  mainUI_["base/zhen/tip"].Show(array);
  // The array lights this dot as well as its own, because both buttons open the same window.
  barButtons_["btn_department/tip"].Show(array || GameLogic::HasWaitingAffair() ||
                                         GameLogic::WorldlyAffairsWantAttention());
  rightButtons_["btn_rechargereward/tip"].Show(Purchases::CanGetAnyStudent());
}

// Takes the button's path under mainUI and sets the flag on its label. The flag is written on each
// refresh, so passing false is what ends the blinking.
void MainScreen::Blink(std::string_view hall, bool shanshuo) const {
  mainUI_[hall]["img_txt/Text"].SetFlag("shanshuo", shanshuo);
}

// The guide tip closes whichever way the stones were collected. An automatic collection then only
// sets its flag and returns, so it starts no cooldown.
void MainScreen::PlayCollect(bool automatic) const {
  const Node button = barButtons_["btn_getmoney"];
  GuideTip::CloseGuideTip(GuideStep::Collect);
  if (automatic) return button["wa"].SetFlag("auto", true);

  button.Trigger("get");
  const Node cooldown = button["Slider"];
  // The slider is given the same constant that later hides it, so the two end together.
  cooldown.SetNumber("seconds", GameDefine::ClickGetMoney_cooldown);
  cooldown.Show();
  Scheduler::After(GameDefine::ClickGetMoney_cooldown, [cooldown] { cooldown.Hide(); });
}
