/*
 * Runs the tournament as a countdown: KnockoutStart empties the lists and enters the rivals, and
 * each CheckKnockout takes one tick off KnockoutLeftTime and acts when the rest equals a stage's
 * mark. Each round reads the list that the stage before it filled, from Round1 through to Final.
 * Pairings are settled by GetKnockoutBattleWinner, which only compares two NPCs and harms neither.
 * Round1 keeps everyone who was in it when registration closed, and KnockoutOver relies on that to
 * release or remove them.
 */
#include "sim/tournament.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/sect_power.h"
#include "sim/skill_slots.h"
#include "sim/year_steps.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;
using Base::GetKnockoutStudentName;
using GameLogic::GetKnockoutBattleWinner;

namespace {

// Ticks left at each stage.
constexpr int RegistrationCloses = GameDefine::Knockout_RoundTimePoint[0];
constexpr int FirstRound = GameDefine::Knockout_RoundTimePoint[1];
constexpr int SecondRound = GameDefine::Knockout_RoundTimePoint[2];
constexpr int Final = GameDefine::Knockout_RoundTimePoint[3];

// Serves twice: as the fewest entrants with which the tournament goes ahead, and as the number
// that the first round must let through.
constexpr int SecondRoundSize = GameDefine::Knockout_RoundNpcCount[1];
constexpr int AgeSpread = 5;

bool IsDead(int PId) { return Npc::Death[PId] == 1; }

// A rival sends a full team or nobody. Its power must exceed that of the whole team: if one
// disciple of the level counted 100 and a team were 3, a power of 300 would stay out and 301 would
// enter three.
void Knockout_OtherSchoolJoin() {
  constexpr int Level = GameDefine::KnockoutCondition_JoinLevel;
  constexpr int Count = GameDefine::KnockoutCondition_JoinCount;
  for (const int rival : Rivals) {
    if (Schools::Power[rival] <= GameConfig::Level[Level].Power * Count) continue;
    for (int entered = 0; entered < Count; ++entered) {
      const int PId = NpcManager::CreateNpc(NpcPrefabType_KnockoutStudent, Level, rival);
      Npc::Age[PId] += Random::Range(-AgeSpread, AgeSpread);
      Event::KnockoutNpcList_Round1.push_back(PId);
    }
  }
}

// The PId is read first because erase invalidates `place`, which must point at an element and not
// at end().
int Take(std::vector<int>& list, std::vector<int>::iterator place) {
  const int PId = *place;
  list.erase(place);
  return PId;
}

// Returns who goes on. Fellow disciples meet only when nobody else is left, and byes are given so that at
// least `places` go on.
std::vector<int> FightRound(std::vector<int> waiting, int places) {
  // `waiting` is a copy, so emptying it leaves the bracket's own list of the round untouched.
  std::vector<int> winners;
  while (!waiting.empty()) {
    const int entrant = Take(waiting, waiting.begin() + Random::Range(0, static_cast<int>(waiting.size())));
    // A bye is given when a fight would leave too few. With 5 entrants and 4 places the first two
    // fight, after which 1 winner and 2 waiting make less than 4, so everyone else passes and 4 go
    // on. With 0 places only an odd last entrant gets a bye.
    if (waiting.empty() || std::ssize(winners) + std::ssize(waiting) < places) {
      winners.push_back(entrant);
      continue;
    }
    // The search stops before the last element, so a failed search yields that element, a fellow
    // disciple, and never end().
    const auto opponent = std::find_if(waiting.begin(), waiting.end() - 1, [entrant](int PId) {
      return Npc::School[PId] != Npc::School[entrant];
    });
    winners.push_back(GetKnockoutBattleWinner(entrant, Take(waiting, opponent)));
  }
  return winners;
}

int ArtefactValue(int PId) {
  int sum = 0;
  for (const auto& slot : Npc::Fabao) {
    if (slot[PId] != None) sum += GameConfig::Item[slot[PId]].Value;
  }
  return sum;
}

// The realm, and within it the fighting spirit.
std::pair<int, float> Prowess(int PId) {
  return {Npc::Level[PId],
          GetNpcCharacterEffect(PId, Trait::Warlike) + GetNpcCharacterEffect(PId, Trait::Steadfast)};
}

// Gives 1, 0 or -1. Pairs compare by their first member, so a higher realm wins the vote whatever
// the spirit; the spirit counts only between equal realms.
int Vote(const auto& p, const auto& q) { return (p > q) - (p < q); }

// Two of the three finalists, and the one whom they would turn on.
struct Alliance {
  int First;
  int Second;
  int Outsider;
};

// 1 between friends, -1 between foes, else 0.
int MoodOf(const Alliance& pair) {
  const int relation = Schools::Relation[Npc::School[pair.First]][Npc::School[pair.Second]];
  return (relation >= GameDefine::RelationLevel_Friend) - (relation < 0);
}

// Fellow disciples always join hands. Otherwise a pair does when both feel alike about the third, and worse
// than about each other.
std::optional<Alliance> FindAlliance(int a, int b, int c) {
  // The order matters: for whichever pair is at i, the other two entries, counted round, are its
  // two members each paired with the outsider. The loop below depends on it.
  const std::array<Alliance, 3> pairs{{{a, b, c}, {a, c, b}, {b, c, a}}};
  for (const Alliance& pair : pairs) {
    if (Npc::School[pair.First] == Npc::School[pair.Second]) return pair;
  }
  for (int i = 0; i < 3; ++i) {
    const int towardsThird = MoodOf(pairs[(i + 1) % 3]);
    // If a and b are friends (1) and both are neutral to c (0), then 0 == 0 and 1 > 0, so a and b
    // ally. If only one of them is a foe of c, the moods differ and they do not. At most one pair
    // can pass, so the order of the loop does not decide.
    if (towardsThird == MoodOf(pairs[(i + 2) % 3]) && MoodOf(pairs[i]) > towardsThird) return pairs[i];
  }
  return std::nullopt;
}

// Each two finalists meet twice, once from either side, and a tied meeting is drawn afresh each
// time. A score counts only the meetings in its owner's own row, so with three finalists it runs
// from -2 to 2. Equal best scores go to the earliest in the list, and a lone finalist wins with 0.
int RoundRobinWinner(const std::vector<int>& finalists) {
  std::vector<int> scores;
  for (const int p : finalists) {
    int& score = scores.emplace_back(0);
    for (const int q : finalists) {
      if (p != q) score += GetKnockoutBattleWinner(p, q) == p ? 1 : -1;
    }
  }
  return finalists[std::ranges::max_element(scores) - scores.begin()];
}

// Expects at least one finalist. Only exactly three can form an alliance; one, or more than three,
// go to the round robin.
int FinalWinner(const std::vector<int>& finalists) {
  if (finalists.size() == 2) return GetKnockoutBattleWinner(finalists[0], finalists[1]);
  const auto allies =
      finalists.size() == 3 ? FindAlliance(finalists[0], finalists[1], finalists[2]) : std::nullopt;
  if (!allies) return RoundRobinWinner(finalists);

  GameTip::SystemMsg_Special(Text(Msg::FinalistsTeamedUp, GetKnockoutStudentName(allies->First),
                                  GetKnockoutStudentName(allies->Second),
                                  GetKnockoutStudentName(allies->Outsider)));
  // The outsider is beaten without a judgement of its own, and the allies settle the victory
  // between them.
  return GetKnockoutBattleWinner(allies->First, allies->Second);
}

void KnockoutReward(int school) {
  const int item = Base::GetKnockoutRewardItemId();
  if (school == PlayerSchool) {
    ItemManager::GetReward({{item, GameDefine::KnockoutReward_ItemCount}});
    ++Player::KnockoutWinCount;
  } else {
    // For a rival the prize item becomes power: its Effect is the row of the drop whose Power is
    // added, once for each item.
    const int dropId = GameConfig::Item[item].Effect;
    Schools::Power[school] += GameConfig::Drop[dropId].Power * GameDefine::KnockoutReward_ItemCount;
  }
  GameTip::SystemTip(Text(Msg::TournamentWon, GetSchoolName(school)));
}

// A finalist without a sect gains nothing, a rival's adds power to its sect, and one of ours gains
// progress in its main skill, if it has one. The winner is among the finalists and gets this on
// top of the prize.
void RewardFinalist(int PId) {
  if (Npc::School[PId] == None) return;
  if (Npc::School[PId] != PlayerSchool) {
    Schools::Power[Npc::School[PId]] += GameDefine::KnockoutReward_OtherPower;
    return;
  }
  if (!NpcManager::HasMainSkill(PId)) return;
  const float condition = static_cast<float>(GameConfig::Level[Npc::Level[PId]].Condition);
  const int add = static_cast<int>(GameDefine::KnockoutReward_StudentGetExpScale * condition);
  // The share is of the realm the finalist fought in, before the gain may raise it.
  const std::string report = Text(Msg::FinalistGained, Npc::Name[PId], add, ShowRealmShare(PId, add));
  if (NpcManager::AddNpcSkillProgress(PId, NpcManager::MainSkillSlot, add) > 0)
    GameTip::SystemMsg_Special_Record(report);
}

void FightFinal() {
  std::vector<int> finalists = Event::KnockoutNpcList_Round3;
  // The dead leave only this copy, so Round3 still shows who reached the final. If none is alive,
  // there is no winner and no prize.
  std::erase_if(finalists, IsDead);
  if (finalists.empty()) return;

  const int winner = FinalWinner(finalists);
  Event::KnockoutNpcList_Final.push_back(winner);
  KnockoutReward(Npc::School[winner]);
  for (const int PId : finalists) RewardFinalist(PId);
}

// The rivals' entrants were made for the occasion and go with it.
void KnockoutOver() {
  // The state changes before the signal, so a listener that asks IsKnockoutRunning already hears
  // no.
  Event::KnockoutState = TournamentState::Over;
  Signals::KnockoutEnded();
  for (const int PId : Event::KnockoutNpcList_Round1) {
    if (IsDead(PId)) continue;
    // Both tests are needed: an entrant that now belongs to the player's sect, or was made from
    // another prefab, lives on. It goes back to study only if it is still in the tournament's
    // state, so any newer state is kept.
    if (Npc::School[PId] != PlayerSchool && GetNpcPrefabType(PId) == NpcPrefabType_KnockoutStudent) {
      NpcManager::NpcDie(PId);
    } else if (Npc::State[PId] == NpcState_Knockout) {
      Npc::State[PId] = NpcState_Study;
    }
  }
}

void CloseRegistration() {
  if (std::ssize(Event::KnockoutNpcList_Round1) >= SecondRoundSize)
    return GameTip::SystemMsg(Msg::FirstRoundBegan);
  GameTip::SystemTip_Normal(Msg::TournamentCalledOff);
  KnockoutOver();
}

}  // namespace

