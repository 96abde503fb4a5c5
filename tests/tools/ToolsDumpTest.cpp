/*
 * Checks the dump program's external-tool and user-library modes against files in the test's home
 * folder. tools() names conf/ExTools.dat, and SetUp creates its conf folder. dump runs the program
 * with the inherited environment and returns only standard output.
 */
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

class ToolsDumpTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        QDir(home()).mkpath(QStringLiteral("conf"));
    }
    QString dump(const QStringList& arguments) {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvo-dump"), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString tools() const { return homeFile(QStringLiteral("conf/ExTools.dat")); }
};

}

TEST_F(ToolsDumpTest, PrintsTheToolsAndWhatSavingThemBackWrites) {
    // The file separated by LF reads as one tool. Saving it back prints CR LF line ends and the
    // flag as " 1 ", with the line breaks escaped.
    writeAll(tools(), "1\n1\nEdit\n/usr/bin\ngedit %Activefile%\n1\n");
    EXPECT_EQ(dump({"--tools"}), "tool:Edit|/usr/bin|gedit %Activefile%|1\n"
                                 "saved:1\\r\\n1\\r\\nEdit\\r\\n/usr/bin\\r\\ngedit %Activefile%\\r\\n 1 \\r\\n\n");

    // A tool that cannot be held leaves the file as it is.
    writeAll(tools(), "1\n2\nEdit\n/usr/bin\ngedit %Activefile%\n1\nEDIT\n\nvi\n0\n");
    // Only the first of the two listed tools is printed, and the saved text equals the file as it
    // was read.
    EXPECT_EQ(dump({"--tools"}), "tool:Edit|/usr/bin|gedit %Activefile%|1\n"
                                 "saved:1\\n2\\nEdit\\n/usr/bin\\ngedit %Activefile%\\n1\\nEDIT\\n\\nvi\\n0\\n\n");
}

TEST_F(ToolsDumpTest, PrintsWhatAToolStarts) {
    // The placeholders are matched in any case. %activefiledir% expands to the active file's
    // folder with a trailing slash, so %activefiledir%x gives .../my game/x, and the path with a
    // space stays one argument. Without --active, both are passed on as written.
    writeAll(tools(), "1\r\n1\r\nT\r\n/opt/t\r\nrun %ACTIVEFILE% %activefiledir%x\r\n 1 \r\n");
    QDir().mkpath(homeFile("my game"));
    writeAll(homeFile("my game/x.bb"), "; x");
    EXPECT_EQ(dump({"--tool", "T", "--active", homeFile("my game/x.bb")}),
              "program:/opt/t/run\nargument:" + homeFile("my game/x.bb") + "\nargument:" + homeFile("my game/x") + "\n");
    EXPECT_EQ(dump({"--tool", "T"}), "program:/opt/t/run\nargument:%ACTIVEFILE%\nargument:%activefiledir%x\n");
}

TEST_F(ToolsDumpTest, PrintsTheUserLibrariesOfAFolder) {
    const QString folder = homeFile(QStringLiteral("userlibs"));
    QDir().mkpath(folder);
    // c.txt is not listed. Both .decls files are, named without their extension: a plain .decls
    // file shows as ticked, and one ending in .disabled shows as unticked.
    for (const char* name : {"c.txt", "b.decls.disabled", "A.DECLS"})
        writeAll(folder + QLatin1Char('/') + QLatin1String(name), "");
    EXPECT_EQ(dump({"--userlibs", folder}), "A|ticked|A.DECLS\nb|unticked|b.decls.disabled\n");
}
