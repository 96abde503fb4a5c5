#include "language/editing/NotificationHandler.h"

#include "editor/CurrentView.h"
#include "editor/DocumentLineEnds.h"
#include "editor/EditorSetup.h"
#include "editor/JoinedLineBreaks.h"
#include "editor/PositionHistory.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "editor/WaitCursor.h"
#include "editor/frmDoc.h"
#include "foundation/errors/ErrorLog.h"
#include "language/colour/Colouring.h"
#include "language/complete/CallTips.h"
#include "language/complete/CompletionFlags.h"
#include "language/editing/BraceHighlight.h"
#include "language/lexer/CharTables.h"
#include "language/lexer/Lexer.h"
#include "language/model/ScopeQueries.h"
#include "language/parser/OwnEdits.h"
#include "language/parser/LineStatements.h"
#include "language/parser/Parser.h"
#include "language/parser/Unparse.h"
#include "platform/Host.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"

#include <QScopedValueRollback>

#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The code model kept in step with the text: a parsed line about to change
// is taken under edit and parsed again once the caret leaves it; changes
// over several lines queue each line touched, and the queue is parsed at
// the next update.

namespace {

using S = QsciScintillaBase;

// A user modification happened; the next update records the caret in the position history.
bool gRecordPositionPending = false;
// A change of many lines started the wait cursor; the next update ends it.
bool gEndWaitCursorPending = false;

constexpr long kManyLines = 10;

// The character of a key's text; -1 for a key whose text is none or more than one.
int typedCharacter(const QByteArray& keyText) {
    return keyText.size() == 1 ? static_cast<unsigned char>(keyText[0]) : -1;
}

// A key of a printable character, which types in overtype over the one at the caret.
bool overtypes(const QByteArray& keyText) {
    const int typed = typedCharacter(keyText);
    return SciGetOvertype() && typed >= ' ' && typed != 0x7f;
}

bool hasMarker(long line, int marker) {
    return SciMarkerGet(line) & markerMask(marker);
}

// The line's last parse put a declaration or a scope boundary into the model.
bool declaresOrBounds(long line) {
    return SciMarkerGet(line) & kRecordMarkers;
}

// What a line's text declares, as the model keeps it: each declaration's
// kind and its name with the suffix, type and size written after it, up to
// its value or the next one. None for a line that bounds a scope, whose
// lines below stand in another scope when it changes.
std::optional<QStringList> declarationsOf(const QByteArray& text) {
    const int count = TokenizeLine(text);
    const LineStatements statements = ReadLineStatements(count);
    if (!statements.boundaries.empty())
        return std::nullopt;
    QStringList declared;
    for (const LineDeclaration& declaration : statements.declarations) {
        QString written = QString::number(int(declaration.kind));
        int depth = 0;
        for (int i = declaration.at; i <= count; ++i) {
            const int kind = gTokens[i].Kind;
            if (depth == 0 && i > declaration.at && (kind == ',' || kind == ':' || kind == '='))
                break;
            if (kind == '(' || kind == '[')
                ++depth;
            else if (kind == ')' || kind == ']')
                --depth;
            written += QLatin1Char(' ') + QString::number(kind) + gTokens[i].Text();
        }
        declared.append(written);
    }
    return declared;
}

// The wait cursor stacks: it starts once, however many changes come before the update.
void beginWaitForManyLines() {
    if (gEndWaitCursorPending)
        return;
    gEndWaitCursorPending = true;
    BeginWaitCursor();
}

// A CR and an LF left on the deletion's two sides: they are one line end on
// the CR's line until the update splits them again.
bool joinsCrAndLf(const SciNotification& scn) {
    return scn.position > 0 && SciGetCharAt(scn.position - 1) == '\r' && SciGetCharAt(scn.position + scn.length) == '\n';
}

// The line that takes in the lines a deletion removes. After a CR the
// deletion's position alone does not tell it: a CR and an LF left on its
// two sides join on the CR's line, and an LF taken from after a CR leaves
// the line after the CR.
long firstLineChangedByDeletion(const SciNotification& scn) {
    const long position = scn.position;
    if (joinsCrAndLf(scn))
        return SciLineFromPosition(position - 1);
    if (position > 0 && SciGetCharAt(position - 1) == '\r' && SciGetCharAt(position) == '\n')
        return SciLineFromPosition(position) + 1;
    return SciLineFromPosition(position);
}

}

