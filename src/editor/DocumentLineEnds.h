#pragma once

#include <QByteArray>

// The current view's own line end: CR LF, or the LF or lone CR that ends
// the last line of a file opened with such lines.
QByteArray DocumentLineEnd();

// The text with each of its line breaks (CR LF, LF or a lone CR) made the
// current view's own, so that what Korvo inserts never mixes line ends.
QByteArray InDocumentLineEnds(const QByteArray& text);

// The bytes of the current view's line break that starts at position: 2 for
// CR LF, 1 for LF or CR alone, 0 anywhere else.
long LineBreakLengthAt(long position);
