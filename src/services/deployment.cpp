/*
 * Fills a Deployment from an INI file by going through a table that pairs each key with the member
 * it sets.
 */
#include "services/deployment.h"

#include <QSettings>

#include "engine/qt/strings.h"

namespace {

// A setting that has no row here is never read from the file. The part before the slash is the INI
// section.
constexpr std::pair<const char*, std::string Deployment::*> Keys[] = {
    {"ads/app_id", &Deployment::AdAppId},
    {"ads/app_key", &Deployment::AdAppKey},
    {"ads/placement", &Deployment::AdPlacement},
    {"analytics/app_id", &Deployment::AnalyticsAppId},
    {"studio/upload_host", &Deployment::UploadHost},
    {"studio/more_games", &Deployment::MoreGamesAddress},
    {"studio/follow_code", &Deployment::FocusCode},
};

}  // namespace

Deployment ReadDeployment(const std::filesystem::path& folder) {
  const QSettings file(ToQt((folder / "deployment.ini").string()), QSettings::IniFormat);
  Deployment deployment;
  // For example, "a,b" arrives as a list of two and is joined to "a,b" again.
  for (const auto& [key, setting] : Keys) {
    // Qt takes a value with commas for a list, but an address may well have some.
    const QString value = file.value(key).toStringList().join(',');
    if (!value.isEmpty()) deployment.*setting = value.toStdString();
  }
  return deployment;
}
