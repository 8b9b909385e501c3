// Places each control window as it enters the workspace, once: the first where the workspace put
// it, the others cascaded (NextCascadePosition). A window is never placed again, so one the user
// moved keeps its place.
#pragma once

#include <optional>

#include "core/window/window_cascade.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace orvix {

// The height of the title bar the style draws on `sub`.
int TitleBarHeight(const QMdiSubWindow& sub);

class WindowCascadePlacer {
public:
    explicit WindowCascadePlacer(QMdiArea& area) : area_(area) {}

    // `sub` is shown in the area; `tabRow` is the tab row that must stay in sight with its title
    // bar and everything between them.
    void Place(QMdiSubWindow& sub, const QWidget& tabRow);

private:
    QMdiArea& area_;
    std::optional<WindowPoint> first_;
    std::optional<WindowPoint> last_;
};

}  // namespace orvix
