#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the disk holds of one slot, beside the keys of the device that must agree with it. Read from the open
// store, for today's date of the clock.
struct Ledger {
  // The device's.
  int carriedGems = 0;                // "leftgem"
  float recharged = 0;                // "rechargeAmount"
  std::array<int, 2> adDraws{};       // today's item and disciple draws for ads
  std::string shareToday;             // what stands under today's date
  bool reviewPaid = false;            // "getreviewaward"
  std::array<bool, 2> rewardMarks{};  // "Mark_RechargeReward01" and "02"
  bool firstTradeDone = false;        // the slot's "firstbusiness"

  // The slot's.
  bool holdsGame = false;  // it would load
  std::string name;
  int seat = -1;
  std::array<int, 2> time{};  // year and tick
  int gems = 0;
  std::int64_t allMoney = 0;
  int claims = 0;  // of the daily ad gem award
  std::array<int, 2> drawCooldowns{};
  int sharesLeft = 0;
  std::array<bool, 2> rewardsTaken{};
  int members = 0;  // the living of the player's sect
  std::vector<int> items;
};

Ledger ReadLedger(const std::string& slot);

// The first way in which the disk contradicts itself, given what it held before; empty when it does not.
// Between the two only the world and the actions of the battering may have run: nothing was bought with gems.
std::string FindDisagreement(const Ledger& before, const Ledger& after);

// Says so when the slot held a game before and holds another one, or none, now.
std::string FindReplacement(const Ledger& before, const Ledger& after);

// The device's keys that count what was paid or offered, and so must agree with the slot.
std::vector<std::string> CountedKeys();

// All the keys of the store outside the slots that the game writes or reads, the counted ones among them.
std::vector<std::string> DeviceKeys();
