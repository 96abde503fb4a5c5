#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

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
// Moves the window with the window manager's Alt and left-button drag
// until its frame's top left is about there (edges hold it a little).
bool dragWithAlt(const QString& window, QPoint frameTopLeft);
// The same with the left button on the middle of the title bar.
bool dragTitleBar(const QString& window, QPoint frameTopLeft);
void doubleClickTitleBar(const QString& window);

}
