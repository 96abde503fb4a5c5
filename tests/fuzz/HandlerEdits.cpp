#include "fuzz/HandlerEdits.h"

#include "LineStates.h"
#include "OpenedDocument.h"
#include "aids/SearchEngine.h"
#include "editor/ActiveDocument.h"
#include "editor/CurrentView.h"
#include "editor/DocumentLineEnds.h"
#include "editor/EditorSetup.h"
#include "editor/Folding.h"
#include "editor/SciWrappers.h"
#include "files/EditorParameters.h"
#include "files/Project.h"
#include "fuzz/BlitzLines.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "language/editing/NotificationHandler.h"
#include "language/keywords/Compiler.h"
#include "language/keywords/KeywordFiles.h"
#include "language/model/ModelDump.h"
#include "platform/CommandProcedures.h"
#include "platform/ProgramFolder.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "shell/CoreStartUp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString kName = QStringLiteral("edited.bb");

void key(SciView* view, int code, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(view, &release);
}

// Painting is what brings the updates and the styling requests, and it
// draws the margins, where a line left hidden without its fold aborts.
void paint(frmDoc& doc) {
    doc.Sci->viewport()->repaint();
}

constexpr int kFoldMargin = 2;

// A press and release of the left button where the fold margin shows the
// line, or, for a line folded away or off the screen, on a row it shows.
void clickFoldMargin(frmDoc& doc, long line) {
    int x = 0;
    for (int margin = 0; margin < kFoldMargin; ++margin)
        x += int(SciGetMarginWidthN(margin));
    x += int(SciGetMarginWidthN(kFoldMargin)) / 2;
    const int height = std::max(1, int(doc.Sci->send(QsciScintillaBase::SCI_TEXTHEIGHT, 0)));
    const long rows = std::max<long>(1, long(SciLinesOnScreen()));
    long row = long(SciVisibleFromDocLine(line)) - long(SciGetFirstVisibleLine());
    if (!SciGetLineVisible(line) || row < 0 || row >= rows)
        row = line % rows;
    const QPointF at(x, row * height + height / 2);
    QWidget* viewport = doc.Sci->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
}

// A cut or a command takes a span from the caret. The scenario as written
// counts it in bytes, and the run records how many characters they were, a
// line break one; the scenario in other line ends then takes as many.
class Spans {
public:
    explicit Spans(const std::vector<int>* written) : written_(written) {}

    long end(long from, int count) {
        const long length = long(SciGetLength());
        if (!written_)
            return std::min<long>(from + count, length);
        int characters = next_ < written_->size() ? (*written_)[next_] : 0;
        ++next_;
        long to = from;
        for (; characters > 0 && to < length; --characters)
            to += std::max(1L, LineBreakLengthAt(to));
        return to;
    }
    void taken(long from, long to) {
        if (written_)
            return;
        int characters = 0;
        long p = from;
        for (; p < to; ++characters)
            p += std::max(1L, LineBreakLengthAt(p));
        // Half a CR LF has no like in other line ends.
        splitsLineBreak_ |= p != to;
        counted_.push_back(characters);
    }
    const std::vector<int>& counted() const { return counted_; }
    bool splitsLineBreak() const { return splitsLineBreak_; }

private:
    const std::vector<int>* written_;
    std::size_t next_ = 0;
    std::vector<int> counted_;
    bool splitsLineBreak_ = false;
};

void runCommandKey(const char* name) {
    const QString key = QString::fromLatin1(name);
    if (const platform::CommandRow* command = platform::FindCommandProcedure(key))
        command->run({key, std::nullopt});
}

long placeOf(const EditStep& step) {
    const long line = std::clamp<long>(step.line, 0, long(SciGetLineCount()) - 1);
    return std::min<long>(SciPositionFromLine(line) + std::max(step.column, 0), SciGetLineEndPosition(line));
}

void typeText(frmDoc& doc, const QByteArray& text) {
    for (const char byte : text) {
        const QChar c = QChar::fromLatin1(byte);
        const int code = c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        key(doc.Sci, code, QString(c));
        paint(doc);
    }
}