namespace GameLogic {

// The lists must be emptied before the rivals join, since their entrants go straight into Round1.
void KnockoutStart() {
  Event::KnockoutState = TournamentState::Running;
  Event::KnockoutLeftTime = GameDefine::Knockout_NeedTime;
  Event::KnockoutNpcList_Round1.clear();
  Event::KnockoutNpcList_Round2.clear();
  Event::KnockoutNpcList_Round3.clear();
  Event::KnockoutNpcList_Final.clear();
  Knockout_OtherSchoolJoin();
  GameTip::SystemTip_Normal(Msg::TournamentOpened);
  Signals::KnockoutStarted();
}

void CheckKnockout() {
  if (Event::KnockoutState == TournamentState::Over) return;
  // This comes before the countdown, so the tick that closes registration counts only living
  // entrants. Later the dead stay listed and lose their pairings to the living instead.
  if (IsKnockoutRegistrationOpen() && std::erase_if(Event::KnockoutNpcList_Round1, IsDead) > 0) {
    Signals::KnockoutBracketChanged();
  }

  // The stages are matched by equality, so the time must fall by exactly one per call; a larger
  // step could jump over a stage.
  const int left = --Event::KnockoutLeftTime;
  if (left <= 0) {
    KnockoutOver();
  } else if (left == RegistrationCloses) {
    CloseRegistration();
  } else if (left == FirstRound) {
    Event::KnockoutNpcList_Round2 = FightRound(Event::KnockoutNpcList_Round1, SecondRoundSize);
    Signals::KnockoutBracketChanged();
    GameTip::SystemMsg(Msg::SecondRoundBegan);
  } else if (left == SecondRound) {
    Event::KnockoutNpcList_Round3 = FightRound(Event::KnockoutNpcList_Round2, 0);
    Signals::KnockoutBracketChanged();
    GameTip::SystemMsg(Msg::FinalBegan);
  } else if (left == Final) {
    FightFinal();
    Signals::KnockoutBracketChanged();
  }
}

bool IsKnockoutRunning() { return Event::KnockoutState == TournamentState::Running; }

bool IsKnockoutRegistrationOpen() {
  // On the tick that reaches the mark, registration is already closed.
  return IsKnockoutRunning() && Event::KnockoutLeftTime > RegistrationCloses;
}

bool CanEnterKnockout() {
  const auto isOurs = [](int PId) { return Npc::School[PId] == PlayerSchool; };
  return IsKnockoutRegistrationOpen() && std::ranges::count_if(Event::KnockoutNpcList_Round1, isOurs) <
                                             GameDefine::KnockoutCondition_JoinCount;
}

void WithdrawFromKnockout(int PId) {
  // Once registration has closed, the list stays as it is. An erase count of 0 means that the
  // disciple was not entered, and nothing is signalled.
  if (!IsKnockoutRegistrationOpen() || std::erase(Event::KnockoutNpcList_Round1, PId) == 0) return;
  if (Npc::State[PId] == NpcState_Knockout) Npc::State[PId] = NpcState_Study;
  Signals::KnockoutBracketChanged();
}

int GetKnockoutBattleWinner(int p, int q) {
  if (IsDead(p) != IsDead(q)) return IsDead(p) ? q : p;
  // Better talent, worse artefacts and a higher realm give 1 - 1 + 1 = 1, and p wins. With equal
  // prowess the sum is 0 and chance decides, so the same pair may end differently when asked
  // again. Two dead entrants are compared like two living ones.
  const int votes = Vote(Npc::Talent[p], Npc::Talent[q]) + Vote(ArtefactValue(p), ArtefactValue(q)) +
                    Vote(Prowess(p), Prowess(q));
  if (votes == 0) return Random::Pick(std::array{p, q});
  return votes > 0 ? p : q;
}

}  // namespace GameLogic

namespace Base {

std::string GetKnockoutStudentName(int pId) {
  if (pId < 0) return {};
  const int school = Npc::School[pId];
  return school == PlayerSchool || school == None ? Npc::Name[pId]
                                                  : Text(Msg::DiscipleOfSect, GetSchoolName(school));
}

int GetKnockoutRewardItemId() {
  // The year is read when this is called, so the winner's prize follows the year of the final and
  // not that of the opening.
  return GameDefine::KnockoutReward_ItemsId[StepOfYear(GameDefine::KnockoutReward_Condition,
                                                       World::Year() - 1)];
}

}  // namespace Base
