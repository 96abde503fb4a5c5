#include "fuzz/HandlerEdits.h"

#include "language/colour/ColouringFlags.h"
#include "language/lexer/InitScintillaAndCharTables.h"
#include "support/Corpus.h"
#include "support/ParticlesProgram.h"
#include "support/TestEnvironment.h"
#include "vocabulary/SettingsValues.h"
#include "vocabulary/StyleNumbers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <random>

// Edits through the notification handler on a shown view, each named after
// what it does; the model must then be what a fresh parse of the text makes.
namespace {

class HandlerEditsTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        InitScintillaAndCharTables();
        GetOptions();
        GetEditOptions();
        edits = std::make_unique<HandlerEdits>(home());
    }
    void TearDown() override {
        edits.reset();
        KorvoTest::TearDown();
    }

    void expectFreshModel(const EditScenario& scenario) {
        const std::string difference = edits->run(scenario);
        EXPECT_TRUE(difference.empty()) << difference;
    }
    // The model and, on every shown line the caret is not on, the styles.
    void expectFreshColours(EditScenario scenario) {
        scenario.styles = true;
        expectFreshModel(scenario);
    }

    std::unique_ptr<HandlerEdits> edits;
};

}

const QByteArray kAddPoint = "Global g0\r\nFunction AddPoint.Point(px, py)\r\n    Local d\r\nEnd Function\r\n";

TEST_F(HandlerEditsTest, EnterAtColumn0OfAFunctionLine) {
    expectFreshModel({kAddPoint, {{Edit::Enter, 1, 0}}});
}

TEST_F(HandlerEditsTest, TwoGlobalsPastedAtColumn0OfAGlobalLine) {
    expectFreshModel({"Global g0\r\n", {{Edit::Paste, 0, 0, "Global p1\r\nGlobal p2\r\n"}}});
}

TEST_F(HandlerEditsTest, CutLineAboveAFunctionThenUndo) {
    expectFreshModel({"x = 1\r\n\r\n" + kAddPoint, {{Edit::CutLine, 1}, {Edit::Undo}, {Edit::Redo}, {Edit::Undo}}});
}

TEST_F(HandlerEditsTest, EnterAtColumn0OfAFunctionLineThenItsLineCut) {
    expectFreshModel({kAddPoint, {{Edit::Enter, 1, 0}, {Edit::CutLine, 2}}});
}

// Each scenario runs on its text with CR LF, with LF and with both: a word
// typed at a line's end is one Undo step, and a line-final Then opens a
// block If whether its line is parsed alone or in a run.
TEST_F(HandlerEditsTest, AWordTypedAtALinesEndAndABlockIfPastedOrReindentedInAFunction) {
    expectFreshModel({"x = 1\r\ny = 2\r\n", {{Edit::Type, 0, 255, "abc"}, {Edit::Leave}}});
    const QByteArray function = "Function F()\r\nEnd Function\r\n";
    const QByteArray blockIf = "If a = 0 Then\r\nc = 1\r\nEndIf\r\n";
    expectFreshModel({function, {{Edit::Paste, 1, 0, blockIf}, {Edit::Leave}}});
    expectFreshModel({"Function F()\r\n" + blockIf + "End Function\r\n", {{Edit::Command, 0, 0, "Auto Indent Selection", 80}}});
}

const QByteArray kParameterBlockAfterAnEmptyLine = "Print 1\r\n\r\n;~Korvo Editor Parameters:\r\n;~C#X\r\n";

TEST_F(HandlerEditsTest, EnterAtTheEndOfAFileWhoseParameterBlockFollowsAnEmptyLine) {
    expectFreshModel({kParameterBlockAfterAnEmptyLine, {{Edit::Enter, 9, 255}}});
}

TEST_F(HandlerEditsTest, TypingAtTheEndOfAFileWhoseParameterBlockFollowsAnEmptyLine) {
    expectFreshModel({kParameterBlockAfterAnEmptyLine, {{Edit::Type, 9, 255, "Global z"}, {Edit::Leave}}});
}

TEST_F(HandlerEditsTest, AUseOfAGlobalTypedBelowAnOrphanFieldOfThatNameInOtherCase) {
    expectFreshModel({"Field f0\r\nGlobal F0\r\nx = 1\r\n", {{Edit::Type, 2, 255, " : f0 = 1"}, {Edit::Leave}}});
}

TEST_F(HandlerEditsTest, PastesAndCutsAroundAnOrphanFieldAboveAType) {
    const QByteArray orphan = "Field a\r\nType T\r\nEnd Type\r\n";
    expectFreshModel({orphan, {{Edit::Paste, 0, 0, "x\r\ny\r\n"}}});
    expectFreshModel({orphan, {{Edit::Paste, 1, 0, "x\r\ny\r\n"}}});
    expectFreshModel({orphan, {{Edit::Paste, 0, 0, "Type S\r\nEnd Type\r\n"}, {Edit::Undo}}});
    expectFreshModel({"Type S\r\nEnd Type\r\n" + orphan, {{Edit::CutLine, 1}, {Edit::Undo}}});
}

