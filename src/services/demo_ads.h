/*
 * Declares an ad service that holds one video at a time and drives it through a single state, with
 * delayed calls and a coroutine supplying the passing of time.
 */
#pragma once

#include "core/scheduler.h"
#include "engine/node.h"
#include "services/ad_service.h"

// Stands in for an ad network: a video of our own, marked as a demonstration, for any placement.
class DemoAds : public AdService {
 public:
  static constexpr float LoadTime = 1;
  static constexpr float VideoTime = 5;

  explicit DemoAds(const Node& screen);

  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Start(std::string_view appId, std::string_view appKey) override;
  void SetCustomData(std::string_view, const Fields&) override {}
  void Load(std::string_view placement, const Fields& userData) override;
  void EnterScenario(std::string_view, std::string_view) override {}
  // Whichever placement is asked about, the answer is that of the one video.
  bool IsReady(std::string_view) const override { return state_ == State::Ready; }
  void Show(std::string_view placement) override;

 private:
  enum class State { Off, Empty, Loading, Ready, Playing };

  Sequence Play();
  void Close(bool watched);
  void Report(AdEvent::Kind what, std::string detail);

  Node screen_;
  State state_ = State::Off;
  // Set by the last Load that was accepted, and named in every report, even if Show was given
  // another.
  std::string placement_;
  bool debugLog_ = false;
};
