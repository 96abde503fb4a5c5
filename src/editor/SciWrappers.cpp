/*
 * Defines the Scintilla wrappers. Each row of SciMessages.inc expands into a function that builds
 * a Message for the current view and sends it through SciDirect. The command rows call
 * BeginCommandEditStep first, so a user's command begins its undo step before the text changes.
 * The hand-written functions below handle buffers: they size reads from the view's own lengths,
 * cut copies to a caller's capacity and keep text lengths within their bytes. SciUndo and SciRedo
 * close the edit undo group before they send.
 */
#include "editor/SciWrappers.h"

#include "editor/CurrentView.h"
#include "editor/UndoGroups.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AnsiText.h"
#include "platform/scintilla/SciDirectCalls.h"

#include <algorithm>
#include <cstring>

using S = QsciScintillaBase;

TextRange gTextRange;

SciTextArg::SciTextArg(const QString& text) : bytes_(platform::toAnsi(text)) {}

namespace {

// These overloads turn each parameter kind into the integer a message carries: numbers pass as
// they are, and text and buffers pass as the address of their bytes.
sptr_t argument(sptr_t value) {
    return value;
}

sptr_t argument(const SciTextArg& text) {
    return reinterpret_cast<sptr_t>(text.bytes().constData());
}

sptr_t argument(char* buffer) {
    return reinterpret_cast<sptr_t>(buffer);
}

// A message to the current view, with its wParam and lParam.
struct Message {
    unsigned int id;

    sptr_t operator()() const { return SciDirect(gSciWndData, id); }
    template <typename W>
    sptr_t operator()(const W& wParam) const {
        // wParam goes as uptr_t and lParam as sptr_t, each converted through argument, so one
        // template serves numbers, text and buffers alike.
        return SciDirect(gSciWndData, id, static_cast<uptr_t>(argument(wParam)));
    }
    template <typename W, typename L>
    sptr_t operator()(const W& wParam, const L& lParam) const {
        return SciDirect(gSciWndData, id, static_cast<uptr_t>(argument(wParam)), argument(lParam));
    }
};

// A length that never reaches past the caller's bytes.
sptr_t lengthWithin(sptr_t length, const SciTextArg& text) {
    // A length of -1 counts up to the first NUL, and a longer length is cut to the byte count: 10
    // for the bytes "abc" becomes 3.
    return length < 0 ? static_cast<sptr_t>(qstrlen(text.bytes().constData())) : std::min<sptr_t>(length, text.bytes().size());
}

}

// The row's Arguments are a parenthesised list appended to the Message temporary, so they call one
// of its operator() overloads; the raw result is then cast to the row's declared type.
#define SCI_WRAPPER(Result, Name, Id, Parameters, Arguments) \
    Result Name Parameters { return static_cast<Result>(Message{S::Id} Arguments); }
#define SCI_COMMAND_WRAPPER(Result, Name, Id, Parameters, Arguments) \
    Result Name Parameters {                                        \
        BeginCommandEditStep();                                     \
        return static_cast<Result>(Message{S::Id} Arguments);       \
    }
#include "editor/SciMessages.inc"
#undef SCI_COMMAND_WRAPPER
#undef SCI_WRAPPER

void SciUndo() {
    CloseEditUndoGroup();
    Message{S::SCI_UNDO}();
}

void SciRedo() {
    CloseEditUndoGroup();
    Message{S::SCI_REDO}();
}

long SciGetLine(long line, char* buffer, long capacity) {
    if (!buffer || capacity <= 0)
        return 0;
    // When the line fits, the view writes straight into the caller's buffer. Otherwise the whole
    // line is read into a temporary and only capacity bytes are copied: a 50-byte line into a
    // 20-byte buffer copies and returns 20.
    const long length = SciLineLength(line);
    if (length <= capacity)
        return Message{S::SCI_GETLINE}(line, buffer);
    const QByteArray text = SciGetLineText(line);
    const long copied = std::min<long>(capacity, text.size());
    std::memcpy(buffer, text.constData(), static_cast<size_t>(copied));
    return copied;
}

long SciGetLine(long line, unsigned char* buffer, long capacity) {
    return SciGetLine(line, reinterpret_cast<char*>(buffer), capacity);
}

QByteArray SciGetLineText(long line) {
    // A negative length is read as an empty line, and the resize keeps the result within what was
    // allocated, whatever SCI_GETLINE reports.
    QByteArray text(std::max(0L, SciLineLength(line)), '\0');
    if (text.isEmpty())
        return text;
    text.resize(std::clamp<long>(Message{S::SCI_GETLINE}(line, text.data()), 0, text.size()));
    return text;
}

void SciMarkerDeleteEvery(long line, int marker) {
    // One delete removes a single marker of that number, so the loop runs while bit `marker` of
    // the line's marker set is still on.
    while (SciMarkerGet(line) >> marker & 1)
        SciMarkerDelete(line, marker);
}

int SciGetCharAt(sptr_t position) {
    // The cast through unsigned char keeps bytes above 127 positive: 0xE9 reads as 233, not -23.
    return static_cast<unsigned char>(Message{S::SCI_GETCHARAT}(position));
}

const char* SciGetRangePointer(sptr_t position, sptr_t length) {
    return reinterpret_cast<const char*>(Message{S::SCI_GETRANGEPOINTER}(position, length));
}

QByteArray SciGetWordChars() {
    // The first call, with a null buffer, only asks for the length; the second fills the buffer
    // sized from it.
    QByteArray chars(Message{S::SCI_GETWORDCHARS}(0, static_cast<char*>(nullptr)), '\0');
    if (!chars.isEmpty())
        Message{S::SCI_GETWORDCHARS}(0, chars.data());
    return chars;
}

void SciGetTextRange(TextRange& range) {
    range.lpstrText = SciGetTextRange(gSciWndData, range.cpMin, range.cpMax);
}

QByteArray SciGetSelText() {
    // The component's own copy turns NUL bytes into blanks; a plain
    // selection is read as the range it covers.
    if (!Message{S::SCI_SELECTIONISRECTANGLE}() && Message{S::SCI_GETSELECTIONS}() <= 1)
        return SciGetTextRange(gSciWndData, SciGetSelectionStart(), SciGetSelectionEnd());
    // The size asked for counts the terminating NUL; one byte more keeps the
    // buffer safe from a component that would not count it.
    const sptr_t size = Message{S::SCI_GETSELTEXT}();
    if (size <= 1)
        return QByteArray();
    // size counts the NUL, so resizing to size - 1 keeps only the text: a size of 6 for "hello"
    // leaves 5 bytes.
    QByteArray text(size + 1, '\0');
    Message{S::SCI_GETSELTEXT}(0, text.data());
    text.resize(size - 1);
    return text;
}

void SciReplaceTarget(sptr_t length, const SciTextArg& text) {
    Message{S::SCI_REPLACETARGET}(lengthWithin(length, text), text);
}

sptr_t SciSearchInTarget(sptr_t length, const SciTextArg& text) {
    return Message{S::SCI_SEARCHINTARGET}(lengthWithin(length, text), text);
}

void ReplaceRange(long Start, const QString& Text, long Length) {
    try {
        SciSetTargetStart(Start);
        SciSetTargetEnd(Start + Length);
        // -1 sends Text up to its first NUL; any exception is caught and logged under this
        // function's name, and the caller sees no failure.
        SciReplaceTarget(-1, Text);
    } catch (...) {
        SetErrorLog(QStringLiteral("ReplaceRange"), QStringLiteral("Mod_Sci"));
    }
}
