#pragma once

#include <QByteArray>
#include <QString>

// Prints the heap an open file holds a line beyond what the component
// alone holds for the same text, each side as it stands after loading:
// Korvo's document with the code explorer's lists filled, the bare view with
// the text loaded and its undo history emptied; beside it the peer editor's
// figure, and Korvo's heap over what the peer editor would hold for the text.
// Measured in a child process, so that it may run after other figures.
void PrintMemoryPerLine(const QString& label, const QString& path, const QByteArray& text);
