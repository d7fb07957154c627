/*
 * Offers draws of an item or a disciple and plays the wait before the result. Chou takes gems,
 * while Chou_Ad uses up a free draw or asks for an ad; a draw that is paid or free goes on to
 * Chou_Ani. That pauses the world and schedules ChouFinish, which gives the outcome and lets the
 * world run on. The table Draws holds the prices, nodes and texts that differ between the kinds.
 */
#include "ui/items/draw_window.h"

#include "sim/currency.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/world_clock.h"
#include "state/player.h"
#include "ui/common/pictures.h"
#include "ui/disciples/disciple_window.h"
#include "ui/frame/game_loop.h"
#include "ui/offers/ad_flow.h"

namespace Player = GameData::Player;

namespace {

constexpr float DrawTime = 2;

struct Draw {
  DrawKind kind;
  int cost;
  std::string_view paidButton;
  std::string_view adButton;
  std::string_view animation;
  std::string_view adType;
  Msg underWay;
  Msg wait;
};

// In the order of DrawKind.
constexpr Draw Draws[] = {
    {DrawKind::Item, GameDefine::ChouCostGem, "window/btn_chou", "window/btn_chou_ad", "ui_ani/chou_ani",
     Settings::Index_AdType_Chou, Msg::DrawingItem, Msg::ItemDrawWait},
    {DrawKind::Disciple, GameDefine::ChouCostGem2, "window/btn_chou2", "window/btn_chou2_ad",
     "ui_ani/chou_ani2", Settings::Index_AdType_Chou2, Msg::DrawingDisciple, Msg::DiscipleDrawWait},
};

// Works by position, so a row out of order would charge and show the wrong kind.
const Draw& DrawOf(DrawKind kind) { return Draws[static_cast<int>(kind)]; }

// Tells the player why the sect cannot take one more disciple, if it cannot.
bool RefusesNewcomer() {
  const int disciples = GameData::GetStudentNum();
  // The fixed limit is tested first, since more housing would not help there. Both tests use >=
  // because the draw would add one: with room for 12, a sect of 12 is refused.
  if (disciples >= GameDefine::MaxStudentNum) {
    GameTip::SystemTip_Normal(Msg::DrawDiscipleLimit);
  } else if (disciples >= Player::MaxStudentNum) {
    GameTip::SystemMsg(Msg::NotEnoughHousing);
  } else {
    return false;
  }
  return true;
}

void ShowAdOffer(const Node& button, DrawKind kind) {
  const bool offered = GameLogic::CheckCanChou_Ad(kind);
  const bool free = GameLogic::HasFreeDrawLeft(kind);
  // The cooldown is shown only while ad draws are left. Once they are used up and none is free,
  // the text says so instead.
  const bool coolsDown = !offered && GameLogic::HasAdDrawLeft(kind);
  button["adplay"].Show(offered && !free);
  button["state"].SetText(free                   ? Text(Notice::DrawIsFree)
                          : offered || coolsDown ? ""
                                                 : Text(Notice::DrawsSpentToday));
  button["adcooldown"].Show(coolsDown);
  button["adcooldown/time"].SetText(Base::GetCountdown(GameLogic::AdDrawCooldown(kind)));
}

}  // namespace

UI_Mystery::UI_Mystery() : Window("ui_mystery") {
  for (const Draw& draw : Draws) {
    thisUI[draw.paidButton]["cost/num"].SetNumber(draw.cost);
    // The handler may hold draw by reference because Draws lasts as long as the program.
    thisUI[draw.paidButton].OnClick([this, &draw] { Chou(draw.kind); });
    thisUI[draw.adButton].OnClick([this, &draw] { Chou_Ad(draw.kind); });
  }
}

void UI_Mystery::OpenWindow() {
  RefreshUI();
  thisUI.Show();
}

void UI_Mystery::RefreshUI() {
  for (const Draw& draw : Draws) {
    GameTip::ColorCost(draw.cost, GameTip::PaidIn::Gems, thisUI[draw.paidButton]["cost/num"]);
    ShowAdOffer(thisUI[draw.adButton], draw.kind);
  }
}

void UI_Mystery::Chou(DrawKind kind) {
  const Draw& draw = DrawOf(kind);
  // Every refusal comes before SetGem, so a refused draw costs nothing. Only the item draw has a
  // waiting time here.
  if (Player::Gem < draw.cost) return GameTip::SystemMsg(Msg::NotEnoughGems);
  if (kind == DrawKind::Disciple && RefusesNewcomer()) return;
  if (kind == DrawKind::Item && !GameLogic::CheckCanChou()) {
    return GameTip::SystemMsg(Text(draw.wait, Player::ChouLeftTime));
  }
  GameData::SetGem(-draw.cost);
  Chou_Ani(kind);
}

void UI_Mystery::Chou_Ad(DrawKind kind) {
  if (kind == DrawKind::Disciple && RefusesNewcomer()) return;
  if (GameLogic::HasFreeDrawLeft(kind)) {
    Chou_Ani(kind);
    GameLogic::CountFreeDraw(kind);
  } else if (GameLogic::CheckCanChou_Ad(kind)) {
    // This only asks for the ad; no draw is played or counted on this path.
    Settings::ViewAd_Normal(DrawOf(kind).adType);
  } else if (!GameLogic::HasAdDrawLeft(kind)) {
    GameTip::SystemMsg(Notice::FreeDrawsSpentToday);
  } else {
    GameTip::SystemMsg(Text(DrawOf(kind).wait, GameLogic::AdDrawCooldown(kind)));
  }
}

void UI_Mystery::Chou_Ani(DrawKind kind) {
  // Paired with WorldTimeContinue in ChouFinish. If the scheduled outcome never ran, this pause
  // would not be lifted here.
  GameLogic::WorldTimePause();
  // The cover and the outcome share DrawTime, so the screen stays covered until the result is due.
  GameLogic::ShowUICover(DrawTime);
  ShowDrawing(kind, true);
  outcome_.Schedule(DrawTime, [this, kind] { ChouFinish(kind); });
}

void UI_Mystery::ShowDrawing(DrawKind kind, bool drawing) const {
  // Both paid buttons go while a draw runs, whichever kind it is.
  for (const Draw& draw : Draws) thisUI[draw.paidButton].Show(!drawing);
  thisUI["window/produce_tip"].SetText(Text(DrawOf(kind).underWay));
  thisUI["window/produce_tip"].Show(drawing);
  GameUI()[DrawOf(kind).animation].Show(drawing);
}

void UI_Mystery::ChouFinish(DrawKind kind) {
  ShowDrawing(kind, false);
  if (kind == DrawKind::Item) {
    GameLogic::DrawItem();
  } else {
    Scene::Get<UI_NpcInfo>().OpenWindow2(GameLogic::DrawDisciple());
    GameTip::SystemTip(Msg::DrawFoundDisciple);
  }
  RefreshUI();
  GameLogic::CheckCanChou();
  GameLogic::WorldTimeContinue();
}
