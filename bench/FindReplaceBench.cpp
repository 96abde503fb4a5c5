/*
 * Times Find Next, Replace All, its Undo and Mark All on opened documents and prints each figure,
 * most of them beside a goal. Every entry point first makes prompts answer with their defaults, so
 * no dialog stops a search. timeOne takes wall time including the paint, keeping the best of three
 * rounds. The Find Next and declaration Replace All figures take CPU time through GrowthRounds and
 * are judged on growth. While Find Next runs, a FreezingHost stands in as the host, so a search
 * turns the document window's drawing off and on as it would the main window's.
 */
#include "FindReplaceBench.h"
#include "GeneratedProgram.h"
#include "Growth.h"
#include "OpenedDocument.h"
#include "ShownView.h"

#include "aids/SearchEngine.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "platform/Host.h"
#include "platform/Prompt.h"
#include "platform/WindowUpdateLock.h"
#include "vocabulary/Markers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// "The specified region has been searched" and the like, answered unseen.
void answerPromptsWithTheirDefaults() {
    // The handler is installed for the whole process and stays after the function returns.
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
    // repaint() paints at once rather than queueing, so the paint the work caused falls inside the
    // timed span.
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
    // The first screen is painted before any timing, so the first round is not charged for it.
    doc->Sci->viewport()->repaint();

    SearchEngine engine;
    engine.Options.FindText = QStringLiteral("mark");
    engine.Options.ReplaceText = QStringLiteral("marked");
    engine.Options.StartAt = FindOptions::Top;
    engine.OptionsChanged();
    // Integer division, then widened: 5,000 lines give 1,000 matches, the divisor of the per-match
    // figures.
    const double matches = lines / 5;
    // Large enough that the first round's time always becomes the minimum.
    double replace = 1e30;
    double undo = 1e30;
    double mark = 1e30;
    for (int round = 0; round < 3; ++round) {
        SciGotoPos(0);
        replace = std::min(replace, paintedMs(*doc, [&] { engine.ReplaceAll(); }));
        // The Undo restores the text, so each round's Replace All meets the same matches again.
        undo = std::min(undo, paintedMs(*doc, [] { SciUndo(); }));
        // Bookmarks from the previous Mark All are cleared, so each Mark All starts with none set.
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

// The window a search freezes as the main window freezes around it: its
// drawing off while the search runs, then on again, which repaints it whole.
class FreezingHost : public platform::HeadlessHost {
public:
    // Registers itself as the global host for its lifetime and unregisters on destruction. Copying
    // is deleted because a copy would unregister on its own destruction.
    explicit FreezingHost(QWidget& window) : window_(window) { platform::setHost(this); }
    ~FreezingHost() override { platform::setHost(nullptr); }
    FreezingHost(const FreezingHost&) = delete;
    FreezingHost& operator=(const FreezingHost&) = delete;

    void setRedraw(bool redraw) override {
        if (redraw)
            platform::enableUpdates(window_);
        else
            platform::disableUpdates(window_);
    }
    // There is no list of document windows here: every query answers empty, and only mainWindow()
    // gives the window.
    int documentWindowCount() const override { return 0; }
    QStringList documentWindowKeys() const override { return {}; }
    QWidget* documentWindow(const QString&) const override { return nullptr; }
    void activateDocumentWindow(const QString&) override {}
    QString documentWindowCaption(const QString&) const override { return {}; }
    void setDocumentWindowCaption(const QString&, const QString&) override {}
    QStringList documentWindowIds() const override { return {}; }
    QString documentWindowId(const QString&) const override { return {}; }
    bool documentWindowVisible(const QString&) const override { return false; }
    QString addDocumentWindow(const QString&, QWidget*, const QString&) override { return {}; }
    void setDocumentWindowForm(const QString&, QWidget*) override {}
    void setDocumentWindowKey(const QString&, const QString&) override {}
    void closeDocumentWindow(const QString&) override {}
    QString activeDocumentWindowKey() const override { return {}; }
    QString previousDocumentWindowKey() const override { return {}; }
    void setPreviousDocumentWindowKey(const QString&) override {}
    QWidget* mainWindow() const override { return &window_; }
    void refreshCodeExplorer() override {}
    void invalidateCodeExplorer() override {}

private:
    QWidget& window_;
};

// The word a user would look for in the file: the name written most often,
// of four characters or more, so that every press finds one, in any file.
QString wordToFind(const QByteArray& text) {
    QHash<QString, int> counts;
    // A letter or underscore followed by three or more word characters, which makes four
    // characters at least.
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]{3,}"));
    for (auto match = word.globalMatch(QString::fromLatin1(text)); match.hasNext();)
        ++counts[match.next().captured()];
    QString best;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best) || (it.value() == counts.value(best) && it.key() < best))
            best = it.key();
    return best;
}

