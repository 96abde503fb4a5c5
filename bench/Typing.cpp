#include "Typing.h"

#include "BuiltInLexer.h"
#include "Growth.h"
#include "OpenedDocument.h"
#include "ShownView.h"
#include "editor/SciWrappers.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "platform/scintilla/SciView.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using S = QsciScintillaBase;

constexpr int kCharacters = 200;
// A data table of a line: typed at its end as a user adds to it, a word and
// a blank at a time.
constexpr int kLongLine = 9600;
constexpr int kLongLineWords = 100;
constexpr int kRounds = 9;
const char* const kTyped = "score = score + lives * 2 : ";

// A sum of numbers, or a declaration of as many names, each with its value.
QByteArray dataTableLine(bool declares) {
    QByteArray line = declares ? "Global t1 = 1" : "x = 1";
    for (int term = 2; line.size() < kLongLine; ++term)
        line += declares ? ", t" + QByteArray::number(term) + " = " + QByteArray::number(term) : " + " + QByteArray::number(term);
    line.truncate(line.lastIndexOf(declares ? ',' : '+', kLongLine) - (declares ? 0 : 1));
    return line;
}

// Where a round types, in this order.
enum Place { kAtStart, kAtEnd, kIntoLongLine, kIntoDeclarations };

// What a round times at a place, in milliseconds of CPU: a keystroke, and
// an Undo and a Redo of what the keys typed, each press with its paint.
enum Step { kKey, kUndo, kRedo };

// One press of Undo or Redo as the command makes it, and the paint of what
// it left dirty.
void pressAndPaint(SciView& view, void (*press)()) {
    press();
    QApplication::sendPostedEvents(view.window(), QEvent::UpdateRequest);
}

// Typing that many characters and an Enter on an empty line at the start or
// at the end of the document, or words at the end of a long line there,
// then, in Korvo's view, an Undo of every step the keys made and a Redo of
// each again, which leaves the typed text.
RoundTimes typeUndoRedo(SciView& view, Place place, bool korvo) {
    const SciHandle handle(&view);
    const bool atStart = place == kAtStart;
    const long at = atStart ? 0 : SciDirect(handle, S::SCI_GETLENGTH);
    const bool longLine = place == kIntoLongLine || place == kIntoDeclarations;
    const QByteArray line = longLine ? "\r\n" + dataTableLine(place == kIntoDeclarations) : QByteArray("\r\n");
    SciDirect(handle, S::SCI_INSERTTEXT, static_cast<uptr_t>(at), reinterpret_cast<sptr_t>(line.constData()));
    SciDirect(handle, S::SCI_GOTOPOS, static_cast<uptr_t>(atStart ? 0 : SciDirect(handle, S::SCI_GETLENGTH)));
    // A lexer styles lazily from its first unstyled position: as Korvo's
    // document is, the whole text is styled before the keys come.
    if (SciDirect(handle, S::SCI_GETLEXER) != 0)
        SciDirect(handle, S::SCI_COLOURISE, 0, -1);
    view.viewport()->repaint();
    const long untyped = SciDirect(handle, S::SCI_GETLENGTH);
    RoundTimes times(kRedo + 1);
    const CpuTimer typing;
    int keys = 0;
    if (longLine) {
        for (; keys < 2 * kLongLineWords; keys += 2) {
            SendKeyAndPaint(view, Qt::Key_Space, QStringLiteral(" "));
            SendKeyAndPaint(view, Qt::Key_X, QStringLiteral("x"));
        }
    } else {
        for (; keys < kCharacters; ++keys) {
            const char c = kTyped[keys % int(std::strlen(kTyped))];
            SendKeyAndPaint(view, KeyOf(c), QString(QLatin1Char(c)));
        }
        SendKeyAndPaint(view, Qt::Key_Return, QStringLiteral("\r"));
        ++keys;
    }
    times[kKey] = typing.ms() / keys;
    if (!korvo)
        return times;
    int steps = 0;
    const CpuTimer undoing;
    while (SciDirect(handle, S::SCI_GETLENGTH) > untyped && steps <= keys) {
        pressAndPaint(view, SciUndo);
        ++steps;
    }
    times[kUndo] = steps > 0 ? undoing.ms() / steps : 0;
    const CpuTimer redoing;
    for (int i = 0; i < steps; ++i)
        pressAndPaint(view, SciRedo);
    times[kRedo] = steps > 0 ? redoing.ms() / steps : 0;
    return times;
}

// Each round types at the start, at the end and, when asked, into a long
// line at the end.
GrowthRounds typeInRounds(SciView& view, bool longLine, bool korvo) {
    std::vector<int> places = {kAtStart, kAtEnd};
    if (longLine) {
        places.push_back(kIntoLongLine);
        if (korvo)
            places.push_back(kIntoDeclarations);
    }
    return GrowthRounds(places, kRounds, [&view, korvo](int place) { return typeUndoRedo(view, Place(place), korvo); });
}

