#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/signal.h"

namespace Signals {

// After every payment and gain, before its pop-up.
inline Signal<> MoneyChanged;
inline Signal<> GemChanged;

}  // namespace Signals

namespace GameLogic {

// Makes the next gain pop-up a big one; the pop-up clears it.
inline bool IsGetBigMoney = false;

}  // namespace GameLogic

// The only road by which the currencies change. A setter adds under the cap and never refuses: whoever takes
// something away checks first that the player has it.
namespace GameData {

void SetMoney(std::int64_t add);
void SetMoney_L(std::int64_t add);     // AllMoney also counts what the cap cuts off.
void SetMoney_ClickGetMoney(int add);  // No pop-up once collecting is automatic.

void SetGem(int add);
void SetGem2(int add);      // Tells nobody.
void ShowGemGain(int add);  // Tells what SetGem2 did not: the bar, the pop-up and the draw button.

// Adds to the gems that every new game on this device starts with.
void SetAllGem(int add);

void SetBelief(int add);

// Pays money for award type 0 and gems for any other.
void GetAward(int awardType, int num);

// Counts income; -1 starts a new month.
void SetMonthMoney_L(std::int64_t add);
inline void SetMonthMoney(int add) { SetMonthMoney_L(add); }

// What the gem exchange multiplies by in the current year.
float GetMoneyScale();

// Reports all money ever gained to the analytics.
void MoneyAnalitics();

// The share of the goals that are reached, 0 to 1.
float GetAllGoalProgress();

std::vector<std::int64_t> ChangeStringListToLongList(const std::vector<std::string>& s);
std::vector<std::string> ChangeLongListToStringList(const std::vector<std::int64_t>& l);
std::vector<float> ChangeIntArrayToFloatList(const std::vector<int>& ia);

}  // namespace GameData
