// A whole-number index as the position type of the fixed arrays. It checks nothing: the caller
// has tested the index against the array's bounds, or uses at().
#pragma once

#include <cstddef>

namespace orvix {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace orvix
