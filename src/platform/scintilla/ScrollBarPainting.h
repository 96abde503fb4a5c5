#pragma once

class QAbstractScrollArea;

// The area's scroll bars paint as the application's style draws them, in
// bands short enough that no fill of theirs goes to Qt's thread pool: a bar
// repaints at every scroll of its view.
void PaintScrollBarsInBands(QAbstractScrollArea* area);
