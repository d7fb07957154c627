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
  EXPECT_EQ(GetIntArray("k"), std::vector<int>());
}

TEST(StoreArrays, FloatsKeepSevenDigits) {
  SetFloatArray("k", std::vector{0.5f, 3.0f, 1.0f / 3, 12345678.0f, 0.00001f, 0.0001f, -2.5e8f});
  EXPECT_EQ(Store::GetString("k"), "0.5|3|0.3333333|1.234568E+07|1E-05|0.0001|-2.5E+08");
  EXPECT_EQ(GetFloatArray("k"),
            (std::vector{0.5f, 3.0f, 0.3333333f, 12345680.0f, 0.00001f, 0.0001f, -2.5e8f}));
}

TEST(StoreArrays, StringsKeepTheirPlaces) {
  for (const Strings& values : {Strings{"a|b", "", "c"}, Strings{""}, Strings{"", ""}}) {
    SetStringArray("k", values);
    EXPECT_EQ(GetStringArray("k"), values);
  }
  SetStringArray("k", Strings{"\none\n\ntwo\n", "next"});
  EXPECT_EQ(GetStringArray("k"), (Strings{" one  two ", "next"}));
}

TEST(StoreArrays, AnythingButNumbersIsRefused) {
  for (const char* text : {"", "|", "1|", "|1", "1||2", "1|x", "1 |2", "1,5", "0x10", "1e999"}) {
    Store::SetString("k", text);
    EXPECT_FALSE(GetIntArray("k")) << text;
    EXPECT_FALSE(GetFloatArray("k")) << text;
  }
  for (const char* text : {"1.5", "2147483648"}) {
    Store::SetString("k", text);
    EXPECT_FALSE(GetIntArray("k")) << text;
  }
  Store::SetInt("k", 7);
  EXPECT_FALSE(GetIntArray("k"));
  EXPECT_FALSE(GetStringArray("k"));
}

}  // namespace
