// Stands in for letting window messages run: counts the calls and runs what a test put there,
// e.g. a timer tick or a nested handler that fires while a probe waits, or the paints that wait.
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

    void PaintPending() override {
        ++paintCalls;
        if (onPaintPending) onPaintPending();
    }

    int calls = 0;
    std::function<void()> onPump;
    int paintCalls = 0;
    // A rig on real widgets hooks the real paints in here.
    std::function<void()> onPaintPending;
};

} // namespace orvix::test
