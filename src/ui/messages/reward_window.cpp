/*
 * Opens whenever a reward is paid and lists it with one cell for each id. A cell carries its id as
 * its tag, through which a tap finds the item to open.
 */
#include "ui/messages/reward_window.h"

#include <algorithm>

#include "design/items.h"
#include "text/text.h"
#include "ui/common/pictures.h"
#include "ui/common/sound.h"
#include "ui/items/item_window.h"

namespace {

// One entry for each id, in the order in which the ids first appear.
std::vector<std::pair<int, std::int64_t>> Merged(const RewardList& items) {
  std::vector<std::pair<int, std::int64_t>> merged;
  for (const Reward& item : items) {
    auto same = std::ranges::find(merged, item.id, [](const auto& entry) { return entry.first; });
    // Growing the vector can invalidate iterators, so the one that emplace returns is taken.
    // Counts of 2, 1 and 3 for ids 5, 7 and 5 become 5 for id 5, then 1 for id 7.
    if (same == merged.end()) same = merged.emplace(same, item.id, 0);
    same->second += item.count;
  }
  return merged;
}

}  // namespace

UI_Reward::UI_Reward()
    : Window("ui_reward"), itemList_(thisUI["window/img_back/grid"], [](const Node& row) {
        row.OnClick([row] { Scene::Get<UI_ItemInfo>().OpenWindow_T(row.Tag().ID); });
      }) {
  Signals::RewardPaid.Connect(*this, [this](const RewardList& items) { OpenWindow(items); });
}

void UI_Reward::OpenWindow(const RewardList& items) {
  itemList_.Fill(Merged(items), [](const Node& row, const auto& entry) {
    const auto [id, count] = entry;
    row.SetTag(id);
    row.SetName(std::to_string(id));
    SetItemCell(row, id);
    row["count"].SetNumber(count);
    // A negative id must not index the item table, so its name stays blank.
    row["name"].SetText(id < 0 ? "" : Text(GameConfig::Item[id].NameId));
  });
  Sound::Play(Sound::Reward);
  thisUI.Show();
}
