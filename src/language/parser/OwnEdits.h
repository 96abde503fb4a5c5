#pragma once

#include "platform/scintilla/SciView.h"

// For as long as it lives, the program changes the text or styles of the
// current view itself: the notification handler ignores the changes
// (gIgnoreSciModified), and the view does not report them at all, which
// spares the component work for every change that grows with the length of
// the document (a document's view still announces insertions and deletions,
// for the markers it keeps itself). Scopes nest.
class OwnEdits {
public:
    OwnEdits();
    ~OwnEdits();
    OwnEdits(const OwnEdits&) = delete;
    OwnEdits& operator=(const OwnEdits&) = delete;

private:
    long viewId_;
    SciHandle view_;  // the view this scope silenced
    bool ignoring_;
    const OwnEdits* outer_;
    long reported_ = 0;  // the view's modification event mask, when this scope silenced it
};

// How Korvo may change the text by itself (a respelling, a re-indent): in
// the undo group of the user's edit that brought the change about, so that
// one Undo takes back both, or in a whole-document parse, whose history
// an opened file starts without; outside the history while the view has
// none, the change then being part of the text as first shown. Otherwise,
// after an Undo, a Redo or a mere move of the caret, not at all: the text
// stays as the user saw it.
enum class OwnTextChange { Refused, InHistory, OutsideHistory };
OwnTextChange OwnTextChangeNow();

// For as long as it lives, Korvo may change the text itself when allowed()
// says so, outside the undo history where that is the way.
class OwnTextChangeScope {
public:
    OwnTextChangeScope();
    ~OwnTextChangeScope();
    OwnTextChangeScope(const OwnTextChangeScope&) = delete;
    OwnTextChangeScope& operator=(const OwnTextChangeScope&) = delete;

    bool allowed() const { return change_ != OwnTextChange::Refused; }

private:
    const OwnTextChange change_;
};
