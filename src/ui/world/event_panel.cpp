/*
 * Fills the scene window's panel for a site that may hold a world event. Refresh reads the site
 * from the panel's tag, so the tag must be set first, as UI_SceneInfo::ShowPanel does. With an
 * event running it writes the strength of each party present and then the event itself;
 * FaceOfEvent turns either kind into one set of values, so that RefreshEvent needs hardly any
 * cases.
 */
#include "ui/world/event_panel.h"

#include <algorithm>

#include "sim/attributes.h"
#include "sim/npc_queries.h"
#include "sim/queries.h"
#include "sim/scene_actions.h"
#include "sim/sect_power.h"
#include "sim/world_events.h"
#include "state/game_data.h"
#include "text/text.h"
#include "ui/common/pictures.h"

using namespace GameData;

namespace {

// How either kind of event presents itself.
struct EventFace {
  // What remains of the whole, life or treasures, shown both as a fraction and on the slider.
  int icon;
  int left;
  int whole;
  Msg share;
  Msg action;
  Msg info;
};

// Any kind other than Boss is presented as a treasure hunt. WorldEventParam01 is then not read;
// for a boss it is the index into the Npc tables.
EventFace FaceOfEvent() {
  if (Event::WorldEventType == WorldEventKind::Boss) {
    const int boss = Event::WorldEventParam01;
    return {Npc::IconId[boss], Npc::CurLife[boss],  Npc::MaxLife[boss],
            Msg::DamageDealt,  Msg::BossEventTitle, Msg::BossEventInfo};
  }
  return {GameDefine::WorldEventTreasureIconId,
          std::max(Event::WorldEventParam02, 0),
          GameDefine::WorldEventTreasureCount,
          Msg::TreasuresFound,
          Msg::TreasureEventTitle,
          Msg::TreasureEventInfo};
}

// The time left runs to the event's end, so the wait for the start is shorter by
// WorldEventStartTime: with 75 left and a start at 60, the countdown shows 15.
std::string DescribePhase() {
  const float left = Event::WorldEventLeftTime;
  return GameLogic::IsWorldEventGathering()
             ? Text(Msg::StartsIn, Base::GetCountdown(left - GameDefine::WorldEventStartTime))
             : Text(Msg::EndsIn, Base::GetCountdown(left));
}

}  // namespace

EventPanel::EventPanel(const Node& panel)
    : Info(panel), forceList(panel["force/scroll/grid"], [panel](const Node& row) {
        // Captures the node by value, because the reference parameter is gone by the time of a
        // click.
        row["btn_fight"].OnClick(
            [panel, row] { GameLogic::FightAtWorldEvent(panel.Tag().ID, row.Tag().ID); });
      }) {
  Info["event/on/btn_action"].OnClick([this] {
    GameLogic::JoinWorldEvent(Info.Tag().ID);
    // Shows the result of joining at once, such as the tip on the button.
    Refresh();
  });
}

void EventPanel::Refresh() {
  const int sceneId = Info.Tag().ID;
  const bool running = GameData::Scene::WorldEvent[sceneId] == 1;
  Info["force/us"].Show(running);
  Info["event/on"].Show(running);
  Info["event/off"].Show(!running);
  // Stops here because the event's values mean nothing for a site without one; rows from the site
  // shown before are cleared.
  if (!running) return forceList.Clear();
  RefreshForce(sceneId);
  RefreshEvent(sceneId);
}

void EventPanel::Reserve() { forceList.Reserve(std::ssize(Rivals)); }

void EventPanel::RefreshForce(int sceneId) {
  const auto parties = GetSchoolNpcListByScene(sceneId);
  Info["force/us"].SetText(Text(Msg::OurStrength) + std::to_string(GetNpcsPower(parties[PlayerSchool])));
  std::vector<int> present;
  // Only rivals with somebody at the site get a row. The player's own strength has its line above
  // the list.
  for (const int rival : Rivals) {
    if (!parties[rival].empty()) present.push_back(rival);
  }
  forceList.Fill(present, [&](const Node& row, int rival) {
    row.SetName(std::to_string(rival));
    row["name"].SetText(GetSchoolName(rival));
    row["num"].SetText(Text(Msg::HeadcountLabel) + std::to_string(parties[rival].size()));
    row["power"].SetText(Text(Msg::StrengthLabel) + std::to_string(GetNpcsPower(parties[rival])));
  });
}

void EventPanel::RefreshEvent(int sceneId) const {
  const EventFace face = FaceOfEvent();
  const Node event = Info["event/on"];
  event["state"].SetText(DescribePhase());
  SetIcon(event["icon"], face.icon);
  event["info"].SetText(Text(face.info));
  event["progress/state"].SetText(Text(face.share, Schools::WorldEvent_Gain[PlayerSchool]));
  event["progress/value"].SetText(Text(Msg::Fraction, face.left, face.whole));
  // Without the casts, whole-number division would show 3 of 12 as 0 and not as 0.25.
  event["progress/Slider"].SetValue(static_cast<float>(face.left) / static_cast<float>(face.whole));
  event["btn_action/Text"].SetText(Text(face.action));
  // Marks a hunt that the player's people have already joined; a boss fight shows no such tip.
  event["btn_action/tip"].Show(Event::WorldEventType == WorldEventKind::TreasureHunt &&
                               !GameLogic::GetWorldEventParty(sceneId).empty());
}
