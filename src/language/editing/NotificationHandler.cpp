#include "language/editing/NotificationHandler.h"

#include "editor/ActiveDocument.h"
#include "editor/Bookmarks.h"
#include "editor/Breakpoints.h"
#include "editor/CurrentView.h"
#include "editor/EditorSetup.h"
#include "editor/EditorStyles.h"
#include "editor/Folding.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "editor/frmDoc.h"
#include "foundation/WindowHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "language/colour/Colouring.h"
#include "language/complete/CompletionFlags.h"
#include "language/editing/LineCommands.h"
#include "language/editing/TypingAids.h"
#include "language/lexer/CharTables.h"
#include "language/model/ScopeQueries.h"
#include "language/parser/OwnEdits.h"
#include "language/parser/ParseState.h"
#include "language/parser/Parser.h"
#include "platform/Host.h"
#include "platform/scintilla/SciView.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

// The handler of every notification of a document's view. A notification of
// a document that is not the active one is handled with that document
// made current; whatever happens, the active document, its view, its project
// and its open undo group are those of before when the handler returns.

namespace {

constexpr int kMarkerMargin = 1;
constexpr int kFoldMargin = 2;

// The focus moves without any edit, and the document tells of its save point
// while text goes in, before the view has placed the new lines: neither ends
// a pending insertion.
bool endsPendingInsertion(int code) {
    return code != SCN_FOCUSIN && code != SCN_FOCUSOUT && code != SCN_SAVEPOINTLEFT && code != SCN_SAVEPOINTREACHED;
}

class DocumentSwitch {
public:
    DocumentSwitch(frmDoc* doc, const SciHandle& view)
        : doc_(gActiveDoc), view_(gSciWndData), project_(gActiveProject), undoGroupOpen_(gUndoGroupOpen) {
        if (doc && doc != gActiveDoc) {
            gActiveDoc = doc;
            gActiveProject = gProjects.Item(doc->PrjFullPath);
            gSciWndData = view;
            // An undo group open on the active document is not this one's to close.
            gUndoGroupOpen = false;
            switched_ = true;
        }
    }
    ~DocumentSwitch() {
        // A group its edit opened: only the active document's update ends one.
        if (switched_ && gUndoGroupOpen)
            SciEndUndoAction();
        gActiveDoc = doc_;
        gSciWndData = view_;
        gActiveProject = project_;
        if (switched_)
            gUndoGroupOpen = undoGroupOpen_;
    }
    DocumentSwitch(const DocumentSwitch&) = delete;
    DocumentSwitch& operator=(const DocumentSwitch&) = delete;

private:
    QPointer<frmDoc> doc_;
    SciHandle view_;
    ProjectPtr project_;
    bool undoGroupOpen_;
    bool switched_ = false;
};

void openDroppedFile(const QUrl& uri) {
    const QString path = uri.toLocalFile();
    if (!path.isEmpty() && !QFileInfo(path).isDir())
        platform::host().openFile(path);
}

// Whether what the event is about to change the component makes in an undo
// group of its own: Tab and Shift+Tab (an indentation), text typed or
// Backspace or Delete over a selection or in overtype, a drop, and the
// paste of the selection a middle click makes.
bool changesInAGroupOfItsOwn(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonPress:
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
            return true;
        const bool types = SciView::typesText(key);
        const bool deletes = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
        return (types || deletes) && (SciGetSelectionStart() != SciGetSelectionEnd() || (types && SciGetOvertype()));
    }
    default:
        return false;
    }
}

// Shift+Tab alone, which the view's keys make a back-tab.
bool isBackTab(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return others == Qt::NoModifier &&
           (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)));
}

// " 12" for 12: a number shown with a place for its sign.
QString signedNumber(long number) {
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

}

NotificationHandlerPtr NewNotificationHandler() {
    return NotificationHandlerPtr(new cSubclass, [](cSubclass* handler) { delete handler; });
}

void AttachNotificationHandler(frmDoc& doc) {
    doc.m_oSubclass->SubClass(doc.Sci);
    doc.m_oSubclass->mSciWndData = doc.SciEdi_WndData;
    doc.m_oSubclass->mFrmDoc = &doc;
}

cSubclass::cSubclass() {
    connect(&activeDocumentNotifier(), &ActiveDocumentNotifier::activeDocumentChanged, this, &cSubclass::activated);
}

