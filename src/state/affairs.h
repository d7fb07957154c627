#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/codes.h"

// A failed affair is open again.
enum class AffairState : int { Deleted = -1, Open, Taken, Failed };

enum class AffairType : int { MonsterHunt = 0, Errand };

// A trip is suspended while its trader is called back.
enum class TradeState : int { Unset = -1, Idle, Running, Suspended };

// Outside affairs: requests from beyond the gate. Rows are never removed or reused.
namespace GameData::Belief {

inline std::vector<std::string> Info;
inline std::vector<AffairState> State;
inline std::vector<AffairType> Type;
inline std::vector<int> Level;
inline std::vector<int> MonsterId;    // a PId; None for an errand
inline std::vector<float> LeftTime;   // of a taken affair
inline std::vector<int> NpcId;        // the disciple sent
inline std::vector<float> ValidTime;  // until an open affair expires

inline int Count() { return static_cast<int>(State.size()); }

// Adds an open affair to every column and returns its index. MonsterId, LeftTime and NpcId hold -1.
int AppendRow();

}  // namespace GameData::Belief

// State preceptors.
namespace GameData::Exorcist {

inline std::array<int, 2> ExorcistId{None, None};
inline float LeftTime = 0;  // until their next payment

}  // namespace GameData::Exorcist

// Trading trips.
namespace GameData::Business {

inline std::array<int, 2> Businessman{None, None};
inline TradeState State = TradeState::Unset;
inline float LeftTime = 0;

}  // namespace GameData::Business