void cSubclass::EndWaitForManyLines() {
    if (!gEndWaitCursorPending)
        return;
    EndWaitCursor();
    gEndWaitCursorPending = false;
}

// A line queued already keeps its one place in the queue.
void cSubclass::queueLine(long line) {
    if (hasMarker(line, MARKER_REPARSE))
        return;
    const long handle = SciMarkerAdd(line, MARKER_REPARSE);
    if (handle >= 0)
        ParseNeeded.add(int(handle));
}

void cSubclass::takeUnderEdit(long line) {
    UnparsedText = SciGetLineText(line);
    SciMarkerDelete(line, MARKER_PARSED);
    UnparsedLine = line;
}

void cSubclass::releaseUnparsedLine(long markersLine) {
    UnparseLineText(int(markersLine), UnparsedText);
}

// Every edit of the user's is made in the edit undo group, which the paint
// after it closes, once the update has parsed and the paint coloured what
// it changed: what Korvo changes by itself on the way is undone with it.
// Keys that go on typing, or deleting, where the last ones left off stay in
// the group, as the component would have merged them into one step, unless
// a command began a step since; other edits start a step, but those of the
// command the group holds (one gesture's, before any update) stay in it.
void cSubclass::groupUserEdit(KeyRun run, long runEnd, bool goesOn) {
    const bool sameStep = run == KeyRun::None
                              ? EditGoesOnCommand()
                              : gUndoGroupOpen && run == mKeyRun && goesOn && mKeyRunStep == EditUndoSteps();
    if (sameStep)
        NoteCommandEdit();
    else
        StartEditUndoStep();
    mKeyRun = run;
    mKeyRunEnd = runEnd;
    mKeyRunStep = EditUndoSteps();
}

// Typing goes on in one undo step but for the first blank of a run and
// any other character that is no part of a name.
bool cSubclass::typingGoesOn(int typed, long position) const {
    if (typed < 0 || position != mKeyRunEnd)
        return false;
    return typed == ' ' ? mLastTypedBlank : gIsIdentChar[typed];
}

bool cSubclass::overtypesOnTheTypingRun(const QByteArray& keyText) const {
    return overtypes(keyText) && SciGetSelections() == 1 && SciGetSelectionStart() == SciGetSelectionEnd() &&
           gUndoGroupOpen && mKeyRun == KeyRun::Typing && mKeyRunStep == EditUndoSteps() &&
           typingGoesOn(typedCharacter(keyText), SciGetCurrentPos());
}

void cSubclass::modified(const SciNotification& scn) {
    if (gIgnoreSciModified)
        return;
    mLastOperationUndoRedo = scn.modificationType & (S::SC_PERFORMED_UNDO | S::SC_PERFORMED_REDO);
    if (!(scn.modificationType & (S::SC_MOD_BEFOREINSERT | S::SC_MOD_BEFOREDELETE)))
        return;
    gActiveDoc->setDirty(true);
    const long startLine = SciLineFromPosition(scn.position);
    if (scn.modificationType & S::SC_MOD_BEFOREDELETE)
        beforeDeletion(startLine, SciLineFromPosition(scn.position + scn.length), scn);
    else
        beforeInsertion(startLine, scn);
}

