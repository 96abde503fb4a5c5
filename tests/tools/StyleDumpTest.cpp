/*
 * Checks the dump program's style modes: printing a style file as text lines and writing that text
 * back, falling back to the shipped Default style when the chosen one is missing, and applying a
 * style to a fresh editor view. Each test writes its files into the test's home folder and reads
 * the printed lines by fixed index.
 */
#include "platform/SettingsStore.h"
#include "settings/DarkStyle.h"
#include "support/KorvoDump.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using StyleDumpTest = KorvoTest;

// Path of a named style in the Styles folder the build puts beside the test binaries.
QString buildStyle(const char* name) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Styles/") + QLatin1String(name) + QStringLiteral(".style");
}

}

TEST_F(StyleDumpTest, PrintsAStyleFileAndWritesItsTextBackByteForByte) {
    // Twenty extra bytes follow the Dark style. Printing stops at the end of the tables, so
    // writing the text back gives DarkStyleBytes without them.
    writeAll(homeFile("Dark.style"), DarkStyleBytes() + QByteArray(20, 'q'));
    const DumpRun dump = korvoDump({"--style", homeFile("Dark.style")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    const QStringList lines = dump.out.split('\n');
    // A version line, a description line, 41 slot lines, and an empty string after the final
    // newline.
    ASSERT_EQ(lines.size(), 2 + 41 + 1);
    EXPECT_EQ(lines[0], "version 1");
    EXPECT_EQ(lines[1], "description Dark");
    EXPECT_EQ(lines[2], "slot 0 00000000 00000000 00000000 10 0 0 0 Courier New");
    EXPECT_EQ(lines[4], "slot 2 00000002 00000200 00020000 10 -1 0 0");

    writeAll(homeFile("dark.txt"), dump.out.toUtf8());
    EXPECT_EQ(korvoDump({"--write-style", homeFile("dark.txt"), homeFile("Again.style")}).exitCode, 0);
    EXPECT_EQ(readAll(homeFile("Again.style")), DarkStyleBytes());

    // A file cut off at 500 bytes fails with exit code 1 and prints nothing on standard output.
    writeAll(homeFile("Cut.style"), DarkStyleBytes().left(500));
    const DumpRun cut = korvoDump({"--style", homeFile("Cut.style")});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_EQ(cut.out, "");
    EXPECT_TRUE(cut.err.contains("ends inside its tables")) << cut.err.toStdString();
}

TEST_F(StyleDumpTest, AFreshBuildShipsTheDefaultStyleAndAMissingCurrentStyleFallsBackToIt) {
    ASSERT_TRUE(QFile::exists(buildStyle("Default")));
    QDir(home()).mkpath(QStringLiteral("Styles"));
    ASSERT_TRUE(QFile::copy(buildStyle("Default"), homeFile("Styles/Default.style")));
    // The stored style name "Gone" has no file. Loading it asks to load Default, and both the
    // printed result and the stored SciStyleName become Default.
    platform::SaveSetting(QStringLiteral("OptionsEdit"), QStringLiteral("SciStyleName"), QStringLiteral("Gone"));
    const DumpRun load = korvoDump({"--load-style", "Gone"});
    EXPECT_EQ(load.exitCode, 0);
    // The message names the style in korvo-dump's copy of the program folder.
    EXPECT_TRUE(load.err.contains(QRegularExpression("Specified Style Not Found:\r\n/.*/Styles/Gone\\.style\r\nPress Ok to load the Default Style\\.\\.\\.")))
        << load.err.toStdString();
    EXPECT_TRUE(load.out.startsWith("result:Default\nSciStyleName:Default\nversion 1\ndescription Korvo's light style")) << load.out.toStdString();
}

TEST_F(StyleDumpTest, AppliesAStyleToAFreshView) {
    writeAll(homeFile("Dark.style"), DarkStyleBytes());
    const DumpRun apply = korvoDump({"--apply-style", homeFile("Dark.style")});
    ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    const QStringList lines = apply.out.split('\n');
    // 41 style lines, then the caret and caretline lines, then the empty string after the last
    // newline.
    ASSERT_EQ(lines.size(), 41 + 2 + 1);
    // Colours applied to the view print in six hex digits, where the file dump printed eight.
    EXPECT_TRUE(lines[2].startsWith("style 2 000002 00001D 10 1 0 0 ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[32].startsWith("style 32 000015 00001D 10 0 0 0 ")) << lines[32].toStdString();
    EXPECT_TRUE(lines[33].startsWith("style 33 000021 002100 10 0 0 0 ")) << lines[33].toStdString();
    EXPECT_EQ(lines[41], "caret 00001A");
    EXPECT_EQ(lines[42], "caretline 000019");
}
