// Stands in for letting window messages run: counts the calls and runs what a test put there,
// e.g. a timer tick or a nested handler that fires while a probe waits.
#pragma once

#include <functional>

#include "core/common/platform.h"

namespace orvix::test {

class FakeMessagePump : public MessagePump {
public:
    void PumpWithoutUserInput() override {
        ++calls;
        if (onPump) onPump();
    }

    int calls = 0;
    std::function<void()> onPump;
};

}  // namespace orvix::test
