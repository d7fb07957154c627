/*
 * Fills one shop card from a pay row; `pack` counts from zero, so pack 0 shows the sprite
 * "pack01".
 */
#include "services/gem_pack_card.h"

#include <fmt/core.h>

#include "design/shop.h"
#include "text/text.h"

void ShowGemPack(const Node& card, int pack) {
  const GameConfig::PayRow& row = GameConfig::Pay[pack];
  card["icon"].SetSprite(fmt::format("art/ui/pay/pack{:02}", pack + 1));
  card["name"].SetText(Text(row.InfoId));
  card["price"].SetText(Text(Notice::DollarSign) + FixedText(row.Cost, 2));
}
