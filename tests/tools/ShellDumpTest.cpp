/*
 * Runs the dump program as a child process in its shell and refresh modes, and checks what it
 * prints on standard output. dump starts the program that sits beside the test binary, with a
 * given environment, and waits up to 30 seconds. standInEnvironment points the compiler at the
 * test installation, makes it sleep 5000 ms and has it log its process ids into the temporary
 * folder. That log lets the terminate and quit cases check afterwards that both compilers they
 * started are gone.
 */
#include "support/StandIn.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ShellDumpTest : public ::testing::Test {
protected:
    // Only standard output is returned and standard error is dropped. A run that does not finish
    // within 30000 ms fails the test, but what had been read is still returned.
    QString dump(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvo-dump"), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The 5000 ms sleep keeps the compiler alive well past the 300 ms after which the dump ends
    // it, so the test sees a running process being ended rather than one that already exited.
    QProcessEnvironment standInEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("blitzpath"), installation.path());
        environment.insert(QStringLiteral("BLITZCC_SLEEP_MS"), QStringLiteral("5000"));
        environment.insert(QStringLiteral("BLITZCC_LOG"), log());
        return environment;
    }
    // Both compiler runs in a test log into this one file, which loggedPids reads back as two ids.
    QString log() const { return folder.path() + QStringLiteral("/stand-in.log"); }

    StandInInstallation installation;
    QTemporaryDir folder;
};

const QString kBanner = QStringLiteral("output:BlitzCC V1.99 (stand-in)\noutput:(C)opyright nobody: a stand-in for Korvo's tests\n");

}

TEST_F(ShellDumpTest, PrintsTheEventsOfARunOneALine) {
    // The output comes in two chunks with a pause of 0.3 seconds between them, yet "abc" and "def"
    // join into one line. A line is printed only when CR LF ends it, and the trailing "xy" is
    // printed before the exit code.
    EXPECT_EQ(dump({"--shell", "sh", "-c", "printf abc; sleep 0.3; printf \"def\\r\\nxy\"; exit 3"}),
              QStringLiteral("started\noutput:abcdef\noutput:xy\ncomplete:3\n"));
    // An empty line between two CR LF pairs is kept and printed as a bare "output:".
    EXPECT_EQ(dump({"--shell", "sh", "-c", "printf 'a\\r\\n\\r\\nb\\r\\n'"}), QStringLiteral("started\noutput:a\noutput:\noutput:b\ncomplete:0\n"));
    EXPECT_EQ(dump({"--shell", "sh", "-c", "printf 'a\\nb\\n'"}), QStringLiteral("started\noutput:a\noutput:b\ncomplete:0\n"));
}

TEST_F(ShellDumpTest, TerminatingOrQuittingEndsTheCompiler) {
    const QString source = folder.path() + QStringLiteral("/game.bb");
    // A terminated run still ends with a complete line, which comes after the compiler's two
    // banner lines.
    EXPECT_EQ(dump({"--shell", "--terminate-after", "300", installation.compiler(), source}, standInEnvironment()),
              QStringLiteral("started\n") + kBanner + QStringLiteral("complete:137\n"));
    // Quitting prints no complete line, yet the logged process is still checked to be gone.
    EXPECT_EQ(dump({"--shell", "--quit-after", "300", installation.compiler(), source}, standInEnvironment()),
              QStringLiteral("started\n") + kBanner);
    const QList<qint64> pids = loggedPids(log());
    ASSERT_EQ(pids.size(), 2);
    EXPECT_TRUE(processGone(pids[0]));
    EXPECT_TRUE(processGone(pids[1]));
}

TEST_F(ShellDumpTest, RefreshesAKeywordFileInTheProgramFolder) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KORVO_HOME"), home.path());
    QDir(home.path()).mkpath(QStringLiteral("conf"));
    const QString output = dump({"--refresh", "Stand-in", installation.path()}, environment);
    EXPECT_TRUE(output.startsWith(QStringLiteral("conf/Stand-in.lng "))) << output.toStdString();
    EXPECT_TRUE(output.endsWith(QStringLiteral("\nKeywordsLoaded=1\n")));
}
