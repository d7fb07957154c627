/*
 * Gives the tour its stops for the picker of disciples, the disciple's sheet and the menu of a
 * post holder. Notable supplies the disciple that several stops share, MarkOneOut dresses it up
 * before the save, and Picker and Sheet open the windows in the loaded game. The stops that found
 * a young sect instead do without Notable.
 */
#include "sim/buffs.h"
#include "sim/npc_queries.h"
#include "sim/walking.h"
#include "state/game_data.h"
#include "support/world.h"
#include "tour/tour.h"
#include "ui/disciples/disciple_window.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"

namespace {

namespace Npc = GameData::Npc;

constexpr int Wilds = 7;

int Notable() { return GameData::WeaponMaker::HeadId; }

// One disciple with the longest name and every mark that a row can carry.
void MarkOneOut() {
  const int PId = Notable();
  Npc::Name[PId] = "慕容皇甫独孤上官无双";
  // The last VIP gives up the mark before PId gets it, so the number of VIPs does not grow. If
  // both are the same disciple, this order leaves the mark set. The list must not be empty here.
  Npc::Vip[GameData::GetVipStudent().back()] = 0;
  Npc::Vip[PId] = Npc::NewStudent[PId] = 1;
  Npc::Lifespan[PId] = 12;
  Npc::Talent[PId] = 2.5f;
  // Brings the sect's research of this skill level with what the disciple has learnt.
  GameData::Skill::StudyLevel[Npc::Skill[0][PId]] = Npc::SkillLevel[0][PId];
  for (const BuffType kind : {BuffType_Hurt, BuffType_MedicineCoolDown, BuffType_Delay}) {
    BuffManager::AddBuff(PId, kind);
  }
}

// The arguments are worked out while the list below is built, before a world exists, so they have
// to be constants; the closure copies them for later. A PId read from the state needs a lambda of
// its own, as with Sheet.
auto Picker(NpcListType type, int subject = None) {
  return [=] { Scene::Get<NpcList>().OpenWindow(type, subject); };
}

void Sheet(int PId) { Scene::Get<UI_NpcInfo>().OpenWindow2(PId); }

// The waits add to the 0.75 s that Visit leaves before each shot: with "wait 2.6", the picture
// comes at least 3.35 s after the tap.
const Tour stops{
    {.Name = "picker", .Prepare = MarkOneOut, .Open = Picker(NpcListType_All)},
    {.Name = "picker-by-state",
     .Prepare = [] { GameLogic::MakeNpcMove(Notable(), Wilds); },
     .Open = Picker(NpcListType_All),
     .Then = "tap npclist/img_back/title/img_state"},
    {.Name = "picker-studying", .Open = Picker(NpcListType_Study)},
    {.Name = "picker-post", .Open = Picker(NpcListType_Head, static_cast<int>(Department::SkillHall))},
    {.Name = "picker-dispatch", .Open = Picker(NpcListType_Call, Wilds)},
    {.Name = "picker-recall", .Open = Picker(NpcListType_Recall, GameDefine::KunSceneId)},
    {.Name = "picker-nobody-idle", .Prepare = [] { FoundWorld(); }, .Open = Picker(NpcListType_Belief)},
    {.Name = "picker-first",
     .Prepare = [] { FoundWorld(); },
     .Open = [] { Scene::Get<NpcList>().OpenWindow_All(); }},
    {.Name = "disciple-first",
     .Prepare = [] { FoundWorld(); },
     .Open = Picker(NpcListType_All),
     .Then = "tap npclist/img_back/student/btn_select\nwait 6"},
    {.Name = "disciple", .Prepare = MarkOneOut, .Open = [] { Sheet(Notable()); }},
    {.Name = "disciple-taught",
     .Prepare = MarkOneOut,
     .Open = [] { Sheet(Notable()); },
     .Then = "tap ui_npcInfo/window/img_back/btns/btn_teach\nwait 2.6"},
    {.Name = "disciple-agent",
     .Prepare = [] { GameData::Player::GuideTipIndex = 13; },
     .Open = [] { Sheet(GameData::Player::Journalists[0]); }},
    {.Name = "disciple-rename",
     .Open = [] { Sheet(Notable()); },
     .Then = "tap ui_npcInfo/window/img_back/btn_changename"},
    {.Name = "disciple-master", .Open = [] { Sheet(GameData::Schools::HeadId[PlayerSchool]); }},
    {.Name = "disciple-rival", .Open = [] { Sheet(GameData::Schools::HeadId[1]); }},
    {.Name = "post-holder", .Open = [] { Scene::Get<NpcInfoMenu>().OpenWindow(Notable()); }},
};

}  // namespace
