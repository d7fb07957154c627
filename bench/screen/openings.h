#pragma once

#include <string_view>

// Prints what it costs to open each window whose stop begins with `prefix`. False when one did not open.
// Each is opened in a process of its own, since a first time comes only once: call this before Qt is started.
bool ReportOpenings(std::string_view prefix);
