#pragma once

#include <QByteArray>
#include <QList>

class QMainWindow;

namespace dock {

class DockWindow;

// The state of a main window into which these dock windows were just placed
// (each in its area, those of one area as tabs, in this order) and that was
// laid out once: their places with the sizes of a fresh start. The window
// that restores it forgets the sizes the user gave its docks and areas; its
// tool bars, which the state leaves out, line up in their areas again.
QByteArray freshWindowState(const QMainWindow& window, const QList<DockWindow*>& docks);

}
