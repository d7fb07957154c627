/*
 * Fills a duty seat, and on a tap opens either its holder's pop-up or the picker.
 */
#include "ui/halls/duty_seat.h"

#include "state/npc.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"

void ShowDutySeat(const Node& seat, int place, int holder) {
  // The place goes in as the tag's ID, which tap handlers read back to find the seat.
  seat.SetTag(place, holder);
  Base::SetNpcHeadIcon(seat["icon"], holder);
  seat["name"].SetText(holder == None ? Text(Notice::VacantPost) : GameData::Npc::Name[holder]);
}

void ViewDutySeat(int holder, NpcListType vacancy, int duty, std::array<int, 2> param) {
  if (holder != None) return Scene::Get<NpcInfoMenu>().OpenWindow(holder, NpcInfoMenu::Seat::Duty);
  Scene::Get<NpcList>().OpenWindow(vacancy, duty, param);
}
