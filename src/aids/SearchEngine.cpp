/*
 * Runs SearchEngine's find sequences. findNext and findPrevious, wrapped by Search, capture the
 * selection and origin, rebuild the search bytes and pattern for the current view, and dispatch by
 * scope to FindInFile, FindInFilePrev, FindInDocuments or FindInSelection. These loops go through
 * SearchForward or SearchBackward to SearchTarget, which sets the target and runs either Korvo's
 * matcher or the component's search. While a sequence stays open, its origin, wrapped state and
 * entered-window count persist between calls, so each call resumes after the last match and stops
 * after one pass.
 */
#include "aids/SearchEngine.h"

#include "aids/RecentFindTexts.h"
#include "aids/RegexTargetSearch.h"
#include "editor/ActiveDocument.h"
#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "files/Project.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AnsiText.h"
#include "platform/Host.h"
#include "platform/Prompt.h"

#include <optional>

namespace {

const QString kFindTitle = QStringLiteral("Korvo - Find");

bool askToWrap(const QString& text) {
    // The second button, No, is the default, so only an explicit Yes wraps.
    return platform::MsgBox(text, platform::vbYesNo | platform::vbInformation | platform::vbDefaultButton2, kFindTitle) ==
           platform::vbYes;
}

void inform(const QString& text, const QString& title) {
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, title);
}

long clampToDocument(long position) {
    return qBound(0L, position, long(SciGetLength()));
}

}

long SearchEngine::FindLength() const {
    return long(findBytes_.size());
}

void SearchEngine::SetSequenceOpen(bool open) {
    sequenceOpen_ = open;
    if (SequenceChanged)
        SequenceChanged();
}

void SearchEngine::SetSearchFlags() {
    SciSetSearchFlags(Options.SearchFlags());
    // Text that does not fit the ANSI code page leaves the bytes empty, and SearchTarget then
    // finds nothing.
    findFits_ = platform::fitsAnsi(Options.FindText);
    findBytes_ = findFits_ ? platform::toAnsi(Options.FindText) : QByteArray();
    regex_.reset();
    if (Options.RegExp)
        regex_.emplace(findBytes_, Options.MatchCase, CurrentWordChars());
}

void SearchEngine::SaveSearchOrigin() {
    const bool active = IsEditorActive();
    SearchOrigin = active ? long(SciGetCurrentPos()) : 0;
    SearchOriginFile = active ? gActiveDoc->FullFilename : QString();
    SearchCurrentFile = SearchOriginFile;
    SearchWrapped = false;
    windowsEntered_ = 0;
}

void SearchEngine::OptionsChanged() {
    if (IsEditorActive())
        SetSearchFlags();
    SaveSearchOrigin();
    SetSequenceOpen(false);
}

long SearchEngine::SearchTarget(long start, long end) {
    if (!findFits_ || findBytes_.isEmpty())
        return -1;
    // The component's own matcher backtracks without bound on patterns such
    // as .*.*z; it is left only what Korvo's cannot match.
    if (regex_ && regex_->outcome() != RegexPattern::ForComponent)
        return RegexSearchInTarget(*regex_, clampToDocument(start), clampToDocument(end));
    SciSetTargetStart(clampToDocument(start));
    SciSetTargetEnd(clampToDocument(end));
    return long(SciSearchInTarget(findBytes_.size(), findBytes_));
}

long SearchEngine::SearchForward(long start, long end, bool continuing) {
    const long limit = ScanLimit();
    // Example: with a limit of 40 the range ends at 40, and a match starting at 40 itself is still
    // refused below, since the text there was put in by the first pass.
    end = qMin(end, limit);
    if (start > end)
        return -1;
    long found = SearchTarget(start, end);
    // A continuing search starts where the last match ended; an empty match there would be found
    // again on every call, so the search steps one character on.
    if (continuing && found == start && SciGetTargetEnd() == start) {
        const long next = long(SciPositionAfter(start));
        found = next > start && next <= end ? SearchTarget(next, end) : -1;
    }
    return found < limit ? found : -1;
}

bool SearchEngine::InOriginDocument() const {
    return gActiveDoc && gActiveDoc->FullFilename == SearchOriginFile;
}

