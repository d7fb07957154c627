#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace GameDefine {

// --- The clock and saving ---

inline constexpr float perWorldTime = 1.0f;                // seconds to a tick
inline constexpr std::array<int, 2> worldStartTime{1, 1};  // {year, tick}
inline constexpr float perAutoSaveTime = 10.0f;            // seconds
inline constexpr float OtherSchoolThinkTime = 20.0f;       // seconds between the rivals' thoughts of war
inline constexpr int MaxSaveIndex = 3;                     // the number of slots
inline constexpr float loadingTime = 1.5f;                 // seconds
inline constexpr float OpenWorldMapEffectTime = 0.8f;      // seconds

// --- Spirit stones, gems and belief ---

inline constexpr std::int64_t startMoney = 800'000;
inline constexpr std::int64_t maxMoney = 99'999'999'999'999;
inline constexpr int startGem = 0;
inline constexpr int maxGem = 999'999'999;
inline constexpr int maxBelief = 999'999'999;
inline constexpr int StartGemExchangeMoney = 10000;  // spirit stones for a gem, before MoneyScale
// By years passed; the last entry holds from then on.
inline constexpr std::array<float, 16> MoneyScale{8.0f,  9.0f,  10.0f, 10.0f, 10.1f, 10.2f, 10.3f, 10.4f,
                                                  10.5f, 10.6f, 10.7f, 10.8f, 10.9f, 11.0f, 11.1f, 11.2f};

// --- Collecting spirit stones ---

inline constexpr float ClickGetMoney_cooldown = 0.6f;  // seconds
inline constexpr std::array<float, 2> ClickGetMoney_GemProb{10000.0f, 34.0f};
inline constexpr int ClickGetMoney_Gem = 4;
inline constexpr std::array<float, 2> ClickGetMoney_StoneProb{10000.0f, 135.0f};
inline constexpr int ClickGetMoney_Stone = 1;                            // forge stones
inline constexpr std::array<float, 2> ClickGetMoney_range{9.0f, 70.0f};  // times the base
inline constexpr int ClickGetMoney_base = 12;

// --- The item draw (Chou) and the disciple draw (Chou2) ---

inline constexpr int ShowChouYear = 5;
inline constexpr int ChouTime = 1;  // cooldown of the paid draw
inline constexpr int ChouCostGem = 100;
inline constexpr int ChouCostGem2 = 800;
inline constexpr int Chou_Ad_MaxCount = 3;  // a day, as are the other counts
inline constexpr int Chou_Ad_Cooldown = 300;
inline constexpr int Chou_Free_MaxCount = 0;
inline constexpr int Chou2_Ad_MaxCount = 1;
inline constexpr int Chou2_Ad_Cooldown = 600;
inline constexpr int Chou2_Free_MaxCount = 0;

// --- Rewards for ads, sharing, reviewing, following and recharging ---

inline constexpr int awardTime = 180;  // seconds between two gem awards for an ad
inline constexpr int awardGem = 40;
inline constexpr int MaxGetAwardGemCount_OneDay = 50;
inline constexpr float AdEffect = 0.4f;          // share of a research or upgrade that an ad takes off
inline constexpr int showAwardShareBtnTime = 3;  // the year
inline constexpr int shareAwardTimes = 4;
inline constexpr int shareAwardGem = 100;
inline constexpr int reviewAwardMoney = 1'000'000;
inline constexpr std::array<int, 2> reviewTime{30, 1};  // {year, tick}
inline constexpr std::string_view focusCode = "KRUM7314PL";
inline constexpr int focusAwardMoney = 1'000'000;
inline constexpr float RechargeRewardNeed01_ZR = 4.99f;  // US dollars spent in all
inline constexpr float RechargeRewardNeed02_ZR = 14.99f;

}  // namespace GameDefine
