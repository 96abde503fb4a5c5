/*
 * Replaces and bookmarks matches for SearchEngine by driving its FindNext sequence. Replace swaps
 * a selection that the search matches exactly, then moves on. ReplaceAll and MarkAll open a fresh
 * sequence and call FindNext silently until it fails, acting at each match. Two RAII runs set the
 * counters that keep findNext's end message quiet and reset them however the loop ends;
 * ReplaceAllRun also groups undo for each view. FollowEdit keeps the sequence's stored positions
 * on the same text after each replacement.
 */
#include "aids/SearchEngine.h"

#include "aids/RecentFindTexts.h"
#include "editor/CurrentView.h"
#include "editor/DocumentLineEnds.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "editor/WaitCursor.h"
#include "editor/frmDoc.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AnsiText.h"
#include "platform/Prompt.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"

#include <QList>

#include <climits>
#include <optional>

namespace {

const QString kRegionSearched = QStringLiteral("The specified region has been searched.\r\n");

void inform(const QString& text, const QString& title) {
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, title);
}

// Selects without scrolling, kept inside the document.
void selectRange(long anchor, long caret) {
    const long length = long(SciGetLength());
    SciSetAnchor(qBound(0L, anchor, length));
    SciSetCurrentPos(qBound(0L, caret, length));
}

}

// While Replace All runs: the count, and one undo action on each view it
// changes, ended on that view however the run ends.
class SearchEngine::ReplaceAllRun {
public:
    explicit ReplaceAllRun(SearchEngine& engine) : engine_(engine) {
        // Starting at 1 rather than 0 lets findNext see a run in progress before any replacement;
        // each replacement adds one, so the count is this value minus one.
        engine_.ReplaceAllActive = 1;
        engine_.replaceAllRun_ = this;
    }
    ~ReplaceAllRun() {
        for (const SciHandle& view : views_) {
            // Each edited view is made current in turn so that its own undo action is closed, even
            // when the run ends by an exception.
            ScopedCurrentView current(view);
            SciEndUndoAction();
        }
        engine_.ReplaceAllActive = 0;
        engine_.replaceAllRun_ = nullptr;
    }
    void beforeEdit() {
        // Only the first edit in a view opens its undo action, so all of a view's replacements
        // undo as one step.
        if (views_.contains(gSciWndData))
            return;
        BeginCommandEditStep();
        SciBeginUndoAction();
        views_.append(gSciWndData);
    }

    // Where the first pass made its first replacement in the document where
    // the run began: the pass that wraps round to it stops there, short of
    // the text put in.
    std::optional<long> firstInOrigin;

private:
    SearchEngine& engine_;
    QList<SciHandle> views_;
};

class SearchEngine::MarkAllRun {
public:
    explicit MarkAllRun(SearchEngine& engine) : engine_(engine) {}
    // Resetting on every exit lets later interactive searches show their end message again.
    ~MarkAllRun() { engine_.MarkAllCount = 0; }

private:
    SearchEngine& engine_;
};

bool SearchEngine::SelectionQualifies() {
    if (!IsEditorActive())
        return false;
    const long start = long(SciGetSelectionStart());
    const long end = long(SciGetSelectionEnd());
    if (start >= end)
        return false;
    SetSearchFlags();
    // Qualifies only when a search confined to the selection matches exactly that selection,
    // starting at its start and ending at its end.
    return SearchTarget(start, end) == start && SciGetTargetEnd() == end;
}

void SearchEngine::ReplaceSelection() {
    if (replaceAllRun_)
        replaceAllRun_->beforeEdit();
    const long start = long(SciGetSelectionStart());
    const long removed = long(SciGetSelectionEnd()) - start;
    SciReplaceSel(InDocumentLineEnds(platform::toAnsi(Options.ReplaceText)));
    // The caret ends after the inserted text, so its distance from start is the inserted length.
    FollowEdit(start, removed, long(SciGetCurrentPos()) - start);
    // Recorded once, on the first pass in the origin document; ScanLimit then stops the wrapped
    // pass there.
    if (replaceAllRun_ && !replaceAllRun_->firstInOrigin && !SearchWrapped && InOriginDocument())
        replaceAllRun_->firstInOrigin = start;
}

long SearchEngine::ScanLimit() const {
    // Unlimited except on Replace All's wrapped pass back in the origin document, once a first
    // replacement there is known.
    if (!replaceAllRun_ || !replaceAllRun_->firstInOrigin || !SearchWrapped || SearchCurrentFile != SearchOriginFile)
        return LONG_MAX;
    return *replaceAllRun_->firstInOrigin;
}

