/*
 * Tests that read and write the compiler list file, which holds a count line and then four lines
 * per compiler: a quoted name, a quoted path, a quoted help path and #TRUE# or #FALSE#.
 * SaveCompilerList and FormatCompilerList write it, and LoadCompilers fills the global gCompilers
 * and picks DefaultCompiler. SetActiveCompiler then selects a compiler from that list and loads
 * its keywords. Each test starts with a conf folder under the test home, and the fixture collects
 * any prompts the code raises.
 */
#include "build/ActiveCompiler.h"
#include "build/CommandCombos.h"
#include "build/CompilerList.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/keywords/KeywordFiles.h"
#include "platform/KorvoError.h"
#include "platform/SettingsStore.h"
#include "support/FakeHost.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Builds one list entry with KeywordsLoaded left at its default, which the round trip below
// expects to read back as false.
CompilerPtr makeCompiler(const QString& name, const QString& path, const QString& help, bool realConsole) {
    auto compiler = std::make_shared<ClsCompiler>();
    compiler->Name = name;
    compiler->Path = path;
    compiler->HelpPath = help;
    compiler->RealConsole = realConsole;
    return compiler;
}

class CompilerListTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        // The list file lives under conf, so writeList needs that folder before it writes.
        QDir(home()).mkpath(QStringLiteral("conf"));
    }

    void writeList(const QByteArray& text) { writeAll(CompilerListPath(), text); }
    QString errorLog() const { return QString::fromLatin1(readAll(homeFile(QStringLiteral("error.log")))); }
};


}

TEST_F(CompilerListTest, OneCompilerIsSixLinesAndReadsBackTheSame) {
    CompilerList list;
    list.Add(makeCompiler("Blitz", "/opt/blitz", "", true), "Blitz");
    // The second line is the count, and one entry adds four quoted or flagged lines, each ending
    // in CRLF, so one compiler gives six lines.
    EXPECT_EQ(FormatCompilerList(list), QByteArray("1\r\n1\r\n\"Blitz\"\r\n\"/opt/blitz\"\r\n\"\"\r\n#TRUE#\r\n"));

    SaveCompilerList(list);
    ASSERT_TRUE(LoadCompilers());
    ASSERT_EQ(gCompilers.Count(), 1);
    const CompilerPtr read = gCompilers.Item(1);
    EXPECT_EQ(read->Name, "Blitz");
    EXPECT_EQ(read->Path, "/opt/blitz");
    EXPECT_EQ(read->HelpPath, "");
    EXPECT_TRUE(read->RealConsole);
    EXPECT_FALSE(read->KeywordsLoaded);
    // With no stored choice, the only compiler listed becomes the default.
    EXPECT_EQ(DefaultCompiler, "Blitz");
}

TEST_F(CompilerListTest, QuotesInValuesComeBackAsWritten) {
    CompilerList list;
    list.Add(makeCompiler("Say \"hi\"", "C:\\Program Files\\\"Blitz\", old", "\"", false), "Say \"hi\"");
    list.Add(makeCompiler("Second", "/b", "/b/help", false), "Second");
    SaveCompilerList(list);
    // Quotes inside a value are doubled on write, so Say "hi" is stored as "Say ""hi""", and the
    // reader undoes the doubling.
    EXPECT_TRUE(readAll(CompilerListPath()).contains("\"Say \"\"hi\"\"\""));
    ASSERT_TRUE(LoadCompilers());
    ASSERT_EQ(gCompilers.Count(), 2);
    EXPECT_EQ(gCompilers.Item(1)->Name, "Say \"hi\"");
    EXPECT_EQ(gCompilers.Item(1)->Path, "C:\\Program Files\\\"Blitz\", old");
    EXPECT_EQ(gCompilers.Item(1)->HelpPath, "\"");
    EXPECT_EQ(gCompilers.Item(2)->HelpPath, "/b/help");
}

