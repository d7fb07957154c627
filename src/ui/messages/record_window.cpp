#include "ui/messages/record_window.h"

#include "ui/common/record_lines.h"

namespace {

constexpr std::size_t MostLines = 100;
constexpr int RowsInSight = 24;  // of one line each, in the view and a quarter of it above and below

}  // namespace

UI_Record::UI_Record()
    : Window("ui_record"), record_list_(thisUI["img_back/scroll/grid"], {}, RowList::Keep::InSightMeasured) {}

// The rows are made while the game loads, so that the first opening only writes them.
void UI_Record::Start() { record_list_.Reserve(RowsInSight); }

void UI_Record::OpenWindow(RecordType recordType) {
  using namespace GameData::Player;
  std::vector<std::string> recordlist;
  for (auto line = EventRecord.size(); line-- > 0 && recordlist.size() < MostLines;) {
    if (EventRecordType[line] == recordType) recordlist.push_back(EventRecord[line]);
  }
  record_list_.Fill(recordlist, [](const Node& row, const std::string& line) {
    row["record"].SetText(HoldLineEnds(line));
  });
  ShowOnTop();
}
