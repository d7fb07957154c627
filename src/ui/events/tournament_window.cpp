/*
 * Draws the bracket from the four KnockoutNpcList rounds and turns taps on its slots into
 * entering, withdrawing or viewing a disciple. RefreshNpcList seats the rounds and has FillSlot
 * fill each slot, whose tag holds either the entrant's id or one of two negative codes.
 * ClickNpcIcon later decides from that tag alone what a tap means. The small menu works on curPId,
 * which OpenWindow_Select sets before showing it.
 */
#include "ui/events/tournament_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "sim/npc_progress.h"
#include "sim/queries.h"
#include "sim/tournament.h"
#include "state/npc.h"
#include "state/world.h"
#include "ui/common/pictures.h"
#include "ui/disciples/disciple_window.h"
#include "ui/disciples/picker.h"
#include "ui/events/bracket.h"
#include "ui/items/item_window.h"

namespace Event = GameData::Event;
namespace Npc = GameData::Npc;

namespace {

// The tags of empty slots: one that can take an entry, and one that must be won.
constexpr int OpenSlot = -1;
constexpr int LaterSlot = -2;

// The time left runs down past one time point after another, and the first point still below it
// names the phase. With points 30, 20, 10 and 0 and 25 left, the first gives -5 and the second 5,
// so the first round is under way for another 5.
std::string DescribePhase() {
  constexpr std::array Phases{Msg::TournamentRegistering, Msg::FirstRoundUnderWay, Msg::SecondRoundUnderWay,
                              Msg::FinalUnderWay};
  for (int phase = 0; phase < std::ssize(Phases); ++phase) {
    const int left = Event::KnockoutLeftTime - GameDefine::Knockout_RoundTimePoint[phase];
    if (left > 0) return Text(Phases[phase], Base::GetCountdown(left));
  }
  return Text(Msg::TournamentOver);
}

// Places past the end of a round's list count as empty. A round is decided once the next column
// has an entry, so the last column never is, and its entrants are marked neither won nor beaten.
void FillSlot(const Node& slot, const BracketColumns& rounds, int column, int place) {
  const int PId = place < std::ssize(rounds[column]) ? rounds[column][place] : None;
  const bool filled = PId != None;
  const bool decided = column + 1 < std::ssize(rounds) && !rounds[column + 1].empty();
  const bool won = decided && std::ranges::count(rounds[column + 1], PId) > 0;

  slot.SetTag(filled ? PId : column == 0 ? OpenSlot : LaterSlot);
  slot["icon"].Show(filled);
  if (filled) Base::SetNpcHeadIcon(slot["icon"], PId);
  slot["name"].SetText(Base::GetKnockoutStudentName(PId));
  slot.SetFlag("inviting", !filled && column == 0 && GameLogic::CanEnterKnockout());
  slot.SetFlag("ours", filled && Npc::School[PId] == PlayerSchool);
  slot.SetFlag("won", won);
  // A dead entrant is out at once, even while the round is undecided.
  slot.SetFlag("out", filled && ((decided && !won) || Npc::Death[PId] == 1));
}

}  // namespace

UI_Knockout::UI_Knockout()
    : Window("ui_knockout"), panel_(thisUI["window/img_back"]), ui_select(panel_["select"]) {
  for (const char* column : {"round1", "round2", "round3", "final"}) {
    columns_.emplace_back(panel_[column], [this](const Node& slot) {
      // The tag is read at the tap, not when the handler is made, because refreshing puts other
      // entrants into the same slot.
      slot.OnClick([this, slot] { ClickNpcIcon(slot.Tag().ID); });
    });
  }
  panel_["reward"].OnClick([] { Scene::Get<UI_ItemInfo>().OpenWindow_T(Base::GetKnockoutRewardItemId()); });
  ui_select["btn_close"].OnClick([this] { ui_select.Hide(); });
  ui_select["btn_view"].OnClick([this] {
    ui_select.Hide();
    Scene::Get<UI_NpcInfo>().OpenWindow2(curPId);
  });
  ui_select["btn_cancel"].OnClick([this] {
    ui_select.Hide();
    GameLogic::WithdrawFromKnockout(curPId);
  });

  Signals::KnockoutEnded.Connect(*this, [this] { CloseWindow(); });
  Signals::KnockoutBracketChanged.Connect(*this, [this] {
    if (IsOpen()) RefreshUI();
  });
  Signals::NpcDied.Connect(*this, [this](int PId) {
    if (PId == curPId) ui_select.Hide();
  });
}

// The slots are made with the window, behind the loading cover: the bracket has as many whoever enters.
void UI_Knockout::Start() {
  thisUI.WhenMade([this] {
    const BracketColumns seats = SeatBracket({});
    for (int column = 0; column < std::ssize(seats); ++column)
      columns_[column].Reserve(std::ssize(seats[column]));
  });
}

void UI_Knockout::OpenWindow() {
  RefreshUI();
  thisUI.Show();
}

void UI_Knockout::CloseWindow() {
  // The menu is hidden too, so it does not reappear with the next opening.
  ui_select.Hide();
  thisUI.Hide();
}

void UI_Knockout::RefreshUI() {
  SetItemCell(panel_["reward"], Base::GetKnockoutRewardItemId());
  panel_["reward/count"].SetNumber(GameDefine::KnockoutReward_ItemCount);
  panel_["info/state"].SetText(DescribePhase());
  RefreshNpcList();
}

void UI_Knockout::RefreshNpcList() {
  const BracketColumns rounds{Event::KnockoutNpcList_Round1, Event::KnockoutNpcList_Round2,
                              Event::KnockoutNpcList_Round3, Event::KnockoutNpcList_Final};
  const BracketColumns seats = SeatBracket(rounds);
  for (int column = 0; column < std::ssize(rounds); ++column) {
    columns_[column].FillNumbered(std::ssize(seats[column]), [&](const Node& slot, int place) {
      // Slots are numbered by place in the round's list, while seats lists the place that sits at
      // each seat. The search turns this round: with seats {2, 0, 1}, place 0 stands at seat 1.
      slot.SetNumber("seat", std::ranges::find(seats[column], place) - seats[column].begin());
      FillSlot(slot, rounds, column, place);
    });
  }
}

void UI_Knockout::ClickNpcIcon(int tag) {
  if (tag == OpenSlot && GameLogic::CanEnterKnockout())
    Scene::Get<NpcList>().OpenWindow(NpcListType_Knockout);
  // Both empty tags must stop here, before the tag is used as an index. An open slot has led to
  // the picker by then, and a later slot does nothing.
  if (tag < 0 || Npc::Death[tag] == 1) return;
  // Withdrawing is offered only for the player's own disciples while registration is open;
  // otherwise the tap shows the disciple's details.
  if (Npc::School[tag] == PlayerSchool && GameLogic::IsKnockoutRegistrationOpen())
    return OpenWindow_Select(tag);
  Scene::Get<UI_NpcInfo>().OpenWindow2(tag);
}

void UI_Knockout::OpenWindow_Select(int PId) {
  curPId = PId;
  Base::SetNpcHeadIcon(ui_select["icon"], PId);
  ui_select["name"].SetText(Npc::Name[PId]);
  ui_select.Show();
}