void cSubclass::beforeDeletion(long startLine, long endLine, const SciNotification& scn) {
    if (endLine - startLine > kManyLines)
        beginWaitForManyLines();
    // Deleting the whole text takes every marker with it, and every record of the document goes at once.
    if (scn.position == 0 && scn.length == long(SciGetLength())) {
        UnparsedLine = -1;
        const bool queued = startLine < endLine || hasMarker(0, MARKER_PARSED);
        UnparseWholeText();
        if (queued) {
            queueLine(0);
            mRecolorCaretLine = true;
        }
    } else {
        beforeDeletionOfLines(firstLineChangedByDeletion(scn), endLine);
    }
    if (!mLastOperationUndoRedo && !mSplittingLineBreaks) {
        const QByteArray key = pressedKeyText();
        const bool keyDeletion = startLine == endLine && scn.length == 1 && (key == "\b" || key == "\x7f");
        // A key typed in overtype takes out the character at the caret
        // first: that goes with the character it types, one edit of the key's.
        const bool overtyped = overtypes(key) && startLine == endLine && scn.position == SciGetCurrentPos();
        if (!overtyped)
            groupUserEdit(keyDeletion ? KeyRun::Deleting : KeyRun::None, scn.position,
                          keyDeletion && (scn.position == mKeyRunEnd || scn.position + 1 == mKeyRunEnd));
    }
    if ((scn.modificationType & S::SC_PERFORMED_USER) && !mSplittingLineBreaks) {
        gRecordPositionPending = true;
        // A line break deleted before an indented line: the blanks that come up after the caret go at the next update.
        if (scn.length == LineBreakLengthAt(scn.position) && SciGetLineIndentation(endLine) > 1)
            mJoinTrimPending = true;
    }
    if (!SciGetLineVisible(startLine))
        SciEnsureVisible(startLine);
}

void cSubclass::beforeDeletionOfLines(long startLine, long endLine) {
    if (UnparsedLine >= 0 && UnparsedLine != startLine) {
        releaseUnparsedLine(UnparsedLine);
        if (UnparsedLine < startLine || UnparsedLine > endLine)
            queueLine(UnparsedLine);
        UnparsedLine = -1;
    }
    if (UnparsedLine == -1) {
        if (startLine < endLine || (startLine == 0 && hasMarker(0, MARKER_PARSED))) {
            // Only a parsed line has declarations in the model to take out.
            if (hasMarker(startLine, MARKER_PARSED))
                UnparseLine(int(startLine), false);
            queueLine(startLine);
            mRecolorCaretLine = true;
        } else if (hasMarker(startLine, MARKER_PARSED)) {
            takeUnderEdit(startLine);
        }
    }
    for (long i = startLine + 1; i <= endLine; ++i) {
        const int markers = SciMarkerGet(i);
        if (!(markers & markerMask(MARKER_PARSED)) && (markers & markerMask(MARKER_REPARSE)))
            SciMarkerDelete(i, MARKER_REPARSE);
    }
    UnparseLines(startLine + 1, endLine, true);
}

void cSubclass::beforeInsertion(long startLine, const SciNotification& scn) {
    if (!mLastOperationUndoRedo && !mSplittingLineBreaks) {
        // A typed character is known from its key; what else arrives in one piece is no typing.
        const int typed = scn.length == 1 ? typedCharacter(pressedKeyText()) : -1;
        const bool goesOn = typingGoesOn(typed, scn.position);
        if (typed != ' ')
            mLastTypedBlank = false;
        groupUserEdit(typed >= 0 ? KeyRun::Typing : KeyRun::None, scn.position + 1, goesOn);
    }
    if (UnparsedLine >= 0 && UnparsedLine != startLine) {
        releaseUnparsedLine(UnparsedLine);
        queueLine(UnparsedLine);
        UnparsedLine = -1;
    }
    if (UnparsedLine == -1 && hasMarker(startLine, MARKER_PARSED))
        takeUnderEdit(startLine);
    else if (SciGetLength() == 0)
        queueLine(0);  // deleting the whole text took every marker with it, the queued line's too
    if ((scn.modificationType & S::SC_PERFORMED_USER) && !mSplittingLineBreaks)
        gRecordPositionPending = true;
    mPendingInsertion = PendingInsertion{scn.position, scn.length, long(SciGetLineCount()),
                                         scn.position == SciPositionFromLine(startLine), startLine};
}

