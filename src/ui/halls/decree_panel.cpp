/*
 * Lets the player word a decree from a pill and two upper limits, then issues it. The pill id
 * lives in chosenPill_, while the limits live only in the sliders and are read when needed.
 * Tapping a pill refills the rows, and moving a slider rewrites the captions.
 */
#include "ui/halls/decree_panel.h"

#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/decree.h"
#include "sim/game_tip.h"
#include "state/player.h"
#include "ui/common/pictures.h"

namespace {

// The slider's number is cut down to a whole step, which serves as an index.
int StepOf(const Node& slider) { return static_cast<int>(slider.Number("value")); }

}  // namespace

DecreePanel::DecreePanel(const Node& panel)
    : SubPanel(panel),
      pills_(panel["img_back/action/group"],
             [this](const Node& row) {
               row.OnClick([this, row] {
                 chosenPill_ = row.Tag().ID;
                 LoadLingInfo();
               });
             }),
      talent_(panel["img_back/range/talent"]),
      level_(panel["img_back/range/level"]) {
  // Steps run from 0 to the last index of the table behind the slider, and both start at the top,
  // so the first decree has the widest range.
  const auto prepare = [this](const Node& slider, int top) {
    slider.SetNumber("lastStep", top);
    slider.SetNumber("value", top);
    slider.On("valueChanged", [this] { RefreshRange(); });
  };
  prepare(talent_, std::ssize(GameDefine::StudentTalentRange_Normal_All) - 1);
  prepare(level_, GameConfig::TopRealm);
  panel["img_back/btn_action"].OnClick([this] { Ling_Action(); });
}

void DecreePanel::Open() {
  chosenPill_ = None;
  LoadLingInfo();
  RefreshRange();
  root.Show();
}

void DecreePanel::LoadLingInfo() {
  // Rows are named by their place, not by the pill id, which the tap reads from the tag.
  int place = 0;
  pills_.Fill(GameDefine::LingItems, [&](const Node& row, int pill) {
    const auto& item = GameConfig::Item[pill];
    const int stock = GameData::Player::OurItemsCount[pill];
    row.SetName(std::to_string(place++));
    row.SetOn(pill == chosenPill_);
    row.SetFlag("inStock", stock > 0);
    SetIcon(row["icon"], item.IconId);
    GameTip::ColorItemBack(pill, row["item_back"]);
    row["Label"].SetText(Text(item.NameId) + "\n(" + std::to_string(stock) + ")");
  });
}

void DecreePanel::RefreshRange() const {
  // Steps count from 0 but the talent caption from 1, so step 4 reads as 5.
  talent_["Text"].SetText(Text(Msg::DecreeTalentRange, StepOf(talent_) + 1));
  level_["Text"].SetText(Text(Msg::DecreeRealmRange, Text(GameConfig::Level[StepOf(level_)].NameId)));
}

void DecreePanel::Ling_Action() {
  if (chosenPill_ == None) return GameTip::SystemMsg(Msg::DecreeChoosePill);
  // Reopening after success clears the choice and reads the stock again; after a refusal the
  // choice stays.
  if (GameLogic::IssueDecree({chosenPill_, StepOf(talent_), StepOf(level_)})) Open();
}
