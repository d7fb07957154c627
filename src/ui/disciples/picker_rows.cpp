/*
 * Writes the state of the disciples into the picker's rows. Show keeps the list and the choice of
 * columns, so that Refresh can work without being given them again. The row list calls WriteRow
 * with a row, a PId and a place, and WriteRow sets each part whether shown or hidden, so nothing
 * is left over from what the row showed before.
 */
#include "ui/disciples/picker_rows.h"

#include <algorithm>

#include "design/game_config.h"
#include "sim/buffs.h"
#include "sim/npc_queries.h"
#include "sim/tasks.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker_order.h"

namespace Npc = GameData::Npc;

namespace {

// Two buffs share each mark, and the first hides the second.
void ShowBuffMark(const Node& mark, int PId, BuffType first, BuffType second) {
  // With both buffs the first is taken, with only the second the second. With neither, kind also
  // falls to the second, so the query below is what hides the mark.
  const BuffType kind = BuffManager::IsNpcHaveBuff(PId, first) ? first : second;
  const bool held = BuffManager::IsNpcHaveBuff(PId, kind);
  mark.Show(held);
  if (held) SetIcon(mark, GameConfig::Buff[kind].IconId);
}

void ShowMarks(const Node& symbol, int PId) {
  symbol["vip"].Show(Npc::Vip[PId] == 1);
  symbol["new"].Show(Npc::NewStudent[PId] == 1);
  ShowBuffMark(symbol["buff"], PId, BuffType_Injury, BuffType_Hurt);
  ShowBuffMark(symbol["buff2"], PId, BuffType_MedicineCoolDown, BuffType_Delay);
}

void ShowTraits(const Node& column, int PId) {
  // The pictures are named by slot, "0", "1" and so on, so the column needs one for each slot of
  // Npc::Character. A slot without a trait hides its picture.
  for (int slot = 0; slot < std::ssize(Npc::Character); ++slot) {
    const Node picture = column[std::to_string(slot)];
    const int trait = Npc::Character[slot][PId];
    picture.Show(trait != None);
    if (trait != None) SetIcon(picture, GameConfig::NpcCharacter[trait].IconId);
  }
}

void ShowColumns(const Node& atts, int PId, PickerColumns columns) {
  // The text is made only for a column that is shown. Level and talent have no switch in
  // PickerColumns and are written for each disciple.
  const auto write = [&](std::string_view name, bool shown, std::string (*text)(int)) {
    const Node label = atts[name];
    label.Show(shown);
    if (shown) label.SetText(text(PId));
  };
  write("level", true, GameData::GetNpcLevelName);
  write("talent", true, GameData::ShowNpcTalent);
  write("position", columns.Position, GameData::GetNpcPositionName);
  write("scene", columns.Scene, Base::GetNpcAtSceneName);
  write("state", columns.State, GameData::GetNpcStateName);
  atts["character"].Show(columns.Character);
  if (columns.Character) ShowTraits(atts["character"], PId);
}

}  // namespace

PickerRows::PickerRows(const Node& scroll, Handler select, Handler view)
    : scroll_(scroll),
      view_(std::move(view)),
      rows_(
          scroll["grid"],
          [this, select](const Node& row) {
            // The handlers are set once for a row, but the ID is read at the tap, so they follow
            // the row to whichever disciple it then shows. The icon's handler reaches view_
            // through this, so the object must stay where it was built.
            row.OnClick([select, row] { select(row.Tag().ID); });
            row["icon"].OnClick([this, row] { view_(row.Tag().ID); });
          },
          RowList::Keep::InSight) {}

void PickerRows::Show(const std::vector<int>& PIds, PickerColumns columns) {
  columns_ = columns;
  listed_ = PIds;
  // Keeps the order of those who remain. The caller's own list is not touched.
  std::erase_if(listed_, std::not_fn(Tasks::IsOurDisciple));
  rows_.Fill(listed_, [this](const Node& row, int PId, int place) { WriteRow(row, PId, place); });
}

// The dead leave the list, and so bring later disciples into sight.
void PickerRows::Refresh() {
  if (std::ranges::all_of(listed_, Tasks::IsOurDisciple)) return rows_.Rewrite();
  // Show is handed its own listed_ here. Assigning the vector to itself leaves it as it was, and
  // the filter then drops those who are gone.
  Show(listed_, columns_);
}

void PickerRows::WriteRow(const Node& row, int PId, int place) const {
  row.SetFlag("striped", place % 2 == 0);
  const Node portrait = row["icon"];
  Base::SetNpcHeadIcon(portrait, PId);
  MirrorDisciple(portrait, PId);
  row["name"].SetText(Npc::Name[PId]);
  // The bar takes a share from 0 to 1. The cast keeps the fraction: 30 of 40 gives 0.75, where
  // whole numbers would give 0. A maximum of zero shows an empty bar instead of dividing by it.
  row["curlife"].SetValue(Npc::MaxLife[PId] > 0 ? static_cast<float>(Npc::CurLife[PId]) / Npc::MaxLife[PId]
                                                : 0);
  row["tip_willdie"].Show(IsNearDeath(PId));
  ShowMarks(row["symbol"], PId);
  ShowColumns(row["atts"], PId, columns_);
}
