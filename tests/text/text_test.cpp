#include "text/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

constexpr std::string_view SimplifiedOnly =
#include "simplified_only.inc"
    ;

// The characters of a text, each as its UTF-8 bytes.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length, text.size()));
  }
  return characters;
}

// What of a traditional text is simplified script: its simplified-only characters, and the characters that
// traditional script writes as themselves only in some words, standing outside those words.
std::string SimplifiedIn(std::string_view text) {
  static const std::set<std::string_view> simplifiedOnly = [] {
    const std::vector<std::string_view> all = Characters(SimplifiedOnly);
    return std::set<std::string_view>(all.begin(), all.end());
  }();
  // 广 alone is a radical, never a word; 后 keeps its form only as a queen or the earth's goddess.
  static const std::map<std::string_view, std::vector<std::string_view>> ownFormOnlyIn = {
      {"广", {}}, {"后", {"皇后", "太后", "王后", "后土"}}};
  std::string found;
  for (const std::string_view character : Characters(text)) {
    if (simplifiedOnly.contains(character)) found += character;
  }
  for (const auto& [character, words] : ownFormOnlyIn) {
    for (auto at = text.find(character); at != std::string_view::npos; at = text.find(character, at + 1)) {
      const bool inWord = std::ranges::any_of(words, [&](std::string_view word) {
        const std::size_t place = word.find(character);
        return at >= place && text.substr(at - place).starts_with(word);
      });
      if (!inWord) found += character;
    }
  }
  return found;
}

TEST_F(TextTest, FindsSimplifiedCharactersButNotTheFormsThatBothScriptsShare) {
  EXPECT_EQ(SimplifiedIn("正在获取广告，请稍后"), "获请后广");
  EXPECT_EQ(SimplifiedIn("無參戰　{0}次　飛升𠀀"), "");
  EXPECT_EQ(SimplifiedIn("升仙峰上皇后與后土，若干麵"), "");
  EXPECT_EQ(SimplifiedIn("后来的广场"), "来场后广");
}

TEST_F(TextTest, EveryTraditionalTextIsInTraditionalScript) {
  // The language window names each script in its own, and its button reads in the script that is not
  // shown, so that a player who cannot read this one finds the other.
  const TextId inTheOtherScript[] = {Msg::SwitchLanguage, Msg::SimplifiedChinese};
  for (const auto table : {MsgNames(), NoticeNames()}) {
    for (const auto& [name, id] : table) {
      if (std::ranges::find(inTheOtherScript, id) != std::end(inTheOtherScript)) continue;
      EXPECT_EQ(SimplifiedIn(InLanguage(LanguageBase::Traditional, id)), "") << name;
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
