/*
 * Handles pending events and returns; user input stays queued for later.
 */
#include "ui/common/qt_message_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace orvix {

void QtMessagePump::PumpWithoutUserInput() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace orvix
