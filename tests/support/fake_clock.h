// A monotonic clock that moves only when a test or the fake port moves it.
#pragma once

#include "core/common/platform.h"

namespace orvix::test {

class FakeClock : public Clock {
public:
    // Starts away from 0 so that a time-out measured from an unset start shows up.
    static constexpr double kStart = 100.0;

    double Now() override { return now_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = kStart;
};

}  // namespace orvix::test
