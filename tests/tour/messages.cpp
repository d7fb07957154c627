/*
 * Adds the stops that show rewards, records, tips, message lines and the action picture, each
 * opened by a direct call into the game and not by taps.
 */
#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "tour/tour.h"
#include "ui/common/action_picture.h"
#include "ui/messages/record_window.h"

namespace {

// Sends one line through each of five message styles and changes both currencies in the same
// frame, so they all compete for the screen at once.
void SayEverything() {
  GameTip::SystemMsg(Msg::NotEnoughMoney);
  GameTip::SystemMsg_Big(Msg::RewardClaimed);
  GameTip::SystemMsg_Special(Text(Msg::TradeWindfall, 300000));
  GameTip::SystemMsg_Special2(Msg::WorldCalmAgain);
  GameTip::SystemMsg_Battle(Msg::WarStarted);
  GameData::SetMoney(300000);
  GameData::SetGem(4);
}

const Tour stops{
    {.Name = "reward",
     .Open =
         [] {
           // Each pair is an id and an amount; plain item ids and RewardId values may be mixed in
           // one list.
           ItemManager::GetReward(
               {{5, 1}, {RewardId::Money, 1250000}, {RewardId::Gem, 10}, {26, 3}, {42, 12}});
         }},
    {.Name = "record", .Open = [] { Scene::Get<UI_Record>().OpenWindow(RecordType{}); }},
    {.Name = "tip", .Open = [] { GameTip::SystemTip_Fire(Msg::ConfirmExpel); }},
    {.Name = "tip-view",
     .Open = [] { GameTip::SystemTip_OpenWindow(Text(Msg::SkillResearched, "玄天仙法"), TipWindow::Skill); }},
    {.Name = "lines", .Open = SayEverything, .Then = "wait 0.25"},
    {.Name = "action-picture", .Open = [] { CATransition::PlayCATransition(CATransition::AniType_Lesson); }},
};

}  // namespace
