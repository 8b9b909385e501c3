// The paints that are waiting, run alone: while a long sequence's requests wait for their replies,
// its progress is painted in those waits and so costs no time beyond the line's.
#pragma once

#include "core/link/exchange.h"

namespace orvix {

// Delivers the posted update requests alone: each window paints what was marked for painting,
// and no input, timer or other message runs.
void SendPendingPaints();

// While it lives, every wait of `link` for a reply runs the waiting paints. Only for a sequence
// that leaves progress to be painted: a window's fill would paint its tabs and graphs again at
// every request instead of once after it.
class PaintsInWaits final : private AwaitHook {
public:
    explicit PaintsInWaits(Link& link) : scope_(link, this) {}

private:
    void RunInWait() override { SendPendingPaints(); }

    AwaitHookScope scope_;
};

}  // namespace orvix
