/*
 * Counts the open undo actions of each view, keyed by the view's id, so an end is sent only to a
 * view this code began one on. It also tracks the user's edit group through gUndoGroupOpen. A
 * command is the user's gesture together with the number of updates ended so far; gEditCommand
 * remembers the last command whose edit went into the group. BeginCommandEditStep compares that
 * with the command now to decide whether a new undo step begins.
 */
#include "editor/UndoGroups.h"

#include "editor/CurrentView.h"
#include "editor/EditorSetup.h"
#include "platform/UserGestures.h"

#include <QHash>

namespace {
QHash<long, int>& openGroups() {
    static QHash<long, int> groups;
    return groups;
}

// A command: the user's gesture, and the updates that came before its edit.
struct Command {
    long gesture = -1;
    long updates = 0;
    bool operator==(const Command&) const = default;
};

long gSteps = 0;
long gUpdates = 0;
Command gEditCommand;  // whose edit the edit undo group took last

Command commandNow() {
    return {platform::userGesture(), gUpdates};
}
}

void SciBeginUndoAction() {
    if (!gSciWndData.isAlive())
        return;
    SciDirect(gSciWndData, QsciScintillaBase::SCI_BEGINUNDOACTION);
    // The count grows only after a begin reached a live view, so it matches what the component
    // holds open.
    ++openGroups()[gSciWndData.id()];
}

void SciEndUndoAction() {
    const auto open = openGroups().find(gSciWndData.id());
    if (open == openGroups().end())
        return;
    SciDirect(gSciWndData, QsciScintillaBase::SCI_ENDUNDOACTION);
    // The entry goes when its last group closes, and OpenUndoGroups then reads 0 through
    // QHash::value's default.
    if (--*open == 0)
        openGroups().erase(open);
}

int OpenUndoGroups() {
    return openGroups().value(gSciWndData.id());
}

void OpenEditUndoGroup() {
    if (gUndoGroupOpen)
        return;
    gUndoGroupOpen = true;
    SciBeginUndoAction();
}

void CloseEditUndoGroup() {
    if (!gUndoGroupOpen)
        return;
    gUndoGroupOpen = false;
    SciEndUndoAction();
}

void StartEditUndoStep() {
    CloseEditUndoGroup();
    OpenEditUndoGroup();
    ++gSteps;
    NoteCommandEdit();
}

long EditUndoSteps() {
    return gSteps;
}

bool EditGoesOnCommand() {
    return gUndoGroupOpen && gEditCommand == commandNow();
}

void NoteCommandEdit() {
    gEditCommand = commandNow();
}

void EndEditCommand() {
    ++gUpdates;
}

void BeginCommandEditStep() {
    // The group is the current view's, not another's that a command visits.
    if (gUndoGroupOpen && OpenUndoGroups() > 0 && !EditGoesOnCommand())
        StartEditUndoStep();
}

// begun_ is taken from the view at construction, so a scope begun with no live view ends nothing;
// the destructor makes the remembered view current before ending.
UndoActionScope::UndoActionScope() : view_(gSciWndData), begun_(gSciWndData.isAlive()) {
    BeginCommandEditStep();
    SciBeginUndoAction();
}

UndoActionScope::~UndoActionScope() {
    if (!begun_)
        return;
    ScopedCurrentView view(view_);
    SciEndUndoAction();
}
