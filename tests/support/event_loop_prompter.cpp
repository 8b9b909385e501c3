#include "support/event_loop_prompter.h"

#include <QApplication>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvix::test {
namespace {

// Every timer owned by a window or by the application, looked up afresh for each box.
QList<QPointer<QTimer>> ApplicationTimers() {
    QList<QPointer<QTimer>> timers;
    for (QTimer* t : QCoreApplication::instance()->findChildren<QTimer*>()) timers.append(t);
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QTimer* t : w->findChildren<QTimer*>()) timers.append(t);
    return timers;
}

// One tick of each timer still active when its turn comes; a tick may stop or delete others.
std::vector<std::string> FireActiveTimers() {
    std::vector<std::string> fired;
    for (const QPointer<QTimer>& t : ApplicationTimers()) {
        if (!t || !t->isActive()) continue;
        if (t->isSingleShot()) t->stop();  // as its own tick would
        fired.push_back(t->parent() ? t->parent()->metaObject()->className() : "");
        QMetaObject::invokeMethod(t.data(), "timeout", Qt::DirectConnection);
    }
    return fired;
}

}  // namespace

MsgAnswer EventLoopPrompter::Show(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                                  MsgAnswer defaultButton) {
    WhileOpen seen;
    seen.boxesAlreadyOpen = open_;
    const std::size_t before = count ? count() : 0;
    const ShownBox box{text, title, icon, buttons, defaultButton, defaultButton};
    if (open_ == 0 && (!letsEventsRun || letsEventsRun(box))) {
        ++open_;
        QCoreApplication::processEvents();
        seen.timers = FireActiveTimers();
        QCoreApplication::processEvents();
        --open_;
    }
    seen.counted = (count ? count() : 0) - before;
    const MsgAnswer answer = ScriptedPrompter::Show(text, title, icon, buttons, defaultButton);
    whileOpen.push_back(seen);
    return answer;
}

}  // namespace orvix::test
