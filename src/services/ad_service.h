#pragma once

#include <string>
#include <string_view>

#include "core/signal.h"
#include "services/fields.h"

struct AdEvent {
  // The game acts on the first three. A notice is for the log alone: a video or a play-again video started,
  // ended, failed or was clicked; a source or a bid was tried, filled or failed.
  enum Kind { Reward, PlayAgainReward, Closed, Notice };

  Kind What;
  std::string Placement;
  std::string Detail;  // what happened, with the error's code and message if there is one
};

// A source of rewarded videos. A shown video ends with exactly one Closed, after one Reward if that was
// earned. Events arrive on the main loop.
class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetDebugLog(bool on) = 0;
  virtual void Start(std::string_view appId, std::string_view appKey) = 0;
  virtual void SetCustomData(std::string_view placement, const Fields& data) = 0;
  virtual void Load(std::string_view placement, const Fields& userData) = 0;
  virtual void EnterScenario(std::string_view placement, std::string_view scenario) = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  virtual void Show(std::string_view placement) = 0;

  Signal<const AdEvent&> Reported;
};
