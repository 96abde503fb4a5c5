#include "files/EditorParameters.h"

#include "foundation/NumberHelpers.h"
#include "platform/AnsiText.h"
#include "platform/LineBreaks.h"

#include <algorithm>
#include <cstring>

namespace {

const QByteArray kHeader = ";~Korvo Editor Parameters:";
const QByteArray kCrLf = "\r\n";
constexpr int kEntriesPerLine = 20;

bool isLineBreakByte(char c) {
    return platform::isLineBreak(static_cast<unsigned char>(c));
}

void appendLines(QByteArray& block, const QByteArray& lineEnd, const QByteArray& tag, const QList<long>& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        if (i % kEntriesPerLine == 0)
            block += lineEnd + tag;
        block += '#' + QByteArray::number(qlonglong(lines[i]), 16).toUpper();
    }
}

// A value kept on one line of the block: a line break pasted into it would
// end the block there and leave the rest in the program's text; to a command
// line it is a blank between arguments.
QByteArray oneLine(QString value) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return platform::toAnsi(value);
}

QList<long> lineNumbers(const QByteArray& line) {
    QList<long> numbers;
    const QList<QByteArray> pieces = line.split('#');
    for (int i = 1; i < pieces.size(); ++i)
        numbers.append(HexToLong(QString::fromLatin1(pieces[i])));
    return numbers;
}

// The line starting at start, without its line end, and where the next begins.
QByteArray lineAt(const QByteArray& text, qsizetype start, qsizetype& next) {
    const qsizetype end = platform::lineEndFrom(text, start);
    next = end + platform::lineBreakLengthAt(text, end);
    return text.mid(start, end - start);
}

// The bytes of the line end that the writer put before the header, whose
// line ends at headerEnd. The block's line ends are all of one kind: after a header line
// ending in LF alone, a CR before the header is the text's own last line end.
qsizetype lineEndBeforeHeader(const QByteArray& text, qsizetype header, qsizetype headerEnd) {
    if (header == 0)
        return 0;
    const bool crLf = header >= 2 && text[header - 2] == '\r' && text[header - 1] == '\n';
    const bool lfBlock = headerEnd < text.size() && text[headerEnd] == '\n';
    return crLf && !lfBlock ? 2 : 1;
}

// The header's letters compare without case; its leading ";~" has none, so
// the text is searched backwards for its "~" and the rest compared where it
// stands, with no upper-cased copy of the whole text.
qsizetype lastHeaderAtLineStart(const QByteArray& text) {
    const char* const first = text.constData();
    for (size_t before = static_cast<size_t>(text.size());;) {
        const auto* tilde = static_cast<const char*>(memrchr(first, '~', before));
        if (!tilde)
            return -1;
        before = static_cast<size_t>(tilde - first);
        if (before == 0)
            continue;
        const qsizetype at = static_cast<qsizetype>(before) - 1;
        if (first[at] == ';' && (at == 0 || isLineBreakByte(first[at - 1])) && text.size() - at >= kHeader.size()
            && qstrnicmp(first + at, kHeader.constData(), kHeader.size()) == 0)
            return at;
    }
}

}

QByteArray FormatEditorParameters(const EditorParameters& parameters, const QByteArray& lineEnd) {
    if (parameters.collapsedFolds.size() > kMaxFoldEntries || parameters.bookmarks.size() > kMaxBookmarkEntries)
        return {};
    QByteArray block;
    appendLines(block, lineEnd, ";~F", parameters.collapsedFolds);
    appendLines(block, lineEnd, ";~B", parameters.bookmarks);
    if (parameters.commandLine)
        block += lineEnd + ";~L#" + oneLine(*parameters.commandLine);
    if (parameters.compiler)
        block += lineEnd + ";~C#" + oneLine(*parameters.compiler);
    return block.isEmpty() ? block : lineEnd + kHeader + block;
}

QByteArray LineEndOf(const QByteArray& text) {
    const auto last = std::find_if(text.rbegin(), text.rend(), isLineBreakByte);
    if (last == text.rend())
        return kCrLf;
    const qsizetype end = text.rend() - last;
    const qsizetype start = end >= 2 && text[end - 2] == '\r' && text[end - 1] == '\n' ? end - 2 : end - 1;
    return text.mid(start, end - start);
}

std::optional<EditorParametersBlock> FindEditorParameters(const QByteArray& text) {
    const qsizetype header = lastHeaderAtLineStart(text);
    if (header < 0)
        return std::nullopt;
    EditorParametersBlock block;
    qsizetype next = 0;
    block.end = header + lineAt(text, header, next).size();
    block.first = header - lineEndBeforeHeader(text, header, block.end);

    while (next < text.size()) {
        qsizetype after = 0;
        const QByteArray line = lineAt(text, next, after);
        const QByteArray tag = line.left(4);
        if (!line.startsWith(';'))
            break;
        if (tag == ";~F#")
            block.parameters.collapsedFolds += lineNumbers(line);
        else if (tag == ";~B#")
            block.parameters.bookmarks += lineNumbers(line);
        else if (tag == ";~L#")
            block.parameters.commandLine = platform::fromAnsi(line.mid(4));
        else if (tag != ";~C#")
            break;
        block.end = next + line.size();
        next = after;
        if (tag == ";~C#") {
            block.parameters.compiler = platform::fromAnsi(line.mid(4));
            break;
        }
    }
    if (block.end < text.size() && platform::lineBreakLengthAt(text, block.end) == text.size() - block.end)
        block.end = text.size();
    return block;
}

std::optional<QString> CompilerLineName(const QByteArray& text) {
    const qsizetype end = text.size() - platform::trailingLineBreakLength(text);
    const auto lineBreak = std::find_if(text.rbegin() + (text.size() - end), text.rend(), isLineBreakByte);
    const qsizetype start = text.rend() - lineBreak;
    const QByteArray line = text.mid(start, end - start);
    if (!line.startsWith(";~C#"))
        return std::nullopt;
    return platform::fromAnsi(line.mid(4));
}
