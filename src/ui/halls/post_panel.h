#pragma once

#include "core/signal.h"
#include "engine/node.h"
#include "sim/tasks.h"
#include "state/npc.h"
#include "ui/common/row_list.h"

// Runs a PostPanel: a department's head and elders, and what they add to its work. A held post opens the
// pop-up on its holder and a vacant one the picker; the panel follows what comes of either.
class PostPanel : public Listener {
 public:
  // `sheet` is the object that holds "head" and "elder".
  PostPanel(const Node& sheet, Department department);

  // For the window's opening and its refresh tick.
  void Refresh();

 private:
  void ViewSeat(int holder, NpcListType vacancy) const;

  Department department_;
  Node headInfo_;
  Node elderInfo_;
  RowList elderList_;
};
