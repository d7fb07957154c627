#pragma once

#include <string_view>

// What passes between the game and its services, on standard error.
namespace Log {

// Silent unless QT_LOGGING_RULES holds "quinmora.services.debug=true".
void Debug(std::string_view line);

void Error(std::string_view line);

}  // namespace Log
