/*
 * Shows one sect at a time in nodes that are bound once: Load picks the sect and writes its head's
 * name and icon, and Refresh writes the rest. The taps read curSchoolId when they happen, so the
 * same handlers serve whichever sect was loaded last. Load must come before Refresh, because
 * curSchoolId starts as None and is used as an index into the tables of sects. Facts that the
 * agents have not uncovered pass through IfKnown and appear as question marks.
 */
#include "ui/world/sect_panel.h"

#include <fmt/core.h>

#include "design/game_config.h"
#include "sim/attributes.h"
#include "sim/game_tip.h"
#include "sim/npc_queries.h"
#include "sim/protective_array.h"
#include "sim/relations.h"
#include "sim/scene_actions.h"
#include "sim/sect_power.h"
#include "state/schools.h"
#include "ui/common/action_picture.h"
#include "ui/common/pictures.h"
#include "ui/disciples/disciple_window.h"
#include "ui/items/inventory_window.h"

namespace {

namespace Schools = GameData::Schools;

// In the order in which agents uncover them: a place in GameDefine::JournalistCondition.
enum Secret { Power, Relations, Defences };

bool Knows(Secret secret) {
  return GameData::GetAllJournalistEffect() >= GameDefine::JournalistCondition[secret];
}

std::string IfKnown(bool known, const std::string& fact) { return known ? fact : "???"; }

std::string DescribeArray(int school) {
  // Refresh builds this text even when IfKnown then hides it, so a sect without an array needs an
  // answer too.
  if (Schools::ZhenLevel[school] == None) return Text(Msg::ArrayNotBuilt);
  return fmt::format("{} ({})", Base::GetZhenLifeDesc(school),
                     Base::GetZhenStateDesc(Schools::ZhenState[school]));
}

}  // namespace

SectPanel::SectPanel(const Node& panel) : Info2(panel), relationList(panel["relation/list"]) {
  // The handlers hold this panel's address, so it must stay in place for as long as the nodes can
  // be tapped.
  Info2["head"].OnClick([this] { Scene::Get<UI_NpcInfo>().OpenWindow2(Schools::HeadId[curSchoolId]); });
  Info2["btn_gift"].OnClick([this] { Scene::Get<UI_Items>().OpenWindow_SchoolGift(curSchoolId); });
  Info2["btn_attack"].OnClick([this] { Attack(); });
  Info2["btn_retreat"].OnClick([this] { Retreat(); });
  Info2["btn_help"].OnClick([this] { Help(); });
}

void SectPanel::Load(int school) {
  curSchoolId = school;
  const int master = Schools::HeadId[school];
  Info2["head/name"].SetText(GameData::Npc::Name[master]);
  Base::SetNpcHeadIcon(Info2["head/back_icon/icon"], master);
}

void SectPanel::Refresh() {
  const int school = curSchoolId;
  const bool isEnemy = Schools::EnemySchoolId[PlayerSchool] == school;
  const Node data = Info2["data"];
  data["power/num"].SetText(IfKnown(Knows(Power), std::to_string(Base::GetSchoolPower(school))));
  data["relation/num"].SetText(fmt::format("{}  ({})", Base::GetSchoolsRelaitionName(PlayerSchool, school),
                                           Base::GetSchoolsRelaitionProgress(PlayerSchool, school)));
  // The player's enemy shows its array without any agents, but its number of books below still
  // needs Defences.
  data["zhen/num"].SetText(IfKnown(Knows(Defences) || isEnemy, DescribeArray(school)));
  data["godbook/num"].SetText(IfKnown(Knows(Defences), std::to_string(Base::GetGodBookCount(school))));
  data["state"].SetText(Base::GetBattleStateDesc(school));
  data.SetFlag("besieged", Base::IsSchoolDefending(school));
  Info2["hint"].Show(!Knows(Defences));
  RefreshRelations(Knows(Relations));

  const int cost = Base::GetSchoolsAttackCost(PlayerSchool, school);
  Info2["btn_attack/cost"].SetNumber(cost);
  GameTip::ColorCost(cost, GameTip::PaidIn::Money, Info2["btn_attack/cost"]);
  Info2["btn_help"].Show(GameLogic::CanOfferHelpTo(school));
  Info2["btn_retreat"].Show(GameLogic::CanRetreatFrom(school));
}

void SectPanel::RefreshRelations(bool known) {
  std::vector<int> others;
  for (int other = 0; other < Schools::Count(); ++other) {
    // The sect itself is left out, so a row's place is not a sect's number: with four sects and
    // curSchoolId 1, the rows stand for 0, 2 and 3.
    if (other != curSchoolId) others.push_back(other);
  }
  relationList.Fill(others, [&](const Node& row, int other) {
    row.SetText(GameData::GetSchoolName(other) + ": " +
                IfKnown(known, Base::GetSchoolsRelaitionName(curSchoolId, other)));
  });
}

void SectPanel::Attack() {
  GameLogic::AttackSchool(curSchoolId);
  Refresh();
}

void SectPanel::Retreat() {
  GameLogic::RetreatFrom(curSchoolId);
  Refresh();
}

void SectPanel::Help() {
  const std::string helptip = GameLogic::HelpSchool(curSchoolId);
  if (helptip.empty()) return;
  CATransition::PlayCATransition(CATransition::AniType_SchoolBattle_Help);
  // The tip and the new figures wait for the animation's time to pass. The closure copies the
  // text, as the local is gone by then, and Refresh draws whichever sect is loaded at that moment.
  Scheduler::After(CATransition::AniType_Time, [this, helptip] {
    GameTip::SystemTip(helptip);
    Refresh();
  });
}
