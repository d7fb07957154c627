#pragma once

#include <QLocalServer>

#include <filesystem>
#include <memory>

class QWindow;

// One game for each data folder. The folder's lock decides which copy plays; this lets a later start on the
// same folder hand over to the copy that plays, which comes to the front.
namespace SingleCopy {

// Asks the copy that holds `folder` to come to the front; true once it has been asked. It waits a little
// for a copy that is still loading.
bool CallTheRunningGame(const std::filesystem::path& folder);

// Brings `window` to the front whenever a later start calls, for as long as the server lives.
std::unique_ptr<QLocalServer> AnswerLaterStarts(const std::filesystem::path& folder, QWindow& window);

}  // namespace SingleCopy
