#pragma once

#include "platform/scintilla/SciView.h"

// Undo groups of the current view, counted per view. Scintilla drops an
// open group when undo collection is switched off and on, and ending that
// group afterwards fails one of its assertions; whoever switches collection
// asks first whether a group is open.

void SciBeginUndoAction();
// Ends the view's innermost open group; nothing when none is open.
void SciEndUndoAction();
// The number of groups open on the current view.
int OpenUndoGroups();

// The undo group of the user's edit on the current view (gUndoGroupOpen).
// It stays open while the update parses and the paint colours what the
// edit changed, so that what Korvo then changes by itself (a respelling, a
// re-indent) is undone with the edit. Opening does nothing when it is open.
void OpenEditUndoGroup();
void CloseEditUndoGroup();
// Closes the open group and opens another: the edit of a user's command
// begins an undo step.
void StartEditUndoStep();
// How many steps StartEditUndoStep began: keys that go on typing tell by it
// that no command began one since their last edit.
long EditUndoSteps();

// A command of the user's is one gesture's edits (platform/UserGestures)
// until the update after them. Whether the open group took the last edit
// of the command that edits now, and the edit now going into it.
bool EditGoesOnCommand();
void NoteCommandEdit();
// The update after the user's edits has come: any edit after it is another command's.
void EndEditCommand();
// A command of the user's that the component, or Korvo, makes in an undo
// group of its own is about to change the text: inside that group no step
// can begin any more (the component nests groups into one step), so the
// command's step begins now, unless the command has changed the text already.
void BeginCommandEditStep();

// One undo action of the current view for a scope, ended on that view on
// every way out, and only when it was begun: a user's command's undo step.
class UndoActionScope {
public:
    UndoActionScope();
    ~UndoActionScope();
    UndoActionScope(const UndoActionScope&) = delete;
    UndoActionScope& operator=(const UndoActionScope&) = delete;

private:
    SciHandle view_;
    bool begun_;
};
