#pragma once

#include <string>
#include <vector>

// What the player can do at a site of the world map. Each tells the first reason against it in a message
// line.
namespace GameLogic {

// Pays for a war on a rival, and brings the master to the disciples who wait at its seat.
void AttackSchool(int school);

// Only the side that began a war can call it off.
bool CanRetreatFrom(int school);
void RetreatFrom(int school);

// Whether the sect fights a rival that is no friend of the player.
bool CanOfferHelpTo(int school);
// Returns the report of the help, or "" when none was given.
std::string HelpSchool(int school);

// Falls upon a rival's party while the sects gather for the event at this site.
void FightAtWorldEvent(int sceneId, int school);

// The player's people at the site who are free to take part in its event.
std::vector<int> GetWorldEventParty(int sceneId);
// Sends them against the boss, or after the treasure.
void JoinWorldEvent(int sceneId);

}  // namespace GameLogic
