#pragma once

// Turns the current view into a Blitz Basic editor. SetSciConstants sets
// what never changes (notified modifications, key map, marker symbols);
// SetSciOptions applies the editor options, and with withStyle also the
// colour style. Both log a failure and keep the steps already made.
void SetSciConstants();
void SetSciOptions(bool withStyle);

// Line-number margin as wide as the line count needs (at least four digits
// and a sign), or 1 pixel when line numbers are off.
void UpdateLineNumberMargin();

// A line break in an undo step of its own, which the indentation the
// update gives the new line joins.
void NewLineInUndo();

// The undo group of the user's edit is open (editor/UndoGroups.h).
extern bool gUndoGroupOpen;
