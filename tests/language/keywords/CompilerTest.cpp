/*
 * Tests how a ClsCompiler reads its keywords file from the test home's conf folder and activates
 * it as the global gKeywords set. The fixture names the compiler Blitz and writes listings built
 * by keywordFileText. It checks the outcome through LoadKeywords and SetDefaultKeywords, the
 * recorded prompts, the per-letter tables bbFunkcija returns, and the error log. A failed load is
 * expected to leave the tables read so far in place, and each damaged load shows one message box.
 */
#include "language/keywords/ActiveKeywords.h"
#include "language/keywords/Compiler.h"
#include "language/keywords/KeywordFiles.h"
#include "platform/KorvoError.h"

#include "support/TestEnvironment.h"
#include "support/Corpus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class CompilerKeywords : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        // The keywords file lives under conf, so the folder is made before any test writes to
        // KeywordFilePath.
        QDir(home()).mkpath(QStringLiteral("conf"));
        compiler.Name = QStringLiteral("Blitz");
    }

    void writeKeywords(const QByteArray& text) { writeAll(KeywordFilePath(compiler.Name), text); }

    // The log is read as Latin-1 text so tests can search it for the name of the routine that
    // failed.
    QString errorLog() const { return QString::fromLatin1(readAll(homeFile(QStringLiteral("error.log")))); }

    ClsCompiler compiler;
};

}

// keywordFileText pads the listing to the given byte count, so these two files differ only in
// size. 3000 bytes is the smallest accepted, and the refused file neither sets KeywordsLoaded nor
// raises more than one exclamation prompt.
TEST_F(CompilerKeywords, AFileOf2999BytesIsRefusedAndOneOf3000Loads) {
    writeKeywords(keywordFileText({"Print [string$]"}, 2999));
    ASSERT_EQ(QFileInfo(KeywordFilePath(compiler.Name)).size(), 2999);
    EXPECT_FALSE(compiler.LoadKeywords());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Invalid Keywords file for this compiler!");
    EXPECT_EQ(prompts[0].icon, platform::vbExclamation);
    EXPECT_FALSE(compiler.KeywordsLoaded);

    writeKeywords(keywordFileText({"Print [string$]"}, 3000));
    ASSERT_EQ(QFileInfo(KeywordFilePath(compiler.Name)).size(), 3000);
    EXPECT_TRUE(compiler.LoadKeywords());
    EXPECT_TRUE(compiler.KeywordsLoaded);
    // The successful load adds no prompt, so the count stays at the one from the refused file.
    EXPECT_EQ(prompts.size(), 1);
}

TEST_F(CompilerKeywords, AMissingFileAsksForARefresh) {
    EXPECT_FALSE(compiler.SetDefaultKeywords());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Cannot load keywords file for compiler Blitz !\r\n  Please Refresh Definitions for this compiler...");
    // Activation still points the active set at this compiler's empty tables,
    // and a later activation tries the file again.
    EXPECT_EQ(&gKeywords('P'), &compiler.bbFunkcija('P'));
    compiler.SetDefaultKeywords();
    EXPECT_EQ(prompts.size(), 2);
}

TEST_F(CompilerKeywords, LooksUpWithoutCaseInTheTableOfTheFirstLetter) {
    // Empty and blank lines are skipped rather than ending the listing, and a leading underscore
    // is a valid first character.
    writeKeywords(keywordFileText({"Print [string$]", "Float", "Sin# ( degrees# )", "", "   ", "_Under"}));
    ASSERT_TRUE(compiler.SetDefaultKeywords());
    // Print is fetched straight from its table so the later lookups can be compared with it by
    // pointer.
    const KeywordPtr print = compiler.bbFunkcija(80).Item(QStringLiteral("Print"));
    ASSERT_TRUE(print);
    for (const char* word : {"print", "Print", "PRINT"})
        EXPECT_EQ(gKeywords.Find(QString::fromLatin1(word)), print) << word;
    // KeywordTableCode maps a word to the code of its table, and Item there matches the name
    // whatever its letter case.
    EXPECT_EQ(gKeywords(KeywordTableCode(QStringLiteral("print"))).Item(QStringLiteral("pRiNt")), print);
    EXPECT_TRUE(gKeywords.Find(QStringLiteral("_under")));
    // A word that starts with a digit has no table to look in, so Find returns null rather than
    // throwing.
    EXPECT_FALSE(gKeywords.Find(QStringLiteral("1abc")));

    // Lines after the empty ones still load.
    ASSERT_TRUE(gKeywords.Find(QStringLiteral("Sin")));
    EXPECT_EQ(gKeywords.Find(QStringLiteral("Float"))->Tip, 2);

    // Else, Field and ElseIf are not in the listing: they come from the block keywords that
    // keywordFileText adds, and each carries its own scope flags.
    const KeywordPtr elseKeyword = gKeywords.Find(QStringLiteral("Else"));
    EXPECT_TRUE(elseKeyword->IsScope && elseKeyword->IsEndScope && !elseKeyword->IsStartScope);
    const KeywordPtr field = gKeywords.Find(QStringLiteral("Field"));
    EXPECT_TRUE(field->IsScope && !field->IsEndScope && !field->IsStartScope);
    const KeywordPtr elseIf = gKeywords.Find(QStringLiteral("ElseIf"));
    EXPECT_TRUE(elseIf->IsStartScope && elseIf->IsEndScope);
    EXPECT_FALSE(print->IsScope);
}

