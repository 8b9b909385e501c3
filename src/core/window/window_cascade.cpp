#include "core/window/window_cascade.h"

namespace orvix {

WindowPoint NextCascadePosition(const CascadeMetrics& m, WindowPoint first, std::optional<WindowPoint> last) {
    if (!last) return first;
    const WindowPoint next{last->x + m.titleBarHeight, last->y + m.titleBarHeight};
    // Title bar, toolbar and tabs must stay in reach; the rest of the window may reach beyond.
    const bool headInSight = next.x >= 0 && next.y >= 0 && next.x + m.windowWidth <= m.workspaceWidth &&
                             next.y + m.headHeight <= m.workspaceHeight;
    return headInSight ? next : first;
}

} // namespace orvix
