/*
 * Fills picture nodes from the design tables and the current NPC and player state. SetIcon needs a
 * valid index into GameConfig::Icon, so None and negative item ids are sorted out before it is
 * called. Nothing here watches for changes: a new value shows after the next call.
 */
#include "ui/common/pictures.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "design/game_config.h"
#include "state/npc.h"
#include "state/player.h"
#include "text/text.h"

namespace Npc = GameData::Npc;

void SetIcon(const Node& picture, int iconId) { picture.SetSprite(GameConfig::Icon[iconId].iconPath); }

void SetItemCell(const Node& cell, int itemId) {
  // Any negative id other than RewardId::Gem shows as money.
  const int currencyIcon = itemId == RewardId::Gem ? KnownIcon::Gem : KnownIcon::Money;
  SetIcon(cell["icon"], itemId < 0 ? currencyIcon : GameConfig::Item[itemId].IconId);
  GameTip::ColorItemBack(itemId, cell);
}

void MirrorDisciple(const Node& portrait, int PId) {
  portrait.SetMirrored(Npc::School[PId] == PlayerSchool && Npc::Sex[PId] != 0 &&
                       GameConfig::NpcPrefab[Npc::PrefabId[PId]].Type != NpcPrefabType_Reward);
}

void Base::SetNpcHeadIcon(const Node& portrait, int PId) {
  const int fixedIcon = PId < 0 ? GameDefine::DepartmentNpcBackgroundIconId : Npc::IconId[PId];
  const auto show = [](const Node& picture, int iconId) {
    picture.Show(iconId != None);
    if (iconId != None) SetIcon(picture, iconId);
  };
  show(portrait["icon"], fixedIcon);
  for (int layer = 0; layer < PortraitLayer::Count; ++layer) {
    // A fixed icon replaces the layered face: each layer then gets None and is hidden.
    show(portrait[std::to_string(layer)], fixedIcon == None ? Npc::HeadIcon[layer][PId] : None);
  }
}

namespace GameTip {

void ColorCost(std::int64_t cost, PaidIn totalType, const Node& costobj) {
  const std::int64_t held = totalType == PaidIn::Gems ? GameData::Player::Gem : GameData::Player::Money;
  costobj.SetColour(held >= cost ? GameDefine::Text_CostNormal : GameDefine::Text_CostNotEnough);
}

void ColorMoney(const Node& moneyobj) {
  constexpr std::array<std::int64_t, 4> Bands{10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000};
  // The node must hold the plain number at each call: once rewritten as "12.34 B", it would read
  // as 12.
  const std::int64_t money = std::atoll(moneyobj.Text().c_str());
  // The index is the number of bands reached: 9,999,999 gives 0 and 10,000,000 gives 1, up to 4.
  moneyobj.SetColour(GameDefine::Text_Money[std::ranges::upper_bound(Bands, money) - Bands.begin()]);
  if (money >= Bands.back()) moneyobj.SetText(FixedText(static_cast<float>(money) / 1e9f, 2) + " B");
}

void ColorItemBack(int itemId, const Node& backobj) {
  backobj.SetColour(GameDefine::Item_Back[itemId < 0 ? 0 : GameConfig::Item[itemId].Quality]);
}

}  // namespace GameTip
