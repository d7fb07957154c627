/*
 * Answers questions about people from the Npc columns, the scene lists and the design tables.
 * InitSceneNpcList is the exception that writes: it rebuilds Scene::NpcList from the rows. Queries
 * by scene rely on those lists, so they have to be brought up to date when people appear, move or
 * die. The others turn codes into display text or count the members of the player's sect.
 */
#include "sim/npc_queries.h"

#include <algorithm>

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/posts.h"
#include "sim/queries.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;

namespace {

// These people are listed apart from any scene, in this order and after all the scenes.
constexpr std::array PlacelessStates{NpcState_Journalist, NpcState_Belief, NpcState_Exorcist,
                                     NpcState_Business};
// The four states take the keys 101 to 104, so scene ids must stay below 101 for the order to
// hold.
constexpr int FirstPlacelessKey = 101;

std::string SceneName(int sceneId) { return Text(GameConfig::Scene[sceneId].NameId); }

std::string PositionName(Position position) {
  return Text(GameDefine::SchoolPositionNameId[static_cast<int>(position)]);
}

// Idle means an ordinary disciple without a post who is studying and listed at the sect's seat. A
// sect without a seat has none, and None must not be used as an index.
bool HaveIdleStudent(int minLevel) {
  const int seat = Schools::SceneId[PlayerSchool];
  return seat != None && std::ranges::any_of(Scene::NpcList[seat], [minLevel](int PId) {
           return Npc::School[PId] == PlayerSchool && Npc::Level[PId] >= minLevel &&
                  Npc::Position[PId] == Position::Disciple && Npc::State[PId] == NpcState_Study;
         });
}

}  // namespace

namespace GameData {

NpcPrefabType GetNpcPrefabType(int PId) { return GameConfig::NpcPrefab[Npc::PrefabId[PId]].Type; }

// Goes by sect and scene alone; whether the person is travelling is kept separately in
// OutsideState.
bool IsAtHome(int PId) {
  return Npc::School[PId] == PlayerSchool && Npc::SceneId[PId] == Schools::SceneId[PlayerSchool];
}

bool IsStudying(int PId) { return Npc::State[PId] == NpcState_Study; }

int GetNpcRealmPower(int PId) { return GameConfig::Level[Npc::Level[PId]].Power; }

std::string GetNpcPositionName(int PId) {
  // GetDepartmentName gives an empty text for those without a department, which leaves just the
  // position.
  return GetDepartmentName(Npc::Department[PId]) + PositionName(Npc::Position[PId]);
}

std::string GetNpcLevelName(int PId) { return Text(GameConfig::Level[Npc::Level[PId]].NameId); }

std::string GetNpcStateName(int PId) {
  switch (Npc::State[PId]) {
    case NpcState_Study:
      // Study covers three situations: travelling, at the seat, or standing by in another scene.
      // Travel is tested first, since the scene alone would not reveal it.
      if (Npc::OutsideState[PId] == TravelState::Out) return Text(Msg::ActivityTravelling);
      if (Npc::SceneId[PId] == Schools::SceneId[PlayerSchool]) return Text(Msg::ActivityStudying);
      return Text(Msg::ActivityStandingBy, SceneName(Npc::SceneId[PId]));
    case NpcState_Fight: return Text(Msg::ActivityFighting);
    case NpcState_SchoolDreamland: return Text(Msg::ActivityDreamland);
    case NpcState_Belief: return Text(Msg::ActivityAffair);
    case NpcState_Move: return Text(Msg::ActivityHeadingTo, SceneName(Npc::TargetSceneId[PId]));
    case NpcState_Injury: return Text(Msg::ActivityRecovering);
    case NpcState_Treasure: return Text(Msg::ActivityTreasureHunt);
    case NpcState_Journalist: return Text(Msg::ActivityScouting);
    case NpcState_Knockout: return Text(Msg::ActivityTournament);
    // NpcDie leaves this same state on the dead, so the text suits only the living.
    case NpcState_CloseStudy: return Text(Msg::ActivityPageSpace);
    case NpcState_Exorcist: return Text(Msg::ActivityPreceptor);
    case NpcState_Business: return Text(Msg::ActivityTrading);
  }
  // The switch has no default, so a compiler that checks enum switches can point out a state
  // without a text.
  return "";
}

std::string ShowNpcTalent(int PId) { return FixedText(Npc::Talent[PId], 2); }

std::string ShowRealmShare(int PId, int gain) {
  return Base::Percent(gain, GameConfig::Level[Npc::Level[PId]].Condition);
}

std::string GetSkillLessonStateName() {
  if (Skill::LessonState == LessonState::None) return "";
  return Text(Skill::LessonState == LessonState::Running ? Msg::ActivityLesson : Msg::ActivityCoolingDown);
}

std::string GetDepartmentName(Department department) {
  // Counted from MainHall, which itself gets 0 and so, like values out of range, no name. The
  // department numbered one higher reads entry 1.
  const int index = static_cast<int>(department) - static_cast<int>(Department::MainHall);
  return index > 0 && index < std::ssize(GameDefine::DepartmentsNameId)
             ? Text(GameDefine::DepartmentsNameId[index])
             : "";
}

std::string GetDepartmentHeadName(Department) { return PositionName(Position::DepartmentHead); }

std::string GetSchoolName(int school) {
  if (school < 0) return "";
  return school == PlayerSchool ? Player::Name : Text(Schools::NameId[school]);
}

// Adds the disciples who have rows of their own to NormalStudent, which is a bare number.
int GetStudentNum() { return GetStudentNum_ExceptNormal() + Player::NormalStudent; }

// The dead are of no sect, and the master is no disciple.
int GetStudentNum_ExceptNormal() { return std::ranges::count(Npc::School, PlayerSchool) - 1; }

std::vector<int> GetVipStudent() {
  std::vector<int> inner;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] == PlayerSchool && Npc::Vip[PId] == 1) inner.push_back(PId);
  }
  return inner;
}

