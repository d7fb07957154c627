/*
 * Shows one person's figures on one of two panels, chosen by whether the person belongs to the
 * player's sect. Opening sets PId_, by which the loaders look up everything else, and fills the
 * sheet before showing it; later refreshes only rewrite the values. Signals for deaths, artefacts
 * and pills close, redraw or reopen the window, and the arrows step through the people the
 * disciple list holds.
 */
#include "ui/disciples/disciple_window.h"

#include <fmt/core.h>

#include <algorithm>

#include "design/game_config.h"
#include "sim/founding.h"
#include "sim/item_actions.h"
#include "sim/mentoring.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/pills.h"
#include "state/player.h"
#include "ui/common/guide_tip.h"
#include "ui/common/pictures.h"
#include "ui/common/sound.h"
#include "ui/disciples/picker.h"

namespace Npc = GameData::Npc;

namespace {

int TalentStars(float talent) {
  // Everybody gets one star, and one more for each range whose second value the talent reaches.
  // With second values of 10, 20 and 30, a talent of 20 gets 3 stars and a talent of 30 gets 4.
  return 1 + std::ranges::count_if(GameDefine::StudentTalentRange_Normal,
                                   [talent](const auto& range) { return talent >= range[1]; });
}

// In percent. It never reads as complete: a full bar may still wait for the main skill.
float GetExpProgress(int PId) {
  const float need = GameConfig::Level[Npc::Level[PId]].Condition;
  // An Exp of 50 against a need of 200 gives 25; 200 or more gives 99.9 instead of 100.
  return std::min(Npc::Exp[PId] / need * 100, 99.9f);
}

void ShowRealm(const Node& progress, int PId) {
  const std::string realm = GameData::GetNpcLevelName(PId);
  const bool top = Npc::Level[PId] >= GameConfig::TopRealm;
  progress["level"].SetText(top ? fmt::format("{} ({})", realm, Text(Msg::Top))
                                : fmt::format("{}{}%", realm, FixedText(GetExpProgress(PId), 2)));
  progress["Slider"].SetValue(top ? 1 : GetExpProgress(PId) / 100);
}

void ShowFigures(const Node& panel, int PId) {
  panel["Talent/num"].SetText(GameData::ShowNpcTalent(PId));
  panel["info/Age/num"].SetNumber(Npc::Age[PId]);
  panel["info/Lifespan/num"].SetNumber(Npc::Lifespan[PId]);
  panel["info/Allegiance/num"].SetNumber(Npc::Allegiance[PId]);
  panel["att/Life/num"].SetText(fmt::format("{}/{}", Npc::CurLife[PId], Npc::MaxLife[PId]));
  panel["att/Attack/num"].SetNumber(Npc::Attack[PId]);
  panel["att/Defence/num"].SetNumber(Npc::Defence[PId]);
}

}  // namespace

UI_NpcInfo::UI_NpcInfo()
    : Window("ui_npcInfo"),
      info_(thisUI["window/img_back"]),
      info2_(thisUI["window/img_back2"]),
      rows_(info_, PersonRows::Artefacts::FirstSlot, std::bind_front(&UI_NpcInfo::ViewItem, this)),
      stars_(info_["Talent/star"], {}, "lv"),
      nameInput_(info_["changename"], std::bind_front(&UI_NpcInfo::ChangeNpcName, this)) {
  thisUI.WhenMade([this] { rows_.Reserve(); });
  info_["btn_left"].OnClick([this] { ViewAnotherNpcInfo(true); });
  info_["btn_right"].OnClick([this] { ViewAnotherNpcInfo(false); });
  BindActions();
  Signals::NpcDied.Connect(*this, [this](int PId) {
    if (IsOpen() && PId == PId_) CloseWindow();
  });
  Signals::ArtefactChangedHands.Connect(*this, [this] { RefreshUI(); });
  Signals::PillTaken.Connect(*this, [this](int PId) {
    if (GameTip::LingState) return;
    CloseWindow();
    // The signal names who took the pill, so the sheet moves to that person even if it showed
    // another or was closed. Opening hides all effects, so the effect has to be played afterwards.
    OpenWindow2(PId);
    PlayEffect("chiyao", Sound::Pill);
  });
}

void UI_NpcInfo::OpenWindow2(int Index) {
  if (Index < 0 || !GameLogic::IsFounded()) return;
  // This refusal comes before Hide, so a sheet already on screen stays as it was.
  if (Npc::Death[Index] == 1) return GameTip::SystemMsg(Msg::DiscipleIsDead);
  // Shown afresh, it comes to lie on top of whichever window asked.
  thisUI.Hide();
  PId_ = Index;
  LoadData();
  thisUI.Show();
}

void UI_NpcInfo::CloseWindow() {
  thisUI.Hide();
  // A pill closes and reopens the window before it ends its own step.
  if (!GuideTip::IsAt(GuideStep::GivePill)) GuideTip::CloseGuideTip(GuideStep::CloseDisciple);
}

