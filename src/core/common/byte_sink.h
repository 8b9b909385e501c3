// Where a writer hands its bytes, one piece at a time; false stops the writer.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace orvix {

using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

}  // namespace orvix
