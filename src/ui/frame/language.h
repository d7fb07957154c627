#pragma once

#include "ui/common/row_list.h"
#include "ui/common/window.h"

namespace LanguageBase {

int GetDeviceLanguage();

// The resource path of a language's font.
std::string_view FontOf(int language);

// Makes the player's choice the active row, or the device's language while there is none, and sets its font.
// Due before a scene takes its texts.
void ChooseLanguage();

// Stores the choice. It takes effect with the next scene.
void SetLanguage(int LanguageID);

}  // namespace LanguageBase

// Lists the two languages. Choosing the other one saves and starts again from the boot scene.
class UI_Language : public Window {
 public:
  UI_Language();

  void OpenWindow();

 private:
  RowList rows_;
};