void UI_NpcInfo::RefreshUI() {
  if (IsOpen()) ShowValues();
}

void UI_NpcInfo::PlayEquipEffect() const { PlayEffect("zhuangbei", Sound::Equip); }

// Indexes by PId_, so OpenWindow2 must have set a person first; callers get here only while the
// window is open or being opened.
bool UI_NpcInfo::IsOurs() const { return Npc::School[PId_] == PlayerSchool; }

void UI_NpcInfo::LoadData() {
  for (const char* effect : {"chiyao", "gongfa", "zhuangbei"}) thisUI[effect].Hide();
  nameInput_.Close();
  ShowValues();
}

void UI_NpcInfo::ShowValues() {
  info_.Show(IsOurs());
  info2_.Show(!IsOurs());
  thisUI.SetFlag("inFull", IsOurs());
  const Node& panel = IsOurs() ? info_ : info2_;
  Base::SetNpcHeadIcon(panel["back_icon/icon"], PId_);
  MirrorDisciple(panel["back_icon/icon"], PId_);
  ShowFigures(panel, PId_);
  if (IsOurs()) return ShowOwnValues();
  panel["name"].SetText(Npc::Name[PId_]);
  panel["school"].SetText(GameData::GetSchoolName(Npc::School[PId_]));
  panel["level"].SetText(GameData::GetNpcLevelName(PId_));
}

void UI_NpcInfo::ShowOwnValues() {
  info_["name"].SetText(fmt::format("{}（{}）", Npc::Name[PId_], GameData::GetNpcPositionName(PId_)));
  ShowRealm(info_["progress"], PId_);
  stars_.FillNumbered(TalentStars(Npc::Talent[PId_]), [](const Node&, int) {});
  info_["state"].SetText(GameData::GetNpcStateName(PId_));
  rows_.Show(PId_);
  info_["skill_level_tip"].Show(Mentoring::AwaitsResearch(PId_));
  ShowMentoring();
  // Counts the same list that ViewAnotherNpcInfo walks, which needs two people to have anywhere to
  // go.
  const bool browsable = Scene::Get<NpcList>().Listed().size() > 1;
  info_["btn_left"].Show(browsable);
  info_["btn_right"].Show(browsable);
}

// The master has a sheet too, but is nobody's pupil: he only receives things.
void UI_NpcInfo::ShowMentoring() const {
  const bool disciple = Tasks::IsOurDisciple(PId_);
  thisUI.SetFlag("mentored", disciple);
  info_["btns/btn_teach"].Show(disciple);
  info_["btns/btn_tovip"].Show(disciple && Npc::Vip[PId_] != 1);
  info_["btns/btn_canceltovip"].Show(disciple && Npc::Vip[PId_] == 1);
  info_["btns/btn_fire"].Show(disciple);
  info_["btn_callback"].Show(disciple && Mentoring::OffersCallBack(PId_));
  ShowTeachButton();
}

void UI_NpcInfo::ShowTeachButton() const {
  const Node button = info_["btns/btn_teach"];
  // The first match wins: a new student is offered the main method even if TeachedTime is above 0.
  // The cost shows only when neither case holds.
  const Msg caption = Npc::NewStudent[PId_] == 1   ? Msg::TeachMainMethod
                      : Npc::TeachedTime[PId_] > 0 ? Msg::Comprehending
                                                   : Msg::Teach;
  button["Text"].SetText(Text(caption));
  button["cost"].SetText(Text(Msg::TeachEnergyCost, GameDefine::Head_TeachCost, GameData::Head::Energy));
  button["cost"].Show(caption == Msg::Teach);
}

void UI_NpcInfo::PlayEffect(std::string_view effect, std::string_view sound) const {
  if (!IsOpen()) return;
  thisUI[effect].Show();
  thisUI[effect]["fx"].Trigger("play");
  Sound::Play(sound);
}

void UI_NpcInfo::ViewAnotherNpcInfo(bool left) {
  NpcList& picker = Scene::Get<NpcList>();
  const std::vector<int>& list = picker.Listed();
  const auto count = std::ssize(list);
  if (count < 2) return;
  const auto place = std::ranges::find(list, PId_) - list.begin();
  // The list is a ring. Going left adds count - 1 instead of subtracting 1, which keeps the sum
  // from going negative: with 5 people, place 0 leads left to 4, and place 4 leads right to 0. If
  // the person shown is not in the list, its first entry is taken.
  const int target = list[place == count ? 0 : (place + (left ? count - 1 : 1)) % count];
  if (!Tasks::IsOurDisciple(target)) {
    // The target may have left since the list was made. It is dropped and the sheet stays on its
    // present person with the arrows redrawn, so the next tap tries the next one.
    picker.DropFromList(target);
    return RefreshUI();
  }
  CloseWindow();
  OpenWindow2(target);
}
