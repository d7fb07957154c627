/*
 * Converts UTF-8 text by its length, so no terminating zero is needed.
 */
#pragma once

#include <QString>

#include <string_view>

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