void cSubclass::afterInsertion() {
    const PendingInsertion insertion = *mPendingInsertion;
    mPendingInsertion.reset();
    const long startLine = insertion.line;
    const long linesAdded = SciGetLineCount() - insertion.linesBefore;
    if (linesAdded > 0) {
        if (linesAdded > kManyLines)
            beginWaitForManyLines();
        // Lines put in amid folded ones show, and so does the fold they broke into.
        for (const long line : {startLine, startLine + linesAdded, startLine + linesAdded + 1}) {
            if (line < SciGetLineCount() && !SciGetLineVisible(line))
                SciEnsureVisible(line);
        }
    } else if (!SciGetLineVisible(startLine)) {
        SciEnsureVisible(startLine);
    }
    const long endLine = SciLineFromPosition(insertion.position + insertion.length);
    if (endLine == startLine)
        return;
    if (UnparsedLine >= 0) {
        releaseUnparsedLine(insertion.atLineStart && UnparsedLine == startLine ? UnparsedLine + linesAdded : UnparsedLine);
        if (UnparsedLine != startLine) {
            SetStopErrorLog(11951);
            queueLine(UnparsedLine);
        }
        UnparsedLine = -1;
    }
    for (long line = startLine; line <= endLine; ++line) {
        if (hasMarker(line, MARKER_PARSED))
            SetStopErrorLog(12393);
        queueLine(line);
    }
}

