/*
 * Puts the text of a given id into the window.
 */
#include "ui/frame/help_window.h"

void UI_GameHelp::OpenWindow(TextId stringId) {
  if (stringId.Value() >= 0) thisUI["window/txt_content"].SetText(Text(stringId));
  thisUI.Show();
}
