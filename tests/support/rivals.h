#pragma once

#include <vector>

// A sect's living people in row order, its master first.
std::vector<int> MembersOf(int school);

// Gives a rival this power and the people that it buys. Returns them.
std::vector<int> RaiseRival(int school, int power);

// Sets what an NPC brings to a battle, in full health and with no skill or trait to alter it. Returns the
// PId.
int MakeFighter(int PId, int life, int attack, int defence = 0);

// Brings all the attacker's people to the defender's seat and declares the war.
void Invade(int offense, int defense);

// Only the delayed calls and battles: the world clock stands.
void RunBattles(float seconds);
