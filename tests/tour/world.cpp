/*
 * Adds the stops for the choice of a seat, the world map, its sites and the battles. The Prepare
 * functions build on each other: Gather creates an event and sends disciples to it, and
 * GatherAllSects adds the rival schools. StartTwoBattles then reads who stands at that site, so it
 * works only after GatherAllSects.
 */
#include "support/world.h"
#include "sim/battle.h"
#include "sim/npc_queries.h"
#include "sim/sect_power.h"
#include "sim/walking.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "support/rivals.h"
#include "tour/tour.h"
#include "ui/world/scene_window.h"
#include "ui/world/world_map.h"

namespace {

namespace Npc = GameData::Npc;
namespace Schools = GameData::Schools;

// The event, the people sent to it and the first battle's parties must all use this same site.
constexpr int EventSite = 6;

// Needs at least count disciples who are studying and hold no higher position: resize cuts a
// longer list, but would fill a shorter one with zeros, and zero is a person's index too.
std::vector<int> IdleDisciples(std::size_t count) {
  std::vector<int> idle = MembersOf(PlayerSchool);
  std::erase_if(idle, [](int PId) {
    return Npc::State[PId] != NpcState_Study || Npc::Position[PId] != Position::Disciple;
  });
  idle.resize(count);
  return idle;
}

void Gather(WorldEventKind kind) {
  GameLogic::CreateWorldEvent(kind, 12, EventSite);
  for (const int PId : IdleDisciples(25)) GameLogic::TransferNpc(PId, EventSite);
}

// Uses the boss event, whose WorldEventParam01 is the lone opponent in the second battle.
void GatherAllSects() {
  Gather(WorldEventKind::Boss);
  for (const int rival : Rivals) {
    for (const int PId : MembersOf(rival)) GameLogic::TransferNpc(PId, EventSite);
  }
}

void OpenMap() { Scene::Get<WorldMap>().OpenWorldMap(); }

void OpenSite(int sceneId) { Scene::Get<UI_SceneInfo>().OpenWindow(sceneId); }

void OpenRival() { OpenSite(Schools::SceneId[2]); }

// The lists are indexed by school and taken before the first battle is created. The second battle
// sets three idle disciples against one opponent.
void StartTwoBattles() {
  const auto parties = GameData::GetSchoolNpcListByScene(EventSite);
  GameLogic::CreateBattle(parties[PlayerSchool], parties[1], true);
  GameLogic::CreateBattle(IdleDisciples(3), {GameData::Event::WorldEventParam01}, true);
}

// Stops prepared with this have no Open; their script starts at the opening words and walks the
// whole way.
void Unfounded() { StartNewGame(); }

// From the opening words to the map on which the seat is chosen.
const std::string ToTheSeats = R"(
  tap ui_start/window/btn_confirm
  type 青云门
  tap changename/btn_confirm
  play 1
)";

const Tour stops{
    {.Name = "world-seats", .Prepare = Unfounded, .Then = ToTheSeats},
    {.Name = "world-seat-choice", .Prepare = Unfounded, .Then = ToTheSeats + "tap world/map/#2"},
    {.Name = "world-transition", .Open = OpenMap},
    {.Name = "world-map",
     .Prepare =
         [] {
           // The step is added before each call, so the three disciples head for sites 4, 7 and
           // 10.
           int site = 1;
           for (const int PId : IdleDisciples(3)) GameLogic::MakeNpcMove(PId, site += 3);
         },
     .Open = OpenMap,
     .Then = "wait 1"},
    {.Name = "world-map-far",
     .Prepare = GatherAllSects,
     .Open = OpenMap,
     .Then = "wait 1\nwheel world -20\ndrag world -200 0"},
    {.Name = "world-sect", .Prepare = [] { Invade(1, 2); }, .Open = OpenRival},
    {.Name = "world-sect-unknown",
     .Prepare =
         [] {
           // In a newly founded world, unlike the late game, the rival is not yet known; the long
           // name is set after the founding.
           FoundWorld();
           GameData::Player::Name = "九天十地唯我独尊仙门";
         },
     .Open = OpenRival},
    {.Name = "world-site", .Open = [] { OpenSite(EventSite + 3); }},
    {.Name = "world-boss", .Prepare = GatherAllSects, .Open = [] { OpenSite(EventSite); }},
    {.Name = "world-treasure",
     .Prepare = [] { Gather(WorldEventKind::TreasureHunt); },
     .Open = [] { OpenSite(EventSite); }},
    {.Name = "world-battles", .Prepare = GatherAllSects, .Open = StartTwoBattles, .Then = "wait 1.5"},
    {.Name = "world-battle-button",
     .Prepare = GatherAllSects,
     .Open = StartTwoBattles,
     .Then = "tap ui_battle/list/btn_close\nwait 1"},
};

}  // namespace
