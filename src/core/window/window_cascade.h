// Where the frame puts a new control window that has no position of its own: the first one where
// the workspace puts it, each further one a title bar's height lower than the last one placed and
// a step to the right. A window whose whole width would leave the visible workspace on the right
// goes back to the first one's column, and one whose head would leave it at the bottom goes back
// to the first position. So no window covers the title bar of one placed before it while the rows
// fit. Positions are the window's top-left corner in workspace pixels.
#pragma once

#include <optional>

namespace orvix {

struct WindowPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPoint&) const = default;
};

struct CascadeMetrics {
    int workspaceWidth = 0;  // the part of the workspace in sight
    int workspaceHeight = 0;
    int titleBarHeight = 0;  // the step down and to the right
    int windowWidth = 0;     // the title bar spans the whole window
    int headHeight = 0;      // from the window's top edge to the bottom of its tab row
};

// The position of the next window; `last` is the one placed before it, if any.
WindowPoint NextCascadePosition(const CascadeMetrics& m, WindowPoint first, std::optional<WindowPoint> last);

}  // namespace orvix
