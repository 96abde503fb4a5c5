// korvo-bench: what the passes over a whole file that the user waits for
// cost (opening it, re-parsing it for another compiler, colouring every line
// for an HTML export or a review), against the bare component showing the
// same file coloured by Scintilla's own Blitz Basic lexer; then how long the
// re-parse of single declaration lines takes at the top and at the bottom of
// the file, and what a screen of lines costs to colour there, typing at both
// ends of the file and into a long line with an Undo and a Redo of the typed
// text, and Find Next at both ends; last, what Replace All, its Undo and
// Mark All cost per match.
// Every goal on time is judged on CPU time, as the median of the ratios of
// rounds (Growth.h). --ranges times the unparses of many lines on generated
// programs of three sizes; --long-line the showing of a file of one line of
// 1 MB and of 10 MB; --declarations Replace All over declaration lines of
// three sizes.
//
//   korvo-bench FILE.bb --lng KEYWORDS [--rounds N]
//   korvo-bench --generate LINES [--out FILE.bb] --lng KEYWORDS [--rounds N]
//   korvo-bench --explorer [LINES] [--lng KEYWORDS]
//   korvo-bench --ranges --lng KEYWORDS
//   korvo-bench --long-line --lng KEYWORDS
//   korvo-bench --declarations --lng KEYWORDS

#include "ExplorerBench.h"
#include "FindReplaceBench.h"
#include "GeneratedProgram.h"
#include "LineReparse.h"
#include "LongLine.h"
#include "MemoryPerLine.h"
#include "ScreenColouring.h"
#include "Typing.h"
#include "BuiltInLexer.h"
#include "Growth.h"
#include "RangeUnparse.h"
#include "../tools/support/HeadlessKorvo.h"
#include "OpenedDocument.h"
#include "language/keywords/Compiler.h"
#include "language/parser/DocumentPasses.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/scintilla/SciDirectCalls.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using S = QsciScintillaBase;

// Each pass over a whole file that the user waits for is held to twice what
// the plainest editor on the same component takes to show the file: the
// file read into a fresh view and coloured by the component's own lexer,
// the floor under every editor on the component (the peer editor took four
// times Korvo's CPU to open a generated file of 200,000 lines in its
// window). A miss is a doubled wait, which the user sees on a long file.
constexpr double kWholeFileGoal = 2.0;
const char* const kWholeFileMiss = "the user waits more than twice what an editor on the same component takes to show the file";

// What one round times, in this order, in milliseconds of CPU.
enum Step { kOpen, kBareShow, kColouring, kReparse, kLexer };

struct WholeFilePass {
    const char* what;
    Step step;
};

const WholeFilePass kWholeFilePasses[] = {
    {"opening the file, OpenFile", kOpen},
    {"another compiler or a keyword refresh, ReparseFile", kReparse},
    {"an HTML export or a review of declarations, ColorFileLight", kColouring},
};

// Korvo's colouring of every line of a parsed document, as the HTML export
// runs it: every byte gets its style, as the lexer gives every byte its own.
double colourFileMs(const QString& path) {
    OpenedDocument doc = OpenSourceFile(path);
    if (!doc)
        return 0;
    const CpuTimer timer;
    ColorFileLight();
    return timer.ms();
}

// What choosing another compiler or refreshing its keywords costs the open
// document: its declarations forgotten and the whole file parsed again.
double reparseFileMs(const QString& path) {
    OpenedDocument doc = OpenSourceFile(path);
    if (!doc)
        return 0;
    const CpuTimer timer;
    ReparseFile();
    return timer.ms();
}

// Opening the file as Korvo does: the file read into a fresh view, its
// first parse, its parameter block. The window's closing is not counted.
double openFileMs(const QString& path) {
    const CpuTimer timer;
    OpenedDocument doc = OpenSourceFile(path);
    return doc ? timer.ms() : 0;
}

// What an editor on the component with its own lexer takes to show a file:
// the file read, a fresh view, the text loaded into it and coloured.
double bareShowMs(const QString& path, const QByteArray& keywords) {
    const CpuTimer timer;
    QByteArray text;
    if (!platform::readFileBytes(path, text))
        return 0;
    SciView view;
    const SciHandle handle(&view);
    SciLoadText(handle, text);
    UseBuiltInLexer(view, keywords);
    SciDirect(handle, S::SCI_COLOURISE, 0, -1);
    return timer.ms();
}

double builtInLexerMs(SciView& view, const QByteArray& text, const QByteArray& keywords) {
    const SciHandle handle(&view);
    SciLoadText(handle, text);
    UseBuiltInLexer(view, keywords);
    const CpuTimer timer;
    SciDirect(handle, S::SCI_COLOURISE, 0, -1);
    return timer.ms();
}

void printWholeFilePasses(const GrowthRounds& rounds) {
    std::printf("whole-file passes, ms of CPU, / the bare component showing the file with its lexer %.2f ms "
                "(the lexer alone %.2f ms)\n",
                rounds.medianMs(0, kBareShow), rounds.medianMs(0, kLexer));
    for (const WholeFilePass& pass : kWholeFilePasses) {
        const QByteArray what =
            QStringLiteral("  %1 %2 ms").arg(QLatin1String(pass.what)).arg(rounds.medianMs(0, pass.step), 0, 'f', 2).toUtf8();
        PrintRatioGoal(what.constData(), rounds.ratio(0, pass.step, kBareShow), kWholeFileGoal, kWholeFileMiss);
    }
}

