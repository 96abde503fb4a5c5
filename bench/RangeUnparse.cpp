/*
 * Times two ways of unparsing a whole program on generated programs of 12,500, 50,000 and 200,000
 * lines: UnParseFile on the opened document, and Select All + Delete with its paint in the shown
 * window. Each program is generated once, GrowthRounds takes the median of nine rounds for each
 * size, and each size is then checked against the one before it for linear growth.
 */
#include "RangeUnparse.h"

#include "GeneratedProgram.h"
#include "Growth.h"
#include "OpenedDocument.h"
#include "ShownView.h"
#include "editor/SciWrappers.h"
#include "language/parser/DocumentPasses.h"

#include <QDir>
#include <QHash>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 9;
const std::vector<int> kSizes = {12500, 50000, 200000};

// UnParseFile on the opened document, then Select All + Delete in its shown window.
RoundTimes unparseAndDeleteMs(const QString& path, const QByteArray& text) {
    OpenedDocument doc = OpenSourceText(path, text);
    if (!doc)
        return {0, 0};
    const CpuTimer unparse;
    UnParseFile();
    const double unparseMs = unparse.ms();
    // ParseFile runs between the two timers, so the delete meets a parsed document and the parse
    // is counted in neither time.
    ParseFile();
    if (!ShowForTyping(*doc))
        return {unparseMs, 0};
    // The first paint of the shown window happens before the timer starts, so only the paint the
    // delete causes is counted.
    doc->Sci->viewport()->repaint();
    const CpuTimer deleted;
    SciSelectAll();
    SendKeyAndPaint(*doc->Sci, Qt::Key_Delete, QString());
    const double deleteMs = deleted.ms();
    doc->hide();
    return {unparseMs, deleteMs};
}

}

void PrintRangeUnparseTimes(const QString& folder) {
    QHash<int, QByteArray> texts;
    // Generating each program once, before the rounds, keeps generation out of the timings and
    // gives every round of a size the same text.
    for (const int lines : kSizes)
        texts[lines] = generateProgram(lines);
    const GrowthRounds rounds(kSizes, kRounds, [&](int lines) {
        return unparseAndDeleteMs(QDir(folder).filePath(QStringLiteral("range-%1.bb").arg(lines)), texts[lines]);
    });
    std::printf("range unparses, ms of CPU (median of %d)   UnParseFile   Select All + Delete\n", kRounds);
    for (size_t size = 0; size < kSizes.size(); ++size)
        std::printf("  %7d lines                          %10.1f   %10.1f\n", kSizes[size], rounds.medianMs(size, 0),
                    rounds.medianMs(size, 1));
    for (size_t size = 1; size < kSizes.size(); ++size) {
        const QByteArray what =
            QStringLiteral("  Select All + Delete, %1 / %2 lines").arg(kSizes[size]).arg(kSizes[size - 1]).toUtf8();
        // Linear growth expects the time to grow by the ratio of line counts, for example 50,000 /
        // 12,500 = 4, then 200,000 / 50,000 = 4.
        PrintGrowthGoal(what.constData(), rounds.growth(size - 1, size, 1), double(kSizes[size]) / kSizes[size - 1],
                        "deleting a long program waits longer a line than deleting a short one");
    }
}
