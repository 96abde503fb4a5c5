#include "language/editing/LineCommands.h"

#include "editor/DocumentLineEnds.h"
#include "editor/LineIndentation.h"
#include "editor/SciWrappers.h"
#include "editor/TargetRange.h"
#include "editor/UndoGroups.h"
#include "editor/WaitCursor.h"
#include "language/editing/LineRange.h"
#include "language/parser/OwnEdits.h"
#include "vocabulary/SettingsValues.h"

#include <algorithm>

namespace {

// Indentation carries no declarations: the handler need not hear of it.
void shiftSelectedLines(int columns) {
    if (SciGetSelectionStart() >= SciGetSelectionEnd()) {
        columns > 0 ? SciTab() : SciBackTab();
        return;
    }
    const LineRange range = WholeLineRange(CollapsedLastLine::IncludeBody);
    SciSetSel(SciPositionFromLine(range.first), SciGetLineEndPosition(range.last));
    if (range.isEmpty())
        return;
    OwnEdits own;
    UndoActionScope undo;
    for (long line = range.first; line <= range.last; ++line)
        SetLineIndentationKeepingLines(line, std::max(0L, long(SciGetLineIndentation(line)) + columns));
}

void closeCompletionList() {
    if (SciAutoCActive())
        SciAutoCCancel();
}

// Comments are not hidden from the handler: a line that becomes or stops
// being a comment must be parsed again.
template <typename EditLine>
void editSelectedLines(EditLine editLine) {
    closeCompletionList();
    WaitCursorScope wait;
    const LineRange range = WholeLineRange(CollapsedLastLine::IncludeBody);
    if (range.isEmpty())
        return;
    UndoActionScope undo;
    for (long line = range.first; line <= range.last; ++line)
        editLine(line);
}

}

void IndentSelectedLines() {
    shiftSelectedLines(TabValue);
}

void UnindentSelectedLines() {
    shiftSelectedLines(-TabValue);
}

bool BackTabSelectedLines() {
    if (SciGetSelections() != 1 || SciSelectionIsRectangle())
        return false;
    const long anchor = long(SciGetAnchor());
    const long caret = long(SciGetCurrentPos());
    const long anchorLine = long(SciLineFromPosition(anchor));
    const long caretLine = long(SciLineFromPosition(caret));
    if (anchorLine == caretLine)
        return false;
    closeCompletionList();
    const long top = std::min(anchorLine, caretLine);
    const long bottom = std::max(anchorLine, caretLine);
    // A selection that ends at a line's start leaves that line as it is.
    const long bottomStart = long(SciPositionFromLine(bottom));
    const long last = (anchor == bottomStart || caret == bottomStart) ? bottom - 1 : bottom;
    const bool anchorAtLineStart = anchor == SciPositionFromLine(anchorLine);
    const bool caretAtLineStart = caret == SciPositionFromLine(caretLine);
    const long level = long(SciGetTabWidth());
    {
        UndoActionScope undo;
        for (long line = last; line >= top; --line)
            SetLineIndentationKeepingLines(line, std::max(0L, long(SciGetLineIndentation(line)) - level));
    }
    // The lines keep their numbers: the selection covers whole lines, up to
    // the start of the one after the last line it reached into.
    const long anchorTo = anchorLine > caretLine && !anchorAtLineStart ? anchorLine + 1 : anchorLine;
    const long caretTo = caretLine > anchorLine && !caretAtLineStart ? caretLine + 1 : caretLine;
    SciSetSel(SciPositionFromLine(anchorTo), SciPositionFromLine(caretTo));
    SciChooseCaretX();
    return true;
}

void CommentSelectedLines() {
    editSelectedLines([](long line) {
        const long start = SciPositionFromLine(line);
        ReplaceTargetRange(start, start, ";");
    });
}

void UncommentSelectedLines() {
    editSelectedLines([](long line) {
        const long first = SciGetLineIndentPosition(line);
        if (first < SciGetLineEndPosition(line) && SciGetCharAt(first) == ';')
            ReplaceTargetRange(first, first + 1, "");
    });
}

void InsertBlockComment() {
    closeCompletionList();
    LineRange range;
    {
        WaitCursorScope wait;
        range = WholeLineRange(CollapsedLastLine::Exclude);
        if (range.isEmpty())
            return;
        UndoActionScope undo;
        if (range.last + 1 < SciGetLineCount()) {
            const long after = SciPositionFromLine(range.last + 1);
            ReplaceTargetRange(after, after, ";[End Block]" + DocumentLineEnd());
        } else {
            // The last line has no line end: the closing line needs one before it.
            const long end = SciGetLineEndPosition(range.last);
            ReplaceTargetRange(end, end, DocumentLineEnd() + ";[End Block]");
        }
        const long before = SciPositionFromLine(range.first);
        ReplaceTargetRange(before, before, ";[Block]" + DocumentLineEnd());
    }
    SciGotoLine(range.last + 3);
}
