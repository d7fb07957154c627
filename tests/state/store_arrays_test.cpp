/*
 * Pins down the text in which arrays lie under a store key: numbers joined by '|', strings by
 * newlines, and no key for an empty array of ints. Tests write through the setters, look at the
 * raw text with Store::GetString and read it back through the getters, which return an empty
 * optional for text they cannot read.
 */
#include "state/store_arrays.h"

#include <gmock/gmock.h>

#include "core/store.h"

namespace {

using namespace StoreArrays;
using Strings = std::vector<std::string>;

TEST(StoreArrays, IntsKeepTheirValues) {
  const std::vector<int> values{3, -1, 250, INT_MIN, INT_MAX};
  EXPECT_TRUE(SetIntArray("k", values));
  EXPECT_EQ(Store::GetString("k"), "3|-1|250|-2147483648|2147483647");
  EXPECT_EQ(GetIntArray("k"), values);

  EXPECT_FALSE(SetIntArray("k", {}));
  EXPECT_FALSE(Store::HasKey("k"));
  // A missing key reads as an empty array and not as a failure, which keeps "nothing stored" apart
  // from "damaged".
  EXPECT_EQ(GetIntArray("k"), std::vector<int>());
}

TEST(StoreArrays, FloatsKeepSevenDigits) {
  SetFloatArray("k", std::vector{0.5f, 3.0f, 1.0f / 3, 12345678.0f, 0.00001f, 0.0001f, -2.5e8f});
  // Rounding to seven digits turns 12345678 into 12345680. The exponent form begins below 0.0001
  // and is also used for the large values here.
  EXPECT_EQ(Store::GetString("k"), "0.5|3|0.3333333|1.234568E+07|1E-05|0.0001|-2.5E+08");
  EXPECT_EQ(GetFloatArray("k"),
            (std::vector{0.5f, 3.0f, 0.3333333f, 12345680.0f, 0.00001f, 0.0001f, -2.5e8f}));
}

TEST(StoreArrays, StringsKeepTheirPlaces) {
  // One empty string is stored as an empty text and two as a lone newline, so the count survives.
  // A '|' needs no care, as it does not separate strings.
  for (const Strings& values : {Strings{"a|b", "", "c"}, Strings{""}, Strings{"", ""}}) {
    SetStringArray("k", values);
    EXPECT_EQ(GetStringArray("k"), values);
  }
  SetStringArray("k", Strings{"\none\n\ntwo\n", "next"});
  EXPECT_EQ(GetStringArray("k"), (Strings{" one  two ", "next"}));
}

// An array written again as it was is not printed again, but the key must hold it however it changed since.
TEST(StoreArrays, AnArrayWrittenAgainIsThereWhateverBecameOfItsKey) {
  const std::vector<int> ints{1, 2};
  const std::vector<float> floats{0.0f, 1.5f};
  const Strings strings{"a", "b"};
  const auto writeAll = [&] {
    SetIntArray("i", ints);
    SetFloatArray("f", floats);
    SetStringArray("s", strings);
  };
  const auto expectAll = [&](const char* change) {
    EXPECT_EQ(Store::GetString("i"), "1|2") << change;
    EXPECT_EQ(Store::GetString("f"), "0|1.5") << change;
    EXPECT_EQ(Store::GetString("s"), "a\nb") << change;
  };
  writeAll();
  writeAll();
  expectAll("written twice");

  // Changed through Store, behind the setters' backs: a setter that went by its memory of the last
  // array alone would leave "other" in place.
  for (const char* key : {"i", "f", "s"}) Store::SetString(key, "other");
  writeAll();
  expectAll("set by another");
  for (const char* key : {"i", "f", "s"}) Store::DeleteKey(key);
  writeAll();
  expectAll("deleted");
  Store::DropUncommitted();  // a store never committed holds nothing on disk
  writeAll();
  expectAll("dropped");
  Store::Close();
  writeAll();
  expectAll("closed");

  // The same array under another key, or with one value's sign turned, is written.
  SetIntArray("j", ints);
  EXPECT_EQ(Store::GetString("j"), "1|2");
  SetFloatArray("f", std::vector{0.0f, -1.5f});
  EXPECT_EQ(Store::GetString("f"), "0|-1.5");
  // The empty array removes the key, so writing the earlier values again must bring it back.
  SetIntArray("i", {});
  SetIntArray("i", ints);
  EXPECT_EQ(Store::GetString("i"), "1|2");
}

TEST(StoreArrays, AnythingButNumbersIsRefused) {
  for (const char* text : {"", "|", "1|", "|1", "1||2", "1|x", "1 |2", "1,5", "0x10", "1e999"}) {
    Store::SetString("k", text);
    EXPECT_FALSE(GetIntArray("k")) << text;
    EXPECT_FALSE(GetFloatArray("k")) << text;
  }
  // Valid as floats but not as ints: one has a fraction, the other is INT_MAX + 1.
  for (const char* text : {"1.5", "2147483648"}) {
    Store::SetString("k", text);
    EXPECT_FALSE(GetIntArray("k")) << text;
  }
  // A key of the Int kind is not taken for an array of one.
  Store::SetInt("k", 7);
  EXPECT_FALSE(GetIntArray("k"));
  EXPECT_FALSE(GetStringArray("k"));
}

}  // namespace
