#include "ui/frame/title.h"

#include "design/game_config.h"
#include "sim/game_start.h"
#include "sim/game_tip.h"
#include "state/save.h"
#include "ui/common/sound.h"
#include "ui/frame/game_loop.h"
#include "ui/frame/language.h"

namespace {

constexpr int FirstSlot = 0;
constexpr int ConfirmCountMax = 6;
constexpr float StartEffectTime = 2;

// A slot that the game scene would turn away. The list is the only place where it can be deleted.
bool IsDamaged(const std::string& slot) {
  return GameData::HoldsGame(slot) && GameData::FindSlotDamage(slot);
}

// From here on the title takes no input, so the choice cannot change under the start that is pending. A new
// game is asked for only as the scene changes, so that nothing stands between the request and the game.
void EnterGame(int slot, float delay, bool anew = false) {
  GameData::ChooseSlot(std::to_string(slot));
  GameLogic::ShowUICover(delay);
  Scheduler::After(delay, [slot, anew] {
    if (anew) GameData::AskForNewGame(std::to_string(slot));
    Scene::Load("game");
  });
}

void FillSlot(const Node& row, int index) {
  const std::string slot = std::to_string(index);
  const bool damaged = IsDamaged(slot);
  const bool readable = GameData::HoldsGame(slot) && !damaged;
  row["number"].SetNumber(index + 1);
  row["btn_delete"].Show(readable || damaged);
  for (const char* detail : {"power", "skill", "scene"}) row[detail].Show(readable);
  if (!readable) return row["name"].SetText(damaged ? Text(Notice::SlotUnreadable) : Text(Msg::NewGame));

  const auto [name, power, skill, scene] = GameData::SummarizeSlot(slot);
  row["name"].SetText(name);
  row["power/num"].SetNumber(power);
  row["skill"].SetText(skill == None ? Text(Notice::SlotWithoutSkill)
                                     : Text(GameConfig::Skill[skill].NameId));
  row["scene/text"].SetText(scene == None ? Text(Notice::SlotWithoutSeat)
                                          : Text(GameConfig::Scene[scene].NameId));
}

}  // namespace

void Menu::Start() {
  Settings::MusicInit();
  Settings::ChangeBackgroundMusic("music01");

  bool anyGame = false;
  for (int index = 0; index < GameDefine::MaxSaveIndex; ++index) {
    const std::string slot = std::to_string(index);
    anyGame = anyGame || GameData::HoldsGame(slot);
    // This is why the player finds the title instead of the game.
    if (slot == GameData::ChosenSlot() && IsDamaged(slot)) {
      GameTip::SystemMsg(Text(Notice::SlotDamaged, index + 1));
    }
  }

  const Node ui = GameUI();
  ui["btn_save"].Show(anyGame);
  ui["btn_start"].Show(!anyGame);
  ui["btn_start"].OnClick([this] { GameStart(FirstSlot); });
  ui["btn_save"].OnClick(OpenWindowOf<UI_Save>);
  ui["btn_language"].OnClick(OpenWindowOf<UI_Language>);
}

void Menu::GameStart(int slot, bool anew) {
  Scene::Get<UI_Save>().CloseWindow();
  for (const char* button : {"btn_start", "btn_save", "btn_language"}) GameUI()[button].Hide();
  for (const char* effect : {"ripple", "blur"}) Scene::Find("UICamera").SetFlag(effect, true);
  EnterGame(slot, StartEffectTime, anew);
}

void Menu::GameStartBySaveIndex(int slot) {
  GameUI()["loading"].Show();
  EnterGame(slot, GameDefine::loadingTime);
}

void Menu::Click_DeleteSave(int slot) {
  if (std::exchange(curSaveIndex_, slot) != slot) confirmCount_ = 0;
  if (++confirmCount_ < ConfirmCountMax) {
    return GameTip::SystemMsg(Text(Msg::DeleteSlotCountdown, ConfirmCountMax - confirmCount_));
  }
  GameStart(slot, true);
}

UI_Save::UI_Save()
    : Window("ui_save"), rows_(thisUI["window/scroll/grid"], [](const Node& row) {
        row.OnClick([row] { Scene::Get<Menu>().GameStartBySaveIndex(row.Tag().ID); });
        row["btn_delete"].OnClick([row] { Scene::Get<Menu>().Click_DeleteSave(row.Tag().ID); });
      }) {}

void UI_Save::OpenWindow() {
  rows_.FillNumbered(GameDefine::MaxSaveIndex, FillSlot);
  thisUI.Show();
}
