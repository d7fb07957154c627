#pragma once

#include "sim/draws.h"
#include "sim/pending.h"
#include "ui/common/window.h"

// The two draws, of an item and of a disciple, for gems or for a watched ad.
class UI_Mystery : public Window {
 public:
  UI_Mystery();

  void OpenWindow();
  void RefreshUI() override;

  // Plays a draw that has been paid for or earned, and then gives its outcome. The caller counts it.
  void Chou_Ani(DrawKind kind);

 private:
  void ShowDrawing(DrawKind kind, bool drawing) const;

  void Chou(DrawKind kind);
  void Chou_Ad(DrawKind kind);
  void ChouFinish(DrawKind kind);

  PendingResult outcome_;
};