// Runs a search, trapping its errors; a search that ended in another
// window makes the window where it began the window toggle's target.
bool SearchEngine::Search(const QString& name, bool (SearchEngine::*search)(bool), bool WrapAsk) {
    const QString previousKey = platform::host().previousDocumentWindowKey();
    const QString activeKey = platform::host().activeDocumentWindowKey();
    bool found = false;
    try {
        found = (this->*search)(WrapAsk);
    } catch (...) {
        SetErrorLog(name, QStringLiteral("frmFind"));
    }
    // If the search left the window it began in, that window becomes the previous one; otherwise
    // the previous key is put back as it was.
    platform::host().setPreviousDocumentWindowKey(platform::host().activeDocumentWindowKey() != activeKey ? activeKey
                                                                                                          : previousKey);
    return found;
}

bool SearchEngine::FindNext(bool WrapAsk) {
    return Search(QStringLiteral("FindNext"), &SearchEngine::findNext, WrapAsk);
}

bool SearchEngine::findNext(bool WrapAsk) {
    if (!IsEditorActive() || Options.FindText.isEmpty())
        return false;
    gMRUFind.Add(Options.FindText);
    const long lastStart = long(SciGetSelectionStart());
    const long lastEnd = long(SciGetSelectionEnd());
    const QString lastFile = gActiveDoc->FullFilename;
    const bool continuing = sequenceOpen_;
    const long caret = long(SciGetCurrentPos());
    // A continuing sequence resumes at the caret, which SelectMatch leaves at the end of the last
    // match; a new Cursor sequence starts one byte past the caret.
    long targetStart = caret;
    const long targetEnd = long(SciGetLength());
    // Only a Cursor start can wrap; a Top search covers the document in a single pass.
    const bool wrapAllowed = Options.StartAt == FindOptions::Cursor;
    if (Options.StartAt == FindOptions::Top) {
        if (!continuing)
            targetStart = 0;
        SearchOrigin = 0;
    } else if (!continuing) {
        targetStart = clampToDocument(caret + 1);
    }
    SetSearchFlags();
    if (!continuing) {
        SaveSearchOrigin();
        SetSequenceOpen(true);
        // In the selection scope the current selection becomes both the range still to scan and
        // the original range restored at the end.
        if (Options.SearchIn == FindOptions::Selection) {
            SelScanStart = SelOrigStart = lastStart;
            SelScanEnd = SelOrigEnd = lastEnd;
        }
    }

    bool found = false;
    {
        std::optional<platform::RedrawLock> lock;
        // Redraw is locked only for interactive searches.
        if (WrapAsk)
            lock.emplace();
        switch (Options.SearchIn) {
        case FindOptions::CurrentFile:
            found = FindInFile(targetStart, targetEnd, wrapAllowed, WrapAsk, continuing);
            break;
        case FindOptions::CurrentProject:
        case FindOptions::AllFiles:
            found = FindInDocuments(targetStart, targetEnd, true, continuing);
            break;
        case FindOptions::Selection:
            found = FindInSelection(continuing);
            break;
        }
    }

    if (found) {
        SelectMatch(long(SciGetTargetStart()), long(SciGetTargetEnd()), WrapAsk);
        return true;
    }
    // Replace All and Mark All keep these counters nonzero while they run, so their many searches
    // end without a message.
    if (MarkAllCount == 0 && ReplaceAllActive == 0)
        ShowEndOfSearch(lastFile, lastStart, lastEnd);
    SetSequenceOpen(false);
    return false;
}

void SearchEngine::ShowEndOfSearch(const QString& lastFile, long lastStart, long lastEnd) {
    switch (Options.SearchIn) {
    case FindOptions::CurrentFile:
        inform(QStringLiteral("Current file has been searched."), QStringLiteral("Korvo - Search in Current File"));
        break;
    case FindOptions::CurrentProject:
        ReturnToLastSelection(lastFile, lastStart, lastEnd);
        inform(QStringLiteral("Current Project has been searched."), QStringLiteral("Korvo - Search in Project"));
        break;
    case FindOptions::AllFiles:
        ReturnToLastSelection(lastFile, lastStart, lastEnd);
        inform(QStringLiteral("All files have been searched."), QStringLiteral("Korvo - Search in All Files"));
        break;
    case FindOptions::Selection:
        SciSetSel(clampToDocument(SelOrigStart), clampToDocument(SelOrigEnd));
        inform(QStringLiteral("Selected text has been searched."), QStringLiteral("Korvo - Search in selection"));
        break;
    }
}

void SearchEngine::SelectMatch(long start, long end, bool interactive) {
    if (interactive) {
        SciSetSel(start, end);
        SciEnsureVisibleEnforcePolicy(SciLineFromPosition(start));
    } else {
        SciSetAnchor(start);
        SciSetCurrentPos(end);
    }
    if (MatchShown)
        MatchShown(start, end, interactive);
}

