#pragma once

#include "ui/halls/record_panel.h"
#include "ui/halls/sub_panel.h"

// The disciples who earn stones among the mortals: two state preceptors and a herb trader.
class WorldlyAffairs : public SubPanel {
 public:
  explicit WorldlyAffairs(const Node& panel);

  void Open() const;
  void RefreshSuShi() const;

 private:
  void RefreshPreceptors() const;
  void RefreshTrade() const;
  void GoToBusiness() const;

  Node preceptors_;
  Node trade_;
  RecordPanel record_;
};
