#pragma once

#include "editor/NotificationHandlerHooks.h"
#include "foundation/Subclass.h"
#include "language/editing/ParseQueue.h"

#include <QByteArray>
#include <QList>

#include <optional>

class frmDoc;

// The position pane shows the current view's caret: "L: 12 C: 5" for line 12, column 5.
void ShowCaretPosition();

// The notification handler of one document: every notification of the
// document's view arrives here, with the handler's state for that document.
class cSubclass : public cViewSubclass {
    Q_OBJECT
public:
    cSubclass();
    ~cSubclass() override;

    // Parses what the handler still holds back, while the document is current.
    void DeactivateCheck();
    // Ends the wait cursor a change of many lines started, which otherwise
    // lasts until the next update of the view that changed.
    static void EndWaitForManyLines();

    // Has the next styling request restyle every visible line, not only
    // the lines that scrolled into view.
    void RestyleOnNextRequest() { mOldStartLine = kRestyleAll; }
    // Colours the caret's line as the caret line is coloured. A parsed line
    // so coloured is under edit until the caret leaves it, when it is parsed
    // again and shows the parse's colours.
    void ColourCaretLine(long line);

    void WindowProc(const SciNotification& scn) override;

    // The handler attached to a view, or null.
    static cSubclass* SubclassFromView(const SciView* view);

    SciHandle mSciWndData;
    frmDoc* mFrmDoc = nullptr;  // the owning document, which outlives this object
    ParseQueue ParseNeeded;
    QByteArray UnparsedText;
    long UnparsedLine = -1;
    bool mShowCallTip = false;
    bool mLastOperationUndoRedo = false;
    static constexpr long kRestyleAll = -100;
    long mOldStartLine = 0;
    long mOldEndLine = 0;
    long mOldEndRow = 0;
    bool mJustActivated = false;

protected:
    // A key, a drop or a middle click whose change the component makes in
    // an undo group of its own begins its undo step before it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An insertion announced before it happened; its own step runs at the
    // handler's next entry, when the text is there.
    struct PendingInsertion {
        long position;
        long length;
        long linesBefore;
        bool atLineStart;  // Scintilla then moves the line's markers down with its text
        // The position's line before the insertion: text put between a CR
        // and an LF leaves the position on the line below, and an LF put
        // after a lone CR leaves it on the line above.
        long line;
    };

    // The keys whose edits the edit undo group holds, if keys made them.
    enum class KeyRun { None, Typing, Deleting };

    void activated(frmDoc* doc);
    void groupUserEdit(KeyRun run, long runEnd, bool goesOn);
    // Whether a character typed at the position goes on the keys' typing run.
    bool typingGoesOn(int typed, long position) const;
    // A key that types over the character at the caret in overtype and goes
    // on the typing run: the group the component makes it in joins the run's
    // undo step, as the same key in insert mode would.
    bool overtypesOnTheTypingRun(const QByteArray& keyText) const;
    // Closes the edit undo group once the view has been styled since the
    // last update and no line is under edit, unless keys go on typing or
    // deleting at the caret: what the parse of the line and the styling
    // after it change then goes with the edit.
    void closeFinishedEditGroup();
    void handleNotification(const SciNotification& scn);
    void styleNeeded();
    // The code explorer and the other documents follow what the parses since the last call changed.
    void showChangedConstructs();
    void charAdded(int ch);
    void modified(const SciNotification& scn);
    void beforeDeletion(long startLine, long endLine, const SciNotification& scn);
    // The code model's side of a deletion of part of the text.
    void beforeDeletionOfLines(long startLine, long endLine);
    void beforeInsertion(long startLine, const SciNotification& scn);
    void afterInsertion();
    void updateUI();
    void marginClick(const SciNotification& scn);
    void painted();
    void focusChanged(bool focused);
    void RefreshOtherDocuments();
    void queueLine(long line);
    void takeUnderEdit(long line);
    // Takes out what the saved text declared; its records' markers are on markersLine.
    void releaseUnparsedLine(long markersLine);
    // Parses the queued lines and `released`, a line taken from under edit
    // that is not queued (-1 for none), top down.
    void drainParseQueue(bool sequential, long released = -1);

    QList<int> mParseKeys;
    bool mJoinTrimPending = false;
    bool mLastTypedBlank = false;
    bool mRecolorCaretLine = false;
    KeyRun mKeyRun = KeyRun::None;
    long mKeyRunEnd = -1;  // where the keys' next edit goes on the run
    long mKeyRunStep = -1;  // the undo step the run is in (EditUndoSteps)
    bool mSplittingLineBreaks = false;
    bool mStyledSinceUpdate = false;  // the styling a paint asks for before its update came after the last update
    std::optional<PendingInsertion> mPendingInsertion;
    bool mInBackground = false;  // a notification of a document that is not the active one is being handled
};
