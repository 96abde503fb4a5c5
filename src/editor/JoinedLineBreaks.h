#pragma once

class SciView;

// Each line break stays a line break, also in a file that mixes LF lines
// with lone CRs: a CR put before an LF, an LF put after a lone CR, or the
// text between a lone CR and an LF deleted, would make one CR LF of the two.
// The view announces an insertion or a deletion before it happens, an
// insertion without its bytes, so such an edit is kept in mind;
// SplitJoinedLineBreaks, once it is done, turns the breaks that joined into
// the kind of the one they met: LFs after a CR become CRs, CRs before an LF
// become LFs.
void WatchJoinedLineBreaks(SciView& view);

// Splits what the edits of the current view joined since the last call, in
// the undo group open now, keeping the caret and the anchor.
void SplitJoinedLineBreaks();
