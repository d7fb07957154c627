#pragma once

// Rivals train nobody: their power is one number that grows on a schedule and is then spread over their
// people.
namespace GameLogic {

// The five-yearly growth of every living rival.
void SchoolPowerIncrease();

// Gives a rival's master the skills of the age, and its members the realms and artefacts that its power buys.
void UpdateOtherSchoolNpc(int school);

}  // namespace GameLogic
