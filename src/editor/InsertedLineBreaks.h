#pragma once

class SciView;

// Each line break put into the text adds a line, also in a file that mixes
// LF lines with lone CRs: a CR put before an LF, or an LF put after a lone
// CR, would make one CR LF of the two. The view announces an insertion
// before it happens but without its bytes, so an insertion beside such a
// line end is kept in mind; SplitJoinedLineBreaks, once it is in, turns the
// breaks that joined into the kind of the one they met (LF before an LF, CR
// after a CR).
void WatchInsertedLineBreaks(SciView& view);

// Splits what the insertions into the current view joined since the last
// call, in the undo group open now, keeping the caret and the anchor.
void SplitJoinedLineBreaks();
