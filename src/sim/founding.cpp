/*
 * Sets up the player's sect and its rivals, and later keeps the power of the player's sect
 * current. FoundSchoolAt seats the player and passes on to InitSchool, which creates the master,
 * deals the other sect sites to the rivals and has CreateSchool fill in each new one. CreateMaster
 * copies its scene from Schools::SceneId, so a sect must be seated before its master is created.
 */
#include "sim/founding.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/game_tip.h"
#include "sim/npc_factory.h"
#include "sim/npc_queries.h"
#include "sim/relations.h"
#include "sim/sect_power.h"
#include "state/game_data.h"

namespace GameLogic {

using namespace GameData;

namespace {

// The texts and portraits of the five rival masters follow one another in the order of their sects.
constexpr Msg FirstMasterName = Msg::RivalMaster1;
constexpr Msg FirstMasterInfo = Msg::RivalMaster1Info;

// School 1 gets the text `first` itself, and school 3 the one two ids further on.
std::string RivalMasterText(Msg first, int school) { return Text(static_cast<int>(first) + school - 1); }

int CreateMaster(int school) {
  const int PId = NpcManager::CreateNpc(NpcPrefabType_InitHead, NpcManager::AnyLevel, school);
  if (PId == None) return None;
  Npc::IconId[PId] = GameDefine::HeadIconId + school;
  Npc::Age[PId] = GameDefine::School_HeadInitAge[school];
  Npc::SceneId[PId] = Schools::SceneId[school];
  Npc::Position[PId] = Position::Master;
  Npc::Name[PId] = school == PlayerSchool ? "???" : RivalMasterText(FirstMasterName, school);
  if (school != PlayerSchool) Npc::Info[PId] = RivalMasterText(FirstMasterInfo, school);
  return PId;
}

void Seat(int school, int sceneId) {
  // Sect and scene point at each other, so both sides are written together.
  Schools::SceneId[school] = sceneId;
  Scene::SchoolId[sceneId] = school;
}

std::vector<int> FreeSeats() {
  auto seats = GameConfig::RowsWhere(GameConfig::Scene,
                                     [](const auto& scene) { return scene.Type == SceneType::SectSite; });
  // Relies on the player's sect being seated already; otherwise its site could be dealt to a
  // rival.
  std::erase(seats, Schools::SceneId[PlayerSchool]);
  return seats;
}

// A rival's disciples lie dormant until its growing power wakes them.
void CreateSchoolInitStudent(int schoolId) {
  for (int i = 0; i < GameDefine::MaxStudentNum; ++i) {
    const int PId = NpcManager::CreateNpc(NpcPrefabType_OtherStudent, 0, schoolId);
    if (i < GameDefine::MaxVip) Npc::Vip[PId] = 1;
    Npc::Death[PId] = 1;
    Npc::State[PId] = NpcState_CloseStudy;
  }
  InitSceneNpcList();
}

}  // namespace

// HeadId may still be empty, so that is tested before it is indexed.
bool IsFounded() { return !Schools::HeadId.empty() && Schools::HeadId[PlayerSchool] >= 0; }

void FoundSchoolAt(int sceneId) {
  Seat(PlayerSchool, sceneId);
  // ChangeName_School tells by this flag whether a site has been chosen.
  Player::FirstEnter = 1;
  InitSchool();
}

void InitSchool() {
  if (!IsFounded()) Schools::HeadId[PlayerSchool] = CreateMaster(PlayerSchool);
  // Still not founded means that no master could be created. No rivals are made then, and a later
  // call tries again.
  if (!IsFounded()) return;

  std::vector<int> seats = FreeSeats();
  for (const int school : Rivals) {
    const int seat = Random::Pick(seats);
    // A dealt site leaves the list, so no two rivals share one. There must be at least as many
    // free sites as rivals.
    std::erase(seats, seat);
    Seat(school, seat);
    if (Schools::HeadId[school] < 0) CreateSchool(school, CreateMaster(school));
  }
  Camp::InitSchoolGodBook();
  SchoolPowerRank = Base::GetSchoolPowerRank();
}

void CreateSchool(int index, int headId) {
  Schools::NameId[index] = GameConfig::School[index].NameId;
  Schools::Death[index] = 0;
  Schools::HeadId[index] = headId;
  // The master's power alone, as the disciples created below start dormant.
  Schools::Power[index] = GetNpcRealmPower(headId);
  Schools::PolicyType[index] = GameConfig::School[index].InitPolicyType;
  Schools::CreateYear[index] = World::Year();
  CreateSchoolInitStudent(index);
}

void UpdatePower() {
  int power = 0;
  for (int PId = 0; PId < Npc::Count(); ++PId) {
    if (Npc::School[PId] != PlayerSchool || Npc::Death[PId]) continue;
    power += GetNpcRealmPower(PId);
    const int artefact = Npc::Fabao[WornArtefactSlot][PId];
    // The master's worn artefact is not added here. A master of 500 wearing one of 80 and a
    // disciple of 100 wearing one of 30 give 500 + 100 + 30 = 630.
    if (artefact != None && Npc::Position[PId] != Position::Master) power += Base::GetFabaoPower(artefact);
  }
  Schools::Power[PlayerSchool] = power;
  SchoolPowerRank = Base::GetSchoolPowerRank();
  Player::Max_Power = std::max(Player::Max_Power, power);
}

void ChangeName_School(const std::string& name) {
  if (name.empty()) return GameTip::SystemMsg(Msg::EnterAName);
  Player::Name = name;
  Signals::SchoolRenamed();
  // Until a site has been chosen, naming is a step of the founding, and the player is sent on to
  // pick one.
  if (Player::FirstEnter) return GameTip::SystemMsg(Msg::NameChanged);
  GameTip::SystemTip_Normal(Msg::ChooseSectSite);
}

std::string_view RandomSchoolName() { return Random::Pick(GameDefine::RandomSchoolNames); }

}  // namespace GameLogic
