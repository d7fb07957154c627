// The rivals' pages, won by war or shared in alliance.

#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/parties.h"
#include "playthrough/roster.h"
#include "playthrough/shopping.h"
#include "sim/sect_power.h"
#include "sim/tournament.h"
#include "sim/world_events.h"

using namespace GameData;

namespace {

// Gifts are slow but sure: from this year on, no page is left to the fortunes of war.
constexpr int YearOfPeace = 350;

bool HoldsUnreadPage(int rival) { return Base::GetNotHaveGodBookCountBySchool(PlayerSchool, rival) > 0; }

// Both margins are strict. Against a battle power of 1000 our own must be above 1500, and the
// stones must exceed the cost of the attack.
bool IsWorthAWar(int rival) {
  constexpr float Odds = 1.5f;
  return World::Year() < YearOfPeace && HoldsUnreadPage(rival) && !Base::IsSchoolAtWar(rival) &&
         Schools::Relation[PlayerSchool][rival] < GameDefine::RelationLevel_Friend &&
         Schools::Power[PlayerSchool] > Odds * Base::GetSchoolBattlePower(rival, PlayerSchool) &&
         Player::Money > Base::GetSchoolsAttackCost(PlayerSchool, rival);
}

bool IsTimeForWar() {
  return !Base::IsSchoolAtWar(PlayerSchool) && Schools::BattleCoolDown[PlayerSchool] <= 0 &&
         !GameLogic::IsKnockoutRunning() && !GameLogic::IsWorldEventRunning();
}

}  // namespace

// Only the first rival worth a war is considered. If no party can be sent to that seat, the chore
// gives up without trying the next one, so the order of Rivals sets the priority.
bool March(Hands& hands) {
  const auto rival = std::ranges::find_if(Rivals, IsWorthAWar);
  if (rival == Rivals.end() || !IsTimeForWar() || !CanSendParty(Schools::SceneId[*rival])) return false;
  SendParty(hands, Schools::SceneId[*rival]);
  return true;
}

// The party was sent in an earlier round, and power, relations or money may have changed on its
// way, so everything is tested again here.
bool Attack(Hands& hands) {
  for (const int rival : Rivals) {
    const int seat = Schools::SceneId[rival];
    if (!IsTimeForWar() || !IsWorthAWar(rival) || !IsPartyReady(seat)) continue;
    hands.OpenSite(seat);
    hands.Tap(PanelOf(seat) + "btn_attack");
    return true;
  }
  return false;
}

bool Court(Hands& hands) {
  constexpr int GiftsOfAVisit = 12;
  const auto rival = std::ranges::find_if(Rivals, HoldsUnreadPage);
  if (World::Year() < YearOfPeace || rival == Rivals.end()) return false;
  // Tops the stock up to a full visit: with 5 pills in store it buys 7, and with 12 or more Buy
  // returns at once.
  Buy(hands, Goods::TalentPill, GiftsOfAVisit - Stock(Goods::TalentPill));
  const int seat = Schools::SceneId[*rival];
  hands.OpenSite(seat);
  // The page is looked for again before each gift, so the giving stops as soon as the rival has
  // nothing unread left. That also covers a change while Buy let time pass.
  for (int gift = 0; gift < GiftsOfAVisit && HoldsUnreadPage(*rival); ++gift) {
    const int stock = Stock(Goods::TalentPill);
    hands.Tap(PanelOf(seat) + "btn_gift");
    hands.DoubleTap(Row("ui_items/window/img_back/scroll/grid", Goods::TalentPill));
    Expect(Stock(Goods::TalentPill) < stock, "the gift to be accepted");
  }
  return true;
}
