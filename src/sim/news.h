#pragma once

#include <string>

// Writes the rows of GameData::News.
namespace GameNews {

void Send(std::string info, int state, int effectType, int effect, float effectiveTime);

// News of type 0 is the welcome; the other types have no text.
void SendNews(int newsType);

// News from the design table, which is also told in a tip.
void SendNewsById(int newsId);

void DealWithNews(int newsId);

}  // namespace GameNews
