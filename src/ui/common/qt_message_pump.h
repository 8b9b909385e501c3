// Lets timers and window messages run during a probe, but no clicks or keys.
#pragma once

#include "core/common/platform.h"

namespace orvix {

class QtMessagePump final : public MessagePump {
public:
    void PumpWithoutUserInput() override;
};

}  // namespace orvix
