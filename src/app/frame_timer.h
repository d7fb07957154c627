#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

#include "app/cover_watch.h"

class Stage;

// Gives the stage its frames. While the player's hands are on the game, sixty a second, so that what follows
// a finger follows it smoothly; once they have been off it for a moment, only when the beat steps or a
// delayed call is due. Qt's own animations draw at their full rate all the same, and the world's seconds keep
// their length, so a game left alone looks and runs as before while it wakes at most eight times a second. A
// window that cannot be seen, minimised or wholly under other windows, draws nothing, and the world goes on.
class FrameTimer : public QObject {
 public:
  // `ended` is asked before each frame; once it says yes, the application is told to quit.
  FrameTimer(Stage& stage, std::function<bool()> ended);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Frame();
  void WaitForNext();
  void CountDrawn();

  Stage& stage_;
  std::function<bool()> ended_;
  QTimer timer_;
  QElapsedTimer sinceLastFrame_;
  QElapsedTimer sinceHands_;
  bool held_ = false;
  CoverWatch cover_;
  // Of the frames drawn, and of those that came a step of the beat after the one before, while counted.
  QTimer countTimer_;
  QElapsedTimer sinceDrawn_;
  long drawn_ = 0;
  long steps_ = 0;
};
