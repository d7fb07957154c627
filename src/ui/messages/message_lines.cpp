/*
 * Draws each line that GameTip signals as a copy of its band's template, which is destroyed after
 * its span. Plain, big and battle lines appear at once, while the two queued kinds each wait in a
 * queue of their own and do not delay one another.
 */
#include "ui/messages/message_lines.h"

#include "sim/saving.h"
#include "ui/common/window.h"

namespace {

constexpr float PlainSpan = 3;
constexpr float BattleSpan = 1.1f;
constexpr std::size_t MaxEqualLines = 4;

}  // namespace

SystemMsg::SystemMsg() : UI_Msg(GameUI()["messages"]) {
  Signals::LineShown.Connect(*this, [this](LineKind kind, const std::string& msg) { Show(kind, msg); });
  Signals::CommitFailed.Connect(*this, &GameData::TellCommitFailure);
}

void SystemMsg::Show(LineKind kind, const std::string& msg) {
  switch (kind) {
    case LineKind::Plain: ShowPlain(msg); break;
    case LineKind::Big: Spawn("plain", msg, PlainSpan).Trigger("big"); break;
    case LineKind::Battle: Spawn("battle", msg, BattleSpan); break;
    case LineKind::Queued: Enqueue(queuedLines_, "queued", msg); break;
    case LineKind::QueuedTip: Enqueue(queuedTipLines_, "queued_tip", msg); break;
  }
}

// A held button is refused in every frame, which must not bury the screen.
void SystemMsg::ShowPlain(const std::string& msg) {
  // With four equal lines on the screen a fifth is dropped; a different text still gets through.
  if (plainLines_.count(msg) >= MaxEqualLines) return;
  Spawn("plain", msg, PlainSpan);
  // Erasing by iterator removes just this entry. Erasing by text would remove its equals too, and
  // the count would fall too early.
  Scheduler::After(PlainSpan, [this, line = plainLines_.insert(msg)] { plainLines_.erase(line); });
}

Node SystemMsg::Spawn(std::string_view band, const std::string& msg, float span) const {
  const Node line = UI_Msg[band]["child"].Copy();
  line["msg"].SetText(msg);
  line.Show();
  Scheduler::After(span, [line] { line.Destroy(); });
  return line;
}

// A line that waits is only its text: it becomes an object when its turn comes.
void SystemMsg::Enqueue(TurnQueue& queue, std::string_view band, const std::string& msg) const {
  const auto spawn = [this, band, msg, span = queue.Span()] { Spawn(band, msg, span); };
  const float delay = queue.Join();
  delay > 0 ? Scheduler::After(delay, spawn) : spawn();
}
