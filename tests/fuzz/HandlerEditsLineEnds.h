#pragma once

#include "platform/LineBreaks.h"

#include <QByteArray>

#include <string>

// The line ends an edit scenario runs in: files from Windows, from Linux,
// files that mix the two, files from old or odd editors that end lines
// in a lone CR, and files that mix lone CRs with the others. Each must give
// the same result but for its line-end bytes.
enum class LineEnds { CrLf, Lf, Mixed, LoneCr, MixedLoneCr };

inline std::string LineEndsName(LineEnds kind) {
    switch (kind) {
    case LineEnds::CrLf:
        return "CrLf";
    case LineEnds::Lf:
        return "Lf";
    case LineEnds::Mixed:
        return "Mixed";
    case LineEnds::LoneCr:
        return "LoneCr";
    case LineEnds::MixedLoneCr:
        return "MixedLoneCr";
    }
    return {};
}

// The text with each line break (CR LF, LF or a lone CR) made the kind's; a
// mixed text ends its lines in CR LF and LF in turn, one mixed with lone CRs
// in a lone CR, two LFs and a CR LF in turn (so that a lone CR comes before
// an LF line and before an empty LF line after another), but an LF never
// right after a CR, with which it would be one line end. The breaks are
// counted in `breaks`, so that texts put in one after another go on in turn.
inline QByteArray WithLineEnds(const QByteArray& text, LineEnds kind, int& breaks) {
    static const char* const mixed[] = {"\r\n", "\n"};
    static const char* const mixedLoneCr[] = {"\r", "\n", "\n", "\r\n"};
    QByteArray converted;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype lineBreak = platform::lineBreakLengthAt(text, i)) {
            const char* lineEnd = kind == LineEnds::CrLf ? "\r\n"
                                  : kind == LineEnds::Lf ? "\n"
                                  : kind == LineEnds::LoneCr ? "\r"
                                  : kind == LineEnds::Mixed ? mixed[breaks++ % 2]
                                                            : mixedLoneCr[breaks++ % 4];
            converted += lineEnd[0] == '\n' && converted.endsWith('\r') ? "\r" : lineEnd;
            i += lineBreak - 1;
        } else {
            converted += text[i];
        }
    }
    return converted;
}

inline QByteArray WithLineEnds(const QByteArray& text, LineEnds kind) {
    int breaks = 0;
    return WithLineEnds(text, kind, breaks);
}
