#include "text/text.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class TextTest : public testing::Test {
 protected:
  ~TextTest() override { LanguageBase::Language = LanguageBase::Simplified; }
};

std::string InLanguage(int language, TextId id) {
  LanguageBase::Language = language;
  return Text(id);
}

// The placeholders of a text in their order, and any brace that is not part of one.
std::string Braces(const std::string& text) {
  static const std::regex other(R"((\{[0-5]\}|[{}])|[^{}]+)");
  return std::regex_replace(text, other, "$1");
}

TEST_F(TextTest, EveryRowStandsAtItsId) {
  int position = 0;
  for (const auto& [name, id] : MsgNames()) ASSERT_EQ(id.Value(), position++) << name;
  EXPECT_EQ(position, MsgCount);
}

TEST_F(TextTest, BothScriptsHaveEveryTextWithTheSameWellFormedPlaceholders) {
  const std::regex placeholders(R"((\{[0-5]\})*)");
  for (const auto table : {MsgNames(), NoticeNames()}) {
    for (const auto& [name, id] : table) {
      const std::string simplified = InLanguage(LanguageBase::Simplified, id);
      const std::string traditional = InLanguage(LanguageBase::Traditional, id);
      EXPECT_FALSE(simplified.empty() || traditional.empty()) << name;
      EXPECT_EQ(Braces(simplified), Braces(traditional)) << name;
      EXPECT_TRUE(std::regex_match(Braces(simplified), placeholders)) << name;
    }
  }
}

TEST_F(TextTest, FollowsTheActiveLanguage) {
  EXPECT_EQ(InLanguage(LanguageBase::Simplified, 1), "开始修仙");
  EXPECT_EQ(InLanguage(LanguageBase::Traditional, Msg::StartGame), "開始修仙");
  EXPECT_EQ(Text(Notice::SlotDamaged, 2), "存檔2已損壞，無法讀取");
}

TEST_F(TextTest, UnknownIdsAndLanguagesGiveNothing) {
  EXPECT_EQ(Text(-1), "");
  EXPECT_EQ(Text(MsgCount + static_cast<int>(NoticeNames().size()), "x"), "");
  EXPECT_EQ(InLanguage(2, Msg::StartGame), "");
  EXPECT_EQ(InLanguage(-1, Notice::SaveFailed), "");
}

TEST_F(TextTest, FillsPlaceholders) {
  EXPECT_EQ(Text(Msg::Fraction), "{0}/{1}");
  EXPECT_EQ(Text(Msg::Fraction, 99'999'999'999'999, std::string("甲")), "99999999999999/甲");
  EXPECT_EQ(Text(Msg::Fraction, 1, 2, 3, 4, 5, 6, 7), "1/2");
  EXPECT_EQ(Text(Msg::Fraction, 1), "1/");
  EXPECT_EQ(Text(Msg::Fraction, 0.06f * 100, 1.0f / 3), "6/0.3333333");
  EXPECT_EQ(Text(Msg::Fraction, Msg::Gems, TextId(100)), "仙晶/仙石");
  EXPECT_TRUE(Text(Msg::AscensionRequirements, 0, 1, 2, 3, 4, 5).ends_with("4/5"));
}

TEST_F(TextTest, ATypedNameIsNeverAFormat) { EXPECT_EQ(Text(Msg::Fraction, "{1}", "}%s{"), "{1}/}%s{"); }

}  // namespace
