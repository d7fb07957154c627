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
  for (int slot = 0; slot < std::ssize(Npc::Character); ++slot) {
    const Node picture = column[std::to_string(slot)];
    const int trait = Npc::Character[slot][PId];
    picture.Show(trait != None);
    if (trait != None) SetIcon(picture, GameConfig::NpcCharacter[trait].IconId);
  }
}

void ShowColumns(const Node& atts, int PId, PickerColumns columns) {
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
      rows_(scroll["grid"], [select, made = 0](const Node& row) mutable {
        row.SetName(std::to_string(made));
        row.SetFlag("striped", made++ % 2 == 0);
        row.OnClick([select, row] { select(row.Tag().ID); });
      }) {}

void PickerRows::Show(const std::vector<int>& PIds, PickerColumns columns) {
  columns_ = columns;
  rows_.Fill(PIds, [](const Node&, int) {});
  Refresh();
}

void PickerRows::Refresh() {
  const auto rows = rows_.Rows();
  int living = 0;
  for (const Node& row : rows) {
    if (Tasks::IsOurDisciple(row.Tag().ID)) {
      ++living;
    } else {
      row.Hide();
    }
  }
  scroll_.SetNumber("rowCount", living);

  // The rows of the dead take no room, and so bring later ones into sight.
  unwritten_ = std::ssize(rows);
  const int inSight = static_cast<int>(scroll_.Number("rowsInSight"));
  next_ = std::clamp(static_cast<int>(scroll_.Number("firstInSight")), 0, std::max(living - inSight, 0));
  Write(inSight + unwritten_ - living);
}

void PickerRows::Write(int count) {
  const auto rows = rows_.Rows();
  for (; count > 0 && unwritten_ > 0; --count, --unwritten_) WriteRow(rows[next_++ % rows.size()]);
}

void PickerRows::WriteRow(const Node& row) const {
  const int PId = row.Tag().ID;
  if (!Tasks::IsOurDisciple(PId)) return;
  if (!row.Flag("built")) {
    row.SetFlag("built", true);
    row["icon"].OnClick([this, row] { view_(row.Tag().ID); });
  }
  const Node portrait = row["icon"];
  Base::SetNpcHeadIcon(portrait, PId);
  MirrorDisciple(portrait, PId);
  row["name"].SetText(Npc::Name[PId]);
  row["curlife"].SetValue(Npc::MaxLife[PId] > 0 ? static_cast<float>(Npc::CurLife[PId]) / Npc::MaxLife[PId]
                                                : 0);
  row["tip_willdie"].Show(IsNearDeath(PId));
  ShowMarks(row["symbol"], PId);
  ShowColumns(row["atts"], PId, columns_);
}
