#pragma once

#include <string>
#include <vector>

#include "playthrough/hands.h"

// The path of the panel that a tap on the site opens, with its closing slash.
std::string PanelOf(int sceneId);

// Those whom the player has sent to a site and who stand there. Travellers go where they like.
std::vector<int> PartyAt(int sceneId);

bool CanSendParty(int sceneId);

// Sends as many as the sect can spare.
void SendParty(Hands& hands, int sceneId);

// Whether all have arrived and none is fighting.
bool IsPartyReady(int sceneId);
