/*
 * Finds line breaks of all three kinds in byte text, reading each byte as unsigned before testing
 * it. CR LF counts as one break of two bytes, its LF never as a break of its own.
 */
#include "platform/LineBreaks.h"

#include <algorithm>

namespace platform {

bool containsLineBreak(QByteArrayView text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return isLineBreak(static_cast<unsigned char>(c)); });
}

// CR LF is tested first, so "a\r\n" gives 2 rather than the 1 its final LF alone would give.
qsizetype trailingLineBreakLength(QByteArrayView text) {
    if (text.endsWith("\r\n"))
        return 2;
    return !text.isEmpty() && isLineBreak(static_cast<unsigned char>(text.back())) ? 1 : 0;
}

qsizetype lineBreakLengthAt(QByteArrayView text, qsizetype i) {
    if (i < 0 || i >= text.size())
        return 0;
    if (text[i] == '\r')
        return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    return text[i] == '\n' && (i == 0 || text[i - 1] != '\r') ? 1 : 0;
}

// A from below 0 starts at 0, and one past the end gives the size: from 99 in a 10-byte text
// returns 10.
qsizetype lineEndFrom(QByteArrayView text, qsizetype from) {
    const auto end = std::find_if(text.begin() + std::clamp<qsizetype>(from, 0, text.size()), text.end(),
                                  [](char c) { return isLineBreak(static_cast<unsigned char>(c)); });
    return end - text.begin();
}

}
