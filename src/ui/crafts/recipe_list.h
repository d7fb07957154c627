#pragma once

#include "ui/common/row_list.h"

// The forge's known recipes: what the chosen one takes, and the chance of each grade with the talismans
// added.
class RecipeList {
 public:
  explicit RecipeList(const Node& panel);
  RecipeList(const RecipeList&) = delete;
  RecipeList& operator=(const RecipeList&) = delete;

  void Open();
  void Close() const { panel_.Hide(); }
  bool IsOpen() const { return panel_.IsShown(); }
  void Refresh();

  int Recipe() const { return curRecipe_; }

 private:
  void LoadRecipes();
  void LoadGrades();
  void LoadPrice();
  void LoadTalismans() const;

  Node panel_;
  Node lucky_;
  RowList recipes_;
  RowList grades_;
  RowList materials_;
  int curRecipe_ = 0;
};

// Fills "icon" and "name" with a recipe's artefact.
void ShowRecipe(const Node& card, int recipe);
