#include "FindReplaceBench.h"
#include "GeneratedProgram.h"
#include "Growth.h"
#include "OpenedDocument.h"
#include "ShownView.h"

#include "aids/SearchEngine.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "platform/Prompt.h"
#include "vocabulary/Markers.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// "The specified region has been searched" and the like, answered unseen.
void answerPromptsWithTheirDefaults() {
    platform::setPromptHandler([](const platform::PromptRequest& request) { return platform::defaultAnswer(request); });
}

// The generated program with "; mark" after every fifth line.
QByteArray markedProgram(int lines) {
    QByteArray text;
    int line = 0;
    for (const QByteArray& row : generateProgram(lines).split('\n')) {
        if (row.isEmpty())
            continue;
        text += row.chopped(1) + (++line % 5 == 0 ? "\t; mark\r\n" : "\r\n");
    }
    return text;
}

// Milliseconds of the work and the paint it causes.
double paintedMs(frmDoc& doc, const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    doc.Sci->viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

// The best of three rounds of each.
void timeOne(const QString& folder, int lines) {
    const QByteArray text = markedProgram(lines);
    OpenedDocument doc = OpenSourceText(folder + QStringLiteral("/marked.bb"), text);
    if (!doc)
        return;
    doc->resize(1000, 800);
    doc->show();
    doc->Sci->viewport()->repaint();

    SearchEngine engine;
    engine.Options.FindText = QStringLiteral("mark");
    engine.Options.ReplaceText = QStringLiteral("marked");
    engine.Options.StartAt = FindOptions::Top;
    engine.OptionsChanged();
    const double matches = lines / 5;
    double replace = 1e30;
    double undo = 1e30;
    double mark = 1e30;
    for (int round = 0; round < 3; ++round) {
        SciGotoPos(0);
        replace = std::min(replace, paintedMs(*doc, [&] { engine.ReplaceAll(); }));
        undo = std::min(undo, paintedMs(*doc, [] { SciUndo(); }));
        SciMarkerDeleteAll(MARKER_BOOKMARK);
        SciGotoPos(0);
        mark = std::min(mark, paintedMs(*doc, [&] { engine.MarkAll(); }));
    }
    std::printf("%6d lines, %5.0f matches: Replace All %8.1f ms (%.1f us/match), Undo %8.1f ms (%.1f us/match), "
                "Mark All %8.1f ms (%.1f us/match)\n",
                lines, matches, replace, replace * 1000 / matches, undo, undo * 1000 / matches, mark,
                mark * 1000 / matches);
}

constexpr int kFindRounds = 9;
constexpr int kFindPresses = 40;
// Where a round of Find Next starts: at the top, and this many lines above the end.
constexpr long kFromTheEnd = 1000;

// Milliseconds of CPU a press of Find Next, with its paint, from the line on.
double findNextMs(frmDoc& doc, SearchEngine& engine, long line) {
    SciGotoPos(SciPositionFromLine(line));
    doc.Sci->viewport()->repaint();
    const CpuTimer timer;
    for (int press = 0; press < kFindPresses; ++press) {
        engine.FindNext(true);
        QApplication::sendPostedEvents(doc.window(), QEvent::UpdateRequest);
    }
    return timer.ms() / kFindPresses;
}

constexpr int kDeclarationRounds = 7;
const std::vector<int> kDeclarationSizes = {10000, 30000, 100000};

// Replace All with one match on each of LINES declaration lines; milliseconds of CPU.
RoundTimes replaceInDeclarationsMs(const QString& folder, int lines) {
    QByteArray text;
    for (int line = 0; line < lines; ++line)
        text += "Local x" + QByteArray::number(line) + "% = " + QByteArray::number(line) + "\r\n";
    OpenedDocument doc = OpenSourceText(folder + QStringLiteral("/declarations.bb"), text);
    if (!doc)
        return {0};
    SearchEngine engine;
    engine.Options.FindText = QStringLiteral("% = ");
    engine.Options.ReplaceText = QStringLiteral("% =  ");
    engine.Options.StartAt = FindOptions::Top;
    engine.OptionsChanged();
    SciGotoPos(0);
    const CpuTimer timer;
    engine.ReplaceAll();
    return {timer.ms()};
}

}

void PrintDeclarationReplaceTimes(const QString& folder) {
    answerPromptsWithTheirDefaults();
    const GrowthRounds rounds(kDeclarationSizes, kDeclarationRounds,
                              [&](int lines) { return replaceInDeclarationsMs(folder, lines); });
    for (size_t size = 0; size < kDeclarationSizes.size(); ++size) {
        const double ms = rounds.medianMs(size);
        std::printf("%6d declaration lines: Replace All %8.1f ms of CPU (%.1f us/line, median of %d)\n",
                    kDeclarationSizes[size], ms, ms * 1000 / kDeclarationSizes[size], kDeclarationRounds);
    }
    // Forgetting and declaring again a name a line costs the same on any length.
    const size_t largest = kDeclarationSizes.size() - 1;
    PrintGrowthGoal("Replace All, 100,000 / 10,000 declaration lines", rounds.growth(0, largest),
                    double(kDeclarationSizes[largest]) / kDeclarationSizes[0],
                    "Replace All on a long program waits longer a line than on a short one");
}

void PrintFindNextTimes(const QString& path, const QByteArray& text) {
    answerPromptsWithTheirDefaults();
    OpenedDocument doc = OpenSourceText(path, text);
    if (!doc || !ShowForTyping(*doc))
        return;
    SearchEngine engine;
    engine.Options.FindText = QStringLiteral("lives");
    engine.Options.StartAt = FindOptions::Cursor;
    engine.OptionsChanged();
    const long lines = SciGetLineCount();
    const std::vector<int> starts = {0, int(std::max(0L, lines - kFromTheEnd))};
    const GrowthRounds rounds(starts, kFindRounds, [&](int line) { return RoundTimes{findNextMs(*doc, engine, line)}; });
    doc->hide();
    const QByteArray what = QStringLiteral("Find Next, %1 lines, ms of CPU a press with its paint: at the start %2, at the end %3, end / start")
                                .arg(lines)
                                .arg(rounds.medianMs(0), 0, 'f', 3)
                                .arg(rounds.medianMs(1), 0, 'f', 3)
                                .toUtf8();
    PrintGrowthGoal(what.constData(), rounds.growth(0, 1), 1, "Find Next slows down as the caret goes down the file");
}

void PrintFindReplaceTimes(const QString& folder) {
    answerPromptsWithTheirDefaults();
    timeOne(folder, 5000);
    timeOne(folder, 50000);
    PrintDeclarationReplaceTimes(folder);
}