TEST_F(HandlerEditsTest, ATypeHeaderAfterAnOrphanFieldOnItsLineEditedOrPastedOn) {
    expectFreshModel({"x = 1\r\nField f# Type Ship\r\n", {{Edit::Type, 1, 255, "X"}, {Edit::Leave}}});
    expectFreshModel({"x = 1\r\nField f# Type Ship\r\n", {{Edit::Paste, 1, 255, "X\r\nField a\r\n"}}});
    expectFreshModel({"x = 1\r\nField f# : Type Ship\r\n", {{Edit::Enter, 0, 255}}});
}

TEST_F(HandlerEditsTest, LocalBeforeEndFunctionAndAFunctionHeaderOnOneLine) {
    expectFreshModel({"x = 1\r\n", {{Edit::Type, 0, 0, "Local f[3] : End Function : Function a()"}, {Edit::Leave}}});
    expectFreshModel({"x = 1\r\n", {{Edit::Paste, 0, 0, "Local f[3] : Function a()\r\nLocal g\r\n"}}});
    expectFreshModel({"Function b(p)\r\nx = 1\r\nLocal y\r\nEnd Function\r\n",
                      {{Edit::Type, 1, 0, "Local f : Function a()"}, {Edit::Leave}}});
}

TEST_F(HandlerEditsTest, AFunctionWordInsideAnInitialiserOpenOrBracketed) {
    expectFreshModel({"local b = 1 Function a() : \r\n", {}});
    expectFreshModel({"x = 1\r\n", {{Edit::Type, 0, 255, " : Local b = 1 Function a()"}, {Edit::Leave}}});
    expectFreshModel({"\r\n", {{Edit::Type, 1, 0, "Const p=()"}, {Edit::Backspace, 1, 255},
                                 {Edit::Paste, 1, 255, ":Function b\r\n\r\n\r\n"}, {Edit::Type, 4, 255, ""}}});
}

TEST_F(HandlerEditsTest, AFieldBeforeATypeHeaderOnOneLineInsideAnOpenType) {
    expectFreshModel({"Type p\r\n", {{Edit::Paste, 11, 255, "Field T:Type T\r\n\r\n\r\n"}}});
    expectFreshModel({"\r\n\r\nType p\r\n\r\n\r\n\r\nField T\tType f\r\n", {{Edit::CutLine, 5}}});
}

TEST_F(HandlerEditsTest, AFieldPastedOnTheLineAboveATypeNotClosedBeforeTheEnd) {
    expectFreshModel({"\r\n\r\n\r\n\r\n\r\nType p\r\n", {{Edit::Paste, 4, 255, "\r\nField b"}}});
    expectFreshModel({"\r\n\r\n\r\n\r\n\r\n\r\n\r\nType T\r\n", {{Edit::Paste, 6, 5, "\r\n\r\nField a"}}});
}

TEST_F(HandlerEditsTest, AConstantNamedFunctionPastedThenALetterDeleted) {
    expectFreshModel({"\r\n\r\n", {{Edit::Paste, 1, 0, "\r\n\r\nConst Function\tP\r\n"}, {Edit::Delete, 3, 8}}});
}

// The empty line left is parsed, markers and all, as a fresh open parses it.
TEST_F(HandlerEditsTest, TheWholeTextDeletedThenTypedOrUndone) {
    expectFreshModel({"local p", {{Edit::CutLine, 0}, {Edit::Undo}}});
    expectFreshModel({"local p\r\n", {{Edit::Backspace, 1, 0}, {Edit::CutLine, 0}, {Edit::Undo}}});
    expectFreshModel({"\r\n", {{Edit::Backspace, 1, 0}, {Edit::Type, 0, 0, "Function T"}}});
    expectFreshModel({"\r\n", {{Edit::Type, 0, 0, "Function b"}, {Edit::CutLine, 0}, {Edit::Cut, 0, 0, {}, 32}, {Edit::Undo}}});
    EditScenario erased{"Global g", {{Edit::Type, 0, 255, "x"}}};
    erased.steps.insert(erased.steps.end(), 9, {Edit::Backspace, 0, 255});
    erased.steps.push_back({Edit::Type, 0, 0, "Local h"});
    expectFreshModel(erased);
}

const QByteArray kParameterBlockAtTheTop =
    ";~Korvo Editor Parameters:\r\n;~C#X\r\nGlobal g\r\nFunction f()\r\n    Local a\r\nEnd Function\r\n";

TEST_F(HandlerEditsTest, EditsOnTheLineAParameterBlockAtTheTopLeaves) {
    expectFreshModel({kParameterBlockAtTheTop, {{Edit::Enter, 0, 0}, {Edit::Enter, 1, 255}}});
    expectFreshModel({kParameterBlockAtTheTop, {{Edit::Type, 0, 0, "Global h"}, {Edit::Leave}, {Edit::Undo}}});
    expectFreshModel({kParameterBlockAtTheTop, {{Edit::CutLine, 0}, {Edit::Undo}, {Edit::Redo}}});
    expectFreshModel({kParameterBlockAtTheTop, {{Edit::Paste, 0, 0, "Function h()\r\n"}, {Edit::Backspace, 1, 0}}});
}

