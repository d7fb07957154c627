#include "services/log.h"

#include <QLoggingCategory>

#include "engine/qt/strings.h"

namespace {

Q_LOGGING_CATEGORY(Category, "quinmora.services", QtInfoMsg)

}  // namespace

void Log::Debug(std::string_view line) { qCDebug(Category).noquote() << ToQt(line); }

// Not one of Qt's warnings: those are kept for faults of the game itself.
void Log::Error(std::string_view line) { qCInfo(Category).noquote() << "Error:" << ToQt(line); }
