/*
 * Acts on X windows of other processes through the window manager, as a user would, by running
 * xprop and xdotool. Properties of the root window read with xprop give the stacking order, the
 * active window and the work area. Pointer gestures are sent with xdotool at screen points worked
 * out from a window's frame and client geometries. untilDone runs a gesture only once the window
 * is framed and listed in the stacking order, and repeats it only when the window manager was
 * restarted while its outcome was awaited.
 */
#include "display/WindowManagerInput.h"

#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"

#include <QProcess>
#include <QRect>

#include <algorithm>

#include <gtest/gtest.h>

namespace display {
namespace {

// What follows the property's name: "(WINDOW): window id # 0x400001, 0x400007" or "(CARDINAL) = 0, 0, 800, 600".
QByteArray rootProperty(const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QLatin1String(name)});
    xprop.waitForFinished(30000);
    // Drops the property's name from the front of xprop's output.
    return xprop.readAllStandardOutput().mid(int(qstrlen(name)));
}

QList<QByteArray> values(const QByteArray& property, char after) {
    // Splits what follows the first "after" character at commas; if that character is missing,
    // indexOf gives -1, so the whole text is split.
    return property.mid(property.indexOf(after) + 1).split(',');
}

void movePointerTo(QPoint global) {
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

QPoint titleBarPoint(const QString& window) {
    const QRect frame = KorvoProcess::frameGeometryOf(window);
    // y lies halfway between the frame's top and the client area's top; a frame top of 100 and a
    // client top of 130 give 115.
    return {frame.center().x(), (frame.top() + KorvoProcess::clientGeometryOf(window).top()) / 2};
}

// Presses a button at one point, moves in steps to another and releases there.
void dragBetween(QPoint from, QPoint to, const QString& button, const QString& modifier = {}) {
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keydown"), modifier});
    movePointerTo(from);
    xdotool({QStringLiteral("mousedown"), button});
    for (int step = 1; step <= 10; ++step)
        movePointerTo(from + (to - from) * step / 10);
    xdotool({QStringLiteral("mouseup"), button});
    // The modifier is released only after the button, so it is held for the whole drag.
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keyup"), modifier});
}

bool near(const QString& window, QPoint frameTopLeft) {
    // Within 40 pixels by Manhattan distance, which leaves room for edges holding the window a
    // little.
    return (KorvoProcess::frameGeometryOf(window).topLeft() - frameTopLeft).manhattanLength() <= 40;
}

// Where a gesture goes is read from the frame, which a window has once the window manager frames it; the window
// manager takes the pointer's buttons on it only after that, when it lists the window among those it manages. A
// window manager started again while the outcome was awaited may have lost the gesture with the one that ended.
bool untilDone(const QString& window, const std::function<void()>& gesture, const std::function<bool()>& outcome) {
    const auto managed = [&window] { return !KorvoProcess::frameGeometryOf(window).isEmpty() && stackingOrder().contains(window.toULongLong()); };
    if (!waitFor(managed)) {
        ADD_FAILURE() << "the window manager never managed the window " << window.toStdString();
        return false;
    }
    for (;;) {
        const int restarts = windowManagerRestarts();
        gesture();
        // True only when the outcome holds once the wait ends; a restart of the window manager
        // also ends the wait.
        if (waitFor([&] { return outcome() || windowManagerRestarts() != restarts; }) && outcome())
            return true;
        // Without a restart the outcome never came, so the gesture fails; after a restart the loop
        // gives the gesture again.
        if (windowManagerRestarts() == restarts)
            return false;
    }
}

}

QList<quint64> stackingOrder() {
    QList<quint64> windows;
    for (const QByteArray& id : values(rootProperty("_NET_CLIENT_LIST_STACKING"), '#'))
        windows.append(id.trimmed().toULongLong(nullptr, 16));
    return windows;
}

quint64 activeWindow() {
    // With no id, value(0) gives an empty array, which reads as 0.
    return values(rootProperty("_NET_ACTIVE_WINDOW"), '#').value(0).trimmed().toULongLong(nullptr, 16);
}

QRect workArea() {
    const QList<QByteArray> area = values(rootProperty("_NET_WORKAREA"), '=');
    // An empty rectangle when fewer than four numbers come back; only the first four are used.
    return area.size() < 4 ? QRect() : QRect(area[0].trimmed().toInt(), area[1].trimmed().toInt(), area[2].trimmed().toInt(), area[3].trimmed().toInt());
}

void clickAt(QPoint global) {
    movePointerTo(global);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QPoint exposedPoint(const QString& window) {
    const QList<quint64> order = stackingOrder();
    QList<QRect> above;
    // Only windows stacked above this one are collected; if the window is not in the list, indexOf
    // gives -1, i starts at 0 and the loop does not run.
    for (qsizetype i = order.indexOf(window.toULongLong()) + 1; i > 0 && i < order.size(); ++i)
        above.append(KorvoProcess::frameGeometryOf(QString::number(order[i])));
    const QRect client = KorvoProcess::clientGeometryOf(window);
    // The scan goes in 10-pixel steps from a third of the way down the client area, and falls back
    // to the client's centre when every point is covered.
    for (int y = client.top() + client.height() / 3; y < client.bottom(); y += 10)
        for (int x = client.left() + 10; x < client.right(); x += 10)
            if (std::none_of(above.begin(), above.end(), [x, y](const QRect& other) { return other.contains(x, y); }))
                return {x, y};
    return client.center();
}

bool clickToActivate(const QString& window) {
    return untilDone(window, [&window] { clickAt(exposedPoint(window)); }, [&window] { return activeWindow() == window.toULongLong(); });
}

bool dragWithAlt(const QString& window, QPoint frameTopLeft) {
    return untilDone(
        window,
        [&] {
            const QPoint grip = exposedPoint(window);
            // The grip moves by as much as the frame must move to reach frameTopLeft.
            dragBetween(grip, grip + frameTopLeft - KorvoProcess::frameGeometryOf(window).topLeft(), QStringLiteral("1"), QStringLiteral("alt"));
        },
        [&] { return near(window, frameTopLeft); });
}

bool dragTitleBar(const QString& window, QPoint frameTopLeft) {
    return untilDone(
        window,
        [&] {
            const QPoint grip = titleBarPoint(window);
            dragBetween(grip, grip + frameTopLeft - KorvoProcess::frameGeometryOf(window).topLeft(), QStringLiteral("1"));
        },
        [&] { return near(window, frameTopLeft); });
}

bool doubleClickTitleBar(const QString& window, const std::function<bool()>& outcome) {
    return untilDone(
        window,
        [&window] {
            movePointerTo(titleBarPoint(window));
            xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                     QStringLiteral("1")});
        },
        outcome);
}

}
