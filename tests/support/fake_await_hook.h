// Stands in for the work a sequence runs inside the waits for replies: counts the runs and runs
// what a test put there.
#pragma once

#include <functional>

#include "core/link/exchange.h"

namespace orvix::test {

class FakeAwaitHook final : public AwaitHook {
public:
    void RunInWait() override {
        ++runs;
        if (onRun) onRun();
    }

    int runs = 0;
    std::function<void()> onRun;
};

}  // namespace orvix::test
