/*
 * Keeps one entry for each running battle, driven by three signals: the start adds it, each
 * exchange of blows animates it, and the finish destroys it. Entries are found again by the
 * battle's index, which is their name. They are kept up while the window is closed too, so
 * reopening needs no reload. CountEntries ties the reopening button to the number of entries.
 */
#include "ui/world/battle_list.h"

#include "core/random.h"
#include "design/game_config.h"
#include "sim/npc_queries.h"
#include "state/npc.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/common/sound.h"
#include "ui/world/world_map.h"

namespace {

namespace Npc = GameData::Npc;

// The bars fall as the blows land, not as they are swung.
constexpr float BlowTime = 0.5f;

// Puts the side's best fighter in the large icon and copies a small one for others. The side goes
// by its school's name, or by the best fighter's if it has no school.
void ShowSide(const Node& node, const BattleSide& side) {
  const int best = GameLogic::GetBestNpcInList(side.PIds);
  Base::SetNpcHeadIcon(node["icon"], best);
  node["name"].SetText(side.School != None ? GameData::GetSchoolName(side.School) : Npc::Name[best]);
  const Node follower = node["others/child"];
  for (int place = 0; place < std::ssize(side.PIds); ++place) {
    if (side.PIds[place] == best) continue;
    Base::SetNpcHeadIcon(follower.Copy(), side.PIds[place]);
    if (place >= GameDefine::BattleShowIconCount) break;
  }
}

void ShowLives(const Node& entry, float attackers, float defenders) {
  entry["fp/life"].SetValue(attackers);
  entry["ep/life"].SetValue(defenders);
}

// A fight with a monster gets no place name; any other takes the scene where the attackers' leader
// is.
std::string PlaceOf(const Battle& battle) {
  if (battle.Kind == BattleKind::Monster) return {};
  return Text(GameConfig::Scene[Npc::SceneId[battle.Attackers.Leader()]].NameId);
}

// Asks for the end and swaps the button for a mark, so that it can't be asked for twice. The entry
// itself goes when BattleFinished reaches RemoveEntry.
void StopBattle(const Node& entry) {
  GameLogic::StopBattle(entry.Tag().ID);
  entry["btn_exit"].Hide();
  entry["exit"].Show();
}

}  // namespace

BattleList::BattleList()
    : Window("ui_battle"), grid_(thisUI["list/scroll/grid"]), button_(GameUI()["btn_battle"]) {
  button_.OnClick([this] { OpenBattleUI(); });
  Signals::BattleStarted.Connect(*this, [this](const Battle& battle) { AddEntry(battle); });
  Signals::BattleExchanged.Connect(*this, [this](const Battle& battle) { ShowExchange(battle); });
  Signals::BattleFinished.Connect(*this, [this](const Battle& battle) { RemoveEntry(battle); });
}

void BattleList::OpenBattleUI() const {
  thisUI.Show();
  Settings::ChangeBackgroundMusic("battle");
}

void BattleList::CloseWindow() {
  thisUI.Hide();
  Settings::ChangeBackgroundMusic(Scene::Get<WorldMap>().IsOpen() ? "music01" : "music02");
  // ShowExchange switches this light on and leaves it on, so closing puts it out for the next
  // opening.
  for (const Node& entry : grid_.Children()) entry.TryFind("light_blue").Hide();
}

void BattleList::AddEntry(const Battle& battle) {
  const Node entry = grid_["child"].Copy();
  // The name is the key for ShowExchange and RemoveEntry; the tag is what StopBattle passes on.
  entry.SetName(std::to_string(battle.Index));
  entry.SetTag(battle.Index);
  entry["scene"].SetText(PlaceOf(battle));
  ShowSide(entry["fp"], battle.Attackers);
  ShowSide(entry["ep"], battle.Defenders);
  ShowLives(entry, battle.AttackersLifeShare(), battle.DefendersLifeShare());
  entry["btn_exit"].OnClick([entry] { StopBattle(entry); });
  CountEntries(1);
  OpenBattleUI();
}

void BattleList::ShowExchange(const Battle& battle) const {
  const Node entry = grid_[std::to_string(battle.Index)];
  if (IsOpen()) {
    entry["fp/icon"].Trigger("hit");
    entry["ep/icon"].Trigger("hit");
    entry["img_pk"].Trigger("fight");
    entry["light_blue"].Show();
    entry["light_blue/fx"].Trigger("play");
    Sound::Play(Random::Pick(Sound::Fight));
  }
  // Runs for a closed window too, or the bars would be out of date on reopening. The shares are
  // copied now, because the battle may have moved on by the time the blow lands.
  Scheduler::After(BlowTime,
                   [entry, attackers = battle.AttackersLifeShare(), defenders = battle.DefendersLifeShare()] {
                     ShowLives(entry, attackers, defenders);
                   });
}

void BattleList::RemoveEntry(const Battle& battle) {
  grid_[std::to_string(battle.Index)].Destroy();
  CountEntries(-1);
  // The last battle to end closes the window, which also brings the other music back.
  if (entries_ == 0) CloseWindow();
}

void BattleList::CountEntries(int change) {
  entries_ += change;
  grid_.SetNumber("rowCount", entries_);
  button_.Show(entries_ > 0);
}