// Settings and prompts of a scratch program folder, not the user's.
struct ScratchKorvo {
    QTemporaryDir home;
    ScratchKorvo() {
        qputenv("KORVO_HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        StartHeadlessKorvo();
    }
};

bool useKeywords(ClsCompiler& compiler, const QString& listing) {
    compiler.Name = QStringLiteral("korvo-bench");
    if (!compiler.LoadKeywordsFrom(listing))
        return false;
    compiler.SetDefaultKeywords();
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: korvo-bench FILE.bb --lng KEYWORDS [--rounds N]\n"
                 "       korvo-bench --generate LINES [--out FILE.bb] --lng KEYWORDS [--rounds N]\n"
                 "       korvo-bench --explorer [LINES] [--lng KEYWORDS]\n"
                 "       korvo-bench --ranges --lng KEYWORDS\n"
                 "       korvo-bench --long-line --lng KEYWORDS\n"
                 "       korvo-bench --declarations --lng KEYWORDS\n");
    return 2;
}

// A mode that takes nothing but the keyword listing and writes its files in a scratch home.
int runOnGeneratedFiles(const QStringList& args, const QString& listing, void (*print)(const QString& folder)) {
    if (listing.isEmpty() || !args.isEmpty())
        return usage();
    const ScratchKorvo korvo;
    ClsCompiler compiler;
    if (!useKeywords(compiler, listing))
        return 1;
    print(korvo.home.path());
    return 0;
}

}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    auto option = [&](const QString& name) {
        const qsizetype at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size())
            return QString();
        const QString value = args[at + 1];
        args.remove(at, 2);
        return value;
    };
    const QString listing = option(QStringLiteral("--lng"));
    const qsizetype explorer = args.indexOf(QStringLiteral("--explorer"));
    if (explorer >= 0) {
        const int lines = explorer + 1 < args.size() ? args[explorer + 1].toInt() : 50000;
        if (lines <= 0 || args.size() > explorer + 2)
            return usage();
        const ScratchKorvo korvo;
        return RunExplorerBench(lines, listing);
    }
    if (args.removeAll(QStringLiteral("--ranges")) > 0)
        return runOnGeneratedFiles(args, listing, PrintRangeUnparseTimes);
    if (args.removeAll(QStringLiteral("--long-line")) > 0)
        return runOnGeneratedFiles(args, listing, PrintLongLineTimes);
    if (args.removeAll(QStringLiteral("--declarations")) > 0)
        return runOnGeneratedFiles(args, listing, PrintDeclarationReplaceTimes);
    const QString generate = option(QStringLiteral("--generate"));
    QString path = option(QStringLiteral("--out"));
    const QString roundsOption = option(QStringLiteral("--rounds"));
    const int rounds = roundsOption.isEmpty() ? 21 : std::max(roundsOption.toInt(), 1);
    if (listing.isEmpty() || (generate.isEmpty() == args.isEmpty()))
        return usage();

    const ScratchKorvo korvo;
    ClsCompiler compiler;
    if (!useKeywords(compiler, listing))
        return 1;

    QByteArray text;
    if (!generate.isEmpty()) {
        text = generateProgram(generate.toInt());
        if (path.isEmpty())
            path = korvo.home.filePath(QStringLiteral("generated.bb"));
        platform::writeFileBytesAtomically(path, text);
    } else {
        path = QFileInfo(args.first()).absoluteFilePath();
        if (!platform::readFileBytes(path, text)) {
            std::fprintf(stderr, "korvo-bench: cannot read %s\n", path.toUtf8().constData());
            return 1;
        }
    }

    PrintMemoryPerLine(QFileInfo(path).fileName(), path, text);
    PrintMemoryPerLine(QStringLiteral("generated code"), korvo.home.filePath(QStringLiteral("memory.bb")),
                       generateProgram(int(text.count('\n')) + 1));
    SciView lexerView;
    const QByteArray keywords = LexerKeywords(listing);
    const GrowthRounds measured({0}, rounds, [&](int) {
        RoundTimes times(kLexer + 1);
        times[kOpen] = openFileMs(path);
        times[kBareShow] = bareShowMs(path, keywords);
        times[kColouring] = colourFileMs(path);
        times[kReparse] = reparseFileMs(path);
        times[kLexer] = builtInLexerMs(lexerView, text, keywords);
        return times;
    });
    const long lines = SciDirect(SciHandle(&lexerView), S::SCI_GETLINECOUNT);
    std::printf("file              %s\n", path.toUtf8().constData());
    std::printf("lines             %ld   (medians of %d rounds, each ratio the median of the rounds' own)\n", lines, rounds);
    printWholeFilePasses(measured);
    PrintLineReparseTimes(path, text);
    PrintScreenColouringTimes(path);
    PrintTypingTimes(path, text, keywords);
    PrintFindNextTimes(path, text);
    PrintTypingTimes(korvo.home.filePath(QStringLiteral("small.bb")), generateProgram(500));
    PrintFindReplaceTimes(korvo.home.path());
    return 0;
}
