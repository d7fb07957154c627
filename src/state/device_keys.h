#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/text.h"

// The keys of the settings store that belong to the device and not to a slot. They are written like any other
// key; while a game is loaded, the end of the frame puts them on disk only by saving the slot with them (see
// `GameData::CommitFrame`), so after a crash they and the slot always come from the same moment of play. A
// game that would not load takes them off the disk with it, all but the player's choices.
namespace DeviceKeys {

// The installation and its slots.
inline constexpr std::string_view HasPlayed = "DearPlayer";       // "yes" once a game was created
inline constexpr std::string_view ChosenSlot = "SaveIndex";       // the slot that the game scene opens on
inline constexpr std::string_view SlotFlagPrefix = "SaveIndex-";  // + a slot: "yes" or "no"
inline constexpr std::string_view Ascended = "Player_AllDone";    // a master ascended on this device
inline constexpr std::string_view LeaveGameTime = "LeaveGame_Time";

// The player's switches.
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view MusicOn = "MusicOn";
inline constexpr std::string_view AutoSaveOn = "AutoSaveOn";

// What was earned or spent, once on the device or for every game on it.
inline constexpr std::string_view CarryOverGems = "leftgem";
inline constexpr std::string_view RechargeAmount = "rechargeAmount";
// The ids of every purchase granted, separated by spaces, newest last, so that one delivered again is not
// paid twice.
inline constexpr std::string_view GrantedPurchases = "grantedPurchases";
inline constexpr std::array<std::string_view, 2> RechargeMarks{"Mark_RechargeReward01",
                                                               "Mark_RechargeReward02"};
inline constexpr std::string_view Reviewed = "review";
inline constexpr std::string_view ReviewPaid = "getreviewaward";
inline constexpr std::string_view SpiritPoolExplained = "first_closestudy";
inline constexpr std::string_view DeviceId = "DeviceId";  // the engine's, which cannot see this list

// Draws counted per day, under the prefix and the local date.
inline constexpr std::string_view FreeItemDraws = "Free_Chou";
inline constexpr std::string_view AdItemDraws = "AD_Chou";
inline constexpr std::string_view FreeDiscipleDraws = "Free_Chou2";
inline constexpr std::string_view AdDiscipleDraws = "AD_Chou2";

// A share day is the local date alone, holding "canget" or "got".

// A slot + this: its first trade has been made. A key of the slot kept outside its fields.
inline constexpr std::string_view FirstTradeSuffix = "firstbusiness";

// What the player chose of the device, not what a game earned: a game that would not load takes its other
// keys off the disk with it, but not these.
inline constexpr std::array<std::string_view, 4> Choices{SoundOn, MusicOn, AutoSaveOn,
                                                         LanguageBase::LanguageKey};

// Every key above that has a fixed name.
inline constexpr std::array Named{
    HasPlayed,        ChosenSlot,     Ascended,         LeaveGameTime,
    SoundOn,          MusicOn,        AutoSaveOn,       LanguageBase::LanguageKey,
    CarryOverGems,    RechargeAmount, GrantedPurchases, RechargeMarks[0],
    RechargeMarks[1], Reviewed,       ReviewPaid,       SpiritPoolExplained,
    DeviceId};

inline std::string SlotFlag(std::string_view slot) { return std::string(SlotFlagPrefix).append(slot); }

}  // namespace DeviceKeys