void cSubclass::drainParseQueue(bool sequential, long released) {
    constexpr int kReleasedKey = -1;
    const auto lineOf = [released](int key) { return key == kReleasedKey ? released : SciMarkerLineFromHandle(key); };
    // Top down, as a fresh parse goes: a header parsed after the lines below
    // it would leave them in the scope they were parsed in.
    std::vector<std::pair<long, int>> queued;
    for (const int handle : ParseNeeded.keys())
        queued.emplace_back(SciMarkerLineFromHandle(handle), handle);
    if (released >= 0)
        queued.emplace_back(released, kReleasedKey);
    std::stable_sort(queued.begin(), queued.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    mParseKeys.clear();
    for (const auto& entry : queued)
        mParseKeys.append(entry.second);
    long prev = -100;
    for (qsizetype j = 0; j < mParseKeys.size(); ++j) {
        const long line = lineOf(mParseKeys[j]);
        if (line < 0)
            continue;
        if (hasMarker(line, MARKER_PARSED)) {
            SetStopErrorLog(sequential ? 94993 : 77993);
            continue;
        }
        const bool inFilePass = sequential && line == prev + 1;
        // The last line of a run recomputes its level, so that a change carries down the lines after the run.
        const bool endsRun = j == mParseKeys.size() - 1 || lineOf(mParseKeys[j + 1]) != line + 1;
        if (inFilePass && endsRun)
            gFoldLevel = 0;
        Parseline(int(line), inFilePass);
        prev = line;
        if (mParseKeys[j] != kReleasedKey)
            SciMarkerDelete(line, MARKER_REPARSE);
    }
    ParseNeeded.clear();
    mParseKeys.clear();
}

void cSubclass::updateUI() {
    // Text put in or taken out by the component's own commands (Paste, a
    // drop, Backspace, Cut) or by Korvo's (a snippet, a hot code, a block
    // comment). The split is Korvo's: the model follows its lines, but it is
    // no edit of the user's, whatever key is still held down while it is made.
    {
        const QScopedValueRollback<bool> splitting(mSplittingLineBreaks, true);
        SplitJoinedLineBreaks();
    }
    if (mJoinTrimPending) {
        mJoinTrimPending = false;
        const long p = SciGetCurrentPos();
        const long length = SciGetLength();
        long e = p;
        while (e < length && gIsBlank[SciGetCharAt(e)])
            ++e;
        // Blanks alone between a lone CR and an LF stay: taken out, the two
        // would become one line end and the line would go.
        if (p > 0 && SciGetCharAt(p - 1) == '\r' && SciGetCharAt(e) == '\n')
            e = p;
        OwnEdits own;
        SciSetTargetStart(p);
        SciSetTargetEnd(e);
        SciReplaceTarget(0, "");
    }
    long caret = SciGetCurrentPos();
    long line = SciLineFromPosition(caret);
    if (gRecordPositionPending) {
        gRecordPositionPending = false;
        CheckCBrowser(caret, line);
    }
    // After an Undo or a Redo the model is at once what a fresh parse makes
    // of the text, the caret's line's declarations too. The line released
    // here is parsed here, without the queue's marker: the update runs
    // inside a paint, and a marker put on and taken off again would have the
    // component paint the whole view anew (it draws markers in the text too).
    long released = -1;
    std::optional<QStringList> declaredBefore = QStringList();
    const long restyleFrom = mOldStartLine;
    const bool constructsChanged = gConstructsChanged;
    if (UnparsedLine >= 0 && (UnparsedLine != line || mLastOperationUndoRedo)) {
        if (mLastOperationUndoRedo && declaresOrBounds(UnparsedLine))
            declaredBefore = declarationsOf(UnparsedText);
        releaseUnparsedLine(UnparsedLine);
        if (hasMarker(UnparsedLine, MARKER_REPARSE))
            SetStopErrorLog(11443);
        else
            released = UnparsedLine;
        UnparsedLine = -1;
    }
    // Deleting the whole text took every marker with it: the empty line is parsed as a fresh open parses it.
    if (SciGetLength() == 0 && released < 0 && UnparsedLine < 0 && !hasMarker(0, MARKER_PARSED))
        queueLine(0);
    if (!ParseNeeded.isEmpty() || released >= 0) {
        const bool releasedAlone = ParseNeeded.isEmpty();
        drainParseQueue(true, released);
        // An Undo or a Redo within a line that declares the same before and
        // after (nothing, or the same names of the same types) leaves the
        // code model as it was and changes the colours of that line alone:
        // it is coloured now, within the paint of its change, instead of
        // every line shown and the code explorer anew.
        const auto declaredNow = [released] {
            return declaresOrBounds(released) ? declarationsOf(SciGetLineText(released)) : QStringList();
        };
        if (mLastOperationUndoRedo && releasedAlone && declaredBefore && declaredBefore == declaredNow()) {
            mOldStartLine = restyleFrom;
            gConstructsChanged = constructsChanged;
            // Its parse left the scope it stands in, which it bounds none of,
            // for the colouring to carry on with.
            OwnEdits own;
            ColorLineLight(int(released), true);
            EndLightColouringWalk();
        } else {
            mFrmDoc->Redraw();
        }
    }
    if (mLastOperationUndoRedo)
        mRecolorCaretLine = false;
    EndWaitForManyLines();
    EndEditCommand();
    mStyledSinceUpdate = false;
    // The activation showed the function of the line the caret was on then; a search that went on moved it since.
    if (ShowCurrentFunction && !mInBackground && (line != mFrmDoc->Callback_OldLine || mJustActivated))
        platform::host().setStatusPaneText(QStringLiteral("StatusMain"), CurrentFunctionForDisplay(int(line)));
    if (line != mFrmDoc->Callback_OldLine) {
        UpdateLineNumberMargin();
        if (SciGetLineVisible(line) || line < SciGetLineCount() - 1) {
            mFrmDoc->Callback_OldLine = line;
        } else {
            // The caret on a folded last line goes to the last visible line above it.
            SciGotoLine(SciDocLineFromVisible(SciVisibleFromDocLine(line) - 1));
            mFrmDoc->Callback_OldLine = SciLineFromPosition(SciGetCurrentPos());
        }
    }
    if ((line == mFrmDoc->Callback_OldLine || mLastOperationUndoRedo) &&
        (!hasMarker(line, MARKER_PARSED) || mRecolorCaretLine)) {
        ColourCaretLine(line);
        gCharAdded = false;
        mRecolorCaretLine = false;
    }
    caret = SciGetCurrentPos();
    line = SciLineFromPosition(caret);
    // The panes and the quick-help line are the active document's; another group's document updates too.
    if (!mInBackground)
        ShowHelp(caret, line);
    if (HighlightMatchedBraces)
        HighlightBraceOrScope(caret, line);
    platform::host().updateSciCommandUI();
}

void cSubclass::ColourCaretLine(long line) {
    // An empty line has no colours to give back.
    if (UnparsedLine < 0 && SciGetLineEndPosition(line) > SciPositionFromLine(line) && hasMarker(line, MARKER_PARSED))
        takeUnderEdit(line);
    ColorCurrentLine(int(line), false);
}

void cSubclass::DeactivateCheck() {
    if (mPendingInsertion)
        afterInsertion();
    if (UnparsedLine >= 0) {
        releaseUnparsedLine(UnparsedLine);
        if (hasMarker(UnparsedLine, MARKER_REPARSE))
            SetStopErrorLog(18893);
        queueLine(UnparsedLine);
        UnparsedLine = -1;
    }
    if (!ParseNeeded.isEmpty())
        drainParseQueue(false);
    EndWaitForManyLines();
}
