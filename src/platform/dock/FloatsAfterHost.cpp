#include "platform/dock/FloatsAfterHost.h"

#include "platform/dock/DockWindow.h"

#include <QEvent>
#include <QMainWindow>

namespace dock {

FloatsAfterHost::FloatsAfterHost(QMainWindow& host) : QObject(&host), host_(host) {}

void FloatsAfterHost::holdWhileHostHidden(const QList<DockWindow*>& docks) {
    if (host_.isVisible())
        return;
    // A later layout shows again every float it keeps; one it does not show stays hidden.
    held_.clear();
    for (DockWindow* dock : docks)
        if (dock->isFloating() && !dock->isHidden()) {
            dock->hide();
            held_.append(dock);
        }
    if (!held_.isEmpty())
        host_.installEventFilter(this);
}

bool FloatsAfterHost::eventFilter(QObject* watched, QEvent* event) {
    // The host's map request goes out after its show event: the floats' follow it.
    if (watched == &host_ && event->type() == QEvent::Show) {
        host_.removeEventFilter(this);
        QMetaObject::invokeMethod(this, &FloatsAfterHost::showHeld, Qt::QueuedConnection);
    }
    return false;
}

void FloatsAfterHost::showHeld() {
    for (const QPointer<DockWindow>& dock : std::exchange(held_, {}))
        if (dock && dock->isFloating() && dock->isHidden())
            dock->show();
}

}