TEST_F(CompilerListTest, ANameWithAPathSeparatorIsRefused) {
    CompilerList list;
    list.Add(makeCompiler("Blitz", "/a", "", false), "Blitz");
    list.Add(makeCompiler("../evil", "/b", "", false), "../evil");
    writeList("old");
    // Saving refuses the whole list when any name has a path separator, and it leaves the old file
    // untouched.
    EXPECT_THROW(SaveCompilerList(list), KorvoError);
    EXPECT_EQ(readAll(CompilerListPath()), QByteArray("old"));

    writeList("1\r\n3\r\n\"Blitz\"\r\n\"/a\"\r\n\"\"\r\n#FALSE#\r\n\"..\\evil\"\r\n\"/b\"\r\n\"\"\r\n#FALSE#\r\n"
              "\"Plus\"\r\n\"/c\"\r\n\"\"\r\n#FALSE#\r\n");
    // On load, the entry named ..\evil is skipped and logged, and reading goes on, so Plus becomes
    // item 2 of 2.
    ASSERT_TRUE(LoadCompilers());
    ASSERT_EQ(gCompilers.Count(), 2);
    EXPECT_EQ(gCompilers.Item(2)->Name, "Plus");
    EXPECT_TRUE(errorLog().contains("LoadCompilers"));
}

TEST_F(CompilerListTest, AReadErrorKeepsTheCompilersReadSoFar) {
    writeList("1\r\n3\r\n\"Blitz\"\r\n\"/a\"\r\n\"/a/help\"\r\n#FALSE#\r\n\"Plus\"\r\n\"/c\"\r\n");
    ASSERT_TRUE(LoadCompilers());
    // The half-read second entry is dropped, and the complete first one stays.
    ASSERT_EQ(gCompilers.Count(), 1);
    EXPECT_EQ(gCompilers.Item(1)->HelpPath, "/a/help");
    EXPECT_TRUE(errorLog().contains("LoadCompilers"));
    EXPECT_EQ(DefaultCompiler, "Blitz");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].text.contains(CompilerListPath() + " did not load whole.\r\nLine 9: Input past end of file"));
    // The damaged file is kept until the user agrees to replace it.
    const QByteArray damaged = readAll(CompilerListPath());
    // While the load is damaged, saving asks again instead of writing, so the bytes stay the same
    // and a second prompt appears.
    SaveCompilerList(gCompilers);
    EXPECT_EQ(readAll(CompilerListPath()), damaged);
    EXPECT_EQ(prompts.size(), 2);

    // With no compiler read, the list Korvo comes with stands in, told in the same one box; the file stays.
    platform::SaveSetting("Options", "DefaultCompiler", "Gone");
    // The first file fails on its flag line "maybe", and the second lists zero compilers, so
    // neither yields an entry and both fall back to the built-in list.
    for (const QByteArray& none : {QByteArray("1\r\n1\r\n\"Blitz\"\r\n\"/a\"\r\n\"\"\r\nmaybe\r\n"), QByteArray("1\r\n0\r\n")}) {
        gCompilers.RemoveAll();
        prompts.clear();
        writeList(none);
        ASSERT_TRUE(LoadCompilers());
        ASSERT_EQ(gCompilers.Count(), 1);
        EXPECT_EQ(gCompilers.Item(1)->Path, "/opt/blitz");
        EXPECT_EQ(DefaultCompiler, "Blitz");
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].title, "Damaged List File");
        EXPECT_TRUE(prompts[0].text.endsWith("\r\n\r\nNo compiler could be read from it, so Korvo uses the list it comes "
                                             "with: \"Blitz\" in /opt/blitz.\r\nKorvo keeps the file as it is and asks "
                                             "before it writes the list back."))
            << prompts[0].text.toStdString();
        EXPECT_EQ(readAll(CompilerListPath()), none);
    }
    EXPECT_TRUE(prompts[0].text.contains("Line 2: No compiler is listed\r\n"));
}

TEST_F(CompilerListTest, AMissingFileStopsTheStart) {
    EXPECT_FALSE(LoadCompilers());
    ASSERT_EQ(prompts.size(), 1);
    // A missing file is fatal: LoadCompilers returns false after one critical box.
    EXPECT_EQ(prompts[0].text, "File 'Compilers.dat' is missing or invalid !");
    EXPECT_EQ(prompts[0].icon, platform::vbCritical);
}

TEST_F(CompilerListTest, TheDefaultCompilerIsTheStoredOneWhenListed) {
    const QByteArray two = "1\r\n2\r\n\"A\"\r\n\"/a\"\r\n\"\"\r\n#FALSE#\r\n\"B\"\r\n\"/b\"\r\n\"\"\r\n#FALSE#\r\n";
    writeList(two);
    // The stored name matches case-insensitively, so "b" selects B.
    platform::SaveSetting("Options", "DefaultCompiler", "b");
    ASSERT_TRUE(LoadCompilers());
    EXPECT_EQ(DefaultCompiler, "B");

    gCompilers.RemoveAll();
    platform::SaveSetting("Options", "DefaultCompiler", "Gone");
    ASSERT_TRUE(LoadCompilers());
    // A stored name that is not in the list falls back to the first compiler.
    EXPECT_EQ(DefaultCompiler, "A");
}

