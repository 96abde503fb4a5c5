#pragma once

// Sets a line's indentation in columns as the component's own call does,
// without joining lines: the component takes the old blanks out before it
// puts the new in, and blanks alone between a lone CR and an LF, taken out,
// leave the two as one line end. Such a line takes its new blanks before
// losing the old, and keeps its blanks when it would have none. Either way
// the selections move as the component's own call moves them.
void SetLineIndentationKeepingLines(long line, long columns);