TEST_F(CompilerKeywords, AReloadShowsInTheActiveSetAtOnce) {
    writeKeywords(keywordFileText({"Print [string$]"}));
    ASSERT_TRUE(compiler.SetDefaultKeywords());
    EXPECT_FALSE(gKeywords.Find(QStringLiteral("Float")));
    writeKeywords(keywordFileText({"Print [string$]", "Float"}));
    ASSERT_TRUE(compiler.LoadKeywords());
    EXPECT_TRUE(gKeywords.Find(QStringLiteral("Float")));
    // Reloading replaces the table contents in place. gKeywords still refers to them, so Float
    // shows without a new activation, and the P table holds one entry rather than a second Print.
    EXPECT_EQ(compiler.bbFunkcija('P').Count(), 1);
}

// Three damaged listings are loaded in turn. The first is reported for the block keyword it lacks
// even though it also ends in an over-long line, the second stops at a duplicate, and the third
// stops at a word with no table.
TEST_F(CompilerKeywords, ABadLineOrAMissingBlockKeywordEndsTheLoadNamingTheFile) {
    QStringList lines = blockKeywordLines();
    lines.removeAll(QStringLiteral("EndIf"));
    QByteArray text;
    for (const QString& line : lines + QStringList{"Print [string$]"})
        text += line.toLatin1() + "\r\n";
    // A line of 3001 characters, far longer than any keyword line.
    text += "Z" + QByteArray(3000, 'z') + "\r\n";
    writeKeywords(text);
    EXPECT_FALSE(compiler.LoadKeywords());
    EXPECT_FALSE(compiler.KeywordsLoaded);
    // Keywords read before the failure stay in the tables even though KeywordsLoaded is false.
    EXPECT_TRUE(compiler.bbFunkcija('P').Exists(QStringLiteral("print")));
    EXPECT_TRUE(errorLog().contains("LoadKeywords"));

    // PRINT repeats Print in another case, so the load stops there: Cls before it is kept and Late
    // after it is never read.
    writeKeywords(keywordFileText({"Print", "Cls", "PRINT [string$]", "Late"}));
    EXPECT_FALSE(compiler.LoadKeywords());
    EXPECT_TRUE(compiler.bbFunkcija('C').Exists(QStringLiteral("Cls")));
    EXPECT_FALSE(compiler.bbFunkcija('L').Exists(QStringLiteral("Late")));

    writeKeywords(keywordFileText({"1Up"}));
    EXPECT_FALSE(compiler.LoadKeywords());
    // The table code asked for here has no table, so the accessor throws instead of returning an
    // empty one.
    EXPECT_THROW(compiler.bbFunkcija(59), KorvoError);

    // A damaged file is no internal error: each load tells of it in one box, naming the file, the line and why.
    const QString damaged = "The keywords file " + KeywordFilePath(compiler.Name) + " of compiler Blitz is damaged.\r\n";
    const QString rest = "\r\n\r\nKorvo goes on with the keywords it could read and keeps the file as it is. "
                         "Refresh Definitions for this compiler (Settings, Preferences, Compilers) to make it again.";
    ASSERT_EQ(prompts.size(), 3);
    EXPECT_EQ(prompts[0].text, damaged + "Block keyword missing: EndIf" + rest);
    EXPECT_EQ(prompts[1].text, damaged + "Line 22: Keyword listed twice: PRINT" + rest);
    EXPECT_EQ(prompts[2].text, damaged + "Line 20: Keyword without a table: 1Up" + rest);
    for (const platform::PromptRequest& prompt : prompts)
        EXPECT_EQ(prompt.kind, platform::PromptKind::MessageBox);
}

// Uses the shipped listing from the corpus and skips when the corpus is absent. The checks pin the
// total of 595 entries across every table code and the parameter data parsed for a few known
// functions.
TEST_F(CompilerKeywords, LoadsTheCompilersOwnListing) {
    const QString corpus = QStringLiteral(KORVO_CORPUS_DIR "/keywords.txt");
    KORVO_NEED_CORPUS(QFile::exists(corpus), "no corpus");
    ASSERT_TRUE(QFile::copy(corpus, KeywordFilePath(compiler.Name)));
    ASSERT_TRUE(compiler.SetDefaultKeywords());
    EXPECT_TRUE(compiler.KeywordsLoaded);
    EXPECT_TRUE(prompts.isEmpty());

    int count = 0;
    // Both bounds are inclusive, so every table from kFirstKeywordCode to kLastKeywordCode is
    // counted.
    for (int code = kFirstKeywordCode; code <= kLastKeywordCode; ++code)
        count += compiler.bbFunkcija(code).Count();
    EXPECT_EQ(count, 595);

    const KeywordPtr mid = gKeywords.Find(QStringLiteral("mid"));
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->Tip, 3);
    EXPECT_EQ(mid->VlezNum, 3);
    EXPECT_EQ(mid->ParametarTekst(3), "[count]");

    const KeywordPtr graphics = gKeywords.Find(QStringLiteral("Graphics"));
    EXPECT_EQ(graphics->Tip, 1);
    EXPECT_EQ(graphics->VlezNum, 4);
    EXPECT_EQ(graphics->ParametarTekst(4), "[mode]");
    EXPECT_FALSE(graphics->ImaZagradi);

    const KeywordPtr sine = gKeywords.Find(QStringLiteral("Sin"));
    EXPECT_EQ(sine->Tip, 2);
    EXPECT_EQ(sine->ParametarTekst(1), "degrees#");
    EXPECT_FALSE(sine->MoraZagradi);

    const KeywordPtr millisecs = gKeywords.Find(QStringLiteral("MilliSecs"));
    EXPECT_EQ(millisecs->VlezNum, 0);
    EXPECT_TRUE(millisecs->MoraZagradi);
}