TEST_F(CompilerListTest, ActivationFallsBackToTheDefaultCompiler) {
    writeList("1\r\n2\r\n\"Blitz\"\r\n\"/a\"\r\n\"\"\r\n#FALSE#\r\n\"NoFile\"\r\n\"/b\"\r\n\"\"\r\n#FALSE#\r\n");
    // Only Blitz gets a keyword file, so NoFile has nothing to load.
    writeAll(KeywordFilePath("Blitz"), keywordFileText({"Print [string$]"}));
    ASSERT_TRUE(LoadCompilers());
    const CompilerPtr blitz = gCompilers.Item(QStringLiteral("Blitz"));

    // An unknown name activates the default compiler and loads its keywords.
    SetActiveCompiler(QStringLiteral("Unknown"));
    EXPECT_EQ(gActiveCompiler, blitz);
    EXPECT_TRUE(blitz->KeywordsLoaded);
    EXPECT_TRUE(gKeywords.Find(QStringLiteral("print")));

    // Activating the active compiler again reads nothing.
    QFile::remove(KeywordFilePath("Blitz"));
    blitz->KeywordsLoaded = false;
    // The keyword file is gone and the flag is cleared, so any reread would raise a prompt. The
    // empty prompt list shows nothing was read.
    SetActiveCompiler(QStringLiteral("Blitz"));
    EXPECT_TRUE(prompts.isEmpty());

    SetActiveCompiler(QStringLiteral("NoFile"));
    EXPECT_EQ(gActiveCompiler, blitz);
    EXPECT_EQ(prompts.size(), 2);  // the missing file of each
    // Asked again, as the window of the file just opened is activated, or for a name the list lacks: no new warning.
    SetActiveCompiler(QStringLiteral("NoFile"));
    SetActiveCompiler(QStringLiteral("Unknown"));
    EXPECT_EQ(gActiveCompiler, blitz);
    EXPECT_EQ(prompts.size(), 2);
    // A document of the default compiler in between: the other becomes active again, and warns again.
    SetActiveCompiler(QStringLiteral("Blitz"));
    SetActiveCompiler(QStringLiteral("NoFile"));
    EXPECT_EQ(prompts.size(), 4);

    // Without any compiler to fall back on the active one stays.
    gCompilers.RemoveAll();
    // An empty list leaves no default, so gActiveCompiler keeps its old value.
    SetActiveCompiler(QStringLiteral("Other"));
    EXPECT_EQ(gActiveCompiler, blitz);
}

TEST_F(CompilerListTest, TheCombosListCompilersAndCommandLines) {
    FakeHost host;
    HostList compilers(host, "cboCompilers"), commandLines(host, "cboCommandLine");
    gCompilers.Add(makeCompiler("Zed", "", "", false), "Zed");
    gCompilers.Add(makeCompiler("Alpha", "", "", false), "Alpha");
    // The stale item must be cleared by the fill, and the compilers keep their list order rather
    // than being sorted.
    compilers.AddItem("stale", "stale");
    PopulateCboCompilers();
    EXPECT_EQ(compilers.items(), QStringList({"Zed|Zed", "Alpha|Alpha"}));

    PopulateCboCommandLine({"-newest", "-older"});
    EXPECT_EQ(commandLines.items(), QStringList({"-newest|-newest", "-older|-older"}));
}

TEST_F(CompilerListTest, AFreshProgramFolderListsOneCompiler) {
    // The build copies Korvo's data beside the executables.
    const QByteArray shipped = readAll(QCoreApplication::applicationDirPath() + QStringLiteral("/conf/compilers.dat"));
    // The test relies on the build placing conf/compilers.dat next to the test executable.
    ASSERT_FALSE(shipped.isEmpty());
    writeList(shipped);
    ASSERT_TRUE(LoadCompilers());
    ASSERT_EQ(gCompilers.Count(), 1);
    EXPECT_EQ(gCompilers.Item(1)->Name, "Blitz");
    EXPECT_FALSE(gCompilers.Item(1)->RealConsole);
    // The shipped file must load with no logged errors.
    EXPECT_EQ(errorLog(), "");
}
