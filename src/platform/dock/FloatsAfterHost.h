#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;

namespace dock {

class DockWindow;

// A floating dock window is a tool window of its host, which the window
// manager keeps above the host only when it maps the float after the host:
// mapped first, it is left below the host at the host's every raise. The
// floats a layout shows while the host is hidden are hidden again and
// shown once the host is.
class FloatsAfterHost : public QObject {
public:
    explicit FloatsAfterHost(QMainWindow& host);

    // Holds back the floating dock windows among these that are shown, when the host is hidden.
    void holdWhileHostHidden(const QList<DockWindow*>& docks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHeld();

    QMainWindow& host_;
    QList<QPointer<DockWindow>> held_;
};

}
