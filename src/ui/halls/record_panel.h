#pragma once

#include "core/signal.h"
#include "engine/node.h"
#include "state/player.h"

// Runs a RecordPanel: the newest lines of one kind of the event record, and the way to all of them.
// It keeps itself up to date.
class RecordPanel : public Listener {
 public:
  RecordPanel(const Node& panel, RecordType type, int lineCount = 2);

 private:
  void LoadRecord() const;

  Node newest_;
  RecordType type_;
  int lineCount_;
};
