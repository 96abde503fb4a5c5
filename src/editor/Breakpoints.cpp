/*
 * Toggles a breakpoint on a line by writing or removing a Stop statement at the line's start,
 * together with the breakpoint marker. The marker decides which of the two happens.
 */
#include "editor/Breakpoints.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/TargetRange.h"
#include "editor/UndoGroups.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/LineBreaks.h"
#include "vocabulary/Markers.h"

namespace {

bool isBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// Only text starting with STOP, in any case, is removed, with its trailing blanks and one colon.
// Otherwise the text and the marker stay. For example, "Stop :  x = 1" gives end 4, then 5, then 6
// past the colon, leaving "  x = 1".
void removeStop(long line, const QByteArray& text, long first) {
    if (text.mid(first, 4).toUpper() != "STOP")
        return;
    long end = first + 4;
    while (end < text.size() && isBlank(text.at(end)))
        ++end;
    if (end < text.size() && text.at(end) == ':')
        ++end;
    const long start = SciPositionFromLine(line);
    ReplaceTargetRange(start + first, start + end, QByteArray());
    SciMarkerDelete(line, MARKER_BREAKPOINT);
}

void insertStop(long line, const QByteArray& text, long first) {
    // A line with nothing but blanks or a line break from first on gets a bare Stop; otherwise
    // "Stop :" puts it ahead of the statement on the same line.
    const bool nothingElse = first >= text.size() || platform::isLineBreak(text.at(first)) || isBlank(text.at(first));
    const long start = SciPositionFromLine(line);
    {
        UndoActionScope group;
        ReplaceTargetRange(start, start, nothingElse ? "Stop" : "Stop :");
    }
    SciMarkerAdd(line, MARKER_BREAKPOINT);
}

}

void ToggleBreakPoint(long Line) {
    try {
        if (!IsEditorActive())
            return;
        const long line = Line == -1 ? SciLineFromPosition(SciGetCurrentPos()) : Line;
        if (line < 0 || line >= SciGetLineCount())
            return;
        const QByteArray text = SciGetLineText(line);
        if (text.isEmpty())
            return;
        long first = 0;
        // Stops at the last byte, so first always indexes into the text.
        while (first < text.size() - 1 && isBlank(text.at(first)))
            ++first;
        if (SciMarkerGet(line) & markerMask(MARKER_BREAKPOINT))
            removeStop(line, text, first);
        else
            insertStop(line, text, first);
    } catch (...) {
        SetErrorLog(QStringLiteral("ToggleBreakPoint"), QStringLiteral("Mod_MenuCommands"));
    }
}
