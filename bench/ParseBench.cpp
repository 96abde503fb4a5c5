// korvo-bench: how long ParseFile takes on a file, against Scintilla's own
// Blitz Basic lexer colouring the same text in a second view, in one run;
// then how long the re-parse of single declaration lines takes at the top
// and at the bottom of the file, and what a screen of lines costs to colour
// there; last, what Replace All, its Undo and Mark All cost per match.
// Opening the file (OpenFile) is timed beside the bare component showing it
// with the lexer, and typing at both ends of the file and into a long line.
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

// A miss of the first two means that a keyword refresh recolours a file
// visibly later than the component's own lexer would colour it; of the
// third, that a file opens visibly later than an editor on the same
// component would show it coloured by that lexer.
constexpr double kParseGoal = 1.6;      // ParseFile / the lexer
constexpr double kColouringGoal = 1.6;  // ColorFileLight / the lexer
constexpr double kOpenGoal = 1.6;       // OpenFile / the bare component showing the file

// What one round times, in this order, in milliseconds of CPU.
enum Step { kOpen, kBareShow, kColouring, kParse, kLexer };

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

// The warm parse: the document was parsed and unparsed before.
double parseFileMs(const QString& path) {
    OpenedDocument doc = OpenSourceFile(path);
    if (!doc)
        return 0;
    UnParseFile();
    const CpuTimer timer;
    ParseFile();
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

// One line: the step's time, the base's, and the median of their ratios against the goal.
void printAgainst(const GrowthRounds& rounds, const char* step, Step which, const char* base, Step baseStep, double goal) {
    const QByteArray what = QStringLiteral("%1 %2 ms, %3 %4 ms of CPU")
                                .arg(QLatin1String(step))
                                .arg(rounds.medianMs(0, which), 0, 'f', 2)
                                .arg(QLatin1String(base))
                                .arg(rounds.medianMs(0, baseStep), 0, 'f', 2)
                                .toUtf8();
    PrintRatioGoal(what.constData(), rounds.ratio(0, which, baseStep), goal);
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
        times[kParse] = parseFileMs(path);
        times[kLexer] = builtInLexerMs(lexerView, text, keywords);
        return times;
    });
    const long lines = SciDirect(SciHandle(&lexerView), S::SCI_GETLINECOUNT);
    std::printf("file              %s\n", path.toUtf8().constData());
    std::printf("lines             %ld   (medians of %d rounds, each ratio the median of the rounds' own)\n", lines, rounds);
    printAgainst(measured, "ParseFile", kParse, "the blitzbasic lexer", kLexer, kParseGoal);
    printAgainst(measured, "ColorFileLight", kColouring, "the blitzbasic lexer", kLexer, kColouringGoal);
    printAgainst(measured, "OpenFile", kOpen, "the bare component showing it with the lexer", kBareShow, kOpenGoal);
    PrintLineReparseTimes(path, text);
    PrintScreenColouringTimes(path);
    PrintTypingTimes(path, text, keywords);
    PrintTypingTimes(korvo.home.filePath(QStringLiteral("small.bb")), generateProgram(500));
    PrintFindReplaceTimes(korvo.home.path());
    return 0;
}
