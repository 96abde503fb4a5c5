#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// What the window manager shows of X windows of other processes (ids as
// xdotool prints them), and a user's pointer on their frames.
namespace display {

// The managed windows from the bottom of the stack up, and the active one.
QList<quint64> stackingOrder();
quint64 activeWindow();
// The screen's area that the window manager leaves to windows.
QRect workArea();

// A point in the lower two thirds of the window that no window stacked
// above it covers, away from its bars.
QPoint exposedPoint(const QString& window);
// Clicks the left button at a point of the screen.
void clickAt(QPoint global);

// The gestures below are given to the window once the window manager has
// framed it, and again when the window manager was started again before
// their outcome came; each returns whether the outcome came.
// A click on the window's exposed point, until the window is the active one.
bool clickToActivate(const QString& window);
// Moves the window with the window manager's Alt and left-button drag
// until its frame's top left is about there (edges hold it a little).
bool dragWithAlt(const QString& window, QPoint frameTopLeft);
// The same with the left button on the middle of the title bar.
bool dragTitleBar(const QString& window, QPoint frameTopLeft);
// A double click on the middle of the title bar, until the outcome holds.
bool doubleClickTitleBar(const QString& window, const std::function<bool()>& outcome);

}
