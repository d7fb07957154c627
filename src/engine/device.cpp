/*
 * Answers questions about the machine through Qt, the store and the current stage; the data folder
 * is empty until SetDataFolder is called.
 */
#include "engine/device.h"

#include <QDesktopServices>
#include <QLocale>
#include <QUuid>

#include "core/store.h"
#include "engine/qt/strings.h"
#include "engine/stage.h"

namespace Device {
namespace {

constexpr std::string_view IdentifierKey = "DeviceId";

std::filesystem::path dataFolder;

}  // namespace

Language SystemLanguage() {
  const QLocale locale;
  if (locale.language() != QLocale::Chinese) return Language::Other;
  // QLocale derives the script from the territory where none is named: zh_TW gives Traditional,
  // zh_CN Simplified.
  return locale.script() == QLocale::TraditionalHanScript ? Language::ChineseTraditional
                                                          : Language::ChineseSimplified;
}

std::string Identifier() {
  // An empty value counts as none, so the first call stores 32 random hex digits and later calls
  // read them back.
  if (Store::GetString(IdentifierKey).empty()) {
    Store::SetString(IdentifierKey, QUuid::createUuid().toString(QUuid::Id128).toStdString());
  }
  return Store::GetString(IdentifierKey);
}

const std::filesystem::path& DataFolder() { return dataFolder; }

void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }

float ScreenAspect() {
  const Node root = Stage::Current().Root();
  // Height over width: a root 1080 wide and 1920 high gives about 1.78.
  return root.Number("height") / root.Number("width");
}

// StrictMode leaves a malformed address invalid instead of mending it, and the call then returns
// false.
bool OpenUrl(std::string_view url) { return QDesktopServices::openUrl(QUrl(ToQt(url), QUrl::StrictMode)); }

void Quit() { Signals::QuitRequested(); }

}  // namespace Device
