/*
 * Lists disciples for a task, such as filling a post, or just for viewing, and lets the player
 * sort them and act on them. The opening type picks a row of Modes, which settles captions and
 * columns, while Tasks::Candidates settles who is listed. OpenWindow stores the task first, since
 * the later steps read it, and list_curnpcs_ then passes through a filter and a sort to the rows.
 * RefreshUI rewrites the rows without repeating this.
 */
#include "ui/disciples/picker.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "sim/founding.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "ui/common/guide_tip.h"
#include "ui/disciples/disciple_window.h"
#include "ui/messages/tips.h"

namespace {

constexpr GameDefine::Colour White{1, 1, 1, 1};
constexpr GameDefine::Colour Beige{0.83f, 0.77f, 0.67f, 1};

constexpr PickerColumns Whereabouts{.Position = true, .Scene = true, .State = true};
constexpr PickerColumns ForPosts{.Position = true, .Scene = true, .Character = true};
constexpr PickerColumns ForErrands{.Character = true, .State = true};
constexpr PickerColumns ForStudy{.Position = true, .Character = true, .State = true};
constexpr PickerColumns ForRetreat{.Position = true, .State = true};

// How the window looks for one opening type. Modes is indexed straight by NpcListType, so its rows
// must follow the order of that enum; a row inserted out of place would give the types after it
// the wrong captions and columns.
struct Mode {
  TextId Title;
  Msg Tip;
  PickerColumns Columns;
  bool OffersAll;
  GameDefine::Colour Tint;
};

// clang-format off
constexpr Mode Modes[] = {
  // Title                      Tip                       Columns      OffersAll  Tint
    {Msg::AllDisciples,         Msg::PickerTipView,       Whereabouts, false,     White},  // All
    {Msg::ChooseDisciple,       Msg::PickerTipAppoint,    ForPosts,    false,     White},  // Head
    {Msg::ChooseDisciple,       Msg::PickerTipAppoint,    ForPosts,    false,     White},  // Elder
    {Msg::ChooseDisciple,       Msg::PickerTipAffair,     ForErrands,  true,      Beige},  // Belief
    {Msg::ChooseDisciple,       Msg::PickerTipDreamland,  ForErrands,  true,      Beige},  // SchoolDreamland
    {Notice::StudyingDisciples, Msg::PickerTipView,       ForStudy,    true,      White},  // Study
    {Notice::RecallDisciples,   Msg::PickerTipRecall,     ForErrands,  false,     White},  // Recall
    {Notice::DispatchDisciples, Msg::PickerTipSend,       ForErrands,  true,      Beige},  // Call
    {Msg::ChooseDisciple,       Msg::PickerTipScout,      ForErrands,  true,      Beige},  // Search
    {Msg::ChooseDisciple,       Msg::PickerTipTournament, ForErrands,  true,      Beige},  // Knockout
    {Msg::ChooseDisciple,       Msg::PickerTipRetreat,    ForRetreat,  true,      White},  // CloseStudy
    {Msg::ChooseDisciple,       Msg::PickerTipPageSpace,  ForErrands,  true,      White},  // GodBookSpace
    {Msg::ChooseDisciple,       Msg::PickerTipSend,       ForErrands,  true,      White},  // SuShi
};
// clang-format on

constexpr std::string_view Headers[] = {"title/img_level", "title/img_talent", "title/img_position",
                                        "title/img_scene", "title/img_state",  "title/img_character"};

// The order of Headers has to match SortKey, as the key is cast to an index here and the
// constructor casts the index back to a key.
std::string_view HeaderOf(SortKey key) { return Headers[static_cast<int>(key)]; }

}  // namespace

NpcList::NpcList()
    : Window("npclist"),
      back_(thisUI["img_back"]),
      studentInfo_(back_["student"]),
      rows_(back_["scroll"], std::bind_front(&NpcList::SelectNpc, this),
            [](int PId) { Scene::Get<UI_NpcInfo>().OpenWindow2(PId); }) {
  for (int key = 0; key < std::ssize(Headers); ++key) {
    back_[Headers[key]].OnClick([this, key] { ShowNpcList(static_cast<SortKey>(key)); });
  }
  back_["title/btn_sort"].OnClick([this] { ShowNpcList_(); });
  back_["btn_all"].OnClick([this] { OpenWindow_All(); });
  back_["tip_none/btn_viewall"].OnClick([this] { OpenWindow_All(); });
  back_["btn_study"].OnClick([this] { OpenWindow(NpcListType_Study); });
  // Subject carries the department of the list now open over to the new one.
  back_["btn_call"].OnClick([this] { OpenWindow(NpcListType_Call, task_.Subject); });
  back_["btn_callall"].OnClick([this] { CalAllNpc(); });
  back_["btn_recallall"].OnClick([this] { RecallAllNpc(); });
  studentInfo_["btn_select"].OnClick([this] { SelectStudent(); });
  Signals::TipConfirmed.Connect(*this, [this](TipKind kind) {
    // curPId_ is emptied before Assign runs, so a disciple waiting for the answer is assigned at
    // most once.
    if (kind == TipKind::ChangePosition && curPId_ != None) Assign(std::exchange(curPId_, None));
  });
}