void runCommand(const EditStep& step, Spans& spans) {
    const long from = SciGetCurrentPos();
    long to = spans.end(from, step.count);
    // No key leaves the caret between the two characters of a line break.
    if (to > 0 && to < SciGetLength() && SciGetCharAt(to - 1) == '\r' && SciGetCharAt(to) == '\n')
        ++to;
    spans.taken(from, to);
    SciSetSel(from, to);
    runCommandKey(step.text.constData());
}

void replaceAll(const EditStep& step) {
    SearchEngine engine;
    engine.Options.FindText = QString::fromLatin1(step.text);
    engine.Options.ReplaceText = QString::fromLatin1(step.with);
    engine.Options.MatchCase = step.count == 1;
    engine.OptionsChanged();
    engine.ReplaceAll();
}

void perform(frmDoc& doc, const EditStep& step, Spans& spans) {
    if (step.edit != Edit::Undo && step.edit != Edit::Redo && step.edit != Edit::Leave && step.edit != Edit::FoldClick)
        SciGotoPos(placeOf(step));
    switch (step.edit) {
    case Edit::Type:
        typeText(doc, step.text);
        break;
    case Edit::Enter:
        NewLineInUndo();  // the "New Line" command, which Enter runs
        break;
    case Edit::Paste:
        SciReplaceSel(step.text);
        break;
    case Edit::Cut: {
        const long from = SciGetCurrentPos();
        const long to = spans.end(from, step.count);
        spans.taken(from, to);
        SciSetSel(from, to);
        SciCut();
        break;
    }
    case Edit::CutLine:
        SciLineCut();
        break;
    case Edit::Backspace:
        key(doc.Sci, Qt::Key_Backspace);
        break;
    case Edit::Delete:
        key(doc.Sci, Qt::Key_Delete);
        break;
    case Edit::Undo:
        SciUndo();
        break;
    case Edit::Redo:
        SciRedo();
        break;
    case Edit::Leave:
        break;
    case Edit::Fold:
        runCommandKey("Toggle Fold");
        break;
    case Edit::FoldClick:
        clickFoldMargin(doc, std::clamp<long>(step.line, 0, long(SciGetLineCount()) - 1));
        break;
    case Edit::Command:
        runCommand(step, spans);
        break;
    case Edit::ReplaceAll:
        replaceAll(step);
        break;
    }
    paint(doc);
}

// Takes the caret off the line under edit, as the user's next move would.
void leaveEditedLine(frmDoc& doc) {
    const long edited = doc.m_oSubclass->UnparsedLine;
    if (edited < 0)
        return;
    const long lines = long(SciGetLineCount());
    if (lines == 1) {
        doc.m_oSubclass->DeactivateCheck();
    } else {
        SciGotoLine(edited == 0 ? lines - 1 : 0);
        paint(doc);
    }
}

std::string quoted(const QByteArray& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (byte < 32 || byte > 126)
            out += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0').toStdString() + "\"\"";
        else
            out += c;
    }
    return '"' + out + '"';
}

// The scenario as the replay tests write it.
std::string describe(const EditScenario& scenario) {
    static const char* const names[] = {"Type",  "Enter", "Paste",     "Cut",     "CutLine",
                                        "Backspace", "Delete", "Undo", "Redo", "Leave",
                                        "Fold",  "FoldClick", "Command", "ReplaceAll"};
    std::string text("{");
    text += quoted(scenario.document);
    text += ",\n {";
    for (const EditStep& step : scenario.steps) {
        text += "{Edit::";
        text += names[int(step.edit)];
        text += ", " + std::to_string(step.line) + ", " + std::to_string(step.column) + ", ";
        text += quoted(step.text);
        text += ", " + std::to_string(step.count);
        if (!step.with.isEmpty())
            text += ", " + quoted(step.with);
        text += "},\n  ";
    }
    text += "}}\n";
    return text;
}

// "" when every hidden line lies in the block of the collapsed header shown
// above it; else the first line that does not.
std::string unheldHiddenLine() {
    const long lines = long(SciGetLineCount());
    long holder = -1;
    int holderLevel = 0;
    for (long line = 0; line < lines; ++line) {
        const int level = int(SciGetFoldLevel(line));
        if (SciGetLineVisible(line)) {
            holder = (level & kFoldHeaderFlag) && !SciGetFoldExpanded(line) ? line : -1;
            holderLevel = level & kFoldNumberMask;
        } else if (holder < 0 || (level & kFoldNumberMask) <= holderLevel) {
            return "line " + std::to_string(line) + " is hidden with no collapsed header holding it\n";
        }
    }
    return {};
}