TEST_F(HandlerEditsTest, AFunctionHeaderAfterEndFunctionOnOneLineReparsed) {
    expectFreshModel({"Function b()\r\nEnd Function : Function a()\r\nLocal x\r\n", {{Edit::Type, 1, 255, " "}, {Edit::Leave}}});
    expectFreshModel({"Function b()\r\nLocal y\r\nx = 1\r\nLocal x\r\nEnd Function\r\n",
                      {{Edit::Type, 2, 0, "End Function : Function a() : "}, {Edit::Leave}}});
}

TEST_F(HandlerEditsTest, ALocalAfterEndFunctionOnItsLineReparsedOrTypedBeforeAnother) {
    expectFreshModel({"Function f()\r\nLocal a\r\nEnd Function : Local x\r\nLocal b\r\n", {{Edit::Type, 2, 255, " "}, {Edit::Leave}}});
    expectFreshModel({"Function f()\r\nLocal a\r\nx = 1\r\nLocal b\r\n", {{Edit::Type, 2, 0, "End Function : Local x"}, {Edit::Leave}}});
}

TEST_F(HandlerEditsTest, AHeaderTypedBelowALineOfTwoFunctionsOfOneNameTakesTheLocalsBelowIt) {
    expectFreshModel({"Function b() : Function b()\r\n\r\nLocal f\r\n", {{Edit::Type, 1, 0, "Function a()"}, {Edit::Leave}}});
    expectFreshModel({"Type T : End Type : Type T\r\n\r\nField f\r\nEnd Type\r\n", {{Edit::Type, 1, 0, "End Type"}, {Edit::Leave}}});
}

// The editing commands, the line and block commands and Replace All change
// the text by roads of their own; on each line of a program that declares
// something of every kind, with and without a selection, then undone and
// redone, the model must be what a fresh parse of the text makes.
namespace {

const QByteArray kProgram =
    "Global g0, g1 = 2\r\n"
    "Type T\r\n"
    "    Field a, b\r\n"
    "End Type\r\n"
    "Function AddPoint.T(px, py = 1)\r\n"
    "    Local d\r\n"
    "    If px Then Return d\r\n"
    "End Function\r\n"
    "Const c = 1 : Dim grid(4)\r\n"
    ".label\r\n";
constexpr int kLines = 10;

const char* const kCommands[] = {
    "Move Current Line Up", "Move Current Line Down", "Cut Current Line",     "Delete Current Line",
    "Copy Current Line",    "Paste",                  "Cut",                  "Delete",
    "Delete Word Left",     "Delete Word Right",      "Delete Line Left",     "Delete Line Right",
    "Comment Selection",    "UnComment Selection",    "Indent Selection",     "UnIndent Selection",
    "Block From Selection", "Complete Scope",         "Auto Indent Selection", "Auto Indent Function",
    "Convert To Upper Case", "Convert To Lower Case", "New Line",
};

}

// Lone-CR line ends take every other line, to spare the test's time.
TEST_F(HandlerEditsTest, EachCommandOnEachLineWithAndWithoutASelectionThenUndoneAndRedone) {
    for (const char* command : kCommands) {
        for (int line = 0; line < kLines; ++line) {
            for (const int selected : {0, 40}) {
                // A pasting command finds a line of the program on the clipboard.
                EditScenario scenario{kProgram,
                                      {{Edit::Command, (line + 4) % kLines, 0, "Copy Current Line"},
                                       {Edit::Command, line, 2, command, selected},
                                       {Edit::Leave},
                                       {Edit::Undo},
                                       {Edit::Leave},
                                       {Edit::Redo},
                                       {Edit::Leave}}};
                scenario.loneCr = line % 2 == 0;
                expectFreshModel(scenario);
            }
        }
    }
}

TEST_F(HandlerEditsTest, ReplaceAllOfDeclaringWordsAndNamesThenUndoneAndRedone) {
    const std::pair<const char*, const char*> replacements[] = {
        {"Function", "Funktion"}, {"End Function", "End"}, {"End Type", ""},   {"Type", "Global"},
        {"Field", "Local"},       {"Local", "Global"},     {"AddPoint", "Add"}, {"Global", "Field"},
        {"\r\n", " : "},          {"(", ""},               {"Const", "Dim"},    {"py", "px"},
    };
    for (const auto& [find, with] : replacements) {
        for (const int line : {0, 5}) {
            expectFreshModel({kProgram,
                              {{Edit::ReplaceAll, line, 0, find, 0, with},
                               {Edit::Leave},
                               {Edit::Undo},
                               {Edit::Leave},
                               {Edit::Redo},
                               {Edit::Leave}}});
        }
    }
}

