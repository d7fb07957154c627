#pragma once

#include <string>

#include "engine/scene.h"

// Starts the analytics service and passes it the game's events.
class AnalyticsReporter : public Component {
 public:
  void Start() override;
};

namespace UploadData {

std::string GetPlayerId();

// Tells the studio's server, if the deployment names one, that this player has seen an ad. No rule does so.
void Upload_ADCount();

}  // namespace UploadData
