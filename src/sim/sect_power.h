#pragma once

#include <array>
#include <string>
#include <vector>

// The school indices of every sect but the player's.
inline constexpr std::array<int, 5> Rivals{1, 2, 3, 4, 5};

// Where a sect stands in a war, as others see it. An attacker reads as None.
enum class SchoolBattleState { None = -1, Siege, Melee, Fighting };

namespace GameLogic {

// The living sects, weakest first, as of the last growth, load or change in the player's power.
inline std::vector<int> SchoolPowerRank;

}  // namespace GameLogic

namespace Base {

std::vector<int> GetLivingRivals();

SchoolBattleState GetSchoolBattleState(int schoolId);
std::string GetBattleStateDesc(int schoolId);

bool IsSchoolAtWar(int schoolId);
// The two sides of a war. Only the attacker can retreat; only the defender's array is besieged.
bool IsSchoolAttacking(int schoolId);
bool IsSchoolDefending(int schoolId);

// Pages that the sect owns.
int GetGodBookCount(int schoolId);
bool SchoolHaveGodBook(int schoolId);
// Pages that it knows: its own, its allies', and any that it knew before.
int GetAllGodBookCount(int schoolId);
// Pages owned by the target that the sect does not know.
int GetNotHaveGodBookCountBySchool(int schoolId, int targetSchoolId);

int GetSchoolPower(int schoolId);
// The part of its power that a sect lends to a friend at war.
int GetSchoolHelpPower(int schoolId);
// Its power with that of its array and of the friends who would stand by it against this enemy.
int GetSchoolBattlePower(int schoolId, int eSchoolId);
// The living sects, weakest first; of two equals the later one comes first.
std::vector<int> GetSchoolPowerRank();

// What declaring a war costs: spirit stones for the player, power for a rival.
int GetSchoolsAttackCost(int school, int targetSchool);

// How many outside affairs wait for a disciple.
int GetSchoolNewBeliefCount();

}  // namespace Base
