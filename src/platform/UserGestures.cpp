/*
 * Counts the user's input events from the first call of userGesture on. That call installs one
 * application-wide event filter, which adds one per key, shortcut, button or drop event it sees.
 * It returns the count so far.
 */
#include "platform/UserGestures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace platform {

namespace {

class GestureCounter : public QObject {
public:
    long count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // A shortcut's key reaches the widget as ShortcutOverride alone.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
            ++count;
            break;
        default:
            break;
        }
        // The base filter returns false, so every event still goes on to its receiver.
        return QObject::eventFilter(watched, event);
    }
};

QPointer<GestureCounter> gCounter;

}

long userGesture() {
    if (!gCounter) {
        if (!QCoreApplication::instance())
            return 0;
        // The counter is parented to the application and dies with it, which nulls the QPointer,
        // so a later application starts counting again from 0.
        gCounter = new GestureCounter;
        gCounter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(gCounter);
    }
    return gCounter->count;
}

}
