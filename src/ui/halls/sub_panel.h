#pragma once

#include "core/signal.h"
#include "engine/node.h"

// A sheet that opens over its window and closes with it.
class SubPanel : public Listener {
 public:
  bool IsOpen() const { return root.IsShown(); }
  void Close() const { root.Hide(); }

 protected:
  explicit SubPanel(const Node& panel) : root(panel) {
    root.FindNearest("btn_close").OnClick([this] { Close(); });
  }

  const Node root;
};