// A file whose editor block folds its first or its last block: the header's
// line deleted, cut, joined or moved must show the lines it hid, the model
// must be a fresh parse's, and the view must paint.
namespace {

const QByteArray kFoldedAtTheTop[] = {
    "Function F()\r\n  Local a\r\nEnd Function\r\nPrint 1\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#0",
    "Type T\r\n  Field a\r\nEnd Type\r\nPrint 1\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#0",
    ";[Block\r\nGlobal g\r\n;[End\r\nPrint 1\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#0",
};
const QByteArray kFoldedAtTheEnd[] = {
    "Print 1\r\nFunction F()\r\n  Local a\r\nEnd Function\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#1",
    "Print 1\r\nType T\r\n  Field a\r\nEnd Type\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#1",
    "Print 1\r\n;[Block\r\nGlobal g\r\n;[End\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#1",
};
const QByteArray kNestedFolds =
    "Function F()\r\n  ;[Block\r\n  Local a\r\n  ;[End\r\nEnd Function\r\nPrint 1\r\n\r\n"
    ";~Korvo Editor Parameters:\r\n;~F#0#1";

// The length of the line with its line end, for selecting it whole from its start.
int wholeLine(const QByteArray& document, int line) {
    qsizetype start = 0;
    for (int n = 0; n < line; ++n)
        start = document.indexOf("\r\n", start) + 2;
    return int(document.indexOf("\r\n", start) + 2 - start);
}

}

