#pragma once

// The master's order that one kind of pill be handed to every disciple of a range.
struct Decree {
  int pill;        // an item of GameDefine::LingItems
  int talentBand;  // the highest that is served: a row of GameDefine::StudentTalentRange_Normal_All
  int realm;       // the highest that is served
};

namespace GameLogic {

// Hands the pill out until the store is empty or nobody can take more, and reports in one message line.
// False when the decree is refused: the line tells why, and nobody is fed.
bool IssueDecree(const Decree& decree);

}  // namespace GameLogic
