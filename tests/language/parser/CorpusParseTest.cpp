/*
 * Runs the parser over every sample program in the corpus with the corpus keyword listing active,
 * and skips when either is missing. Each sample is parsed whole, then its model is cleared and
 * rebuilt line by line and then whole again, and the model dump and per-character styles must
 * match each time. A second test compares the results across three line-end conventions, and a
 * third checks that the korvo-dump tool lists every Function the sample declares. Each test stops
 * at the first sample that fails.
 */
#include "language/parser/ParsedDocuments.h"

#include "LineStates.h"

#include "editor/ActiveDocument.h"
#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "files/Project.h"
#include "language/parser/DocumentPasses.h"
#include "language/parser/Parser.h"
#include "platform/AnsiText.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"
#include "support/Corpus.h"
#include "fuzz/HandlerEditsLineEnds.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString kSamples = QStringLiteral(KORVO_CORPUS_DIR "/samples");
const QString kKeywords = QStringLiteral(KORVO_CORPUS_DIR "/keywords.txt");

QStringList sampleFiles() {
    QStringList files;
    QDirIterator it(kSamples, {QStringLiteral("*.bb")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorted so the samples run in the same order every time.
    files.sort();
    return files;
}

// The names of the file's Function lines, as written.
QStringList functionNames(const QByteArray& text) {
    // Matches only headers at the start of a line, after optional spaces or tabs, in any letter
    // case; the name must start with a letter.
    static const QRegularExpression header(QStringLiteral("^[ \\t]*Function[ \\t]+([A-Za-z][A-Za-z0-9_]*)"),
                                           QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QStringList names;
    for (auto match = header.globalMatch(platform::fromAnsi(text)); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

// Every character of the current view followed by its style.
QByteArray styledText() {
    // Laid out as Scintilla's text range: the first two fields give the span and the third the
    // buffer to fill.
    struct Range {
        long cpMin;
        long cpMax;
        char* lpstrText;
    };
    const long length = SciGetLength();
    // SCI_GETSTYLEDTEXT writes one character byte and one style byte per position, followed by two
    // zero bytes, so a document of length n needs 2n + 2 bytes.
    QByteArray cells(2 * length + 2, '\0');
    Range range{0, length, cells.data()};
    SciDirect(gSciWndData, QsciScintillaBase::SCI_GETSTYLEDTEXT, 0, reinterpret_cast<sptr_t>(&range));
    return cells;
}

class CorpusParseTest : public ParsedDocumentsTest {
protected:
    void SetUp() override {
        KORVO_NEED_CORPUS(QFile::exists(kSamples) && QFile::exists(kKeywords), "no corpus");
        ParsedDocumentsTest::SetUp();
        useKeywordFile(kKeywords);
    }
};

}

TEST_F(CorpusParseTest, EverySampleParsesUnparsesAndParsesAgainToTheSameModel) {
    const QStringList files = sampleFiles();
    ASSERT_GT(files.size(), 100);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QByteArray text;
        ASSERT_TRUE(platform::readFileBytes(path, text));
        frmDoc& doc = parse(text, QStringLiteral("sample.bb"));
        EXPECT_EQ(errorLog(), "");

        for (const QString& name : functionNames(text))
            EXPECT_TRUE(project().Funkcii.ExistsOnlyHash(name)) << name.toStdString();
        // The model parsed from the whole file is the reference for both rebuilds below.
        const QStringList model = DumpModel(project(), doc, ModelDumpDetail::Full);

        // Line by line, as edits parse them, the same model and styles come out.
        UnParseFile();
        // Unparsing must leave no record in the model and no main-program locals.
        EXPECT_EQ(DumpModel(project(), doc, ModelDumpDetail::Full), QStringList());
        EXPECT_EQ(project().MainFunLocals->Count(), 0);
        // Styles are cleared too, so the line-by-line pass must write every one of them itself.
        SciDirect(gSciWndData, QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
        AutoIndentType = 1;
        for (int line = 0; line < SciGetLineCount(); ++line)
            Parseline(line, false);
        AutoIndentType = 2;
        EXPECT_EQ(DumpModel(project(), doc, ModelDumpDetail::Full), model);
        // Kept to compare against the styles written by the whole-file reparse that follows.
        const QByteArray styles = styledText();

        UnParseFile();
        SciDirect(gSciWndData, QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
        ParseFile();
        EXPECT_EQ(DumpModel(project(), doc, ModelDumpDetail::Full), model);
        EXPECT_TRUE(styledText() == styles);
        EXPECT_EQ(errorLog(), "");
        // Closes the sample's document before the next one opens.
        docs.pop_back();
        // The test stops after the first failing sample, so one fault is not reported once for
        // every file.
        if (HasFailure())
            return;
    }
}

// Most samples end their lines in LF alone: opened with CR LF or lone CRs
// instead, each gives the same model, line markers, fold levels and styles.
TEST_F(CorpusParseTest, EverySampleParsesAlikeWithLfCrLfAndLoneCrLines) {
    for (const QString& path : sampleFiles()) {
        SCOPED_TRACE(path.toStdString());
        QByteArray text;
        ASSERT_TRUE(platform::readFileBytes(path, text));
        QStringList models[3];
        QByteArray styles[3];
        for (const LineEnds kind : {LineEnds::Lf, LineEnds::CrLf, LineEnds::LoneCr}) {
            // Maps each kind of line end to its slot in models and styles.
            const int k = kind == LineEnds::Lf ? 0 : kind == LineEnds::CrLf ? 1 : 2;
            frmDoc& doc = parse(WithLineEnds(text, kind), QStringLiteral("sample.bb"));
            models[k] = DumpModel(project(), doc, ModelDumpDetail::Full) + LineStates();
            // The styles of each line's text, its line end aside.
            const QByteArray cells = styledText();
            // Only positions from a line's start up to its end position are kept, because line
            // ends differ in length between the three files. The odd offset picks the style byte
            // of each cell.
            for (long line = 0; line < SciGetLineCount(); ++line)
                for (long p = SciPositionFromLine(line); p < SciGetLineEndPosition(line); ++p)
                    styles[k] += cells.at(2 * p + 1);
            docs.pop_back();
        }
        EXPECT_EQ(models[0], models[1]);
        EXPECT_EQ(models[0], models[2]);
        EXPECT_TRUE(styles[0] == styles[1] && styles[0] == styles[2]);
        if (HasFailure())
            return;
    }
}

TEST_F(CorpusParseTest, TheModelDumpListsEveryFunctionOfEverySample) {
    for (const QString& path : sampleFiles()) {
        SCOPED_TRACE(path.toStdString());
        QByteArray text;
        ASSERT_TRUE(platform::readFileBytes(path, text));
        QProcess dump;
        // korvo-dump is looked for beside the test binary and given the sample and the corpus
        // keyword listing.
        dump.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvo-dump"),
                   {QStringLiteral("--model"), path, QStringLiteral("--lng"), kKeywords});
        // A dump still running after 30 seconds fails the sample.
        ASSERT_TRUE(dump.waitForFinished(30000));
        ASSERT_EQ(dump.exitCode(), 0);
        const QString output = QString::fromUtf8(dump.readAllStandardOutput());
        for (const QString& name : functionNames(text)) {
            // The name is escaped so that any regular-expression character in it is matched
            // literally. A matching line must begin with Funkcii and the name, and end with a line
            // number.
            const QRegularExpression listed(QStringLiteral("^Funkcii %1\\W.*line=\\d+$").arg(QRegularExpression::escape(name)),
                                            QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
            EXPECT_TRUE(listed.match(output).hasMatch()) << name.toStdString();
        }
        if (HasFailure())
            return;
    }
}
