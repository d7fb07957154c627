/*
 * Gathers the sect's general affairs on one sheet and passes the array, the record and the two
 * affair lists to panels of their own. The constructor wires the buttons and listens for changes
 * in posts and disciples. Each refresh reads the game state again and fills the sheet part by
 * part, including those sub-panels that are open. Building a house goes from a check to payment,
 * then to a running countdown.
 */
#include "ui/halls/department_window.h"

#include <optional>

#include "sim/attributes.h"
#include "sim/currency.h"
#include "sim/earnings.h"
#include "sim/game_tip.h"
#include "sim/mentoring.h"
#include "sim/npc_queries.h"
#include "sim/outside_affairs.h"
#include "sim/posts.h"
#include "sim/queries.h"
#include "sim/sect_power.h"
#include "state/player.h"
#include "ui/disciples/picker.h"
#include "ui/frame/help_window.h"
#include "ui/halls/duty_seat.h"
#include "ui/halls/price.h"

using namespace GameData;

namespace {

// State 1 marks a house under construction; AddHouse sets it together with the countdown.
bool IsBuilding() { return Player::AddMaxStudentNum_State == 1; }
bool IsFullyBuilt() { return Player::MaxStudentNum >= GameDefine::MaxStudentNum; }

// Lack of room is reported before lack of money, so a full sect is not told to save up for a house
// it cannot build.
std::optional<Msg> WhyNotBuild() {
  if (IsFullyBuilt()) return Msg::NoRoomForHouses;
  if (Player::Money < GameDefine::AddMaxStudentNum_Cost) return Msg::NotEnoughMoney;
  return std::nullopt;
}

// The agents fill their seats in the order of their posting.
int AgentAt(int place) { return place < std::ssize(Player::Journalists) ? Player::Journalists[place] : None; }

// Looks the agent up at the tap, by the place in the tag, so the seat follows the list as it
// stands then. A place past the end of the list is vacant and opens the picker.
void BindAgentSeat(const Node& seat) {
  seat.OnClick([seat] { ViewDutySeat(AgentAt(seat.Tag().ID), NpcListType_Search); });
}

}  // namespace

// The panels are built from nodes under sheet_, so sheet_ has to stay declared before them.
UI_Department::UI_Department()
    : Window("ui_department"),
      sheet_(thisUI["window/img_back"]),
      journalistList_(sheet_["journalist/scroll/grid"], BindAgentSeat),
      array_(sheet_["zhen"]),
      record_(sheet_["record"], RecordType::SectAffairs),
      affairs_(thisUI["window/ui_belief"]),
      worldly_(thisUI["window/ui_sushi"]) {
  sheet_["student/btn_select"].OnClick([] { Scene::Get<NpcList>().OpenWindow_All(); });
  sheet_["house/btn_add"].OnClick([this] { AddHouse(); });
  sheet_["journalist/btn_help"].OnClick([] { Scene::Get<UI_GameHelp>().OpenWindow(Msg::IntelligenceInfo); });
  sheet_["affair/btn_belief"].OnClick([this] { affairs_.Open(); });
  sheet_["sushi/btn_sushi"].OnClick([this] { worldly_.Open(); });

  // All five signals lead to the same full refresh. A closed window can ignore them, because
  // OpenWindow refreshes before it shows.
  for (Signal<>* change : {&Signals::AgentPosted, &Signals::WorldlyDutyFilled, &Signals::AffairPicked,
                           &Signals::DutyVacated, &Signals::InnerDisciplesChanged}) {
    change->Connect(*this, [this] {
      if (IsOpen()) RefreshUI();
    });
  }
}

void UI_Department::OpenWindow() {
  RefreshUI();
  thisUI.Show();
}

// The sub-panels are closed too, so that the next opening starts with the sheet alone.
void UI_Department::CloseWindow() {
  affairs_.Close();
  worldly_.Close();
  Window::CloseWindow();
}

void UI_Department::RefreshUI() {
  RefreshStudentInfo();
  RefreshHouseInfo();
  array_.RefreshZhenInfo();
  RefreshJournalists();
  sheet_["affair/belief/num"].SetNumber(Base::GetSchoolNewBeliefCount());
  sheet_["affair/btn_belief/tip"].Show(GameLogic::HasWaitingAffair());
  sheet_["sushi/btn_sushi/tip"].Show(GameLogic::WorldlyAffairsWantAttention());
  // Hidden lists are skipped here.
  if (affairs_.IsOpen()) affairs_.RefreshBelief();
  if (worldly_.IsOpen()) worldly_.RefreshSuShi();
}

void UI_Department::RefreshStudentInfo() const {
  const Node student = sheet_["student"];
  student["student_e/num"].SetNumber(GetStudentNum());
  student["student_vip/num"].SetText(Text(Msg::CountWithCap, GetVipStudent().size(), GameDefine::MaxVip));
  student["btn_select/time"].SetText(Base::GetCountdown(Player::SelectStudentTime));
  // The mark appears once the countdown for the selection has run out.
  student["btn_select/tip"].Show(Player::SelectStudentTime <= 0);
}

void UI_Department::RefreshHouseInfo() const {
  const Node house = sheet_["house"];
  const int housed = GetStudentNum();
  // Shows the housed and the free places: 30 disciples with room for 50 read as 30 and 20, and the
  // slider stands at 0.6.
  house["num"].SetText(Text(Msg::HousingUsage, housed, Player::MaxStudentNum - housed));
  // Without the casts, whole-number division would keep the slider at 0 until the houses were
  // full.
  house["Slider"].SetValue(static_cast<float>(housed) / static_cast<float>(Player::MaxStudentNum));
  house["time"].Show(IsBuilding());
  house["time"].SetText(Text(Msg::BuildingCountdown, Base::GetCountdown(Player::AddMaxStudentNum_LeftTime)));
  house["tip_max"].Show(IsFullyBuilt());
  house["btn_add"].Show(!IsFullyBuilt() && !IsBuilding());
  SetPrice(house["btn_add/cost"], GameDefine::AddMaxStudentNum_Cost);
}

void UI_Department::RefreshJournalists() {
  // Fills every seat up to the maximum, so the vacant ones can be tapped as well.
  journalistList_.FillNumbered(GameDefine::MaxJournalist, [](const Node& seat, int place) {
    ShowDutySeat(seat, place, AgentAt(place));
  });
  sheet_["journalist/coverage"].SetText(Text(Msg::CoverageLabel) + GeneralText(GetAllJournalistEffect()) +
                                        "%");
}

// A tap during construction is dropped without a message. Money, state and countdown change
// together before the refresh, which then hides the button and shows the time left.
void UI_Department::AddHouse() {
  if (IsBuilding()) return;
  if (const auto refusal = WhyNotBuild()) return GameTip::SystemMsg(*refusal);
  SetMoney(-GameDefine::AddMaxStudentNum_Cost);
  Player::AddMaxStudentNum_State = 1;
  Player::AddMaxStudentNum_LeftTime = GameDefine::AddMaxStudentNum_NeedTime;
  GameTip::SystemMsg(Msg::BuildingStarted);
  RefreshUI();
}
