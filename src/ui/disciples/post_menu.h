#pragma once

#include "design/codes.h"
#include "ui/common/window.h"

// The pop-up on a filled seat: view its holder, or release them. A release is told by the signals of
// sim/posts.h.
class NpcInfoMenu : public Window {
 public:
  // What the tapped seat stands for. An agent may also be a head or an elder, and loses only that one.
  enum class Seat { Post, Duty };

  NpcInfoMenu();

  void OpenWindow(int PId, Seat seat = Seat::Post);

 private:
  void ViewNpcInfo();
  void NpcLeave();

  int curPId_ = None;
  Seat seat_ = Seat::Post;
};