cSubclass::~cSubclass() {
    mFrmDoc = nullptr;
    UnSubClass();
}

cSubclass* cSubclass::SubclassFromView(const SciView* view) {
    return qobject_cast<cSubclass*>(FromView(view));
}

bool cSubclass::eventFilter(QObject* watched, QEvent* event) {
    // Only the active document's view has its edit undo group open.
    const bool active = mFrmDoc && mFrmDoc == gActiveDoc && gSciWndData == mSciWndData;
    if (active && changesInAGroupOfItsOwn(*event) &&
        !(event->type() == QEvent::KeyPress &&
          overtypesOnTheTypingRun(static_cast<const QKeyEvent*>(event)->text().toLatin1())))
        BeginCommandEditStep();
    const bool filtered = cViewSubclass::eventFilter(watched, event);
    if (active && isBackTab(*event) && BackTabSelectedLines())
        return true;
    return filtered;
}

// The activated document restyles what it shows and settles its view at its next paint.
void cSubclass::activated(frmDoc* doc) {
    // Another document's activation ends this one's wait for its first paint as the active one.
    mJustActivated = doc && doc == mFrmDoc;
    if (mJustActivated)
        RestyleOnNextRequest();
}

void cSubclass::WindowProc(const SciNotification& scn) {
    if (gShowingError)
        return;
    if (scn.code == SCN_URIDROPPED) {
        try {
            openDroppedFile(scn.uri);
        } catch (...) {
            SetErrorLog(QStringLiteral("WindowProc"), QStringLiteral("cSubclass"));
        }
        return;
    }
    if (!mFrmDoc)
        return;
    const bool inBackground = std::exchange(mInBackground, mFrmDoc != gActiveDoc);
    DocumentSwitch current(mFrmDoc, mSciWndData);
    try {
        if (!IsEditorActive())
            return;
        if (mPendingInsertion && endsPendingInsertion(scn.code))
            afterInsertion();
        handleNotification(scn);
    } catch (...) {
        SetErrorLog(QStringLiteral("WindowProc"), QStringLiteral("cSubclass"));
    }
    mInBackground = inBackground;
}

void cSubclass::handleNotification(const SciNotification& scn) {
    switch (scn.code) {
    case SCN_STYLENEEDED:
        styleNeeded();
        break;
    case SCN_CHARADDED:
        charAdded(scn.ch);
        break;
    case SCN_AUTOCSELECTION:
        // Told before the component opens the undo group it completes the word in.
        BeginCommandEditStep();
        break;
    case SCN_SAVEPOINTREACHED:
        gActiveDoc->setDirty(false);
        break;
    case SCN_SAVEPOINTLEFT:
        // Also the edits the handler does not see (the parser's, the indentation commands') leave the save point.
        gActiveDoc->setDirty(true);
        break;
    case SCN_MODIFIED:
        modified(scn);
        break;
    case SCN_UPDATEUI:
        updateUI();
        break;
    case SCN_MARGINCLICK:
        marginClick(scn);
        break;
    case SCN_PAINTED:
        painted();
        break;
    case SCN_FOCUSOUT:
        focusChanged(false);
        break;
    case SCN_FOCUSIN:
        focusChanged(true);
        break;
    default:
        break;
    }
}

void cSubclass::styleNeeded() {
    mStyledSinceUpdate = true;
    const long first = SciGetFirstVisibleLine();
    const long last = first + SciLinesOnScreen() + 1;
    const long endLine = SciDocLineFromVisible(last);
    // A fold opened on the screen of a short document changes neither end
    // of it, only how many rows its lines take.
    const long endRow = SciVisibleFromDocLine(endLine);
    if (first == mOldStartLine && endLine == mOldEndLine && endRow == mOldEndRow)
        return;
    SciAutoCCancel();
    SciCallTipCancel();
    mOldStartLine = first;
    mOldEndLine = endLine;
    mOldEndRow = endRow;
    {
        OwnEdits own;
        const long lineCount = SciGetLineCount();
        long prev = -100;
        for (long v = first; v <= last; ++v) {
            const long line = SciDocLineFromVisible(v);
            // The display lines of a wrapped line, and those past the end, name the same line.
            if (line == prev)
                continue;
            // A line that does not follow the one coloured last starts in
            // the scope the line above it ends in.
            if (line > prev + 1) {
                gCurrentFunction = CurrentFunction(int(line) - 1);
                gCurrentType = CurrentType(int(line) - 1);
            }
            if (line == UnparsedLine)
                ColorUnparsedLineLight(int(line), true, UnparsedText);
            else if (SciMarkerGet(line) & markerMask(MARKER_PARSED))
                ColorLineLight(int(line), true);
            else if (line < lineCount)
                mOldStartLine = kRestyleAll;
            prev = line;
        }
        EndLightColouringWalk();
    }
    showChangedConstructs();
}

