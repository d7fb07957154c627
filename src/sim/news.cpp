/*
 * Appends news rows column by column and later marks them as dealt with. Send fills the row, while
 * the other two senders only choose its values.
 */
#include "sim/news.h"

#include <utility>

#include "core/clock.h"
#include "design/game_config.h"
#include "sim/game_tip.h"
#include "state/world.h"
#include "text/text.h"

using namespace GameData;

namespace GameNews {
namespace {

constexpr int WelcomeType = 0;
constexpr int Pending = 0;
constexpr int DealtWith = 1;

}  // namespace

void Send(std::string info, int state, int effectType, int effect, float effectiveTime) {
  const int row = News::AppendRow();
  News::Info[row] = std::move(info);
  News::State[row] = state;
  News::EffectType[row] = effectType;
  News::Effect[row] = effect;
  News::CreateTime[row] = Clock::UtcText();
  News::EffectiveTime[row] = effectiveTime;
}

void SendNews(int newsType) { Send(newsType == WelcomeType ? "欢迎" : "", Pending, newsType, 0, 0); }

void SendNewsById(int newsId) {
  const auto& news = GameConfig::News[newsId];
  // Stored as dealt with from the start, since the tip below already tells it.
  Send(Text(news.InfoId), DealtWith, news.EffectType, news.Effect, news.EffectiveTime);
  GameTip::SystemTip(Text(news.InfoId));
}

// Here newsId is a row of News, whereas in SendNewsById it indexes the design table.
void DealWithNews(int newsId) { News::State[newsId] = DealtWith; }

}  // namespace GameNews