// The positions a sequence keeps move with the text they point into.
void SearchEngine::FollowEdit(long start, long removed, long inserted) {
    // Example with start 10, removed 3, inserted 5: 13 and beyond move by +2 (13 becomes 15), 11
    // and 12 snap to 15 at the end of the new text, and 10 or less stay.
    const auto follow = [&](long& position) {
        if (position >= start + removed)
            position += inserted - removed;
        else if (position > start)
            position = start + inserted;
    };
    // SearchOrigin and the first replacement are positions in the origin document, so they move
    // only with edits there; the selection scan positions always follow.
    if (InOriginDocument()) {
        follow(SearchOrigin);
        if (replaceAllRun_ && replaceAllRun_->firstInOrigin)
            follow(*replaceAllRun_->firstInOrigin);
    }
    follow(SelScanStart);
    follow(SelScanEnd);
    follow(SelOrigStart);
    follow(SelOrigEnd);
}

void SearchEngine::Replace() {
    try {
        if (SelectionQualifies())
            ReplaceSelection();
        FindNext(true);
        gMRUReplace.Add(Options.ReplaceText);
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdReplace_Click"), QStringLiteral("frmFind"));
    }
}

void SearchEngine::ReplaceAll() {
    try {
        const bool selectionScope = Options.SearchIn == FindOptions::Selection;
        // A sequence in progress may have moved the selection onto a match; restoring the original
        // one lets the new sequence take that range as its scope.
        if (selectionScope && sequenceOpen_ && IsEditorActive())
            selectRange(SelOrigStart, SelOrigEnd);
        // Held in an optional so that the wait cursor is gone before the message box appears.
        std::optional<WaitCursorScope> wait(std::in_place);
        if (Options.FindText == Options.ReplaceText)
            return;
        // Closing the sequence makes the first FindNext start a new one, with a fresh origin.
        SetSequenceOpen(false);
        long replaced = 0;
        {
            ReplaceAllRun run(*this);
            // A match selected before the run is found again in its turn, so
            // it is replaced there and only there.
            while (FindNext(false)) {
                if (SelectionQualifies()) {
                    ReplaceSelection();
                    ++ReplaceAllActive;
                }
            }
            // Read inside the block, before the run's destructor resets the counter.
            replaced = ReplaceAllActive - 1;
        }
        if (selectionScope && IsEditorActive())
            SciSetSel(-1, 0);
        wait.reset();
        inform(kRegionSearched + QString::number(replaced) + QStringLiteral(" replacements were made"),
               QStringLiteral("Korvo - Replace All"));
        gMRUReplace.Add(Options.ReplaceText);
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdReplaceAll_Click"), QStringLiteral("frmFind"));
    }
}

void SearchEngine::MarkAll() {
    try {
        const bool active = IsEditorActive();
        const long lastStart = active ? long(SciGetSelectionStart()) : 0;
        const long lastEnd = active ? long(SciGetSelectionEnd()) : 0;
        std::optional<WaitCursorScope> wait(std::in_place);
        SetSequenceOpen(false);
        long found = 0;
        long added = 0;
        {
            MarkAllRun run(*this);
            for (;;) {
                // Raised before each search so that findNext, seeing it nonzero, shows no end
                // message; the last raise belongs to the failing search, hence the minus one
                // below.
                ++MarkAllCount;
                if (!FindNext(false))
                    break;
                const long line = long(SciLineFromPosition(SciGetCurrentPos()));
                // A line already bookmarked counts as found but not as added.
                if (SciMarkerGet(line) & markerMask(MARKER_BOOKMARK))
                    continue;
                SciMarkerAdd(line, MARKER_BOOKMARK);
                ++added;
                if (FileDirtyOnBookmarks != 0)
                    gActiveDoc->setDirty(true);
            }
            found = MarkAllCount - 1;
        }
        if (IsEditorActive() && Options.SearchIn == FindOptions::Selection) {
            selectRange(SelOrigStart, SelOrigEnd);
        } else if (active && IsEditorActive()) {
            const long length = long(SciGetLength());
            SciGotoPos(qBound(0L, lastEnd, length));
            SciSetSelectionStart(qBound(0L, lastStart, length));
            SciSetSelectionEnd(qBound(0L, lastEnd, length));
        }
        wait.reset();
        inform(kRegionSearched + QString::number(found) + QStringLiteral(" occurrences found. \r\n") +
                   QString::number(added) + QStringLiteral(" new marks added."),
               QStringLiteral("Korvo - Find & Mark All"));
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdMarkAll_Click"), QStringLiteral("frmFind"));
    }
}
