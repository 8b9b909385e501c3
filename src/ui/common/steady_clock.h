// The monotonic clock of the exchange time-outs: setting the system time never lengthens a wait.
#pragma once

#include <chrono>

#include "core/common/platform.h"

namespace orvix {

class SteadyClock final : public Clock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace orvix
