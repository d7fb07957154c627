#pragma once

#include <QLocalServer>

#include <filesystem>
#include <memory>

class QWindow;

// One game for each data folder. The folder's lock decides which copy plays; this lets a later start on the
// same folder hand over to the copy that plays, which comes to the front.
namespace SingleCopy {

// Asks the copy that holds `folder` to come to the front; true once it has answered that it did. It waits a
// little for a copy that is still loading, and not for long for one that took the call and does not answer.
bool CallTheRunningGame(const std::filesystem::path& folder);

// Brings `window` to the front whenever a later start calls, for as long as the server lives, and answers.
// It serves only from a folder that no other user may write to; why it cannot serve goes to standard error.
std::unique_ptr<QLocalServer> AnswerLaterStarts(const std::filesystem::path& folder, QWindow& window);

}  // namespace SingleCopy
