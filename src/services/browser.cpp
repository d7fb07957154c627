/*
 * Passes an address on to the device only if it parses strictly as http or https with a host; a
 * refusal and a failed opening are logged alike.
 */
#include "services/browser.h"

#include <QUrl>

#include "engine/device.h"
#include "engine/qt/strings.h"
#include "services/log.h"

bool IsWebAddress(std::string_view address) {
  const QUrl url(ToQt(address), QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void SystemBrowser::Open(std::string_view address) {
  if (IsWebAddress(address) && Device::OpenUrl(address)) return;
  Log::Error("\"" + std::string(address) + "\" could not be opened in the browser");
}
