/*
 * Keeps the event record as two parallel lists, text and type, that grow together.
 */
#include "sim/record.h"

#include <algorithm>
#include <span>

#include "state/world.h"
#include "text/text.h"

namespace GameLogic {

using namespace GameData;

void Record(RecordType index, std::string_view content) {
  Player::EventRecord.push_back(Text(Msg::RecordLine, World::Year(), content));
  Player::EventRecordType.push_back(index);
  Signals::RecordAdded(index);
}

std::string RecentRecord() {
  constexpr std::size_t LogLines = 100;
  const std::span lines(Player::EventRecord);
  std::string log;
  // span::last may not be asked for more lines than exist, hence the smaller of the two counts.
  for (const std::string& line : lines.last(std::min(lines.size(), LogLines))) {
    if (!log.empty()) log += '\n';
    log += line;
  }
  return log;
}

}  // namespace GameLogic