bool SearchEngine::FindInFile(long TargetStart, long TargetEnd, bool WrapAllowed, bool WrapAsk, bool continuing) {
    for (;;) {
        const long found = SearchForward(TargetStart, TargetEnd, continuing);
        // Only the first search may skip an empty match at its start; the wrapped pass starts
        // afresh at 0.
        continuing = false;
        if (found >= 0)
            return !(SearchWrapped && SearchCurrentFile == SearchOriginFile && found > SearchOrigin);
        if (!WrapAllowed || SearchWrapped)
            return false;
        if (WrapAsk && !askToWrap(QStringLiteral("The specified region has been searched.\r\n"
                                                 "Would you like to continue searching from the top?")))
            return false;
        // Example: origin 50 and a 4-byte find text end the wrapped pass at 54, so a match
        // starting at the origin still fits; the check above rejects any match starting beyond it.
        TargetEnd = SearchOrigin + FindLength();
        SearchWrapped = true;
        TargetStart = 0;
        WrapAllowed = false;
    }
}

long SearchEngine::SearchBackward(long start, long end) {
    // Plain text uses the component's search, which runs backwards when the target's start lies
    // after its end.
    if (!Options.RegExp)
        return SearchTarget(start, end);
    // RegexSearchInTarget refuses a target whose start is after its end, so a regular expression
    // is searched line by line, from start's line back to end's, each line walked forwards from
    // its beginning.
    const long firstLine = long(SciLineFromPosition(clampToDocument(end)));
    for (long line = long(SciLineFromPosition(clampToDocument(start))); line >= firstLine; --line) {
        const long lineEnd = long(SciGetLineEndPosition(line));
        std::optional<std::pair<long, long>> last;
        bool continuing = false;
        for (long at = long(SciPositionFromLine(line)); at <= lineEnd; continuing = true) {
            // continuing is true after the first search, so an empty match does not keep the walk
            // at one position.
            const long found = SearchForward(at, lineEnd, continuing);
            // A match starting at or after start ends this line's walk; matches starting before
            // end are stepped over but not kept.
            if (found < 0 || found >= start)
                break;
            at = long(SciGetTargetEnd());
            if (found >= end)
                last.emplace(found, at);
        }
        // Example: on a line "abab" at 0, pattern ab, start 3 and end 0, the matches at 0 and 2
        // are kept in turn, the search from 4 finds nothing, and 2 to 4 is returned.
        if (last) {
            SciSetTargetStart(last->first);
            SciSetTargetEnd(last->second);
            return last->first;
        }
    }
    return -1;
}

bool SearchEngine::FindInFilePrev(long TargetStart, long TargetEnd, bool WrapAsk) {
    for (;;) {
        if (SearchBackward(TargetStart, TargetEnd) >= 0)
            return true;
        if (SearchWrapped)
            return false;
        if (WrapAsk && !askToWrap(QStringLiteral("Reached top of file\r\n"
                                                 "Would you like to continue searching from the bottom?")))
            return false;
        TargetStart = long(SciGetLength());
        // The wrapped pass runs from the document end back to the origin minus the find text's
        // length, at least 0: origin 50 and length 4 stop it at 46.
        TargetEnd = qMax(0L, SearchOrigin - FindLength());
        SearchWrapped = true;
    }
}

bool SearchEngine::IsCandidate(const QString& key) const {
    const auto* doc = qobject_cast<frmDoc*>(platform::host().documentWindow(key));
    // Only document windows with an editor qualify; in the project scope the document must also
    // belong to the active project.
    if (!doc || !doc->SciEdi_WndData)
        return false;
    return Options.SearchIn != FindOptions::CurrentProject || (gActiveProject && doc->PrjFullPath == gActiveProject->FullPath);
}

// The next editor window in the host's order (the help window and other
// projects' documents passed over), round to the active one itself; "" when
// there is none.
QString SearchEngine::NextDocumentWindow(bool forward) const {
    const QStringList keys = platform::host().documentWindowKeys();
    const qsizetype count = keys.size();
    const qsizetype active = keys.indexOf(platform::host().activeDocumentWindowKey());
    // With no active window the walk starts as if from the last index (forward) or the first
    // (backward), so the first step lands on 0 or count - 1.
    const qsizetype from = active >= 0 ? active : (forward ? count - 1 : 0);
    for (qsizetype step = 1; step <= count; ++step) {
        // Example: with 4 windows, active 1, backward, the steps give 0, 3, 2 and finally 1, the
        // active window itself; an empty list skips the loop and any modulo by zero.
        const qsizetype at = forward ? (from + step) % count : (from - step % count + count) % count;
        if (IsCandidate(keys[at]))
            return keys[at];
    }
    if (Options.SearchIn == FindOptions::CurrentProject)
        SetStopErrorLog(forward ? 92210 : 99440);
    return QString();
}

