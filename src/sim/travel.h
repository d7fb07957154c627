#pragma once

// Disciples who go down the mountain to see the world: a walk out, a stay, a walk home, a reward.
namespace GameLogic {

// Counts down the stay of a disciple who has reached its destination.
void CheckStudentOutside(int PId);

// May send one idle disciple travelling.
void CheckStudentGoOut();

// Ends the stay and starts the walk home; also the player's recall.
void StudentOutsideFinish(int PId);

// The disciple no longer counts as travelling, whether the travel was settled or cut short.
void EndTravel(int PId);

}  // namespace GameLogic
