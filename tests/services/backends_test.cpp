/*
 * Checks three services at their edges: settings read from an ini file, an event log of bounded
 * size, and the test for web addresses. The first two work on real files in a temporary folder.
 * The last is a table of accepted and refused strings.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>

#include <gtest/gtest.h>

#include "services/analytics.h"
#include "services/browser.h"
#include "services/deployment.h"
#include "support/temp_dir.h"

namespace {

TEST(Deployment, TakesWhatIsSetAndKeepsTheDefaultsOfTheRest) {
  const TempDir folder;
  EXPECT_EQ(ReadDeployment(folder.Path()).FocusCode, "KRUM7314PL");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  // The empty follow_code must count as unset, and the address must come through whole, although a
  // comma, % or # can have a meaning of its own in an ini file.
  std::ofstream(folder.Path() / "deployment.ini")
      << "[ads]\napp_key = abc\n[studio]\nmore_games = https://example.org/?a=1,2&b=%20#top\nfollow_code =\n";
  const Deployment deployment = ReadDeployment(folder.Path());
  EXPECT_EQ(deployment.AdAppKey, "abc");
  EXPECT_EQ(deployment.MoreGamesAddress, "https://example.org/?a=1,2&b=%20#top");
  EXPECT_EQ(deployment.FocusCode, "KRUM7314PL");
  EXPECT_EQ(deployment.UploadHost, "");
}

TEST(AnalyticsFile, StaysWithinItsBoundAndKeepsTheNewestWholeLines) {
  const TempDir folder;
  const auto path = folder.Path() / "events.jsonl";
  AnalyticsFile analytics(path, 2000);
  for (int year = 1; year <= 100; ++year) {
    // The odd value has to be written escaped: a raw line break would split one record into two
    // for the reader below.
    analytics.Send("Time", 1, {{"Year", std::to_string(year)}, {"odd", "\"\n"}});
    ASSERT_LE(std::filesystem::file_size(path), 2000u);
  }

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArrayList lines = file.readAll().trimmed().split('\n');
  EXPECT_GT(lines.size(), 5);
  // Counts up to the last year sent: with 12 lines left it starts at 88, so the lines must be the
  // years 89 to 100 without a gap.
  auto year = 100 - lines.size();
  for (const QByteArray& line : lines) {
    EXPECT_EQ(QJsonDocument::fromJson(line)["parameters"]["Year"].toString().toInt(), ++year);
  }
}

TEST(Browser, TakesWebAddressesOnly) {
  for (const char* address : {"http://example.org", "HTTPS://example.org/a?b=c"}) {
    EXPECT_TRUE(IsWebAddress(address)) << address;
  }
  for (const char* address :
       {"", "example.org", "file:///bin/sh", "ftp://example.org", "http:///x", "https://a b"}) {
    EXPECT_FALSE(IsWebAddress(address)) << address;
  }
}

}  // namespace
