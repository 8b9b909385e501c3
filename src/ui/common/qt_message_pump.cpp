#include "ui/common/qt_message_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace orvix {

void QtMessagePump::PumpWithoutUserInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SendPendingPaints() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

} // namespace orvix
