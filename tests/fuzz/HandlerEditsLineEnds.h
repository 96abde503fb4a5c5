#pragma once

#include "platform/LineBreaks.h"

#include <QByteArray>

#include <string>

// The line ends an edit scenario runs in: files from Windows, from Linux,
// files that mix the two, and files from old or odd editors that end lines
// in a lone CR. Each must give the same result but for its line-end bytes.
enum class LineEnds { CrLf, Lf, Mixed, LoneCr };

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
    }
    return {};
}

// The text with each line break (CR LF, LF or a lone CR) made the kind's; a
// mixed text ends its lines in CR LF and LF in turn, counting its breaks in
// `breaks`, so that texts put in one after another go on alternating.
inline QByteArray WithLineEnds(const QByteArray& text, LineEnds kind, int& breaks) {
    QByteArray converted;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype lineBreak = platform::lineBreakLengthAt(text, i)) {
            const bool crLf = kind == LineEnds::CrLf || (kind == LineEnds::Mixed && breaks++ % 2 == 0);
            converted += kind == LineEnds::LoneCr ? "\r" : crLf ? "\r\n" : "\n";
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
