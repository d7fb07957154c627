/*
 * Settles which language the game runs in and lets the player change it. ChooseLanguage reads the
 * stored id into Language and sets the font; SetLanguage only writes the store. A tap on a row
 * therefore stores the id, saves, leaves the game and loads the boot scene.
 */
#include "ui/frame/language.h"

#include <array>

#include "core/store.h"
#include "engine/assets.h"
#include "engine/device.h"
#include "sim/game_start.h"
#include "sim/saving.h"
#include "state/save.h"
#include "text/text.h"

namespace {

struct LanguageRow {
  Msg name;
  std::string_view font;
};

// A row's position is the language id that is stored, so the order must not change.
constexpr std::array<LanguageRow, 2> Languages{
    {{Msg::SimplifiedChinese, "font/benmo"}, {Msg::TraditionalChinese, "font/fanti"}}};

void SwitchLanguage(int id) {
  // A tap on the language in use must not restart the game.
  if (id == LanguageBase::Language) return;
  LanguageBase::SetLanguage(id);
  GameData::SaveNow();
  GameData::LeaveGame();
  Scene::Load("loading");
}

}  // namespace

namespace LanguageBase {

int GetDeviceLanguage() {
  return Device::SystemLanguage() == Device::Language::ChineseTraditional ? Traditional : Simplified;
}

void ChooseLanguage() {
  // The number short form reads the stored value too, so a bad one is put right and not only passed over.
  if (const int stored = Store::GetInt(LanguageKey); stored < 0 || stored >= std::ssize(Languages)) {
    SetLanguage(Simplified);
  }
  // The device decides only before the first game; a value put right above already counts as a
  // choice.
  const bool undecided = !Store::HasKey(LanguageKey) && !GameData::HasPlayed();
  Language = undecided ? GetDeviceLanguage() : Store::GetInt(LanguageKey);
  Assets::UseFont(FontOf(Language));
}

// The id must be a position in Languages, as it is used unchecked.
std::string_view FontOf(int language) { return Languages[language].font; }

void SetLanguage(int LanguageID) { Store::SetInt(LanguageKey, LanguageID); }

}  // namespace LanguageBase

UI_Language::UI_Language()
    : Window("ui_language"), rows_(thisUI["window/scroll/grid"], [](const Node& row) {
        row.OnClick([row] { SwitchLanguage(row.Tag().ID); });
      }) {}

void UI_Language::OpenWindow() {
  rows_.FillNumbered(Languages.size(), [](const Node& row, int id) {
    row["name"].SetText(Text(Languages[id].name));
    row.SetOn(id == LanguageBase::Language);
  });
  thisUI.Show();
}
