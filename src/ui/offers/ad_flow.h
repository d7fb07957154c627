#pragma once

#include <string>
#include <string_view>

// Every ad is watched for one purpose, which is granted when the ad service reports the reward, and only
// then.
namespace Settings {

inline constexpr std::string_view Index_AdType_Normal = "AD-01";  // the daily gem award
inline constexpr std::string_view Index_AdType_Skill = "AD-02";   // shortens a skill's research
inline constexpr std::string_view Index_AdType_Manage = "AD-03";  // shortens a policy's research
inline constexpr std::string_view Index_AdType_Zhen = "AD-04";    // shortens the array's upgrade
inline constexpr std::string_view Index_AdType_Chou = "AD-05";    // an item draw
inline constexpr std::string_view Index_AdType_Chou2 = "AD-06";   // a disciple draw

// The purpose of the last request. A grant does not clear it.
inline std::string CurAdType;

// Asks for a speed-up's ad, once the player has agreed to the confirm tip.
void ViewAd(std::string_view AdType);

// Asks for an ad at once.
void ViewAd_Normal(std::string_view AdType);

// Asks for the ad of the pending purpose, if there is one.
void ConfirmViewAd();

// Grants the pending purpose.
void ViewAdSuccess();

}  // namespace Settings
