/*
 * Both ways in end at OpenWindow3, which writes one row of the trait table into the popup.
 */
#include "ui/items/trait_popup.h"

#include "design/traits.h"
#include "state/npc.h"
#include "text/text.h"
#include "ui/common/pictures.h"

UI_CharacterInfo::UI_CharacterInfo() : Window("ui_characterinfo") {}

void UI_CharacterInfo::OpenWindow(const Node& row) {
  const auto [slot, PId] = row.Tag();
  OpenWindow3(GameData::Npc::Character[slot][PId]);
}

void UI_CharacterInfo::OpenWindow3(int id) {
  // A negative id has no row in the table, so the popup stays as it is.
  if (id < 0) return;
  const GameConfig::NpcCharacterRow& trait = GameConfig::NpcCharacter[id];
  const Node info = thisUI["window/img_back"];
  info["name"].SetText(Text(trait.NameId));
  SetIcon(info["icon"], trait.IconId);
  info["info"].SetText(Text(trait.InfoId));
  thisUI.Show();
}
