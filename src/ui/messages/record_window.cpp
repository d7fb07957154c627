#include "ui/messages/record_window.h"

namespace {

constexpr std::size_t MostLines = 100;

}  // namespace

UI_Record::UI_Record() : Window("ui_record"), record_list_(thisUI["img_back/scroll/grid"]) {}

// A hundred rows are too many to copy within the frame of a tap, so they are made while the game loads.
void UI_Record::Start() { record_list_.Reserve(MostLines); }

void UI_Record::OpenWindow(RecordType recordType) {
  using namespace GameData::Player;
  std::vector<std::string_view> recordlist;
  for (auto line = EventRecord.size(); line-- > 0 && recordlist.size() < MostLines;) {
    if (EventRecordType[line] == recordType) recordlist.push_back(EventRecord[line]);
  }
  record_list_.Fill(recordlist, [](const Node& row, std::string_view line) { row["record"].SetText(line); });
  ShowOnTop();
}
