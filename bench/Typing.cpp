#include "Typing.h"

#include "BuiltInLexer.h"
#include "Growth.h"
#include "OpenedDocument.h"
#include "ShownView.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "platform/scintilla/SciView.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using S = QsciScintillaBase;

constexpr int kCharacters = 200;
constexpr int kLongLine = 600;
constexpr int kRounds = 9;
const char* const kTyped = "score = score + lives * 2 : ";

// Where a round types, in this order.
enum Place { kAtStart, kAtEnd, kIntoLongLine };

// Milliseconds of CPU per keystroke, its paint included, over one round of
// typing that many characters and an Enter on an empty line at the start or
// at the end of the document.
double keystrokeMs(SciView& view, bool atStart, int characters) {
    const SciHandle handle(&view);
    const long at = atStart ? 0 : SciDirect(handle, S::SCI_GETLENGTH);
    SciDirect(handle, S::SCI_INSERTTEXT, static_cast<uptr_t>(at), reinterpret_cast<sptr_t>("\r\n"));
    SciDirect(handle, S::SCI_GOTOPOS, static_cast<uptr_t>(atStart ? 0 : SciDirect(handle, S::SCI_GETLENGTH)));
    // A lexer styles lazily from its first unstyled position: as Korvo's
    // document is, the whole text is styled before the keys come.
    if (SciDirect(handle, S::SCI_GETLEXER) != 0)
        SciDirect(handle, S::SCI_COLOURISE, 0, -1);
    view.viewport()->repaint();
    const CpuTimer timer;
    for (int i = 0; i < characters; ++i) {
        const char c = kTyped[i % int(std::strlen(kTyped))];
        SendKeyAndPaint(view, KeyOf(c), QString(QLatin1Char(c)));
    }
    SendKeyAndPaint(view, Qt::Key_Return, QStringLiteral("\r"));
    return timer.ms() / (characters + 1);
}

// Each round types at the start, at the end and, when asked, into a long
// line at the end.
GrowthRounds typeInRounds(SciView& view, bool longLine) {
    std::vector<int> places = {kAtStart, kAtEnd};
    if (longLine)
        places.push_back(kIntoLongLine);
    return GrowthRounds(places, kRounds, [&view](int place) {
        return RoundTimes{keystrokeMs(view, place == kAtStart, place == kIntoLongLine ? kLongLine : kCharacters)};
    });
}

}

void PrintTypingTimes(const QString& path, const QByteArray& text, const QByteArray& lexerKeywords) {
    OpenedDocument doc = OpenSourceText(path, text);
    if (!doc || !ShowForTyping(*doc))
        return;
    const long lines = SciDirect(doc->SciEdi_WndData, S::SCI_GETLINECOUNT);
    const bool longLine = !lexerKeywords.isEmpty();
    const GrowthRounds korvo = typeInRounds(*doc->Sci, longLine);
    doc->hide();
    std::printf("typing, %ld lines, at the start  %.3f ms of CPU a key\n", lines, korvo.medianMs(kAtStart));
    const QByteArray end = QStringLiteral("typing, %1 lines, at the end    %2 ms of CPU a key, end / start")
                               .arg(lines)
                               .arg(korvo.medianMs(kAtEnd), 0, 'f', 3)
                               .toUtf8();
    PrintGrowthGoal(end.constData(), korvo.growth(kAtStart, kAtEnd), 1, "typing slows down as the caret goes down the file");
    if (!longLine)
        return;
    // The line is three times the one typed at the end.
    const QByteArray along = QStringLiteral("typing into a %1-character line   %2 ms of CPU a key, / a %3-character line")
                                 .arg(kLongLine)
                                 .arg(korvo.medianMs(kIntoLongLine), 0, 'f', 3)
                                 .arg(kCharacters)
                                 .toUtf8();
    PrintGrowthGoal(along.constData(), korvo.growth(kAtEnd, kIntoLongLine), double(kLongLine) / kCharacters,
                    "a key typed into a long line (a data table, a long string) costs more than its length asks");

    // The bare component colouring itself with its own lexer, for reference:
    // it costs less than the peer editor on the same component.
    SciView bare;
    SciLoadText(SciHandle(&bare), text);
    UseBuiltInLexer(bare, lexerKeywords);
    if (!ShowForTyping(bare))
        return;
    const GrowthRounds floor = typeInRounds(bare, longLine);
    bare.hide();
    std::printf("bare component with its lexer, ms of CPU a key: at the start %.3f, at the end %.3f, into the long line %.3f\n",
                floor.medianMs(kAtStart), floor.medianMs(kAtEnd), floor.medianMs(kIntoLongLine));
}
