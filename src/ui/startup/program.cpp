/*
 * Loads, then shows the splash, whose timer needs the event loop main() enters afterwards.
 */
#include "ui/startup/program.h"

namespace orvix {

void Program::Start() {
    splash.Form_Load(ScreenSizePixels());
    splash.show();
}

}  // namespace orvix
