// Lets timers and window messages run during a probe, but no clicks or keys; or only the paints
// that wait, while an exchange waits for its reply.
#pragma once

#include "core/common/platform.h"

namespace orvix {

// Delivers the posted update requests alone: each window paints what was marked for painting.
void SendPendingPaints();

class QtMessagePump final : public MessagePump {
public:
    void PumpWithoutUserInput() override;
    void PaintPending() override { SendPendingPaints(); }
};

} // namespace orvix
