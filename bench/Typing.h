#pragma once

#include <QByteArray>
#include <QString>

// Prints how long a keystroke takes with its paint, at the start and at the
// end of the text opened and parsed as a file alone and shown: 200
// characters typed and an Enter, as the user types them, in CPU time over
// nine rounds. The cost may not grow with the position. Then an Undo and a
// Redo of the typed text, a press with its paint, which may not grow with
// the position either, nor cost more than twice a key. With lexer keywords,
// words typed at the end of a line of 9,600 characters (a data table: a sum
// of numbers, and a declaration of names) at the end follow, a key of which
// may grow with the line no faster than its length, and whose Undo and Redo
// a press cost about what a key there does,
// as they did before Undo parsed the line; then the same keys on the same
// text in a bare view of the component colouring itself with its own lexer.
void PrintTypingTimes(const QString& path, const QByteArray& text, const QByteArray& lexerKeywords = {});
