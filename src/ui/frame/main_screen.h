#pragma once

#include "engine/scene.h"

// Keeps the sect view true to the world: its panel, its log, and every lock, dot and blink.
class MainScreen : public Component {
 public:
  MainScreen();

  void Start() override;
  void Update(float frameTime) override;

 private:
  void RefreshAll() const;
  void RefreshBaseInfo() const;
  void RefreshRecord() const;
  void ShowBtns() const;
  void ShowAwardCountdown() const;
  void LastCheck() const;
  void Blink(std::string_view hall, bool shanshuo) const;
  void PlayCollect(bool automatic) const;

  Node mainUI_;
  Node rightButtons_;
  Node barButtons_;
  Node spiritPoolDot_;
};
