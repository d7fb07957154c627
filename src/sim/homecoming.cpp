/*
 * Settles a journey in a fixed order. The disciple may defect, which ends the matter; otherwise
 * the time spent away becomes progress in the main skill, and one weighted draw decides what else
 * happened. A meeting branches further, by the mood between the two sects, into a companion, a
 * friendship or a quarrel. The travel itself is closed last, after its times have been read and
 * its story told.
 */
#include "sim/homecoming.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/buffs.h"
#include "sim/founding.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/record.h"
#include "sim/relations.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/travel.h"
#include "sim/walking.h"
#include "sim/year_steps.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;
using NpcManager::MainSkillSlot;

namespace {

// In the order of OutSide_RandomEventWeight.
enum class Outcome { Story, Find, Meeting, Nothing, Talent, Injury };

// How a meeting with a rival's disciple goes.
struct Meeting {
  // The bounds between which the change in relation is drawn.
  std::array<int, 2> relationChange;
  Msg story;
  // How many treasures the sect gets if the separate reward roll succeeds.
  int treasures;
  Msg treasureStory;
};

constexpr Meeting Friendship{GameDefine::OutSide_RandomEventFriend_Param, Msg::TravelMadeFriends, 1,
                             Msg::TravelSharedTreasure};
constexpr Meeting Conflict{GameDefine::OutSide_RandomEventConflict_Param, Msg::TravelQuarrelled, 2,
                           Msg::TravelKeptTreasure};

// True means that the disciple is gone and the caller must not go on with it. NpcDie stands last
// in its condition because it acts: without a living rival to go to, the disciple has to stay
// untouched.
bool Defects(int PId) {
  if (Npc::Allegiance[PId] >= GameDefine::OutSide_JoinOtherSchoolCondition) return false;
  if (!Random::Happens(GameDefine::OutSide_JoinOtherSchoolProb)) return false;
  const std::vector<int> rivals = Base::GetLivingRivals();
  if (rivals.empty() || !NpcManager::NpcDie(PId)) return false;

  const int rival = Random::Pick(rivals);
  // The rival gains the defector's strength as a number only; the disciple does not become one of
  // its people.
  Schools::Power[rival] += GetNpcRealmPower(PId);
  UpdatePower();
  GameTip::SystemTip(Text(Msg::DefectedToRival, Npc::Name[PId], GetSchoolName(rival)));
  return true;
}

// The step that the world year has reached is used as the index, so the condition table and the
// item table must keep the same order.
int GetOutSideAwardItemId() {
  return GameDefine::OutSide_RandomEventAwardItemId[StepOfYear(GameDefine::OutSide_RandomEventAwardCondition,
                                                               World::Year())];
}

// The newcomer gives up its old sect's skills, and starts ours from the level of its old main skill.
void RetrainCompanion(int PId) {
  int mainLevel = 0;
  for (int slot = 0; slot < std::ssize(Npc::Skill); ++slot) {
    const int skill = Npc::Skill[slot][PId];
    if (skill == None) continue;
    // The level has to be read before the slot is cleared on the next line. It stays 0 for a
    // newcomer who had no main skill.
    if (GameConfig::Skill[skill].Type == SkillType::Main) mainLevel = Npc::SkillLevel[slot][PId];
    NpcManager::SetSkillSlot(PId, slot, None, 0);
  }
  // Without a main skill of our own the newcomer is left with none.
  if (const int skill = NpcManager::GetSectMainSkill(); skill != None) {
    // Our research caps the start: an old level of 7 with research at 5 begins at 5.
    NpcManager::SetSkillSlot(PId, MainSkillSlot, skill, std::min(mainLevel, Skill::StudyLevel[skill]));
  }
}

// Sect and home change before the skills, and the power is reckoned last, when the newcomer fully
// counts as ours.
void OtherSchoolStudentCome_(int PId) {
  Npc::School[PId] = PlayerSchool;
  Npc::Vip[PId] = 0;
  TransferNpc(PId, Schools::SceneId[PlayerSchool]);
  RetrainCompanion(PId);
  UpdatePower();
}

// Nobody changes sides in the middle of a battle.
bool CouldBeCompanion(int other, int PId) {
  return !Npc::Death[other] && Npc::Sex[other] != Npc::Sex[PId] &&
         Npc::Position[other] == Position::Disciple && Npc::Level[other] <= Npc::Level[PId] &&
         Npc::State[other] != NpcState_Fight;
}

// Returns the story of the match; empty when the rival has nobody suitable.
std::string OtherSchoolStudentCome(int PId, int otherschool) {
  // There is no draw among several suitable disciples: the lowest index is taken.
  for (int other = 0; other < Npc::Count(); ++other) {
    if (Npc::School[other] != otherschool || !CouldBeCompanion(other, PId)) continue;
    OtherSchoolStudentCome_(other);
    return Text(Msg::TravelFoundCompanion, Npc::Name[PId], GetSchoolName(otherschool), Npc::Name[other],
                Npc::Name[other]);
  }
  return {};
}

// Effect is a share that is compared in whole percent, so 0.25 counts as 25. Without the trait
// nothing is drawn.
bool WinsAHeart(int PId) {
  constexpr int Percent = 100;
  return NpcManager::IsHaveTheCharacter(PId, Trait::Charmer) &&
         Random::Range(0, Percent) <
             static_cast<int>(GameConfig::NpcCharacter[Trait::Charmer].Effect * Percent);
}

// The stronger a sect, the more of its people are on the roads.
int PickRivalToMeet() {
  std::vector<int> rivals = Base::GetLivingRivals();
  // A sect that forbids going out has nobody on the roads to be met.
  std::erase_if(rivals, [](int school) { return Schools::ForbidGoout[school] != 0; });
  if (rivals.empty()) return None;
  std::vector<int> weights;
  // Weights are gathered in the order of `rivals`, so that the drawn index fits both lists.
  for (const int school : rivals) weights.push_back(Base::GetSchoolPower(school));
  return rivals[Base::GetRandIndexByWeight(weights)];
}

// Returns what there is to tell of the meeting.
std::string MeetRival(int PId) {
  const int rival = PickRivalToMeet();
  if (rival == None) return {};
  // Drawn in a statement of its own, because C++ leaves open which side of a sum is evaluated
  // first; this way our draw always precedes the rival's.
  const float ours = Base::DrawSchoolMood(PlayerSchool);
  const float mood = ours + Base::DrawSchoolMood(rival);
  // Opposite moods can cancel out. The empty text then leaves the caller with just the news of the
  // return.
  if (mood == 0) return {};

  if (mood > 0 && WinsAHeart(PId)) {
    // A match replaces the usual friendship, with no change in relation and no treasure. If nobody
    // suits, the meeting goes on as a friendly one.
    if (std::string match = OtherSchoolStudentCome(PId, rival); !match.empty()) return match;
  }

  const Meeting& meeting = mood > 0 ? Friendship : Conflict;
  Camp::RelationChange(PlayerSchool, rival, Random::In(meeting.relationChange));
  std::string story = Text(meeting.story, Npc::Name[PId], GetSchoolName(rival));
  if (Random::Happens(GameDefine::OutSide_RandomEvent_School_RewardProb)) {
    ItemManager::AddItem(GetOutSideAwardItemId(), meeting.treasures);
    story += Text(meeting.treasureStory);
  }
  return story;
}

void BringFind(const std::string& story) {
  const int item = GetOutSideAwardItemId();
  ItemManager::AddItem(item, 1);
  const std::string text = story + Text(Msg::TravelFoundItem, Text(GameConfig::Item[item].NameId));
  GameTip::SystemTip_OpenWindow(text, TipWindow::Items);
  // An OpenWindow tip is not recorded by itself.
  Record(RecordType::SectAffairs, text);
}

// Some journeys end without a word: when nothing happened, when the talent did not grow, or when a
// worn artefact kept the injury away. The progress has been credited by then all the same.
void TellOutcome(int PId, const std::string& story) {
  // The drawn index becomes the Outcome directly, so the weights and the enum must be changed
  // together.
  switch (Outcome{Base::GetRandIndexByWeight(GameDefine::OutSide_RandomEventWeight)}) {
    case Outcome::Story: return GameTip::SystemMsg_Special_Record(story);
    case Outcome::Find: return BringFind(story);
    case Outcome::Meeting: return GameTip::SystemTip(story + MeetRival(PId));
    case Outcome::Nothing: return;
    case Outcome::Talent:
      if (const float gain = SetNpcTalent(PId, GameDefine::OutSide_RandomEventTalentParam); gain > 0) {
        GameTip::SystemTip(story + Text(Msg::TravelGainedTalent, FixedText(gain, 2)));
      }
      return;
    case Outcome::Injury:
      if (Npc::Fabao[WornArtefactSlot][PId] != None) return;
      BuffManager::AddBuff(PId, BuffType_Injury);
      return GameTip::SystemTip(story + Text(Msg::TravelInjured));
  }
}

}  // namespace

void StudentOutsideBackToSchool(int PId) {
  if (Defects(PId)) return;

  const int speed =
      NpcManager::GetLearnSkillSpeed(PId, MainSkillSlot, NpcManager::GetLearnSkillOtherparam(PId));
  // Counts the time really spent: 30 planned with 10 left gives 20, which at a speed of 3 asks for
  // 60 progress. The story tells what AddNpcSkillProgress returned, not what was asked for.
  const int gain = NpcManager::AddNpcSkillProgress(
      PId, MainSkillSlot, static_cast<int>((Npc::OutsideTime[PId] - Npc::OutsideLeftTime[PId]) * speed));
  TellOutcome(PId, Text(Msg::TravelReturned, Npc::Name[PId], gain, ShowRealmShare(PId, gain)));

  EndTravel(PId);
}

}  // namespace GameLogic
