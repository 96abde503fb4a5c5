#include "editor/UndoGroups.h"

#include "editor/CurrentView.h"
#include "editor/EditorSetup.h"

#include <QHash>

namespace {
QHash<long, int>& openGroups() {
    static QHash<long, int> groups;
    return groups;
}
}

void SciBeginUndoAction() {
    if (!gSciWndData.isAlive())
        return;
    SciDirect(gSciWndData, QsciScintillaBase::SCI_BEGINUNDOACTION);
    ++openGroups()[gSciWndData.id()];
}

void SciEndUndoAction() {
    const auto open = openGroups().find(gSciWndData.id());
    if (open == openGroups().end())
        return;
    SciDirect(gSciWndData, QsciScintillaBase::SCI_ENDUNDOACTION);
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
}

UndoActionScope::UndoActionScope() : view_(gSciWndData), begun_(gSciWndData.isAlive()) {
    SciBeginUndoAction();
}

UndoActionScope::~UndoActionScope() {
    if (!begun_)
        return;
    ScopedCurrentView view(view_);
    SciEndUndoAction();
}
