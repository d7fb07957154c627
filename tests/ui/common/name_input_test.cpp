/*
 * Checks how a typed name is cleaned, with pairs of input and expected result.
 */
#include "ui/common/name_input.h"

#include <gtest/gtest.h>

namespace {

TEST(CleanName, KeepsAtMostTenVisibleCharactersWithoutBlanksAtTheEnds) {
  // Leading blanks go before the count and trailing ones after it: in the nine characters, blank
  // and 十, the blank is the tenth, so 十 is cut and then the blank is trimmed.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" \u3000青云 门\u00A0 ", "青云 门"},
      {"青\n云\t门\x7F", "青云门"},
      {"\u200B\uFEFF\u2028", ""},
      {"☃\uFE0F云", "☃云"},
      {"\u3000 ", ""},
      {"{0}<b>|", "{0}<b>|"},
      {"一二三四五六七八九十百", "一二三四五六七八九十"},
      {"   一二三四五六七八九\n十", "一二三四五六七八九十"},
      {"一二三四五六七八九 十", "一二三四五六七八九"},
      {"𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇𠀈𠀉𠀊", "𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇𠀈𠀉"},
      {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
       "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"},  // ten letters with their
                                                                                   // marks
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(CleanName(typed), name);
}

}  // namespace
