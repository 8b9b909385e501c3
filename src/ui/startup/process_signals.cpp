/*
 * Ignores the file-size signal where the platform defines SIGXFSZ; elsewhere does nothing.
 */
#include "ui/startup/process_signals.h"

#include <csignal>

namespace orvix {

void SetUpProcessSignals() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace orvix