QByteArray errorLog() {
    QFile file(platform::programFolder() + QStringLiteral("/error.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines end as Korvo writes them, but in a file from another editor, and
// in text pasted from one, some may end in a lone CR or a lone LF.
QByteArray lineEnd(ByteReader& bytes, bool mixedLineEnds) {
    if (!mixedLineEnds)
        return "\r\n";
    switch (bytes.below(8)) {
    case 0:
        return "\r";
    case 1:
        return "\n";
    default:
        return "\r\n";
    }
}

// The styles of each shown line but the caret's, by line number, once the
// view has painted what its last change asked for.
std::map<long, std::vector<int>> shownLineStyles(frmDoc& doc) {
    paint(doc);
    paint(doc);
    std::map<long, std::vector<int>> styles;
    const long first = long(SciDocLineFromVisible(SciGetFirstVisibleLine()));
    const long end = std::min(long(SciGetLineCount()), first + long(SciLinesOnScreen()));
    const long caretLine = long(SciLineFromPosition(SciGetCurrentPos()));
    for (long line = first; line < end; ++line) {
        if (line == caretLine || !SciGetLineVisible(line))
            continue;
        std::vector<int>& cells = styles[line];
        for (long position = SciPositionFromLine(line); position < SciGetLineEndPosition(line); ++position)
            cells.push_back(int(SciGetStyleAt(position)));
    }
    return styles;
}

// Shown at the size every scenario's document has, once it can paint.
void show(frmDoc& doc) {
    doc.resize(640, 480);
    doc.show();
    // Timers stay out, and each round takes what is pending, not what comes within a time:
    // what the clock decides would steer the fuzzer.
    for (int i = 0; i < 100 && !(doc.windowHandle() && doc.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

// The document shown as the edited one is, its caret and first line alike.
void showLike(frmDoc& doc, long caret, long firstVisible) {
    show(doc);
    paint(doc);
    SciGotoPos(caret);
    doc.Sci->send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(firstVisible));
}

std::string joined(const std::vector<int>& cells) {
    std::string text;
    for (const int cell : cells)
        text += std::to_string(cell) + ' ';
    return text;
}

// The lines shown in both views, a folded one aside, whose styles differ.
std::string differingStyles(const std::map<long, std::vector<int>>& edited,
                            const std::map<long, std::vector<int>>& fresh) {
    std::string lines;
    for (const auto& [line, cells] : edited) {
        const auto other = fresh.find(line);
        if (other != fresh.end() && other->second != cells)
            lines += "line " + std::to_string(line) + ": " + joined(cells) + "\n   fresh: " + joined(other->second) + "\n";
    }
    return lines;
}

}

EditScenario EditScenarioFromBytes(const std::uint8_t* data, std::size_t size) {
    ByteReader bytes(data, size);
    EditScenario scenario;
    scenario.lineStates = false;
    const unsigned first = bytes.next();
    const unsigned lines = first % 10 + 1;
    const bool mixedLineEnds = first >= 128;
    for (unsigned n = lines; n; --n)
        scenario.document += BlitzLine(bytes) + lineEnd(bytes, mixedLineEnds);
    // The file may open with folds its editor block names, the first line's among them.
    QByteArray folds;
    for (unsigned n = bytes.below(4); n; --n)
        folds += '#' + QByteArray::number(bytes.below(lines), 16).toUpper();
    if (!folds.isEmpty())
        scenario.document += "\r\n;~Korvo Editor Parameters:\r\n;~F" + folds;
    while (!bytes.empty()) {
        EditStep step;
        step.edit = static_cast<Edit>(bytes.below(unsigned(Edit::FoldClick) + 1));
        step.line = int(bytes.below(16));
        // Line starts and line ends come often; a column past the end is the end.
        const unsigned column = bytes.below(4);
        step.column = column == 0 ? 0 : column == 1 ? 255 : int(bytes.below(24));
        if (step.edit == Edit::Type) {
            step.text = BlitzLine(bytes);
        } else if (step.edit == Edit::Paste) {
            for (unsigned n = bytes.below(4); n; --n)
                step.text += BlitzLine(bytes) + lineEnd(bytes, mixedLineEnds);
            step.text += bytes.below(2) ? BlitzLine(bytes) : QByteArray();
        } else if (step.edit == Edit::Cut) {
            step.count = int(bytes.below(64)) + 1;
        }
        scenario.steps.push_back(step);
    }
    return scenario;
}

HandlerEdits::HandlerEdits(const QString& folder) : folder_(folder), compiler_(std::make_unique<ClsCompiler>()) {
    compiler_->Name = QStringLiteral("HandlerEdits");
    compiler_->LoadKeywordsFromText(keywordFileText(
        {"Global", "Local", "Dim", "Const", "Include", "Stop", "Return", "To", "Step", "Print"}, 0));
    compiler_->SetDefaultKeywords();
    QDir(folder_).mkpath(QStringLiteral("fresh"));
}

HandlerEdits::~HandlerEdits() = default;

namespace {

// What a run of a scenario leaves after each step, line ends aside, the
// lines alone, and the spans it took.
struct RunRecord {
    std::vector<std::string> states;
    std::vector<std::string> lines;
    std::vector<int> spans;
    bool splitsLineBreak = false;
};

// The edited view as the user sees it, whatever its line ends: the text,
// the caret, the line under edit, the model, each line's markers and fold
// level, and the styles of the lines shown.
std::string stateOf(frmDoc& doc) {
    paint(doc);
    const long caret = long(SciGetCurrentPos());
    const long caretLine = long(SciLineFromPosition(caret));
    std::string state = "text " + quoted(WithLineEnds(SciGetAllText(gSciWndData), LineEnds::Lf)) + "\ncaret " +
                        std::to_string(caretLine) + ":" + std::to_string(caret - long(SciPositionFromLine(caretLine))) +
                        "\nunder edit " + std::to_string(doc.m_oSubclass->UnparsedLine) + "\n";
    QStringList model = DumpModel(gActiveProject->Model, doc, ModelDumpDetail::Full);
    model.sort();
    state += (model + LineStates()).join('\n').toStdString() + "\n";
    const long first = long(SciDocLineFromVisible(SciGetFirstVisibleLine()));
    const long end = std::min(long(SciGetLineCount()), first + long(SciLinesOnScreen()));
    for (long line = first; line < end; ++line) {
        std::vector<int> cells;
        for (long position = SciPositionFromLine(line); position < SciGetLineEndPosition(line); ++position)
            cells.push_back(int(SciGetStyleAt(position)));
        state += "styles " + std::to_string(line) + ": " + joined(cells) + "\n";
    }
    return state;
}

// The lines of the text, their blanks aside: in line ends that put lone CRs
// beside LFs, the component joins the two for a moment wherever the text
// between them goes (a selection typed over, a line moved), and the lines it
// then reports as edited are parsed, and blank lines indented, at other
// times than in other line ends. The lines themselves must be the same.
std::string linesOf() {
    std::string lines;
    for (const QByteArray& line : WithLineEnds(SciGetAllText(gSciWndData), LineEnds::Lf).split('\n'))
        lines += line.trimmed().toStdString() + '\n';
    return lines;
}

// The document in the kind's line ends; its editor block, as Korvo writes
// it, in those of the text's last line break.
QByteArray documentWithLineEnds(const QByteArray& document, LineEnds kind, int& breaks) {
    const qsizetype header = document.indexOf(";~Korvo Editor Parameters:");
    if (header <= 0)
        return WithLineEnds(document, kind, breaks);
    const qsizetype blockStart = header - (header >= 2 && document.mid(header - 2, 2) == "\r\n" ? 2 : 1);
    const QByteArray text = WithLineEnds(document.left(blockStart), kind, breaks);
    const QByteArray lineEnd = LineEndOf(text);
    const LineEnds blockKind = lineEnd == "\n" ? LineEnds::Lf : lineEnd == "\r" ? LineEnds::LoneCr : LineEnds::CrLf;
    return text + WithLineEnds(document.mid(blockStart), blockKind);
}

// The scenario with every line break of its document and of what it puts in made the kind's.
EditScenario withLineEnds(const EditScenario& scenario, LineEnds kind) {
    EditScenario converted = scenario;
    int breaks = 0;
    converted.document = documentWithLineEnds(scenario.document, kind, breaks);
    for (EditStep& step : converted.steps) {
        step.text = WithLineEnds(step.text, kind, breaks);
        step.with = WithLineEnds(step.with, kind, breaks);
    }
    return converted;
}

bool holdsLoneCr(const QByteArray& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && platform::lineBreakLengthAt(text, i) == 1)
            return true;
    return false;
}

bool holdsLoneCr(const EditScenario& scenario) {
    return holdsLoneCr(scenario.document) ||
           std::any_of(scenario.steps.begin(), scenario.steps.end(),
                       [](const EditStep& step) { return holdsLoneCr(step.text) || holdsLoneCr(step.with); });
}

// A search for line-end bytes finds in a text of mixed line ends only the breaks of its kind.
bool replacesLineBreaks(const EditScenario& scenario) {
    return std::any_of(scenario.steps.begin(), scenario.steps.end(), [](const EditStep& step) {
        return step.edit == Edit::ReplaceAll && platform::containsLineBreak(step.text);
    });
}

bool sameBytes(const EditScenario& a, const EditScenario& b) {
    if (a.document != b.document)
        return false;
    for (std::size_t s = 0; s < a.steps.size(); ++s)
        if (a.steps[s].text != b.steps[s].text || a.steps[s].with != b.steps[s].with)
            return false;
    return true;
}

std::string differingRecords(const std::vector<std::string>& written, const std::vector<std::string>& other) {
    for (std::size_t s = 0; s < std::max(written.size(), other.size()); ++s) {
        const std::string mine = s < written.size() ? written[s] : std::string();
        const std::string theirs = s < other.size() ? other[s] : std::string();
        if (mine != theirs)
            return "after step " + std::to_string(s) + ":\n" + theirs + "\nbefore, in other line ends:\n" + mine + "\n";
    }
    return {};
}

constexpr int kMostUndoSteps = 1000;

std::string runScenario(const QString& folder, const EditScenario& scenario, const std::vector<int>* writtenSpans,
                        RunRecord& record) {
    const QByteArray logBefore = errorLog();
    OpenedDocument doc = OpenSourceText(folder + QLatin1Char('/') + kName, scenario.document);
    if (!doc)
        return "the document did not open\n";
    frmDoc& edited = *doc;
    show(edited);
    SciEmptyUndoBuffer();
    paint(edited);
    const QByteArray opened = SciGetAllText(gSciWndData);

    Spans spans(writtenSpans);
    std::string difference;
    for (std::size_t s = 0; s <= scenario.steps.size() && difference.empty(); ++s) {
        const bool last = s == scenario.steps.size();
        if (!last)
            perform(edited, scenario.steps[s], spans);
        if (last || scenario.steps[s].edit == Edit::Leave)
            leaveEditedLine(edited);
        if (const std::string unheld = unheldHiddenLine(); !unheld.empty()) {
            difference = describe(scenario) + "after step " + std::to_string(s) + ", the text " +
                         quoted(SciGetAllText(gSciWndData)) + "\n" + unheld;
            break;
        }
        record.states.push_back(stateOf(edited));
        record.lines.push_back(linesOf());
        if (edited.m_oSubclass->UnparsedLine >= 0)
            continue;

        const QByteArray text = SciGetAllText(gSciWndData);
        const QStringList model = DumpModel(gActiveProject->Model, edited, ModelDumpDetail::Full);
        const QStringList states = LineStates();
        std::map<long, std::vector<int>> styles, freshStyles;
        const long caret = long(SciGetCurrentPos());
        const long firstVisible = long(SciGetFirstVisibleLine());
        if (scenario.styles)
            styles = shownLineStyles(edited);
        QStringList fresh, freshStates;
        {
            OpenedDocument parsed = OpenSourceText(folder + QStringLiteral("/fresh/") + kName, text);
            if (parsed) {
                fresh = DumpModel(gActiveProject->Model, *parsed, ModelDumpDetail::Full);
                freshStates = LineStates();
                if (scenario.styles) {
                    showLike(*parsed, caret, firstVisible);
                    freshStyles = shownLineStyles(*parsed);
                }
            }
        }
        ActivateDocument(&edited);
        const QByteArray log = errorLog();
        // The locals of functions of one name come in the table's order, which edits may change.
        QStringList sortedModel = model, sortedFresh = fresh;
        sortedModel.sort();
        sortedFresh.sort();
        const std::string stylesDiffer = differingStyles(styles, freshStyles);
        if (sortedModel != sortedFresh || (scenario.lineStates && states != freshStates) || log != logBefore ||
            !stylesDiffer.empty()) {
            difference = describe(scenario) + "after step " + std::to_string(s) + ", the text " + quoted(text) +
                         "\nmodel:\n" + model.join('\n').toStdString() + "\nfresh parse:\n" +
                         fresh.join('\n').toStdString() + "\nlines:\n" + DifferingLineStates(states, freshStates) +
                         "styles:\n" + stylesDiffer + "reported:\n" + log.mid(logBefore.size()).toStdString() + "\n";
        }
    }
    // The edits are taken back in as many Undo steps whatever the line ends,
    // to the text as opened, and the Redo of each step gives the text back.
    const QByteArray editedText = SciGetAllText(gSciWndData);
    int undone = 0;
    for (; difference.empty() && SciCanUndo() && undone < kMostUndoSteps; ++undone)
        perform(edited, EditStep{Edit::Undo}, spans);
    leaveEditedLine(edited);
    record.states.push_back("undone in " + std::to_string(undone) + " steps\n" + stateOf(edited));
    record.lines.push_back("undone in " + std::to_string(undone) + " steps\n" + linesOf());
    if (difference.empty() && SciGetAllText(gSciWndData) != opened)
        difference = describe(scenario) + "Undo of every step gave " + quoted(SciGetAllText(gSciWndData)) +
                     ", not the text opened, " + quoted(opened) + "\n";
    for (int redone = 0; difference.empty() && redone < undone; ++redone)
        perform(edited, EditStep{Edit::Redo}, spans);
    leaveEditedLine(edited);
    if (difference.empty() && SciGetAllText(gSciWndData) != editedText)
        difference = describe(scenario) + "Redo of every step gave " + quoted(SciGetAllText(gSciWndData)) +
                     ", not the text edited, " + quoted(editedText) + "\n";
    record.spans = spans.counted();
    record.splitsLineBreak = spans.splitsLineBreak();
    doc.reset();
    ResetSession();
    return difference;
}

}

std::string HandlerEdits::run(const EditScenario& scenario) {
    RunRecord written;
    std::string difference = runScenario(folder_, scenario, nullptr, written);
    if (!difference.empty() || written.splitsLineBreak)
        return difference;
    // A lone CR that an edit brings beside an LF makes one line break of two:
    // such a text is like none of the others, which are then held to the first of them.
    std::optional<RunRecord> first;
    if (!holdsLoneCr(scenario))
        first = written;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
        const bool mixed = kind == LineEnds::Mixed || kind == LineEnds::MixedLoneCr;
        const EditScenario other = withLineEnds(scenario, kind);
        if (sameBytes(other, scenario) || (mixed && replacesLineBreaks(scenario)) ||
            ((kind == LineEnds::LoneCr || kind == LineEnds::MixedLoneCr) && !scenario.loneCr))
            continue;
        RunRecord record;
        difference = runScenario(folder_, other, &written.spans, record);
        if (!difference.empty())
            return "in " + LineEndsName(kind) + " line ends: " + difference;
        const bool linesOnly = kind == LineEnds::MixedLoneCr;
        if (!first) {
            first = record;
        } else if (const std::string differing = linesOnly ? differingRecords(first->lines, record.lines)
                                                           : differingRecords(first->states, record.states);
                   !differing.empty()) {
            return "in " + LineEndsName(kind) + " line ends: " + describe(other) + differing;
        }
    }
    return {};
}
