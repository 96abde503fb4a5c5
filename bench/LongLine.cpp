/*
 * Writes a file holding one long line, in a code shape and a string shape, at 1 MB and at 10 MB.
 * It times each file from opening until its window is shown and painted, over five rounds through
 * GrowthRounds. The growth from 1 MB to 10 MB is judged against tenfold work times the allowance.
 * A warm-up show runs first.
 */
#include "LongLine.h"

#include "Growth.h"
#include "OpenedDocument.h"
#include "ShownView.h"
#include "platform/AtomicFileWrite.h"
#include "platform/scintilla/SciView.h"

#include <QDir>
#include <QHash>

#include <cstdio>

namespace {

// 1,048,576 bytes.
constexpr long kMegabyte = 1L << 20;
constexpr int kRounds = 5;

QByteArray codeLine(long length) {
    QByteArray line = "x = 1";
    for (long term = 2; line.size() < length; ++term)
        line += " + " + QByteArray::number(term);
    line.truncate(length);
    return line + "\r\n";
}

QByteArray stringLine(long length) {
    QByteArray line = "a$ = \"";
    while (line.size() < length - 1)
        line += "lorem ipsum dolor sit amet ";
    // The filler is cut to length − 1 bytes, so with the closing quote the line is exactly length
    // bytes before CRLF.
    line.truncate(length - 1);
    return line + "\"\r\n";
}

// From OpenFile until the window is on the screen and painted, in
// milliseconds of CPU; -1 when it never shows.
double shownMs(const QString& path, const QByteArray& text) {
    // Every round writes to the same path, overwriting the previous file. The timer starts after
    // the write, so writing is not counted.
    if (!platform::writeFileBytesAtomically(path, text))
        return -1;
    const CpuTimer timer;
    OpenedDocument doc = OpenSourceFile(path);
    if (!doc || !ShowForTyping(*doc))
        return -1;
    doc->Sci->viewport()->repaint();
    return timer.ms();
}

void printShape(const QString& folder, const char* shape, QByteArray (*line)(long)) {
    const QString path = QDir(folder).filePath(QStringLiteral("long-line.bb"));
    const std::vector<int> megabytes = {1, 10};
    QHash<int, QByteArray> texts;
    for (const int size : megabytes)
        texts[size] = line(size * kMegabyte);
    const GrowthRounds rounds(megabytes, kRounds, [&](int size) { return RoundTimes{shownMs(path, texts[size])}; });
    const QByteArray what = QStringLiteral("one line of %1 shown, ms of CPU (median of %2): 1 MB %3, 10 MB %4")
                                .arg(QLatin1String(shape))
                                .arg(kRounds)
                                .arg(rounds.medianMs(0), 0, 'f', 0)
                                .arg(rounds.medianMs(1), 0, 'f', 0)
                                .toUtf8();
    PrintGrowthGoal(what.constData(), rounds.growth(0, 1), double(megabytes[1]) / megabytes[0],
                    "a file of one long line (a generated data table) makes the user wait more than its length asks");
}

}

void PrintLongLineTimes(const QString& folder) {
    // The first window of a run also loads the fonts and the window's parts.
    shownMs(QDir(folder).filePath(QStringLiteral("warm-up.bb")), codeLine(1000));
    printShape(folder, "code", codeLine);
    printShape(folder, "a string", stringLine);
}