int GetSchoolStudySkillCount(int type) {
  int count = 0;
  for (int skill = 0; skill < std::ssize(GameConfig::Skill); ++skill) {
    // The comparison adds 0 or 1. A level of 0 is counted here, although CheckLearnSkillS teaches
    // only skills above 0.
    count += GameConfig::Skill[skill].Type == type && Skill::StudyLevel[skill] >= 0;
  }
  return count;
}

void InitSceneNpcList() {
  Scene::NpcList.resize(GameConfig::Scene.size());
  // Emptied before refilling, or everyone already listed would appear twice.
  for (auto& list : Scene::NpcList) list.clear();
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    // The dead and those on the move belong to no list. Everybody else needs a valid SceneId, as
    // it is used as an index unchecked.
    if (Npc::Death[PId] == 0 && Npc::State[PId] != NpcState_Move)
      Scene::NpcList[Npc::SceneId[PId]].push_back(PId);
  }
}

std::vector<std::vector<int>> GetSchoolNpcListByScene(int sceneId) {
  // Each sect gets a list, if only an empty one, so the result can be indexed by sect.
  std::vector<std::vector<int>> lists(Schools::Count());
  for (const int PId : Scene::NpcList[sceneId]) {
    // People of no sect are left out, since None is no index. The state is tested again because it
    // may have changed after the lists were built.
    if (Npc::School[PId] != None && Npc::State[PId] != NpcState_Move) lists[Npc::School[PId]].push_back(PId);
  }
  return lists;
}

std::vector<int> GetSchoolNpcsAt(int sceneId, int school) {
  // Indexing yields an lvalue even on a temporary, so without std::move the list would be copied.
  // `school` has to be a real sect, not None.
  return std::move(GetSchoolNpcListByScene(sceneId)[school]);
}

int GetStudentCountInScene(int sceneId) {
  if (sceneId == None) return 0;
  return std::ranges::count_if(Scene::NpcList[sceneId], [](int PId) {
    const NpcState state = Npc::State[PId];
    // Those on duty may still be listed in the scene, but do not count as present.
    return Npc::School[PId] == PlayerSchool && state != NpcState_Move && !NpcManager::IsDutyState(state);
  });
}

}  // namespace GameData

namespace Base {

std::string GetNpcAtSceneName(int PId) {
  if (Npc::SceneId[PId] < 0) return "";
  const NpcState state = Npc::State[PId];
  if (state == NpcState_Journalist) return Text(Msg::PlaceScouting);
  if (state == NpcState_Belief) return Text(Msg::PlaceOnAffair);
  // Each of the two postings has its own kingdom. An exorcist found in neither falls through to
  // the scene's name.
  if (state == NpcState_Exorcist && Exorcist::ExorcistId[0] == PId) return Text(Msg::KingdomJinbang);
  if (state == NpcState_Exorcist && Exorcist::ExorcistId[1] == PId) return Text(Msg::KingdomShuiqin);
  if (state == NpcState_Business) return Text(Msg::PlaceTrading);
  return SceneName(Npc::SceneId[PId]);
}

int GetNpcAtSceneIdToSort(int PId) {
  const auto placeless = std::ranges::find(PlacelessStates, Npc::State[PId]);
  if (placeless == PlacelessStates.end()) return Npc::SceneId[PId];
  // The position in PlacelessStates sets the key: NpcState_Belief is second and gets 102.
  return FirstPlacelessKey + static_cast<int>(placeless - PlacelessStates.begin());
}

// Counts the traits a person already has; the function of the same name in NpcManager draws a
// number for a newcomer.
int GetNpcCharacterCount(int PId) {
  return std::ranges::count_if(Npc::Character, [PId](const auto& slot) { return slot[PId] != None; });
}

bool HaveStudentCanBeExorcist(int index) {
  // Money has to exceed the cost; an equal sum is not enough.
  return Player::Money > GameDefine::BusinessCost && HaveIdleStudent(GameDefine::ExorcistNeedLevel[index]);
}

// The argument is ignored, as one level requirement holds for every trading post, and money is not
// asked about here.
bool HaveStudentCanBeBusiness(int) { return HaveIdleStudent(GameDefine::BusinessNeedLevel); }

}  // namespace Base
