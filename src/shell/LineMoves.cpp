/*
 * Moves the caret's line one line up or down by swapping its text with the neighbouring line's, as
 * a single Undo step, then recolours the line that took the moved text and puts the caret back at
 * the same column in it. Only the text up to each line's end is exchanged, so the line ends stay
 * where they are. Both moves cancel an open auto-completion list first and beep, changing nothing,
 * at the first or last line.
 */
#include "shell/LineMoves.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "language/editing/NotificationHandler.h"
#include "editor/frmDoc.h"
#include "foundation/errors/ErrorLog.h"
#include "language/colour/Colouring.h"
#include "language/parser/Unparse.h"
#include "vocabulary/Markers.h"

#include <QApplication>

namespace {

// Goes through the shared gTextRange, so the text is copied into the returned array before the
// next call reuses it.
QByteArray lineWithoutEnd(long line) {
    gTextRange.cpMin = long(SciPositionFromLine(line));
    gTextRange.cpMax = long(SciGetLineEndPosition(line));
    SciGetTextRange(gTextRange);
    return gTextRange.lpstrText;
}

void replaceLineText(long line, const QByteArray& text) {
    SciSetSelectionStart(SciPositionFromLine(line));
    SciSetSelectionEnd(SciGetLineEndPosition(line));
    SciReplaceSel(text);
}

// The swapped lines, and the indentation the next update's parse gives them, are one Undo step.
void swapLines(long line, long other) {
    // Both texts are read before either line is replaced; a replacement made first would change
    // what the second read finds.
    const QByteArray lineText = lineWithoutEnd(line);
    const QByteArray otherText = lineWithoutEnd(other);
    StartEditUndoStep();
    replaceLineText(other, lineText);
    replaceLineText(line, otherText);
}

// The line the handler held back for parsing moved down: forget what it
// declared and queue it for a fresh parse.
void queueHeldBackLine(long line) {
    // Without an active document or its subclass there is no held-back line to deal with.
    if (!gActiveDoc || !gActiveDoc->m_oSubclass)
        return;
    cSubclass& subclass = *gActiveDoc->m_oSubclass;
    if (subclass.UnparsedLine != line)
        return;
    UnparseLineText(int(subclass.UnparsedLine), subclass.UnparsedText);
    // The marker's handle, not the line number, goes into ParseNeeded; UnparsedLine = -1 then
    // records that no line is held back any more.
    subclass.ParseNeeded.add(int(SciMarkerAdd(line, MARKER_REPARSE)));
    subclass.UnparsedLine = -1;
}

}

void MoveCurrentLineUp() {
    try {
        SciAutoCCancel();
        const long line = long(SciLineFromPosition(SciGetCurrentPos()));
        if (line <= 0) {
            QApplication::beep();
            return;
        }
        // The caret's distance from its line's start; the moved line carries that same text, so
        // the distance stays inside it.
        const long offset = long(SciGetCurrentPos() - SciPositionFromLine(line));
        // Line - 1 lies before both swapped lines, so its start is the same after the swap and can
        // be taken before it.
        const long start = long(SciPositionFromLine(line - 1));
        swapLines(line, line - 1);
        ColorLineLight(int(line - 1), false);
        SciGotoPos(start + offset);
    } catch (...) {
        SetErrorLog(QStringLiteral("MoveCurrentLineUp"), QStringLiteral("Mod_MenuCommands"));
    }
}

void MoveCurrentLineDown() {
    try {
        SciAutoCCancel();
        const long line = long(SciLineFromPosition(SciGetCurrentPos()));
        if (line >= long(SciGetLineCount()) - 1) {
            QApplication::beep();
            return;
        }
        const long offset = long(SciGetCurrentPos() - SciPositionFromLine(line));
        swapLines(line, line + 1);
        ColorLineLight(int(line + 1), false);
        // Here the start of line + 1 is taken after the swap: it moves when the two lines differ
        // in length. Example: a 10-byte line moved below a 4-byte one makes line + 1 start 6 bytes
        // earlier than before.
        SciGotoPos(SciPositionFromLine(line + 1) + offset);
        queueHeldBackLine(line + 1);
    } catch (...) {
        SetErrorLog(QStringLiteral("MoveCurrentLineDown"), QStringLiteral("Mod_MenuCommands"));
    }
}
