/*
 * Tests the platform file helpers: conversion between bytes and Unicode text in the single-byte
 * ANSI code page, atomic whole-file writes, and bounded whole-file reads. A write must either
 * replace a file whole or leave it untouched with no visible leftover. A read must refuse devices,
 * pipes and files larger than its byte bound, and fileReadFailure reports why.
 */
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

using AnsiTextTest = KorvoTest;

TEST_F(AnsiTextTest, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // All 256 byte values map to characters and back unchanged; a character the code page lacks
    // becomes '?'.
    EXPECT_EQ(toAnsi(fromAnsi(all)), all);
    EXPECT_EQ(fromAnsi("\x80\xE9"), QString::fromUtf8("€é"));
    EXPECT_EQ(toAnsi(QString::fromUtf8("ž✓")), QByteArray("\x9E?"));
}

TEST_F(AnsiTextTest, AtomicWriteReplacesTheWholeFile) {
    const QString path = homeFile("f.bb");
    // The embedded NUL and the CR LF pass through unchanged.
    ASSERT_TRUE(writeFileBytesAtomically(path, QByteArray("a\0b\r\n", 5)));
    QByteArray bytes;
    ASSERT_TRUE(readFileBytes(path, bytes));
    EXPECT_EQ(bytes, QByteArray("a\0b\r\n", 5));
    // Neither call creates missing folders, so both fail.
    EXPECT_FALSE(writeFileBytesAtomically(home() + "/missing/dir/f.bb", "x"));
    EXPECT_FALSE(readFileBytes(home() + "/missing.bb", bytes));
}

TEST_F(AnsiTextTest, AFileWithTheLongestNameTheFolderTakesIsReplaced) {
    // 252 characters plus ".bb" make 255, so the temporary file must not need a longer name than
    // the target.
    const QString path = homeFile(QString(255 - 3, QLatin1Char('n')) + ".bb");
    writeAll(path, "old");
    ASSERT_TRUE(writeFileBytesAtomically(path, "new")) << lastWriteFailure().toStdString();
    EXPECT_EQ(readAll(path), "new");
    // Only the target remains, hidden files included, so no temporary file is left behind.
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
}

// A save killed midway leaves its temporary file; it must not show beside
// the user's files. The child is killed by the size limit in its write.
TEST_F(AnsiTextTest, ASaveKilledMidwayLeavesNoVisibleFile) {
    const QString path = homeFile("game.bb");
    writeAll(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No core file, and a file size limit of 4096 bytes. With SIGXFSZ at its default action,
        // the 1 MiB write kills the child partway through.
        const struct rlimit none {0, 0};
        const struct rlimit small {4096, 4096};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_DFL);
        // If the write returns, _exit ends the child without running the parent's exit handlers.
        writeFileBytesAtomically(path, QByteArray(1 << 20, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    // The original keeps its content and game.bb is the only visible file; the second entry,
    // counted only with hidden files, is the leftover temporary file.
    EXPECT_EQ(readAll(path), "old");
    EXPECT_EQ(QDir(home()).entryList(QDir::Files), QStringList{QStringLiteral("game.bb")});
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(AnsiTextTest, WholeFileReadsTakeOnlyRegularFilesWithinTheirBound) {
    QByteArray bytes = "kept";
    const QString zero = homeFile("zero.kpf");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    // A link to /dev/zero is refused as not a regular file instead of being read without end.
    EXPECT_FALSE(readFileBytes(zero, bytes));
    EXPECT_EQ(fileReadFailure(zero), QStringLiteral("Not a regular file: ") + zero);
    const QString fifo = homeFile("fifo.style");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(readFileBytes(fifo, bytes));  // returns at once: no writer is waited for
    // A failed read leaves the output buffer as it was.
    EXPECT_EQ(bytes, QByteArray("kept"));

    const QString ten = homeFile("ten.bb");
    writeAll(ten, "0123456789");
    // The bound is inclusive: a bound of 9 refuses the ten-byte file and a bound of 10 accepts it.
    EXPECT_FALSE(readFileBytes(ten, bytes, 9));
    EXPECT_EQ(fileReadFailure(ten, 9), QStringLiteral("File larger than 9 bytes: ") + ten);
    ASSERT_TRUE(readFileBytes(ten, bytes, 10));
    EXPECT_EQ(bytes, QByteArray("0123456789"));
    EXPECT_EQ(fileReadFailure(home() + "/none.kpf"), QStringLiteral("File not found: ") + home() + "/none.kpf");
    // The layout compiled into the program is read as any file is.
    EXPECT_TRUE(readFileBytes(QStringLiteral(":/Layout.mp"), bytes));
    EXPECT_FALSE(bytes.isEmpty());
}
