#pragma once

#include <functional>

#include "engine/node.h"
#include "state/player.h"

// Runs a ResearchPanel: the progress and countdown of a research, the ad that shortens it once, and the
// cancel button. What is being researched is for the window to write, below "studying".
class ResearchPanel {
 public:
  // `panel` is the object that holds "studying". `cancel` runs at the third tap of the cancel button and has
  // to end the research; the panel then frees the ad for the next one. Closing the window forgets the taps.
  ResearchPanel(const Node& panel, AdMark mark, std::function<void()> cancel);
  ResearchPanel(const ResearchPanel&) = delete;
  ResearchPanel& operator=(const ResearchPanel&) = delete;

  // One of these at the window's opening and at each refresh tick.
  void ShowProgress(float needTime, float leftTime, bool offersAd = true);
  void ShowIdle();

 private:
  void ShowRunning(bool running) const;
  void CancelStudy();

  Node panel_;
  AdMark mark_;
  std::function<void()> cancel_;
  int cancelCount_ = 0;
};

// Makes an AdButton ask for the ad that shortens that timer.
void BindSpeedUpAd(const Node& button, AdMark mark);
