#pragma once

// The line and block commands on the selected lines of the current view.
// Each is one undo action. A selection that ends at the start of a line
// leaves that line out; a collapsed fold header as the last line brings its
// hidden body in.

// "Indent Selection" and "UnIndent Selection": TabValue columns more or
// fewer (never below 0) on each line, with the whole lines selected after;
// without a selection, a tab or back-tab at the caret.
void IndentSelectedLines();
void UnindentSelectedLines();

// Shift+Tab on a selection over more than one line, as the component's own
// back-tab does it (one indentation level fewer on each line, the whole
// lines selected after), but without joining lines: the component's, taking
// all blanks off a line between a lone CR and an LF, makes the two one line
// end and selects a line too many. False, with nothing done, for a selection
// within a line or of many ranges, which the component's own handles.
bool BackTabSelectedLines();

// "Comment Selection": ";" at the start of each line. "UnComment
// Selection": one ";" that is a line's first non-blank character goes.
void CommentSelectedLines();
void UncommentSelectedLines();

// "Block From Selection": a ";[Block]" line before the lines and an
// ";[End Block]" line after them; the caret goes to the line after that.
void InsertBlockComment();
