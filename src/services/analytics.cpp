/*
 * Appends each event to a file as one line of compact JSON, opening the file anew every time.
 * Start only stores the two names that Send puts into each record. An event is dropped if the file
 * cannot be opened.
 */
#include "services/analytics.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/clock.h"
#include "engine/qt/strings.h"

namespace {

// Leaves the whole lines among the last `bytes` of the file.
void KeepNewest(QFile& file, qint64 bytes) {
  file.seek(std::max<qint64>(file.size() - bytes, 0));
  // The seek mostly lands inside a line, whose remainder is dropped here.
  file.readLine();
  const QByteArray newest = file.readAll();
  file.resize(0);
  file.write(newest);
}

}  // namespace

void AnalyticsFile::Start(std::string_view appId, std::string_view channel, std::string_view) {
  appId_ = appId;
  channel_ = channel;
}

void AnalyticsFile::Send(std::string_view event, int value, const Fields& parameters) {
  QJsonObject entries;
  for (const auto& [name, text] : parameters) entries[ToQt(name)] = ToQt(text);
  const QJsonObject record{
      {"time", ToQt(Clock::UtcText())}, {"app", ToQt(appId_)}, {"channel", ToQt(channel_)},
      {"event", ToQt(event)},           {"value", value},      {"parameters", entries}};
  const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';

  QFile file(ToQt(file_.string()));
  if (!file.open(QIODevice::ReadWrite)) return;
  // With the default limit of 262144 bytes, at most the last 131072 are kept before the new line
  // is added.
  if (file.size() + line.size() > maxBytes_) KeepNewest(file, maxBytes_ / 2);
  file.seek(file.size());
  file.write(line);
}
