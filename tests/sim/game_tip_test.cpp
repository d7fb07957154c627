/*
 * Checks how numbers are shortened, which messages are silenced or recorded, and what the event
 * log shows. TipLog catches what reaches the player, while Player::EventRecord keeps the lasting
 * record, and a message kind may reach one without the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/store.h"
#include "sim/game_tip.h"
#include "sim/record.h"
#include "state/game_data.h"
#include "support/world.h"

using namespace GameData;
using namespace GameLogic;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

TEST(GameTip, ShortensLargeNumbers) {
  // Numbers below 100'000 stay plain; above, 万 counts ten thousands and 亿 hundred millions. The
  // texts fit a value rounded to seven significant digits and then to two decimals: 12'345'649 is
  // 1234.5649万, then 1234.565, then 1234.57. Whole results drop the decimals, so 9999.9999万
  // becomes 10000万 and does not move up to 亿.
  const std::pair<std::int64_t, std::string> cases[] = {{-500'000, "-500000"},
                                                        {99'999, "99999"},
                                                        {100'000, "10万"},
                                                        {123'456, "12.35万"},
                                                        {155'000, "15.50万"},
                                                        {1'001'250, "100.13万"},
                                                        {12'345'649, "1234.57万"},
                                                        {99'999'999, "10000万"},
                                                        {100'000'000, "1亿"},
                                                        {12'345'678'901'234, "123456.80亿"},
                                                        {99'999'999'999'999, "1000000亿"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GameTip::GetPopularMoneyNumber(number), text);

  Store::SetInt("Language", 2);
  // In this language shortening starts later, and 1'500'000 is counted in millions.
  EXPECT_EQ(GameTip::GetPopularMoneyNumber(999'999), "999999");
  EXPECT_THAT(GameTip::GetPopularMoneyNumber(1'500'000), StartsWith("1.50"));
  Store::Close();
}

TEST(GameTip, TheDecreeSilencesPlainLinesOnly) {
  StartNewGame();
  TipLog log;
  // While this is set a plain SystemMsg is dropped for good, not held back: "plain" does not
  // appear after the reset.
  GameTip::LingState = true;
  GameTip::SystemMsg("plain");
  GameTip::SystemMsg_Big("big");
  GameTip::SystemMsg_Special("queued");
  GameTip::LingState = false;
  GameTip::SystemMsg(Msg::Saved);
  EXPECT_THAT(log.lines, ElementsAre("big", "queued", "保存成功"));
}

TEST(GameTip, RecordsOnlyTheRecordedKindsBehindTheYear) {
  StartNewGame();
  World::Time = {7, 1};
  // The braces must reach the record as they are and not be taken for a placeholder. The texts
  // "no" mark the kinds that leave no record.
  GameTip::SystemTip("{0}");
  GameTip::SystemTip_Normal("no");
  GameTip::SystemTip_Sound("b");
  GameTip::SystemTip_OpenWindow("no", TipWindow::Items);
  GameTip::SystemMsg_Special("no");
  GameTip::SystemMsg_Special_Record("c");
  EXPECT_THAT(Player::EventRecord, ElementsAre("【第7年】 {0}", "【第7年】 b", "【第7年】 c"));
}

TEST(Record, TheLogShowsTheLastHundredLinesOldestFirst) {
  StartNewGame();
  EXPECT_EQ(RecentRecord(), "");
  // Of 150 lines the log shows 51 to 150, but the older ones stay stored.
  for (int line = 1; line <= 150; ++line) Record(RecordType::Forge, std::to_string(line));
  EXPECT_THAT(RecentRecord(), StartsWith("【第1年】 51\n【第1年】 52\n"));
  EXPECT_THAT(RecentRecord(), EndsWith(" 150"));
  EXPECT_EQ(Player::EventRecordType.size(), 150u);
}

}  // namespace