// A press of Undo or Redo takes back or puts again what keys typed on a
// line: it parses that line and colours it, where a key colours it, and
// paints the same. It costs at most twice a key at the same place; in a
// long line, where the component's laying out of the line outweighs all
// else for a key and a press alike, no more than a fifth above a key.
constexpr double kPressPerKeyGoal = 2.0;
constexpr double kLongLinePressPerKeyGoal = 1.2;

void printPresses(const GrowthRounds& korvo, long lines, bool longLine) {
    for (const auto& [step, name] : {std::pair{kUndo, "Undo"}, std::pair{kRedo, "Redo"}}) {
        std::printf("%s of typed text, %ld lines, ms of CPU a press with its paint: at the start %.3f, at the end %.3f\n",
                    name, lines, korvo.medianMs(kAtStart, step), korvo.medianMs(kAtEnd, step));
        const QByteArray end = QStringLiteral("  %1 at the end / at the start").arg(QLatin1String(name)).toUtf8();
        PrintGrowthGoal(end.constData(), korvo.growth(kAtStart, kAtEnd, step), 1,
                        "Undo and Redo slow down as the caret goes down the file");
        const QByteArray perKey = QStringLiteral("  %1 a press / a key at the end").arg(QLatin1String(name)).toUtf8();
        PrintRatioGoal(perKey.constData(), korvo.ratio(kAtEnd, step, kKey), kPressPerKeyGoal,
                       "a press of Undo or Redo costs more than the keys whose text it gives back");
        if (!longLine)
            continue;
        for (const auto& [place, shape] : {std::pair{kIntoLongLine, "a sum"}, std::pair{kIntoDeclarations, "declarations"}}) {
            const QByteArray along = QStringLiteral("  %1 in a %2-character line of %3 / a key there   %4 ms a press")
                                         .arg(QLatin1String(name))
                                         .arg(kLongLine)
                                         .arg(QLatin1String(shape))
                                         .arg(korvo.medianMs(place, step), 0, 'f', 3)
                                         .toUtf8();
            PrintRatioGoal(along.constData(), korvo.ratio(place, step, kKey), kLongLinePressPerKeyGoal,
                           "Undo and Redo in a long line (a data table) cost more than the keys whose text they give back");
        }
    }
}

}

void PrintTypingTimes(const QString& path, const QByteArray& text, const QByteArray& lexerKeywords) {
    OpenedDocument doc = OpenSourceText(path, text);
    if (!doc || !ShowForTyping(*doc))
        return;
    const long lines = SciDirect(doc->SciEdi_WndData, S::SCI_GETLINECOUNT);
    const bool longLine = !lexerKeywords.isEmpty();
    const GrowthRounds korvo = typeInRounds(*doc->Sci, longLine, true);
    doc->hide();
    std::printf("typing, %ld lines, at the start  %.3f ms of CPU a key\n", lines, korvo.medianMs(kAtStart));
    const QByteArray end = QStringLiteral("typing, %1 lines, at the end    %2 ms of CPU a key, end / start")
                               .arg(lines)
                               .arg(korvo.medianMs(kAtEnd), 0, 'f', 3)
                               .toUtf8();
    PrintGrowthGoal(end.constData(), korvo.growth(kAtStart, kAtEnd), 1, "typing slows down as the caret goes down the file");
    if (longLine) {
        // Keys at the end of the long line, against keys making a line at the end.
        const QByteArray along = QStringLiteral("typing into a %1-character line   %2 ms of CPU a key, / a %3-character line")
                                     .arg(kLongLine)
                                     .arg(korvo.medianMs(kIntoLongLine), 0, 'f', 3)
                                     .arg(kCharacters)
                                     .toUtf8();
        PrintGrowthGoal(along.constData(), korvo.growth(kAtEnd, kIntoLongLine), double(kLongLine) / kCharacters,
                        "a key typed into a long line (a data table, a long string) costs more than its length asks");
    }
    printPresses(korvo, lines, longLine);
    if (!longLine)
        return;

    // The bare component colouring itself with its own lexer, for reference:
    // it costs less than the peer editor on the same component.
    SciView bare;
    SciLoadText(SciHandle(&bare), text);
    UseBuiltInLexer(bare, lexerKeywords);
    if (!ShowForTyping(bare))
        return;
    const GrowthRounds floor = typeInRounds(bare, longLine, false);
    bare.hide();
    std::printf("bare component with its lexer, ms of CPU a key: at the start %.3f, at the end %.3f, into the long line %.3f\n",
                floor.medianMs(kAtStart), floor.medianMs(kAtEnd), floor.medianMs(kIntoLongLine));
}
