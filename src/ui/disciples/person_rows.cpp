/*
 * Fills the four row lists of a person's panel from the Npc slot arrays, which are indexed by slot
 * first and person second. Show gathers the slots or buffs worth a row and writes their current
 * values, along with a tag or name that tells the tap handlers what the row stands for.
 */
#include "ui/disciples/person_rows.h"

#include <set>
#include <vector>

#include "design/game_config.h"
#include "sim/queries.h"
#include "sim/skill_slots.h"
#include "state/npc.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/crafts/skill_window.h"
#include "ui/items/buff_popup.h"
#include "ui/items/trait_popup.h"

namespace Buff = GameData::Buff;
namespace Npc = GameData::Npc;

namespace {

// The time left of a buff that does not run out.
constexpr float Endless = -99;

std::vector<int> FilledSlots(const auto& slots, int PId) {
  std::vector<int> filled;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    // Slot numbers are collected and not their contents, because the rows carry the slot in their
    // tag. Contents of 7, None and 9 give slots 0 and 2.
    if (slots[slot][PId] != None) filled.push_back(slot);
  }
  return filled;
}

std::vector<int> LiveBuffs(int PId) {
  std::vector<int> buffs;
  for (const int slot : FilledSlots(Npc::Buff, PId)) {
    const int buff = Npc::Buff[slot][PId];
    // A time left of 12.5 or of exactly -99 keeps the buff; 0 or another negative value leaves it
    // out, though the slot still holds it.
    if (Buff::LeftTime[buff] > 0 || Buff::LeftTime[buff] == Endless) buffs.push_back(buff);
  }
  return buffs;
}

std::string SkillProgress(int PId, int slot) {
  // The slot must be filled, as its skill indexes the design table; Show passes only such slots.
  // At the top level the need stands in for the progress too, whatever the stored progress is.
  const bool top = Npc::SkillLevel[slot][PId] >= GameConfig::Skill[Npc::Skill[slot][PId]].TopLevel();
  const int need = NpcManager::GetSkillProgressNeed(PId, slot);
  return Base::Percent(top ? need : Npc::SkillProgress[slot][PId], need) + '%';
}

template <typename Detail>
void OpensDetail(const Node& row) {
  row.OnClick([row] { Scene::Get<Detail>().OpenWindow(row); });
}

void OpensSkill(const Node& row) {
  row.OnClick([row] { Scene::Get<UI_SkillInfo>().OpenWindow(row.Tag()); });
}

}  // namespace

PersonRows::PersonRows(const Node& panel, Artefacts artefacts, std::function<void(int)> viewItem)
    : artefacts_(artefacts),
      characterList_(panel["character/scroll/grid"], OpensDetail<UI_CharacterInfo>),
      buffList_(panel["buff/scroll/grid"], OpensDetail<UI_BuffInfo>),
      skillList_(panel["skill/scroll/grid"], OpensSkill),
      itemList_(panel["item/scroll/grid"],
                [viewItem](const Node& row) { row.OnClick([viewItem, row] { viewItem(row.Tag().ID); }); }) {}

void PersonRows::Show(int PId) {
  characterList_.Fill(FilledSlots(Npc::Character, PId), [PId](const Node& row, int slot) {
    row.SetTag(slot, PId);
    SetIcon(row, GameConfig::NpcCharacter[Npc::Character[slot][PId]].IconId);
  });
  buffList_.Fill(LiveBuffs(PId), [](const Node& row, int buff) {
    row.SetName(std::to_string(buff));
    SetIcon(row, GameConfig::Buff[Buff::PrefabId[buff]].IconId);
    row["time"].SetText(Base::GetCountdown(Buff::LeftTime[buff]));
  });
  skillList_.Fill(FilledSlots(Npc::Skill, PId), [PId](const Node& row, int slot) {
    row.SetTag(slot, PId);
    SetIcon(row, GameConfig::Skill[Npc::Skill[slot][PId]].IconId);
    row["level"].SetNumber(Npc::SkillLevel[slot][PId]);
    row["progress"].SetText(SkillProgress(PId, slot));
  });
  std::set<int> slots{0};
  if (artefacts_ == Artefacts::Held) {
    const std::vector<int> filled = FilledSlots(Npc::Fabao, PId);
    slots = {filled.begin(), filled.end()};
    // Slots shown before stay in the set, so an artefact taken off leaves an empty row in its
    // place: with rows for 0 and 2 and slot 2 just emptied, filled is {0} and the set becomes {0,
    // 2}. This relies on ID2 holding the slot.
    for (const Node& row : itemList_.Rows()) slots.insert(row.Tag().ID2);
  }
  itemList_.Fill(slots, [PId](const Node& row, int slot) {
    const int item = Npc::Fabao[slot][PId];
    row.SetTag(item, slot);
    SetIcon(row["icon"], item == None ? GameDefine::ItemBackgroundIconId : GameConfig::Item[item].IconId);
    GameTip::ColorItemBack(item, row);
  });
}

void PersonRows::Reserve() {
  characterList_.Reserve(std::ssize(Npc::Character));
  buffList_.Reserve(std::ssize(Npc::Buff));
  skillList_.Reserve(std::ssize(Npc::Skill));
  // FirstSlot shows slot 0 and nothing else, so one row is enough.
  itemList_.Reserve(artefacts_ == Artefacts::Held ? std::ssize(Npc::Fabao) : 1);
}

void PersonRows::Clear() {
  for (RowList* list : {&characterList_, &buffList_, &skillList_, &itemList_}) list->Clear();
}
