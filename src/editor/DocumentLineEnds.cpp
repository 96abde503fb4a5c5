/*
 * Converts line breaks to the current view's line-end mode and measures the break at a document
 * position.
 */
#include "editor/DocumentLineEnds.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "platform/LineBreaks.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

QByteArray DocumentLineEnd() {
    switch (SciGetEOLMode()) {
    case QsciScintillaBase::SC_EOL_LF:
        return "\n";
    case QsciScintillaBase::SC_EOL_CR:
        return "\r";
    default:
        return "\r\n";
    }
}

QByteArray InDocumentLineEnds(const QByteArray& text) {
    if (!platform::containsLineBreak(text))
        return text;
    const QByteArray lineEnd = DocumentLineEnd();
    QByteArray converted;
    // An eighth more room for breaks that grow, as when an LF becomes CR LF: "a\nb" gives
    // "a\r\nb".
    converted.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype lineBreak = platform::lineBreakLengthAt(text, i)) {
            converted += lineEnd;
            // Skips the rest of the break, so a CR LF becomes one line end, not two.
            i += lineBreak - 1;
        } else {
            converted += text[i];
        }
    }
    return converted;
}

long LineBreakLengthAt(long position) {
    const long from = std::max(0L, position - 1);
    // Reads from one byte before position to two after, clamped to the document; position 0 reads
    // bytes 0 to 2 with index 0.
    const QByteArray around = SciGetTextRange(gSciWndData, from, std::min(position + 2, long(SciGetLength())));
    return long(platform::lineBreakLengthAt(around, position - from));
}