// Milliseconds of CPU a press of Find Next that finds the word, with its
// paint, from the line on; 0 when no press found it.
double findNextMs(frmDoc& doc, SearchEngine& engine, long line) {
    SciGotoPos(SciPositionFromLine(line));
    // The jump to the line is painted before the presses, so that scroll is kept out of the first
    // press's time.
    doc.Sci->viewport()->repaint();
    int found = 0;
    double ms = 0;
    for (int press = 0; press < kFindPresses; ++press) {
        const CpuTimer timer;
        engine.FindNext(true);
        // Delivers the window's pending update requests now, so the paint the press caused is
        // counted in its CPU time.
        QApplication::sendPostedEvents(doc.window(), QEvent::UpdateRequest);
        const double pressMs = timer.ms();
        // A non-empty selection means this press found the word. A press that found nothing is
        // neither counted nor averaged.
        if (SciGetSelectionEnd() > SciGetSelectionStart()) {
            ms += pressMs;
            ++found;
        }
    }
    return found > 0 ? ms / found : 0;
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
    // The replacement is one space longer, so every line's length changes.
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
    // The work grows tenfold, so the goal is 10 × 1.4 = 14.
    PrintGrowthGoal("Replace All, 100,000 / 10,000 declaration lines", rounds.growth(0, largest),
                    double(kDeclarationSizes[largest]) / kDeclarationSizes[0],
                    "Replace All on a long program waits longer a line than on a short one");
}

void PrintFindNextTimes(const QString& path, const QByteArray& text) {
    answerPromptsWithTheirDefaults();
    OpenedDocument doc = OpenSourceText(path, text);
    const QString word = wordToFind(text);
    // Nothing is printed when the file cannot be opened, holds no word to find, or cannot be
    // shown.
    if (!doc || word.isEmpty() || !ShowForTyping(*doc))
        return;
    // Stays installed until the function returns, covering every round.
    const FreezingHost host(*doc);
    SearchEngine engine;
    engine.Options.FindText = word;
    engine.Options.StartAt = FindOptions::Cursor;
    engine.OptionsChanged();
    const long lines = SciGetLineCount();
    // Two start lines: the top, and 1,000 lines above the end, floored at 0. A 3,000-line file
    // starts at 0 and 2,000; a file under 1,000 lines starts both rounds at 0.
    const std::vector<int> starts = {0, int(std::max(0L, lines - kFromTheEnd))};
    // Here the "sizes" GrowthRounds passes to the lambda are start lines.
    const GrowthRounds rounds(starts, kFindRounds, [&](int line) { return RoundTimes{findNextMs(*doc, engine, line)}; });
    doc->hide();
    const QByteArray what = QStringLiteral("Find Next \"%1\", %2 lines, ms of CPU a press that finds it, with its paint: at the start %3, at the end %4, end / start")
                                .arg(word)
                                .arg(lines)
                                .arg(rounds.medianMs(0), 0, 'f', 3)
                                .arg(rounds.medianMs(1), 0, 'f', 3)
                                .toUtf8();
    // The work per press is the same at both ends, so the goal is 1 × 1.4.
    PrintGrowthGoal(what.constData(), rounds.growth(0, 1), 1, "Find Next slows down as the caret goes down the file");
}

void PrintFindReplaceTimes(const QString& folder) {
    answerPromptsWithTheirDefaults();
    timeOne(folder, 5000);
    timeOne(folder, 50000);
    PrintDeclarationReplaceTimes(folder);
}
