/*
 * Turns what the rules and windows have to say into signals: passing lines, dialogs and gains each
 * have their own, and nothing is drawn here. Some variants also write the text to the event record
 * as sect affairs; a caller that records under another type uses an unrecorded variant and calls
 * Record itself.
 */
#include "sim/game_tip.h"

#include <array>

#include "core/store.h"
#include "sim/currency.h"
#include "sim/record.h"

namespace GameTip {
namespace {

// Amounts from `from` upward are divided by `divisor`. The larger band has to stand first, since
// the first that fits is taken.
struct NumberBand {
  std::int64_t from;
  float divisor;
  Msg suffix;
};

// Chinese counts in myriads; the third language row counts in thousands.
constexpr std::array<NumberBand, 2> MyriadBands{
    {{100'000'000, 1e8f, Msg::HundredMillion}, {100'000, 1e4f, Msg::TenThousand}}};
// The same two suffix ids label 1e9 and 1e6 here, so their texts in this language must stand for
// those sizes.
constexpr std::array<NumberBand, 2> ThousandBands{
    {{1'000'000'000, 1e9f, Msg::HundredMillion}, {1'000'000, 1e6f, Msg::TenThousand}}};
constexpr int ThousandsLanguage = 2;

void OpenTip(TipKind kind, const Words& tip) { Signals::TipOpened(kind, tip.text, TipWindow::None); }

void Record(const Words& words) { GameLogic::Record(RecordType::SectAffairs, words.text); }

}  // namespace

void SystemMsg(const Words& msg) {
  if (!LingState) Signals::LineShown(LineKind::Plain, msg.text);
}

void SystemMsg_Big(const Words& msg) { Signals::LineShown(LineKind::Big, msg.text); }
void SystemMsg_Special(const Words& msg) { Signals::LineShown(LineKind::Queued, msg.text); }
void SystemMsg_Special2(const Words& msg) { Signals::LineShown(LineKind::QueuedTip, msg.text); }
void SystemMsg_Battle(const Words& msg) { Signals::LineShown(LineKind::Battle, msg.text); }

void SystemMsg_Special_Record(const Words& msg) {
  SystemMsg_Special(msg);
  Record(msg);
}

void SystemTip(const Words& tip) {
  OpenTip(TipKind::Plain, tip);
  Record(tip);
}

void SystemTip_Sound(const Words& tip) {
  OpenTip(TipKind::Sound, tip);
  Record(tip);
}

void SystemTip_Normal(const Words& tip) { OpenTip(TipKind::Plain, tip); }
void SystemTip_Fire(const Words& tip) { OpenTip(TipKind::Fire, tip); }
void SystemTip_GetBackItem(const Words& tip) { OpenTip(TipKind::GetBackItem, tip); }
void SystemTip_ChangePosition(const Words& tip) { OpenTip(TipKind::ChangePosition, tip); }
void SystemTip_Destroy(const Words& tip) { OpenTip(TipKind::Destroy, tip); }
void SystemTip_AdConfirm(const Words& tip) { OpenTip(TipKind::AdConfirm, tip); }

void SystemTip_OpenWindow(const Words& tip, TipWindow type) {
  Signals::TipOpened(TipKind::OpenWindow, tip.text, type);
}

void PlayUIAni(GainKind anitype, std::int64_t num, bool big) {
  // Payments arrive as negative amounts and end here, with IsGetBigMoney left as it was.
  if (num <= 0) return;
  Signals::GainShown(anitype, num, big);
  GameLogic::IsGetBigMoney = false;
}

// With the myriad bands 123456 becomes 12.35 and 120000 becomes 12, each with its suffix, while
// 99999 is below both bands and is written in full.
std::string GetPopularMoneyNumber(std::int64_t num) {
  for (const NumberBand& band :
       Store::GetInt(LanguageBase::LanguageKey) == ThousandsLanguage ? ThousandBands : MyriadBands) {
    if (num < band.from) continue;
    std::string digits = FixedText(static_cast<float>(num) / band.divisor, 2);
    // Only a whole number loses its decimals; 12.50 keeps its zero.
    if (digits.ends_with(".00")) digits.erase(digits.find('.'));
    return digits + Text(band.suffix);
  }
  return std::to_string(num);
}

}  // namespace GameTip
