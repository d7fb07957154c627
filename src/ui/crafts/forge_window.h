#pragma once

#include "sim/pending.h"
#include "ui/common/window.h"
#include "ui/crafts/recipe_list.h"
#include "ui/halls/post_panel.h"
#include "ui/halls/record_panel.h"

// The forge, where spirit stones and ore become artefacts.
class UI_WeaponMaker : public Window {
 public:
  UI_WeaponMaker();

  // Refuses until the policy is researched.
  void OpenWindow();

  void CloseWindow() override;
  void RefreshUI() override;

  // Forges so many of the chosen recipe. Ignored while the furnace burns.
  void Make(int count);

 private:
  void LoadMake() const;

  Node makeInfo_;
  PostPanel posts_;
  RecordPanel record_;
  RecipeList makeList_;
  PendingResult forging_;
};
