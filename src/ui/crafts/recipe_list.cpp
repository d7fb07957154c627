/*
 * Lets the player choose a recipe, and shows its possible products with their chances, its price
 * and the talismans to be added. A tap on a recipe or on a talisman button changes the choice and
 * then runs Refresh, which rebuilds all four parts, since the chances depend on both. The handlers
 * capture `this` and read curRecipe_ and the row's tag when they run, so the object must stay
 * where it was built.
 */
#include "ui/crafts/recipe_list.h"

#include <numeric>

#include "design/game_config.h"
#include "engine/scene.h"
#include "sim/forge.h"
#include "state/departments.h"
#include "state/player.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/items/item_window.h"

using GameData::Player::OurItemsCount;

namespace {

constexpr int Talisman = GameDefine::WeaponMaker_LuckyItemId;

void ViewItem(int item) { Scene::Get<UI_ItemInfo>().OpenWindow_T(item); }

// Gives recipe numbers, not places: if only 0 and 3 are known, the second row is tagged 3, and a
// tap can store its tag in curRecipe_ as it is.
std::vector<int> KnownRecipes() {
  std::vector<int> known;
  for (int recipe = 0; recipe < std::ssize(GameConfig::WeaponMaker); ++recipe) {
    if (GameData::WeaponMaker::RecipeState[recipe] == 1) known.push_back(recipe);
  }
  return known;
}

}  // namespace

void ShowRecipe(const Node& card, int recipe) {
  // The first product stands for the whole recipe, so every recipe needs at least one.
  const auto& artefact = GameConfig::Item[GameConfig::WeaponMaker[recipe].ProductId.front()];
  SetIcon(card["icon"], artefact.IconId);
  card["name"].SetText(Text(artefact.NameId));
}

RecipeList::RecipeList(const Node& panel)
    : panel_(panel),
      lucky_(panel["img_back/lucky"]),
      recipes_(panel["img_back/recipes/scroll/grid"],
               [this](const Node& row) {
                 row.OnClick([this, row] {
                   curRecipe_ = row.Tag().ID;
                   Refresh();
                 });
               }),
      grades_(panel["img_back/produces/scroll/grid"],
              [this](const Node& row) {
                row.OnClick(
                    [this, row] { ViewItem(GameConfig::WeaponMaker[curRecipe_].ProductId[row.Tag().ID]); });
              }),
      materials_(panel["img_back/produces/scroll2/grid"],
                 [](const Node& row) { row.OnClick([row] { ViewItem(row.Tag().ID); }); }) {
  panel["btn_close"].OnClick([this] { Close(); });
  lucky_.SetTag(Talisman);
  lucky_["item_back"].OnClick([] { ViewItem(Talisman); });
  for (const bool add : {true, false}) {
    lucky_[add ? "btn_add" : "btn_sub"].OnClick([this, add] {
      GameLogic::ChangeLuckyItemCount(add);
      Refresh();
    });
  }
}

void RecipeList::Open() {
  Refresh();
  panel_.Show();
}

void RecipeList::Refresh() {
  LoadRecipes();
  LoadGrades();
  LoadPrice();
  LoadTalismans();
}

void RecipeList::LoadRecipes() {
  recipes_.Fill(KnownRecipes(), [this](const Node& row, int recipe) {
    row.SetName(std::to_string(recipe));
    ShowRecipe(row, recipe);
    row["selected"].Show(recipe == curRecipe_);
  });
}

void RecipeList::LoadGrades() {
  // The luck of the sect's site is not shown: it is a pleasant surprise.
  const auto weights =
      GameLogic::GetProduceProb(curRecipe_, GameLogic::ChosenTalismans(), GameLogic::ForgeStaffLuck());
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // The rows are filled before this call returns, so the lambda may borrow `weights` and `total`.
  // A RowList that keeps only the rows in sight would call it again after both are gone.
  grades_.FillNumbered(std::ssize(weights), [&](const Node& row, int grade) {
    const int artefact = GameConfig::WeaponMaker[curRecipe_].ProductId[grade];
    SetItemCell(row, artefact);
    row["grade"].SetText(GameLogic::GradeName(artefact));
    // Weights need not add up to 100: 6, 3 and 1 make 60, 30 and 10 percent.
    row["prob"].SetText(FixedText(weights[grade] / total * 100, 1) + '%');
  });
}

void RecipeList::LoadPrice() {
  materials_.Fill(GameLogic::ForgeMaterials(curRecipe_), [](const Node& row, Reward material) {
    const int stock = OurItemsCount[material.id];
    // Fill has tagged the row with its place, as a Reward is not an int. The tap handler opens the
    // item named by the tag, so the material's id must replace it.
    row.SetTag(material.id);
    SetItemCell(row, material.id);
    row["name"].SetText(Text(GameConfig::Item[material.id].NameId));
    row["num"].SetText(std::to_string(stock) + '/' + std::to_string(material.count));
    // Stock equal to the need is enough: 5/5 takes the normal colour, 4/5 the other.
    row["num"].SetColour(stock >= material.count ? GameDefine::Text_CostNormal
                                                 : GameDefine::Text_CostNotEnough);
  });
  const int cost = GameConfig::WeaponMaker[curRecipe_].Cost;
  const Node price = panel_["img_back/produces/cost/num"];
  price.SetNumber(cost);
  GameTip::ColorCost(cost, GameTip::PaidIn::Money, price);
}

void RecipeList::LoadTalismans() const {
  GameTip::ColorItemBack(Talisman, lucky_["item_back"]);
  SetIcon(lucky_["icon"], GameConfig::Item[Talisman].IconId);
  lucky_["name"].SetText(Text(GameConfig::Item[Talisman].NameId));
  lucky_["stock/num"].SetNumber(OurItemsCount[Talisman]);
  lucky_["num"].SetNumber(GameLogic::ChosenTalismans());
}