void cSubclass::showChangedConstructs() {
    // The code explorer lists the active document's project, which the
    // active document's next styling shows.
    if (!gConstructsChanged || mInBackground)
        return;
    gConstructsChanged = false;
    platform::host().refreshCodeExplorer();
    if (!gActiveDoc->SingleFile)
        RefreshOtherDocuments();
}

void cSubclass::charAdded(int ch) {
    gCharAdded = true;
    if (ch >= 0 && ch < 65536 && gIsIdentChar[ch]) {
        mLastTypedBlank = false;
        return;
    }
    switch (ch) {
    case '\r':
    case '\n':
        if (AutoIndentType == 1)
            CopyIndentationToNewLine();
        break;
    case ' ':
        mShowCallTip = true;
        mLastTypedBlank = true;
        break;
    case '(':
    case ',':
        mShowCallTip = true;
        break;
    case '+':
    case '-': {
        const long caret = SciGetCurrentPos();
        if (ReplaceVarPlusPlus && caret >= 2 && SciGetCharAt(caret - 2) == ch)
            ExpandPlusPlus(caret - 1, ch);
        break;
    }
    default:
        break;
    }
}

void cSubclass::marginClick(const SciNotification& scn) {
    if (scn.margin == kFoldMargin) {
        ToggleFold(int(SciLineFromPosition(scn.position)));
    } else if (scn.margin == kMarkerMargin) {
        if (scn.modifiers & QsciScintillaBase::SCMOD_SHIFT)
            ToggleBookmark(scn.position);
        else if (scn.modifiers & QsciScintillaBase::SCMOD_CTRL)
            ToggleBreakPoint(SciLineFromPosition(scn.position));
    }
}

void cSubclass::closeFinishedEditGroup() {
    if (!gUndoGroupOpen || !mStyledSinceUpdate || UnparsedLine >= 0 ||
        (mKeyRun != KeyRun::None && mKeyRunStep == EditUndoSteps() && SciGetCurrentPos() == mKeyRunEnd))
        return;
    CloseEditUndoGroup();
    mKeyRun = KeyRun::None;
}

void cSubclass::painted() {
    closeFinishedEditGroup();
    // An empty document has nothing to style, so no request for styling shows what its last parse changed.
    showChangedConstructs();
    // Back to the start, so that Scintilla asks for styling before the next paint.
    SciStartStyling(std::min<sptr_t>(1, SciGetLength()), 255);
    // With two tab groups the other group's document paints too, as its tab
    // comes to the front or its selection goes: the panes are the active one's.
    if (mInBackground)
        return;
    if (std::exchange(mJustActivated, false))
        platform::host().refreshCodeExplorer();
    ShowCaretPosition();
}

void ShowCaretPosition() {
    const long caret = SciGetCurrentPos();
    const long line = SciLineFromPosition(caret);
    platform::host().setStatusPaneText(QStringLiteral("Position"), QStringLiteral("L:") + signedNumber(line + 1) +
                                                                       QStringLiteral(" C:") +
                                                                       signedNumber(caret - SciPositionFromLine(line) + 1));
}

void cSubclass::focusChanged(bool focused) {
    if (focused)
        SciMarkerDeleteAll(MARKER_INACTIVELINE);
    else
        SciMarkerAdd(SciLineFromPosition(SciGetCurrentPos()), MARKER_INACTIVELINE);
    SciSetSelBack(true, SelectionBackColour(focused));
}

void cSubclass::RefreshOtherDocuments() {
    const platform::Host& host = platform::host();
    for (const QString& key : host.documentWindowKeys()) {
        auto* doc = qobject_cast<frmDoc*>(host.documentWindow(key));
        if (!doc || doc == gActiveDoc || doc->PrjFullPath != gActiveDoc->PrjFullPath ||
            doc->FullFilename == gActiveDoc->FullFilename || !doc->isVisible())
            continue;
        doc->m_oSubclass->RestyleOnNextRequest();
        SendStyleNeeded(doc->Sci);
    }
}
