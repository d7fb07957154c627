/*
 * Shows who holds the posts of one department and what bonus they bring, and lets a tap view or
 * fill a post. Refresh picks the department's wording, reads the seats and repaints the head and
 * the elders. A tap goes to ViewSeat with whoever holds the seat at that moment. No seat is
 * changed here: the signals for filled and vacated posts lead back to Refresh.
 */
#include "ui/halls/post_panel.h"

#include "sim/attributes.h"
#include "sim/posts.h"
#include "state/schools.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"

using namespace GameData;

namespace {

// How a department speaks of its staff.
struct Wording {
  float (*bonus)(Staff);
  // Turns the bonus into the number shown: at 100, a bonus of 0.15 reads 15; at 1, as for the
  // forge, 5 stays 5.
  float scale;
  Msg bonusText;
  bool marksVacantHead;
  bool marksVacantElder;
};

constexpr Wording WordingOf(Department department) {
  switch (department) {
    case Department::SkillHall: return {GetNpcSkillSpeedUp, 100, Msg::ResearchSpeedBonus, true, true};
    case Department::Forge: return {GetNpcMakeFabaoLuckyUp, 1, Msg::LuckBonus, false, true};
    case Department::HerbField: return {GetNpcHerbSpeedUp, 100, Msg::HerbGrowthBonus, false, false};
    default: return {GetNpcManagementSpeedUp, 100, Msg::ResearchSpeedBonus, false, true};
  }
}

std::string BonusText(const Wording& wording, Staff staff) {
  const float bonus = wording.bonus(staff);
  // Without a bonus the text is empty, which also wipes what an earlier holder left on the label.
  return bonus > 0 ? Text(wording.bonusText, FixedText(bonus * wording.scale, 0)) : "";
}

std::string HolderName(int PId, bool marksVacancy) {
  if (PId != None) return Npc::Name[PId];
  return marksVacancy ? Text(Notice::VacantPost) : "";
}

}  // namespace

PostPanel::PostPanel(const Node& sheet, Department department)
    : department_(department),
      headInfo_(sheet["head"]),
      elderInfo_(sheet["elder"]),
      elderList_(elderInfo_["scroll/grid"], [this](const Node& row) {
        // The seat is looked up at the tap, by the slot in the row's tag, so a change of holder
        // needs no new handler.
        row.OnClick(
            [this, row] { ViewSeat(NpcManager::ElderSeats(department_)[row.Tag().ID], NpcListType_Elder); });
      }) {
  if (department != Department::MainHall) {
    headInfo_["back_icon"].OnClick([this] { ViewSeat(NpcManager::HeadSeat(department_), NpcListType_Head); });
  }
  const auto staffChanged = [this](Department changed) {
    // Changes behind a hidden panel are skipped, as the Refresh at the window's opening catches up
    // on them.
    if (changed == department_ && headInfo_.IsShown()) Refresh();
  };
  Signals::PostFilled.Connect(*this, staffChanged);
  Signals::PostVacated.Connect(*this, staffChanged);
}

void PostPanel::Refresh() {
  const Wording wording = WordingOf(department_);

  // The sect master presides over the main hall, and adds nothing to its research.
  const bool ledByMaster = department_ == Department::MainHall;
  const int head = ledByMaster ? Schools::HeadId[PlayerSchool] : NpcManager::HeadSeat(department_);
  Base::SetNpcHeadIcon(headInfo_["back_icon/icon"], head);
  headInfo_["name"].SetText(HolderName(head, wording.marksVacantHead));
  if (!ledByMaster) headInfo_["speedup"].SetText(BonusText(wording, Staff::Head));

  const auto elders = NpcManager::ElderSeats(department_);
  elderList_.FillNumbered(std::ssize(elders), [&](const Node& row, int slot) {
    row.SetTag(slot, elders[slot]);
    Base::SetNpcHeadIcon(row["icon"], elders[slot]);
    row["name"].SetText(HolderName(elders[slot], wording.marksVacantElder));
  });
  elderInfo_["speedup"].SetText(BonusText(wording, Staff::Elders));
}

void PostPanel::ViewSeat(int holder, NpcListType vacancy) const {
  if (holder != None) return Scene::Get<NpcInfoMenu>().OpenWindow(holder);
  Scene::Get<NpcList>().OpenWindow(vacancy, department_);
}
