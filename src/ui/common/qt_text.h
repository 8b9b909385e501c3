// The program's fixed texts are single-byte characters; this makes them Qt strings.
#pragma once

#include <string_view>

#include <QString>

namespace orvix {

inline QString Q(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }

}  // namespace orvix
