#include "platform/WindowUpdateLock.h"

#include <QPointer>
#include <QWidget>

namespace platform {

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
    for (QWidget* owned : window.findChildren<QWidget*>())
        if (owned->isWindow() && !owned->updatesEnabled() && !owned->testAttribute(Qt::WA_ForceUpdatesDisabled))
            owned->setUpdatesEnabled(true);
}

}
