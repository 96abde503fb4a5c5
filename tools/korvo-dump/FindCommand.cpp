/*
 * Registers the --find option: it reads the find choices out of the arguments, opens the files in
 * a headless main window with one compiler of built-in keywords, sets the find dialog from the
 * choices and runs the steps against it. Prompts are answered by a handler set before the options
 * load, with yes/no boxes answered from --wrap. The engine's MatchShown callback is wrapped so
 * that each interactive match is printed before the earlier callback runs. After the steps, each
 * document's selection, bookmarks and changed flag are printed, and the documents are marked
 * unchanged before the window closes.
 */
#include "DumpCommand.h"
#include "DumpDocument.h"
#include "../support/BuiltInKeywords.h"
#include "../support/HeadlessKorvo.h"

#include "aids/FindCommands.h"
#include "aids/FindDialog.h"
#include "aids/RecentFindTexts.h"
#include "build/CompilerList.h"
#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "files/CommandLineFiles.h"
#include "platform/AnsiText.h"
#include "platform/Host.h"
#include "platform/Prompt.h"
#include "shell/frmMain.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Only CR and LF are replaced, so unlike shownLineEnds a backslash passes through as it is.
QString escaped(QString text) {
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// The column is the offset from the position where the line starts, e.g. position 15 on a line
// starting at 10 gives "LINE:5".
QString lineColumn(sptr_t position) {
    const sptr_t line = SciLineFromPosition(position);
    return QStringLiteral("%1:%2").arg(line).arg(position - SciPositionFromLine(line));
}

// Anchor first, then caret, so a selection made backwards prints its later end first.
QString selectionText() {
    return lineColumn(SciGetAnchor()) + QLatin1Char('-') + lineColumn(SciGetCurrentPos());
}

// Empty when no document is active.
QString activeName() {
    return gActiveDoc ? gActiveDoc->Filename() : QString();
}

// scope and start are indexes into the dialog's optSearchIn and optStartAt buttons; takeChoices
// sets them to -1 for a value it does not know.
struct Choices {
    QString findText;
    QString replaceText;
    bool replacing = false;
    bool matchCase = false;
    bool wholeWord = false;
    bool wordStart = false;
    bool regExp = false;
    int scope = FindOptions::CurrentFile;
    int start = FindOptions::Cursor;
    bool wrap = false;
};

// Each take removes its option from args, so what is left is the files and the steps. Returns
// false for a missing option value, empty find text, an unknown scope or start, or a wrap other
// than yes or no.
bool takeChoices(QStringList& args, Choices& choices) {
    bool missing = false;
    choices.findText = takeOption(args, QStringLiteral("--text"), &missing);
    // Looked up before --with is taken, since the take removes it; replacing is true whenever
    // --with is given.
    const qsizetype withAt = args.indexOf(QStringLiteral("--with"));
    choices.replacing = withAt >= 0;
    choices.replaceText = takeOption(args, QStringLiteral("--with"), &missing);
    choices.matchCase = takeFlag(args, QStringLiteral("--case"));
    choices.wholeWord = takeFlag(args, QStringLiteral("--word"));
    choices.wordStart = takeFlag(args, QStringLiteral("--wordstart"));
    choices.regExp = takeFlag(args, QStringLiteral("--regex"));
    const QString scope = takeOption(args, QStringLiteral("--in"), &missing);
    const QStringList scopes{"file", "project", "all", "selection"};
    // Index in the list: "--in all" gives 2, no --in gives 0, and an unknown value gives -1,
    // rejected below.
    choices.scope = scope.isEmpty() ? 0 : int(scopes.indexOf(scope));
    const QString start = takeOption(args, QStringLiteral("--at"), &missing);
    // Cursor is button 1 and top is button 0; no --at means cursor.
    choices.start = start.isEmpty() || start == QLatin1String("cursor") ? 1 : start == QLatin1String("top") ? 0 : -1;
    const QString wrap = takeOption(args, QStringLiteral("--wrap"), &missing);
    choices.wrap = wrap == QLatin1String("yes");
    return !missing && !choices.findText.isEmpty() && choices.scope >= 0 && choices.start >= 0 &&
           (wrap.isEmpty() || wrap == QLatin1String("yes") || wrap == QLatin1String("no"));
}

// Every prompt prints its title and text. It then gets its default answer, except a yes/no message
// box, which is answered yes only with --wrap yes.
void printBoxes(bool wrap) {
    platform::setPromptHandler([wrap](const platform::PromptRequest& request) {
        printLine(QStringLiteral("prompt:") + request.title + QLatin1Char('|') + escaped(request.text));
        platform::PromptAnswer answer = platform::defaultAnswer(request);
        if (request.kind == platform::PromptKind::MessageBox && request.buttons == platform::vbYesNo)
            answer.button = wrap ? platform::vbYes : platform::vbNo;
        return answer;
    });
}

// Set in the order a user would; with a replacement, Replace is clicked before its text is put in.
void setDialog(FrmFind& dialog, const Choices& choices) {
    dialog.cboFind->setEditText(choices.findText);
    dialog.optStartAt[choices.start]->setChecked(true);
    dialog.optSearchIn[choices.scope]->setChecked(true);
    dialog.chkMatchCase->setChecked(choices.matchCase);
    dialog.chkWholeWord->setChecked(choices.wholeWord);
    dialog.chkWordStart->setChecked(choices.wordStart);
    dialog.chkRegExp->setChecked(choices.regExp);
    if (choices.replacing) {
        dialog.cmdReplace_Click();
        dialog.cboReplace->setEditText(choices.replaceText);
    }
}

// The first document whose Filename equals name is activated; false when none does.
bool activateTab(frmMain& main, const QString& name) {
    for (dock::DocumentWindow* window : main.DS->documents().windows())
        if (auto* doc = qobject_cast<frmDoc*>(window->form()); doc && doc->Filename() == name) {
            main.DS->documents().activate(*window);
            return true;
        }
    return false;
}

// "L:C" has one part, so anchor and caret are the same place; "L:C-L:C" selects. More than two
// parts, or a position PositionOfLineColumn cannot find, is rejected before the selection changes.
bool placeCaret(const QString& where) {
    const QStringList ends = where.split(QLatin1Char('-'));
    const long anchor = PositionOfLineColumn(ends.first());
    const long caret = PositionOfLineColumn(ends.last());
    if (ends.size() > 2 || anchor < 0 || caret < 0)
        return false;
    SciSetSel(anchor, caret);
    return true;
}

// One step; false when it is no step korvo-dump knows.
bool runStep(frmMain& main, FrmFind& dialog, const QString& step) {
    // The range 0 to -1 reads the whole text of the current view into gTextRange.
    const auto printText = [] {
        gTextRange.cpMin = 0;
        gTextRange.cpMax = -1;
        SciGetTextRange(gTextRange);
        printLine(QStringLiteral("text ") + activeName() + QLatin1Char(' ') + escaped(platform::fromAnsi(gTextRange.lpstrText)));
    };
    // "=NAME" switches documents; "@..." fails when no editor is active.
    if (step.startsWith(QLatin1Char('=')))
        return activateTab(main, step.mid(1));
    if (step.startsWith(QLatin1Char('@')))
        return IsEditorActive() && placeCaret(step.mid(1));
    // next-all calls FindNext until it reports no further match.
    if (step == QLatin1String("next"))
        dialog.cmdFind_Click();
    else if (step == QLatin1String("previous"))
        dialog.cmdFindPrev_Click();
    else if (step == QLatin1String("next-all"))
        while (dialog.Engine().FindNext(true)) {
        }
    else if (step == QLatin1String("mark-all"))
        dialog.cmdMarkAll_Click();
    else if (step == QLatin1String("close"))
        dialog.cmdCancel_Click();
    else if (step == QLatin1String("replace") || step == QLatin1String("replace-all") || step == QLatin1String("undo")) {
        // undo works on the active editor only; after any of the three steps the whole text is
        // printed if an editor is active.
        if (step == QLatin1String("replace"))
            dialog.cmdReplace_Click();
        else if (step == QLatin1String("replace-all"))
            dialog.cmdReplaceAll_Click();
        else if (IsEditorActive())
            SciUndo();
        if (IsEditorActive())
            printText();
    } else {
        // dumpFind reports this step and stops there.
        return false;
    }
    return true;
}

void printDocuments(frmMain& main) {
    for (dock::DocumentWindow* window : main.DS->documents().windows()) {
        auto* doc = qobject_cast<frmDoc*>(window->form());
        if (!doc)
            continue;
        // Makes doc the current view, so the Sci calls below read this document.
        ScopedCurrentView view(*doc);
        QStringList marked;
        for (long line = 0; line < SciGetLineCount(); ++line)
            if (SciMarkerGet(line) & markerMask(MARKER_BOOKMARK))
                marked.append(QString::number(line));
        printLine(QStringLiteral("document ") + doc->Filename());
        printLine(QStringLiteral("selection ") + selectionText());
        // Bookmarked line numbers, comma-joined; trimmed leaves "bookmarks" when there are none.
        printLine((QStringLiteral("bookmarks ") + marked.join(QLatin1Char(','))).trimmed());
        printLine(QStringLiteral("changed ") + QString::number(int(doc->Dirty())));
    }
}

// Opens the files in a headless main window, sets the find dialog as a
// user would and runs the steps; prints each interactive match, each box
// and the text after each edit, then each document's state.
int dumpFind(const QStringList& arguments) {
    QStringList args = arguments;
    Choices choices;
    if (!takeChoices(args, choices))
        return kWrongArguments;
    QStringList files;
    // Leading arguments that are existing files become the files; the first one that is not, or
    // that starts with @ or =, begins the steps.
    while (!args.isEmpty() && !args.first().startsWith(QLatin1Char('@')) && !args.first().startsWith(QLatin1Char('=')) &&
           QFileInfo(args.first()).isFile())
        files.append(args.takeFirst());
    QStringList steps = args;
    const auto placing = [](const QString& step) { return step.startsWith(QLatin1Char('@')) || step.startsWith(QLatin1Char('=')); };
    // When every step only places the caret or picks a tab, or there are none, next-all is added,
    // so a bare run lists every match.
    if (std::all_of(steps.begin(), steps.end(), placing))
        steps.append(QStringLiteral("next-all"));
    if (files.isEmpty())
        return kWrongArguments;

    StartHeadlessKorvo();
    // Set before the options load, so every prompt from here on is printed and answered.
    printBoxes(choices.wrap);
    GetOptions();
    GetEditOptions();
    // A compiler with the built-in keywords, marked loaded, is made the default.
    auto compiler = std::make_shared<ClsCompiler>();
    compiler->Name = QStringLiteral("korvo-dump");
    LoadBuiltInKeywords(*compiler);
    compiler->KeywordsLoaded = true;
    gCompilers.Add(compiler, compiler->Name);
    DefaultCompiler = compiler->Name;
    gMRUFind.setName(QStringLiteral("MRUFind"));
    gMRUReplace.setName(QStringLiteral("MRUReplace"));

    auto main = std::make_unique<frmMain>();
    main->Form_Load();
    OpenFilesFromCommand(JoinCommandLine(files));
    // Exit code 1 when the first file's tab cannot be found.
    if (!activateTab(*main, QFileInfo(files.first()).fileName()))
        return 1;
    ShowFind();
    FrmFind& dialog = frmFind::Instance();
    setDialog(dialog, choices);
    // The earlier callback is kept so the wrapper hands each match on to it.
    const auto shown = dialog.Engine().MatchShown;
    dialog.Engine().MatchShown = [shown](long start, long end, bool interactive) {
        if (interactive)
            printLine(QStringLiteral("match ") + activeName() + QLatin1Char(' ') + lineColumn(start) + QLatin1Char('-') +
                      lineColumn(end));
        shown(start, end, interactive);
    };

    // An unknown step gives exit code 2, but the documents are still printed.
    int exitCode = 0;
    for (const QString& step : steps)
        if (!runStep(*main, dialog, step)) {
            std::fprintf(stderr, "korvo-dump: unknown step %s\n", step.toUtf8().constData());
            exitCode = 2;
            break;
        }
    printDocuments(*main);
    // Marked unchanged before the close.
    for (dock::DocumentWindow* window : main->DS->documents().windows())
        if (auto* doc = qobject_cast<frmDoc*>(window->form()))
            doc->setDirty(false);
    main->close();
    return exitCode;
}

// Usage printed when dumpFind returns kWrongArguments.
const DumpCommand findCommand("--find",
                              "FILE... --text T [--with R] [--case] [--word] [--wordstart] [--regex] "
                              "[--in file|project|all|selection] [--at top|cursor] [--wrap yes|no] "
                              "[=NAME | @L:C | @L:C-L:C | next | previous | replace | replace-all | mark-all | undo | close | next-all]...",
                              dumpFind);

}
