/*
 * Takes the dreamland through Closed, Ready and Running, and rewards the disciples inside when it
 * ends. SchoolDreamlandReady opens it, SchoolDreamlandStart accepts only a Ready one and sets the
 * timer, and CheckSchoolDreamland counts down to SchoolDreamlandOver. No list of participants is
 * kept: a disciple belongs to the dreamland through its NpcState_SchoolDreamland, set when it is
 * picked and read again at the end.
 */
#include "sim/dreamland.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/countdown.h"
#include "sim/npc_progress.h"
#include "sim/policies.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;
using NpcManager::MainSkillSlot;

namespace {

// The state is stored before the signal goes out, and callers finish their other writes before
// calling, so listeners see the new situation whole.
void Enter(DreamlandState state) {
  Event::SchoolDreamland_State = state;
  Signals::DreamlandChanged();
}

// Returns what to tell of the disciple's gains.
std::string RewardDreamer(int PId) {
  std::string text;
  if (NpcManager::HasMainSkill(PId)) {
    // A share of the current level's Condition, cut to a whole number: a factor of 0.25 on 250
    // gives 62.
    const int gain =
        static_cast<int>(GameDefine::SchoolDreamland_AddExp * GameConfig::Level[Npc::Level[PId]].Condition);
    if (NpcManager::AddNpcSkillProgress(PId, MainSkillSlot, gain) > 0)
      text += Text(Msg::DreamlandProgress, Npc::Name[PId], gain);
  }
  if (Random::Happens(GameDefine::SchoolDreamland_AddTalentProb)) {
    // The gain is a share of what is missing, so it shrinks as the talent grows: with 4 missing
    // and a factor of 0.1, 0.4 is asked for.
    const float missing = GameDefine::MaxTalent - Npc::Talent[PId];
    const std::string gain = FixedText(SetNpcTalent(PId, GameDefine::SchoolDreamland_AddTalent * missing), 2);
    // A talent at its height gains nothing, and one near it too little to show: neither is told to have
    // grown. The usual talent line goes on from the progress line, so alone it names the disciple itself.
    if (gain != FixedText(0.0f, 2))
      text += text.empty() ? Text(Notice::DreamlandTalentOfNamed, Npc::Name[PId], gain)
                           : Text(Msg::DreamlandTalent, gain);
  }
  return text;
}

void SchoolDreamlandOver() {
  std::string text = Text(Msg::DreamlandClosed);
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (!IsInDreamland(PId)) continue;
    // A disciple left in the dreamland state would count as picked for the next one.
    Npc::State[PId] = NpcState_Study;
    text += RewardDreamer(PId);
  }
  Enter(DreamlandState::Closed);
  GameTip::SystemTip(text);
}

}  // namespace

// A running dreamland keeps its state and timer, so an opening that falls due meanwhile is passed
// over.
void SchoolDreamlandReady() {
  if (Event::SchoolDreamland_State != DreamlandState::Running) Enter(DreamlandState::Ready);
}

GameTip::Refusal WhyNotOpenDreamland() {
  if (!Base::IsPolicyResearched(GameDefine::PolicyId_UnlockSchooldreamland))
    return Msg::UnlockInMainHallFirst;
  // Ready is the one state that reaches the empty refusal, which means that nothing stands in the
  // way.
  if (Event::SchoolDreamland_State == DreamlandState::Closed) return Msg::DreamlandNotReady;
  if (Event::SchoolDreamland_State == DreamlandState::Running) return Msg::DreamlandRunning;
  return {};
}

void PickForDreamland(int PId) {
  if (PId != None && Npc::School[PId] == PlayerSchool) Npc::State[PId] = NpcState_SchoolDreamland;
}

void ReleaseDreamlandPick(int PId) {
  if (IsInDreamland(PId)) Npc::State[PId] = NpcState_Study;
}

void SchoolDreamlandStart(std::span<const int> list) {
  if (Event::SchoolDreamland_State != DreamlandState::Ready) return;
  // Disciples picked earlier already have the state, so picking them again changes nothing; None
  // entries are passed over.
  for (const int PId : list) PickForDreamland(PId);
  Event::SchoolDreamland_LeftTime = GameDefine::SchoolDreamland_NeedTime;
  GameTip::SystemMsg(Msg::DreamlandOpened);
  Enter(DreamlandState::Running);
}

void CheckSchoolDreamland() {
  if (Event::SchoolDreamland_State != DreamlandState::Running) return;
  if (RunsOut(Event::SchoolDreamland_LeftTime)) SchoolDreamlandOver();
}

bool IsInDreamland(int PId) {
  return PId != None && Npc::School[PId] == PlayerSchool && Npc::State[PId] == NpcState_SchoolDreamland;
}

void CheckDreamlandSlots(std::span<int> slots) {
  for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
    // The search covers only the slots before this one, so the first of two equal picks stays: {4,
    // 7, 4} becomes {4, 7, None}.
    if (!IsInDreamland(*slot) || std::find(slots.begin(), slot, *slot) != slot) *slot = None;
  }
}

void ReleaseDreamlandPicks() {
  // While it runs, the same state marks the disciples inside, who must stay there until the end.
  if (Event::SchoolDreamland_State == DreamlandState::Running) return;
  std::ranges::replace(Npc::State, NpcState_SchoolDreamland, NpcState_Study);
}

}  // namespace GameLogic
