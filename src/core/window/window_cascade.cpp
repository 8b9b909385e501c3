#include "core/window/window_cascade.h"

namespace orvix {

WindowPoint NextCascadePosition(const CascadeMetrics& m, WindowPoint first, std::optional<WindowPoint> last) {
    if (!last) return first;
    // A whole title bar lower, so the title bars of the windows before stay free to click.
    WindowPoint next{last->x + m.titleBarHeight, last->y + m.titleBarHeight};
    // The whole width in sight, or the first column again.
    if (next.x < 0 || next.x + m.windowWidth > m.workspaceWidth) next.x = first.x;
    // Title bar, toolbar and tabs must stay in reach; the rest of the window may reach beyond.
    const bool headInSight = next.y >= 0 && next.y + m.headHeight <= m.workspaceHeight;
    return headInSight ? next : first;
}

}  // namespace orvix
