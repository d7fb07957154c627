#pragma once

#include <functional>

#include "ui/common/row_list.h"
#include "ui/halls/sub_panel.h"

// The chart of all policies, and below it the chosen one, to research or to revoke.
class PolicyList : public SubPanel {
 public:
  // `started` runs when a research has begun and the list has closed.
  PolicyList(const Node& panel, std::function<void()> started);

  void Open() const;
  void RefreshPolicyList() const;

 private:
  void RefreshDetail() const;
  void RefreshProgress() const;
  void StudyPolicy() const;

  Node detail_;
  RowList studyList_;
  std::function<void()> started_;
  int selectPolicyId_;
};
