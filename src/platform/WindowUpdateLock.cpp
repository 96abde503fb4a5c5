#include "platform/WindowUpdateLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// A paint of the window that ran while it was frozen (a box's event loop
// ran meanwhile) drew nothing and left its changes waiting, and while some
// wait, Qt asks for no other paint of the window: nothing changed in it
// would be drawn until the window is uncovered. It asks once more.
void askForPaint(QWidget& window) {
    QCoreApplication::postEvent(window.window(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

}

bool LockWindowUpdate(QWidget* window) {
    static QPointer<QWidget> locked;
    if (!window) {
        if (locked)
            enableUpdates(*locked);
        locked = nullptr;
        return true;
    }
    if (locked)
        return false;
    locked = window;
    window->setUpdatesEnabled(false);
    return true;
}

void enableUpdates(QWidget& window) {
    window.setUpdatesEnabled(true);
    askForPaint(window);
    for (QWidget* owned : window.findChildren<QWidget*>())
        if (owned->isWindow() && !owned->updatesEnabled() && !owned->testAttribute(Qt::WA_ForceUpdatesDisabled)) {
            owned->setUpdatesEnabled(true);
            askForPaint(*owned);
        }
}

}
