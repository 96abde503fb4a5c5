#include "platform/WindowUpdateLock.h"

#include <QApplication>
#include <QEvent>
#include <QList>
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

bool owns(const QWidget& window, const QWidget& other) {
    for (const QWidget* parent = other.parentWidget(); parent; parent = parent->parentWidget())
        if (parent == &window)
            return true;
    return false;
}

// A widget made a window while its owner is frozen (a panel floated) takes
// the owner's frozen state, and turning the owner on again passes over its
// windows. Rather than walking every child of the owner at each release, the
// windows frozen that way are noted while anything is frozen, from the
// events that come to them as they become windows.
class WindowsMadeWhileFrozen : public QObject {
public:
    explicit WindowsMadeWhileFrozen(QObject* parent) : QObject(parent) {}

    void freeze(QWidget& window) {
        frozen_.removeAll(nullptr);
        if (frozen_.contains(&window))
            return;
        if (frozen_.isEmpty())
            qApp->installEventFilter(this);
        frozen_.append(&window);
    }

    void thaw(QWidget& window) {
        for (const QPointer<QWidget>& made : std::as_const(made_))
            if (made && frozenByOwner(*made) && owns(window, *made)) {
                made->setUpdatesEnabled(true);
                askForPaint(*made);
            }
        frozen_.removeAll(&window);
        frozen_.removeAll(nullptr);
        if (frozen_.isEmpty()) {
            qApp->removeEventFilter(this);
            made_.clear();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent*) override {
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (frozenByOwner(*widget) && !made_.contains(widget))
                made_.append(widget);
        }
        return false;
    }

private:
    // A window whose drawing is off, not by a call of its own.
    static bool frozenByOwner(const QWidget& widget) {
        return widget.isWindow() && !widget.updatesEnabled() && !widget.testAttribute(Qt::WA_ForceUpdatesDisabled);
    }

    QList<QPointer<QWidget>> frozen_;
    QList<QPointer<QWidget>> made_;
};

WindowsMadeWhileFrozen& madeWhileFrozen() {
    static QPointer<WindowsMadeWhileFrozen> windows;
    if (!windows)
        windows = new WindowsMadeWhileFrozen(qApp);
    return *windows;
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
    disableUpdates(*window);
    return true;
}

void disableUpdates(QWidget& window) {
    madeWhileFrozen().freeze(window);
    window.setUpdatesEnabled(false);
}

void enableUpdates(QWidget& window) {
    window.setUpdatesEnabled(true);
    askForPaint(window);
    madeWhileFrozen().thaw(window);
}

}
