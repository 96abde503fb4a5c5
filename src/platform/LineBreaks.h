#pragma once

#include <QByteArrayView>

// A line of text ends in CR LF, in LF alone or in a lone CR: files from
// Windows, from Linux and from old or mixed editors. Whatever looks for a
// line's end asks here, so that every kind ends a line alike.
namespace platform {

constexpr bool isLineBreak(unsigned char c) {
    return c == '\r' || c == '\n';
}

bool containsLineBreak(QByteArrayView text);

// The bytes of the line break that ends the text: 2 for CR LF, 1 for LF or
// CR alone, 0 when the text ends in none.
qsizetype trailingLineBreakLength(QByteArrayView text);

// The bytes of the line break that starts at index i of the text: 2 for CR
// LF, 1 for LF or CR alone, 0 for any other byte and for the LF of a CR LF.
qsizetype lineBreakLengthAt(QByteArrayView text, qsizetype i);

// The index of the first line break at or after from: where the line that
// holds from ends. The text's size when no line break follows.
qsizetype lineEndFrom(QByteArrayView text, qsizetype from);

}
