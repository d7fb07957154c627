#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/signal.h"
#include "text/text.h"

// The five kinds of line that float over the screen for a few seconds.
enum class LineKind { Plain, Big, Queued, QueuedTip, Battle };

// The dialogs that the player must close. All but the first two ask for a confirmation.
enum class TipKind { Plain, Sound, Fire, GetBackItem, ChangePosition, Destroy, OpenWindow, AdConfirm };

// Where the view button of an OpenWindow tip leads.
enum class TipWindow { None = -1, Management = 0, Skill = 1, Items = 2 };

enum class GainKind { Money = 1, Gem = 2 };

namespace Signals {

inline Signal<LineKind, const std::string&> LineShown;

// Whoever draws the tip also stops the world clock until the last one is closed.
inline Signal<TipKind, const std::string&, TipWindow> TipOpened;

// Money or gems were gained: the kind, an amount above 0, and whether the pop-up plays its big animation.
inline Signal<GainKind, std::int64_t, bool> GainShown;

}  // namespace Signals

// How every rule and window speaks to the player.
namespace GameTip {

// What is said: a finished text, or the id of a text that takes no arguments.
struct Words {
  Words(std::string finished) : text(std::move(finished)) {}
  Words(const char* finished) : text(finished) {}
  Words(std::convertible_to<TextId> auto id) : text(Text(id)) {}

  std::string text;
};

// True while the master's decree hands out pills, whose plain lines would bury the screen.
inline bool LingState = false;

void SystemMsg(const Words& msg);  // Dropped while LingState is set.
void SystemMsg_Big(const Words& msg);
void SystemMsg_Special(const Words& msg);         // Waits for the earlier lines of its kind.
void SystemMsg_Special_Record(const Words& msg);  // The same, and written to the event record.
void SystemMsg_Special2(const Words& msg);        // Waits in a queue of its own.
void SystemMsg_Battle(const Words& msg);

// Why an action cannot be done; empty when it can.
using Refusal = std::optional<Words>;

// Tells a refusal in a message line, and says whether there was one.
inline bool Refused(const Refusal& refusal) {
  if (refusal) SystemMsg(*refusal);
  return refusal.has_value();
}

void SystemTip(const Words& tip);         // Also written to the event record.
void SystemTip_Normal(const Words& tip);  // Not recorded.
void SystemTip_Sound(const Words& tip);   // Recorded, and announced by a chime.

// Confirm tips; none is recorded.
void SystemTip_Fire(const Words& tip);
void SystemTip_GetBackItem(const Words& tip);
void SystemTip_ChangePosition(const Words& tip);
void SystemTip_Destroy(const Words& tip);
void SystemTip_OpenWindow(const Words& tip, TipWindow type);
void SystemTip_AdConfirm(const Words& tip);

// The gain pop-up. A payment shows none.
void PlayUIAni(GainKind anitype, std::int64_t num, bool big);
inline void PlayUIAni_L(GainKind anitype, std::int64_t num, bool big) { PlayUIAni(anitype, num, big); }

// The short form of a money or gem readout: 99999, 12.35万, 1亿.
std::string GetPopularMoneyNumber(std::int64_t num);

}  // namespace GameTip
