/*
 * Fills a label with the newest record lines of one type, again whenever the panel is shown or a
 * line of that type is added.
 */
#include "ui/halls/record_panel.h"

#include "sim/queries.h"
#include "sim/record.h"
#include "ui/common/record_lines.h"
#include "ui/messages/record_window.h"

RecordPanel::RecordPanel(const Node& panel, RecordType type, int lineCount)
    : newest_(panel["new"]), type_(type), lineCount_(lineCount) {
  panel["btn_record"].OnClick([type] { Scene::Get<UI_Record>().OpenWindow(type); });
  panel.OnShown([this](bool) { LoadRecord(); });
  Signals::RecordAdded.Connect(*this, [this](RecordType added) {
    if (added == type_) LoadRecord();
  });
}

void RecordPanel::LoadRecord() const {
  // Lines added while the label is hidden are not fetched until the panel is shown.
  if (newest_.IsShown()) newest_.SetText(HoldLineEnds(Base::GetEventRecord(type_, lineCount_)));
}