TEST_F(HandlerEditsTest, AFoldedHeaderOnTheFirstLineDeletedCutJoinedOrMoved) {
    for (const QByteArray& document : kFoldedAtTheTop) {
        const std::vector<EditScenario> scenarios = {
            {document, {{Edit::Command, 0, 0, "Delete Current Line"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}},
            {document, {{Edit::CutLine, 0}, {Edit::Undo}, {Edit::Redo}}},
            {document, {{Edit::Command, 0, 0, "Delete", wholeLine(document, 0)}, {Edit::Leave}, {Edit::Undo}}},
            {document, {{Edit::Delete, 0, 255}, {Edit::Leave}, {Edit::Undo}}},
            {document, {{Edit::Backspace, 3, 0}, {Edit::Leave}, {Edit::Undo}}},
            {document, {{Edit::Command, 0, 0, "Move Current Line Down"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}},
            {document, {{Edit::Command, 3, 0, "Move Current Line Up"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}},
            {document, {{Edit::Type, 0, 0, "; "}, {Edit::Leave}, {Edit::FoldClick, 0}, {Edit::Undo}}},
        };
        for (const EditScenario& scenario : scenarios)
            expectFreshModel(scenario);
    }
}

TEST_F(HandlerEditsTest, AFoldedHeaderOnTheLastBlockDeletedCutJoinedOrMoved) {
    for (const QByteArray& document : kFoldedAtTheEnd) {
        const std::vector<EditScenario> scenarios = {
            {document, {{Edit::Command, 1, 0, "Delete Current Line"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}},
            {document, {{Edit::CutLine, 1}, {Edit::Undo}, {Edit::Redo}}},
            {document, {{Edit::Command, 1, 0, "Delete", wholeLine(document, 1)}, {Edit::Leave}, {Edit::Undo}}},
            {document, {{Edit::Backspace, 1, 0}, {Edit::Leave}, {Edit::Undo}}},
            {document, {{Edit::Delete, 0, 255}, {Edit::Leave}, {Edit::Undo}}},
            {document, {{Edit::Command, 1, 0, "Move Current Line Up"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}},
            {document, {{Edit::Command, 1, 0, "Move Current Line Down"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}},
        };
        for (const EditScenario& scenario : scenarios)
            expectFreshModel(scenario);
    }
}

TEST_F(HandlerEditsTest, FoldsToggledAndClickedThenTheirHeadersEdited) {
    expectFreshModel({kNestedFolds, {{Edit::CutLine, 0}, {Edit::FoldClick, 0}, {Edit::Undo}, {Edit::Fold, 1}}});
    expectFreshModel({kNestedFolds, {{Edit::FoldClick, 0}, {Edit::Fold, 2}, {Edit::Fold, 0}, {Edit::CutLine, 1},
                                     {Edit::Undo}, {Edit::Redo}}});
    expectFreshModel({kNestedFolds, {{Edit::FoldClick, 0}, {Edit::Type, 1, 2, "x"}, {Edit::Leave}, {Edit::Undo}}});
    expectFreshModel({kNestedFolds, {{Edit::Command, 0, 0, "Comment Selection", 60}, {Edit::Leave}, {Edit::Undo}}});
    expectFreshModel({kFoldedAtTheTop[0], {{Edit::Type, 0, 0, "x"}, {Edit::Backspace, 0, 1}, {Edit::Leave}}});
}

TEST_F(HandlerEditsTest, LinesPastedAtTheEndOfAFoldedLastBlock) {
    expectFreshModel({"Function Ship()\r\nx : Function\r\nEnd Type\r\n",
                      {{Edit::FoldClick, 0}, {Edit::Paste, 4, 23, "Function?keep\r\nFunction b%(a)\r\nFor T = 1 To 3\r\n"}}});
}

// The fuzz target starts from these: each must hold as it stands.
TEST_F(HandlerEditsTest, TheSeedsOfTheFuzzTarget) {
    const QDir seeds(QStringLiteral(KORVO_SOURCE_DIR "/tests/fuzz/edit-seeds"));
    ASSERT_GE(seeds.entryList(QDir::Files).size(), 4);
    for (const QString& name : seeds.entryList(QDir::Files)) {
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EditScenario scenario =
            EditScenarioFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        scenario.lineStates = true;
        EXPECT_GE(scenario.steps.size(), 7u) << name.toStdString();
        expectFreshModel(scenario);
    }
}

// A name the colouring respells to a declaration of another line: the record
// takes the spelling the line then has.
TEST_F(HandlerEditsTest, ALocalTypedBelowAHeaderWhoseNameItRespellsThenUndone) {
    expectFreshModel({"Function keep%(a, b$)\r\n",
                      {{Edit::Backspace, 14, 0},
                       {Edit::Enter, 11, 1},
                       {Edit::Type, 1, 0, "Local keep : Local f"},
                       {Edit::Enter, 8, 255},
                       {Edit::Undo}}});
}

TEST_F(HandlerEditsTest, TheInputsTheFuzzTargetFoundNamesRespelledOnTheirDeclaringLines) {
    for (const char* name : {"names-respelled-by-the-colouring-on-lines-that-declare-them",
                             "a-local-respelled-as-the-header-word-joined-to-it-then-undone"}) {
        QFile file(QStringLiteral(KORVO_SOURCE_DIR "/tests/fuzz/edit-seeds/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        EditScenario scenario =
            EditScenarioFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        scenario.lineStates = true;
        expectFreshModel(scenario);
    }
}

// The case commands on a Type's header: a Local of that type elsewhere
// names it as a fresh open of the text does.
TEST_F(HandlerEditsTest, ATypesHeaderConvertedToUpperOrLowerCaseWithALocalOfItsTypeElsewhere) {
    const QByteArray type = "Type Particles\r\n    Field x#, y#\r\nEnd Type\r\n";
    const QByteArray function = "Function Spawn()\r\n    Local p.Particles = New Particles\r\nEnd Function\r\n";
    for (const char* command : {"Convert To Upper Case", "Convert To Lower Case"}) {
        expectFreshModel({"Global g\r\n" + type + function, {{Edit::Command, 1, 0, command, 50}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}});
        expectFreshModel({function + "Global g\r\n" + type, {{Edit::Command, 3, 0, command, 50}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}});
        expectFreshModel({type + function, {{Edit::Command, 0, 0, command, 64}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}});
    }
}

// Lines commented and uncommented, or moved and the move undone, about
// two functions: the markers and fold levels are a fresh parse's too, so
// that no End Function line keeps the main program's marker.
namespace {

const QByteArray kTwoFunctions = "Global g\r\nFunction F(a)\r\n    Local b\r\n    b = a\r\nEnd Function\r\n"
                                 "x = 1\r\nFunction G()\r\nEnd Function\r\nPrint x\r\n";
constexpr int kTwoFunctionsLines = 9;

// From the start of line `first` to the end of line `last`, or past its line end.
int selectedLines(int first, int last, bool withLineEnd) {
    int length = 0;
    for (int line = first; line <= last; ++line)
        length += wholeLine(kTwoFunctions, line);
    return withLineEnd ? length : length - 2;
}

}

TEST_F(HandlerEditsTest, EveryRunOfLinesCommentedThenUncommented) {
    for (int first = 0; first < kTwoFunctionsLines; ++first) {
        for (int last = first; last < kTwoFunctionsLines; ++last) {
            for (const bool withLineEnd : {false, true}) {
                const int selected = selectedLines(first, last, withLineEnd);
                EditScenario together{kTwoFunctions,
                                      {{Edit::Command, first, 0, "Comment Selection", selected},
                                       {Edit::Command, first, 0, "UnComment Selection", selected},
                                       {Edit::Leave},
                                       {Edit::Undo},
                                       {Edit::Leave},
                                       {Edit::Undo},
                                       {Edit::Leave}}};
                expectFreshModel(together);
                EditScenario apart{kTwoFunctions,
                                   {{Edit::Command, first, 0, "Comment Selection", selected},
                                    {Edit::Leave},
                                    {Edit::Command, first, 0, "UnComment Selection", selected},
                                    {Edit::Leave}}};
                expectFreshModel(apart);
            }
        }
    }
}

TEST_F(HandlerEditsTest, EachLineMovedUpOrDownThenTheMoveUndone) {
    for (int line = 0; line < kTwoFunctionsLines; ++line) {
        for (const char* move : {"Move Current Line Up", "Move Current Line Down"}) {
            expectFreshModel({kTwoFunctions, {{Edit::Command, line, 0, move}, {Edit::Undo}, {Edit::Leave}}});
            expectFreshModel({kTwoFunctions, {{Edit::Command, line, 0, move}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}});
            expectFreshModel({kTwoFunctions,
                              {{Edit::Command, line, 0, move}, {Edit::Command, line, 0, move}, {Edit::Undo},
                               {Edit::Undo}, {Edit::Redo}},
                              });
        }
    }
}

// Backspace on a line hidden in a folded function joins a folded block's
// header to the line above; the caret's line shows the function's block first.
TEST_F(HandlerEditsTest, AHiddenFoldedHeaderJoinedToTheLineAboveIt) {
    expectFreshModel({"Function a()\r\n;[Block\r\nLocal a\r\n;[End\r\nFunction x()\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#1",
                      {{Edit::Enter, 0, 255}, {Edit::Fold, 1}, {Edit::Backspace, 2, 0}, {Edit::Leave}, {Edit::Undo}}});
    QFile file(QStringLiteral(KORVO_SOURCE_DIR "/tests/fuzz/edit-seeds/a-hidden-folded-header-joined-to-the-line-above"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    expectFreshModel(
        EditScenarioFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
}

// The document tells of leaving its save point while the pasted lines go in,
// before the view has placed them among the hidden ones.
TEST_F(HandlerEditsTest, LinesPastedAfterAFoldedHeaderAtTheSavePoint) {
    expectFreshModel({"Type T\r\nEnd Type\r\n\r\n;~Korvo Editor Parameters:\r\n;~F#0",
                      {{Edit::Paste, 0, 255, "\r\nFunction a()\r\n"}, {Edit::Undo}, {Edit::Redo}}});
}

// A line that opens a function and closes it too is no line of the main
// program, whatever closing line is typed above it.
TEST_F(HandlerEditsTest, AnEndFunctionTypedAboveAFunctionClosedOnItsOwnLine) {
    expectFreshModel({"\r\nFunction a()End Function\r\nPrint 1\r\n", {{Edit::Type, 0, 0, "End Function"}, {Edit::Leave}}});
    expectFreshModel({"\r\nFunction a()End Function : Function b()\r\nPrint 1\r\n",
                      {{Edit::Type, 0, 0, "End Function"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}});
    expectFreshModel({"\r\nEnd Function : Type T\r\nEnd Type\r\n", {{Edit::Type, 0, 0, "End Function"}, {Edit::Leave}}});
}

// The line below a function's line that opens a Type and closes the function
// takes the Type's level, as a fresh parse gives it, never one under the base.
TEST_F(HandlerEditsTest, ALineBelowAFunctionThatClosesOnItsLineLeavingATypeOpen) {
    expectFreshModel({"Function keep%(a, b$) Type T : End Function\r\n", {{Edit::Enter, 0, 255}, {Edit::Leave}}});
    expectFreshModel({"Function a() : End Function\r\nPrint 1\r\n", {{Edit::Type, 1, 0, "x"}, {Edit::Leave}}});
}

// A closing line typed while its function stood, then the header broken and
// made again: the folding marks the closing line as the main program's
// before its parse does, and the header's return takes that mark away whole.
TEST_F(HandlerEditsTest, AHeaderBrokenAndMadeAgainAboveAClosingLineJustTyped) {
    expectFreshModel({"Function a%(a, b$)\r\nPrint 1\r\n",
                      {{Edit::Type, 12, 0, "End Function"}, {Edit::Delete, 0, 7}, {Edit::Type, 0, 0, "Function a()"}}});
    expectFreshModel({"Function a%(a, b$)\r\nPrint 1\r\n",
                      {{Edit::Type, 12, 0, "End Function"}, {Edit::Delete, 0, 7}, {Edit::Leave}, {Edit::Undo}, {Edit::Redo},
                       {Edit::Type, 0, 0, "Function a()"}, {Edit::Leave}, {Edit::Undo}}});
}

// The function END makes the recolouring respell the keyword End after it;
// the line must still be read as ending a Type when it is next edited.
TEST_F(HandlerEditsTest, AGlobalAfterAnEndTypeRespelledAsAFunctionOfThatName) {
    expectFreshModel({"x\r\nEnd Type Global b\r\nFunction END\r\n", {{Edit::Type, 1, 255, "x"}, {Edit::Leave}}});
}

// A lone CR and an LF meet or part around what is cut and put back: the
// lines Scintilla keeps are not those the positions fall on.
TEST_F(HandlerEditsTest, TextCutAndPutBackBetweenALoneCrAndAnLf) {
    expectFreshModel({"Global a\rGlobal b\nx = 1\r\n", {{Edit::Cut, 1, 0, "", 8}, {Edit::Undo}, {Edit::Redo}}});
    expectFreshModel({"Global a\rGlobal b\r", {{Edit::Paste, 2, 0, "\n\n"}, {Edit::Undo}}});
}

// The text of the line after a lone CR, or the line itself, deleted each
// way the user deletes: in the line ends that put an LF after a lone CR,
// the lines around stay as in every other kind, and the model, the folds
// and the colours are a fresh open's.
TEST_F(HandlerEditsTest, EachDeletionOfALinesTextOrOfTheLineThenUndoneAndRedone) {
    const QByteArray text = "Function F()\r\n    Local a\r\nEnd Function\r\n\r\nGlobal g\r\nx\r\n\r\nPrint g\r\n";
    const EditStep deletions[] = {{Edit::Backspace, 5, 1}, {Edit::Delete, 5, 0}, {Edit::Cut, 5, 0, "", 1}, {Edit::CutLine, 5, 0},
                                  {Edit::Command, 5, 0, "Delete Current Line"}, {Edit::Command, 5, 0, "Cut", 2}};
    for (const EditStep& deletion : deletions)
        expectFreshColours({text, {deletion, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}, {Edit::Redo}, {Edit::Leave}}});
}

// The use of a global alone on a line after a lone CR, respelled as the
// global is declared once Enter has parted it from the rest of its line.
TEST_F(HandlerEditsTest, ANameAloneAfterALoneCrRespelled) {
    expectFreshModel({"Global g\rGlobal h\n", {{Edit::Enter, 1, 1}}});
}

// The blanks that come up after a deleted line break go, but not blanks
// alone between a lone CR and an LF, whose line would go with them; and a
// line of two characters ending in a lone CR is no line break.
TEST_F(HandlerEditsTest, BlanksAloneBetweenALoneCrAndAnLfStayWhenALineBreakGoesBeforeThem) {
    expectFreshModel({"EndIf\r\t\r\t\nLocal q\r\n", {{Edit::CutLine, 1, 0}, {Edit::Type, 0, 0, "x"}}});
    expectFreshModel({"a\r\r\n   \nb\r\n", {{Edit::Backspace, 2, 0}, {Edit::Type, 0, 0, "x"}}});
}

// Lines whose scope an edit elsewhere changed show as a fresh open shows
// them: fields left outside every Type lose its colours, names in a block
// the file opened folded take theirs when it opens, a Type's name keeps its
// colour through the passes over its line, and a line below a folded block
// is coloured in the scope it starts in.
TEST_F(HandlerEditsTest, LinesAnEditElsewhereRescopedShowTheColoursOfAFreshOpen) {
    expectFreshColours({"Type T : End Type : Type T\r\n\r\nField f, g.T, h[3], k = True + Sin(f)\r\nEnd Type\r\n",
                        {{Edit::Type, 1, 0, "End Type"}, {Edit::Leave}}});
    expectFreshColours({"Global g\r\nType T\r\n    Field a, b\r\nEnd Type\r\n",
                        {{Edit::Command, 1, 2, "Delete Word Left"}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}}});
    for (const QByteArray& document : kFoldedAtTheEnd)
        expectFreshColours({document, {{Edit::FoldClick, 1}}});
    expectFreshColours({"End Select\t; note\tField g#\r\n.x : \x88&\x84""FLI Field g, Ship\r\nType T:\xcb\r\n"
                        "Type Ship .f\r\nlocal b = 1 Global keep\r\nDim b(3) End Select:Function b%(a, b$)\r\n\r\n"
                        ";~Korvo Editor Parameters:\r\n;~F#1#5",
                        {{Edit::CutLine, 2, 0}, {Edit::Enter, 0, 0}}});
    expectFreshColours({"Function keep()\r\n;[Block\r\nx = 1\r\n;[End\r\nLocal a End Function\r\nPrint 1\r\n\r\n"
                        ";~Korvo Editor Parameters:\r\n;~F#1",
                        {{Edit::Leave}}});
}

// The caret line's pass colours a parsed line after an Undo or a deleted line
// break joins it, and at Show Autocomplete; left, the line shows the parse's
// colours again, in strict mode too. The word after End keeps the keyword colour once the function of
// that name is gone.
TEST_F(HandlerEditsTest, ALineRecolouredAsTheCaretLineShowsAFreshOpensColoursOnceLeft) {
    const EditScenario joinedByUndo{"Global g : Local a = 1End : k = 2\r\ny = 2\r\n\r\n",
                                    {{Edit::Enter, 0, 6}, {Edit::Undo}, {Edit::Paste, 2, 0, ""}}};
    expectFreshColours(joinedByUndo);
    {
        const struct StrictMode {
            StrictMode() { gStrictModeStyle = STYLE_Bad; }
            ~StrictMode() { gStrictModeStyle = STYLE_Text; }
        } strict;
        expectFreshColours(joinedByUndo);
        expectFreshColours({"x = 1End\r\ny = 2\r\n\r\n", {{Edit::Enter, 0, 6}, {Edit::Undo}, {Edit::Paste, 2, 0, ""}}});
        expectFreshColours({"y = 2\r\nx = 1End\r\n\r\n", {{Edit::Delete, 0, 255}, {Edit::Paste, 1, 0, ""}}});
        expectFreshColours({"x = 1End\r\ny = 2\r\n\r\n", {{Edit::Command, 0, 1, "Show Autocomplete"}, {Edit::Paste, 2, 0, ""}}});
    }
    expectFreshColours({"End Function For Ship = 1 To 3\r\nLocal b[3]\r\nStop\r\nGlobal b : local keep = 1\r\n\r\n",
                        {{Edit::Type, 4, 0, "Function\tend function Function?keep"},
                         {Edit::CutLine, 2, 0},
                         {Edit::CutLine, 3, 8},
                         {Edit::Leave},
                         {Edit::Fold, 3, 255}}});
}

// Names re-cased and a variable renamed to a keyword by Replace All, and a
// line broken in a block, each undone and redone: the model and the colours
// are a fresh open's, and no respelling or re-indent outlives its Undo.
TEST_F(HandlerEditsTest, RecasingsAndLinesBrokenThenUndoneAndRedone) {
    const QByteArray toEnd =
        "Function F(txt$, toEnd% = False)\r\n\tIf toEnd% Then Print 1\r\n\tIf Not toEnd% Then Print 2\r\nEnd Function\r\n";
    const EditScenario scenarios[] = {
        {kParticlesProgram, {{Edit::ReplaceAll, 0, 0, "Particles", 1, "pArticles"}, {Edit::Undo}, {Edit::Leave}}},
        {kParticlesProgram, {{Edit::ReplaceAll, 0, 0, "CreateParticle", 1, "createparticle"}, {Edit::Undo}, {Edit::Leave}}},
        {toEnd, {{Edit::ReplaceAll, 0, 0, "End", 1, ""}, {Edit::Undo}, {Edit::Leave}, {Edit::Redo}, {Edit::Leave}}},
        {"Local e\r\nIf 1\r\n\tx = 1\r\nEndIf\r\nPrint 2\r\n",
         {{Edit::Enter, 2, 0}, {Edit::Leave}, {Edit::Undo}, {Edit::Leave}, {Edit::Redo}, {Edit::Leave}}},
    };
    for (const EditScenario& scenario : scenarios)
        expectFreshColours(scenario);
}

namespace {

// Edits, Undo and Redo drawn at random over a program, a Type's or a
// variable's name re-cased among them.
EditScenario randomUndoChain(const QByteArray& program, std::mt19937& random) {
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    QList<QByteArray> names;
    for (const auto& match : QRegularExpression(QStringLiteral("[A-Za-z]\\w{2,}")).globalMatch(QString::fromLatin1(program)))
        names.append(match.captured().toLatin1());
    const QList<QByteArray> lines = program.split('\n');
    const auto recased = [&](QByteArray name) {
        name[0] = QChar::isUpper(name[0]) ? char(QChar::toLower(name[0])) : char(QChar::toUpper(name[0]));
        return name;
    };
    EditScenario scenario{program, {}};
    scenario.lineStates = false;
    for (int s = 0; s < 10; ++s) {
        EditStep step{static_cast<Edit>(below(int(Edit::Redo) + 2)), below(int(lines.size())), below(2) ? 255 : below(30)};
        const QByteArray name = names.isEmpty() ? QByteArray("x") : names[below(int(names.size()))];
        if (step.edit == Edit::Type)
            step.text = recased(name) + " ";
        else if (step.edit == Edit::Paste)
            step.text = lines[below(int(lines.size()))].trimmed() + "\r\n";
        else if (step.edit == Edit::Cut)
            step.count = below(40) + 1;
        else if (step.edit > Edit::Redo)
            step = {Edit::ReplaceAll, 0, 0, name, 1, recased(name)};
        scenario.steps.push_back(step);
        if (below(3) == 0)
            scenario.steps.push_back({Edit::Leave});
    }
    return scenario;
}

}

// Random chains of edits, Undo and Redo over real programs in every kind of
// line end: Undo of every step gives back the text opened, and Redo of
// every step the text edited.
TEST_F(HandlerEditsTest, RandomUndoChainsOverCorpusPrograms) {
    QStringList programs;
    for (QDirIterator it(QStringLiteral(KORVO_CORPUS_DIR "/samples"), {QStringLiteral("*.bb")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        programs.append(it.next());
    KORVO_NEED_CORPUS(!programs.isEmpty(), "the corpus's sample programs");
    programs.sort();
    std::mt19937 random(90);
    for (qsizetype p = 0; p < programs.size(); p += programs.size() / 12 + 1) {
        QFile file(programs[p]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The first lines of the program, in CR LF: the scenario runs in the other kinds as well.
        const QList<QByteArray> lines = file.readAll().split('\n').mid(0, 40);
        QByteArray program;
        for (const QByteArray& line : lines)
            program += QByteArray(line).replace('\r', "") + "\r\n";
        for (int n = 0; n < 2; ++n) {
            const std::string difference = edits->run(randomUndoChain(program, random));
            EXPECT_TRUE(difference.empty()) << programs[p].toStdString() << "\n" << difference;
        }
    }
}

