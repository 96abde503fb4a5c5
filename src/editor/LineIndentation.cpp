#include "editor/LineIndentation.h"

#include "editor/SciWrappers.h"
#include "editor/TargetRange.h"
#include "editor/UndoGroups.h"

#include <QByteArray>

namespace {

// The blanks the component writes for an indentation.
QByteArray blanksOf(long columns) {
    QByteArray blanks;
    const long tabWidth = SciGetTabWidth();
    if (SciGetUseTabs() && tabWidth > 0) {
        blanks.fill('\t', columns / tabWidth);
        columns %= tabWidth;
    }
    return blanks + QByteArray(columns, ' ');
}

}

void SetLineIndentationKeepingLines(long line, long columns) {
    const long start = SciPositionFromLine(line);
    const long blanksEnd = SciGetLineIndentPosition(line);
    const bool aloneBetweenCrAndLf =
        blanksEnd > start && start > 0 && SciGetCharAt(start - 1) == '\r' && SciGetCharAt(blanksEnd) == '\n';
    if (!aloneBetweenCrAndLf) {
        SciSetLineIndentation(line, columns);
        return;
    }
    if (columns <= 0 || SciGetLineIndentation(line) == columns)
        return;
    const QByteArray blanks = blanksOf(columns);
    // Through the target, which collapses no selection, and after the old
    // blanks, so that a selection's end within them goes to the line's start
    // as it would with the component's own call.
    SciBeginUndoAction();
    ReplaceTargetRange(blanksEnd, blanksEnd, blanks);
    SciDeleteRange(start, blanksEnd - start);
    SciEndUndoAction();
}