bool SearchEngine::FindInDocuments(long TargetStart, long TargetEnd, bool forward, bool continuing) {
    for (;;) {
        const long found = forward ? SearchForward(TargetStart, TargetEnd, continuing) : SearchBackward(TargetStart, TargetEnd);
        continuing = false;
        // Not finding also counts as past the origin, so a wrapped return to the origin document
        // with nothing before the origin ends the search.
        const bool pastOrigin = found < 0 || (forward ? found > SearchOrigin : found < SearchOrigin);
        if (SearchCurrentFile == SearchOriginFile && SearchWrapped && pastOrigin)
            return false;
        if (found >= 0)
            return true;
        // Bounds the walk to one visit per open window, even if the origin window is never reached
        // again.
        if (++windowsEntered_ > platform::host().documentWindowCount())
            return false;
        const QString next = NextDocumentWindow(forward);
        if (next.isEmpty())
            return false;
        SciSetSel(-1, 0);
        platform::host().activateDocumentWindow(next);
        if (!IsEditorActive())
            return false;
        // The new view may have other word characters, so the flags and pattern are rebuilt for
        // it.
        SetSearchFlags();
        SearchCurrentFile = next;
        const long length = long(SciGetLength());
        if (SearchCurrentFile != SearchOriginFile) {
            TargetStart = forward ? 0 : length;
            TargetEnd = forward ? length : 0;
            continue;
        }
        if (SearchWrapped)
            return false;
        SearchWrapped = true;
        TargetStart = forward ? 0 : length;
        // Back in the origin document the pass wraps once, covering only the part before the
        // origin, widened by the find text's length as in FindInFile.
        TargetEnd = forward ? SearchOrigin + FindLength() : qMax(0L, SearchOrigin - FindLength());
    }
}

bool SearchEngine::FindInSelection(bool continuing) {
    const long found = SearchForward(SelScanStart, SelScanEnd, continuing);
    // Moving the scan start past the match, or to the end when nothing is found, makes the next
    // call continue from there or find nothing.
    SelScanStart = found >= 0 ? long(SciGetTargetEnd()) : SelScanEnd;
    return found >= 0;
}

bool SearchEngine::FindPrevious(bool WrapAsk) {
    return Search(QStringLiteral("FindPrevious"), &SearchEngine::findPrevious, WrapAsk);
}

bool SearchEngine::findPrevious(bool WrapAsk) {
    if (Options.SearchIn == FindOptions::Selection || !IsEditorActive() || Options.FindText.isEmpty())
        return false;
    gMRUFind.Add(Options.FindText);
    const long lastStart = long(SciGetSelectionStart());
    const long lastEnd = long(SciGetSelectionEnd());
    const QString lastFile = gActiveDoc->FullFilename;
    // A regular expression starts at the selection's start, so the selected match is not found
    // again, since SearchBackward keeps only matches starting before start; plain text starts one
    // byte before the caret, at least 0.
    const long targetStart = Options.RegExp ? lastStart : qMax(0L, long(SciGetCurrentPos()) - 1);
    SetSequenceOpen(false);
    SaveSearchOrigin();
    SetSearchFlags();
    bool found = false;
    {
        platform::RedrawLock lock;
        found = Options.SearchIn == FindOptions::CurrentFile ? FindInFilePrev(targetStart, 0, WrapAsk)
                                                             : FindInDocuments(targetStart, 0, false, false);
    }
    if (found) {
        SelectMatch(long(SciGetTargetStart()), long(SciGetTargetEnd()), true);
        return true;
    }
    ShowEndOfSearch(lastFile, lastStart, lastEnd);
    return false;
}

void SearchEngine::ReturnToLastSelection(const QString& File, long SelStart, long SelEnd) {
    if (!gActiveDoc || gActiveDoc->FullFilename != File)
        platform::host().activateDocumentWindow(File);
    if (!IsEditorActive())
        return;
    // The caret goes to the selection's end first, and the selection is then set around it, each
    // bound clamped to the document.
    SciGotoPos(clampToDocument(SelEnd));
    SciSetSelectionStart(clampToDocument(SelStart));
    SciSetSelectionEnd(clampToDocument(SelEnd));
}
