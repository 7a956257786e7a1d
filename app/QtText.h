#pragma once
// The one conversion of the described window's UTF-8 texts and names to Qt's
// strings.

#include <QString>

#include <string_view>

namespace kelbrin {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kelbrin