// The window is made behind the loading cover, and its rows with it, filled as its commonest opening, the
// whole list, would fill them. Its first opening then writes them all again, but lays out only the texts that
// changed in between: laying out a screenful of names and realms for the first time takes longer than a frame
// has to spare.
void NpcList::Start() {
  thisUI.WhenMade([this] {
    rows_.MakeAhead();
    if (!GameLogic::IsFounded()) return;
    task_ = {NpcListType_All};
    list_curnpcs_ = Tasks::Candidates(task_);
    InitDifferent();
    ShowNpcList_();
    RefreshStudentInfo();
    // Leaves the list empty, as CloseWindow does, since the window has not been opened yet.
    list_curnpcs_.clear();
  });
}

void NpcList::OpenWindow(NpcListType openType, int department, std::array<int, 2> param) {
  if (!GameLogic::IsFounded()) return;
  // A list that is rebuilt under the player's finger keeps its place.
  if (!IsOpen() || openType != task_.Type) rows_.ScrollToTop();
  // Written only after the scroll test above, which needs the type of the previous opening.
  task_ = {openType, department, param[0], param[1]};
  // A disciple left waiting by an earlier opening must not be assigned to the new task by a late
  // confirmation.
  curPId_ = None;
  list_curnpcs_ = Tasks::Candidates(task_);
  InitDifferent();
  ShowNpcList_();
  RefreshStudentInfo();
  ShowOnTop();
}

void NpcList::OpenWindow_All() {
  OpenWindow(NpcListType_All);
  // OpenWindow returns without a word before the sect is founded, and the guide step must not end
  // then.
  if (IsOpen()) GuideTip::CloseGuideTip(GuideStep::OpenDisciples);
}

void NpcList::CloseWindow() {
  thisUI.Hide();
  list_curnpcs_.clear();
}

void NpcList::RefreshUI() {
  if (!IsOpen()) return;
  rows_.Refresh();
  RefreshStudentInfo();
}

void NpcList::DropFromList(int PId) {
  std::erase(list_curnpcs_, PId);
  RefreshUI();
}

void NpcList::InitDifferent() {
  const NpcListType type = task_.Type;
  const Mode& mode = Modes[type];
  thisUI["caption"].SetText(Text(mode.Title));
  back_.SetColour(mode.Tint);
  back_["tip"].SetText(Text(mode.Tip));
  back_["tip_init"].Show(type == NpcListType_All && GameData::GetStudentNum() == 0);
  // Looks at the candidates, which is why OpenWindow and Start collect them before they call this
  // method.
  back_["tip_none"].Show(type == NpcListType_Belief && list_curnpcs_.empty());
  studentInfo_.Show(type == NpcListType_All);
  back_.SetFlag("recruiting", type == NpcListType_All);

  // Level and talent have no switch here, so their headers do not depend on the mode.
  back_[HeaderOf(SortKey::Position)].Show(mode.Columns.Position);
  back_[HeaderOf(SortKey::Scene)].Show(mode.Columns.Scene);
  back_[HeaderOf(SortKey::Character)].Show(mode.Columns.Character);
  back_[HeaderOf(SortKey::State)].Show(mode.Columns.State);

  back_["btn_all"].Show(mode.OffersAll);
  back_["btn_study"].Show(type == NpcListType_All);
  back_["btn_callall"].Show(type == NpcListType_Call);
  back_["btn_call"].Show(type == NpcListType_Recall);
  back_["btn_recallall"].Show(type == NpcListType_Recall);
  // Head and Elder show none of the buttons above, while each other type shows at least one: All
  // has btn_study, Recall has btn_call and btn_recallall, and the rest have OffersAll set.
  back_.SetFlag("hasButtons", type != NpcListType_Head && type != NpcListType_Elder);
}

void NpcList::ShowNpcList(SortKey key) {
  // Tapping the active header turns the order round; a new key keeps the direction. From level,
  // largest first, a tap on level gives smallest first, and a tap on talent then sorts by talent,
  // smallest first too.
  if (key == sortType_) largestFirst_ = !largestFirst_;
  sortType_ = key;
  rows_.ScrollToTop();
  ShowNpcList_();
}

void NpcList::ShowNpcList_() {
  for (const std::string_view path : Headers) {
    const Node header = back_[path];
    const bool active = path == HeaderOf(sortType_);
    header["Image"].Show(active);
    header["down"].Show(active && largestFirst_);
    header["up"].Show(active && !largestFirst_);
  }
  // People may have died or left since the candidates were collected, and btn_sort or a header tap
  // gets here without collecting them anew.
  std::erase_if(list_curnpcs_, std::not_fn(Tasks::IsOurDisciple));
  list_curnpcs_ = GetSortNpcList(list_curnpcs_, sortType_, largestFirst_);
  rows_.Show(list_curnpcs_, Modes[task_.Type].Columns);
}

void NpcList::RefreshStudentInfo() const {
  const float wait = GameData::Player::SelectStudentTime;
  studentInfo_["student_vip/num"].SetText(
      fmt::format("{}/{}", GameData::GetVipStudent().size(), GameDefine::MaxVip));
  studentInfo_["student_e/num"].SetNumber(GameData::GetStudentNum());
  studentInfo_["btn_select/time"].SetText(Base::GetCountdown(wait));
  // The tip appears once the wait has run down to 0 or below.
  studentInfo_["btn_select/tip"].Show(wait <= 0);
}
