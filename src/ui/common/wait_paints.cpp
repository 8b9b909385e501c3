/*
 * A null receiver makes Qt deliver the queued UpdateRequest events of every object.
 */
#include "ui/common/wait_paints.h"

#include <QCoreApplication>
#include <QEvent>

namespace orvix {

void SendPendingPaints() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

}  // namespace orvix
