#pragma once

#include <string>

#include "core/signal.h"

namespace Signals {
inline Signal<> KnockoutStarted;
inline Signal<> KnockoutBracketChanged;  // A round was decided, or a dead entrant left the list.
inline Signal<> KnockoutEnded;           // Also when too few had entered.
}  // namespace Signals

// The tournament of young disciples. No battle is fought: each pairing is judged.
namespace GameLogic {

// Opens the registration and enters the rivals' disciples.
void KnockoutStart();

// One world tick of the tournament, if one runs.
void CheckKnockout();

// While it is, the main screen shows the blinking tournament button.
bool IsKnockoutRunning();
bool IsKnockoutRegistrationOpen();

// Whether the player may still enter a disciple.
bool CanEnterKnockout();

// Takes one of the player's entrants off the list, as long as the registration is open.
void WithdrawFromKnockout(int PId);

// Talent, artefacts and realm have a vote each; a tie is left to chance. The dead always lose to the living.
int GetKnockoutBattleWinner(int p, int q);

}  // namespace GameLogic

namespace Base {

// How texts name an NPC: a rival's disciple only by its sect, anybody else by name; "" for nobody.
std::string GetKnockoutStudentName(int pId);

// The prize of a tournament held this year.
int GetKnockoutRewardItemId();

}  // namespace Base
