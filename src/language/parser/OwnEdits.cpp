#include "language/parser/OwnEdits.h"

#include "editor/CurrentView.h"
#include "editor/EditorSetup.h"
#include "editor/SciWrappers.h"
#include "editor/UndoGroups.h"
#include "language/parser/Parser.h"

using S = QsciScintillaBase;

namespace {
// The innermost scope alive: one nested in a scope of the same view finds
// the view silent already, and asks it nothing (a whole-document parse
// opens one per line).
const OwnEdits* gInnermost = nullptr;
}

OwnEdits::OwnEdits() : viewId_(gSciWndData.id()), ignoring_(gIgnoreSciModified), outer_(gInnermost) {
    gIgnoreSciModified = true;
    gInnermost = this;
    // Copying the handle counts a reference: a nested scope takes none.
    if (outer_ && outer_->viewId_ == viewId_ && gSciWndData.isAlive())
        return;
    view_ = gSciWndData;
    reported_ = SciDirect(view_, S::SCI_GETMODEVENTMASK);
    if (reported_)
        SciDirect(view_, S::SCI_SETMODEVENTMASK, 0);
}

OwnEdits::~OwnEdits() {
    if (reported_)
        SciDirect(view_, S::SCI_SETMODEVENTMASK, static_cast<uptr_t>(reported_));
    gIgnoreSciModified = ignoring_;
    gInnermost = outer_;
}

OwnTextChange OwnTextChangeNow() {
    if ((gUndoGroupOpen && OpenUndoGroups() > 0) || gParsingFile)
        return OwnTextChange::InHistory;
    if (OpenUndoGroups() == 0 && !SciCanUndo() && !SciCanRedo())
        return OwnTextChange::OutsideHistory;
    return OwnTextChange::Refused;
}

OwnTextChangeScope::OwnTextChangeScope() : change_(OwnTextChangeNow()) {
    if (change_ == OwnTextChange::OutsideHistory)
        SciSetUndoCollection(false);
}

OwnTextChangeScope::~OwnTextChangeScope() {
    if (change_ == OwnTextChange::OutsideHistory)
        SciSetUndoCollection(true);
}
