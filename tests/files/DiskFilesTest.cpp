/*
 * Checks the disk file helpers used by the editor. It covers creating a file without emptying it
 * and renaming a file without replacing another. It checks that the atomic writer keeps a file's
 * mode, owner and symlink. It also checks dated and numbered backup names and where backups are
 * stored. Each test works on files under the fixture's home folder, and failed operations are
 * reported through the recorded prompts.
 */
#include "files/Backups.h"
#include "files/DiskFiles.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "support/TestEnvironment.h"
#include "vocabulary/SettingsValues.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using DiskFilesTest = KorvoTest;
}

// Creating an existing file must leave its contents alone, and a rename must not land on a name
// that is already taken.
TEST_F(DiskFilesTest, CreatingNeverEmptiesAndRenamingNeverReplaces) {
    writeAll(homeFile("a.bb"), "keep");
    EXPECT_TRUE(CreateEmptyFile(homeFile("a.bb")));
    EXPECT_EQ(readAll(homeFile("a.bb")), "keep");
    EXPECT_TRUE(CreateEmptyFile(homeFile("new.bb")));
    EXPECT_TRUE(QFile::exists(homeFile("new.bb")));

    // The new name is a bare name, and a clash is reported by a prompt that names the target.
    EXPECT_FALSE(RenameDiskFile(homeFile("a.bb"), QStringLiteral("new.bb")));
    EXPECT_EQ(prompts.last().title, "Could not rename file");
    EXPECT_TRUE(prompts.last().text.startsWith("Error while renaming file to new.bb\r\n"));
    // A name with a subfolder is refused, and the source file keeps its contents.
    EXPECT_FALSE(RenameDiskFile(homeFile("a.bb"), QStringLiteral("sub/b.bb")));
    EXPECT_EQ(readAll(homeFile("a.bb")), "keep");
    EXPECT_TRUE(RenameDiskFile(homeFile("a.bb"), QStringLiteral("b.bb")));
    EXPECT_EQ(readAll(homeFile("b.bb")), "keep");
    EXPECT_FALSE(QFile::exists(homeFile("a.bb")));
}

TEST_F(DiskFilesTest, TheAtomicWriterKeepsPermissionsAndLinks) {
    writeAll(homeFile("t.bb"), "old");
    QFile::setPermissions(homeFile("t.bb"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup);
    ASSERT_TRUE(platform::writeFileBytesAtomically(homeFile("t.bb"), "new"));
    EXPECT_EQ(readAll(homeFile("t.bb")), "new");
    // The mask keeps the owner, group and other permission bits. It drops the QFile user bits,
    // which describe the current user rather than the file's stored mode.
    EXPECT_EQ(QFile::permissions(homeFile("t.bb")) & 0x7077,
              (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup) & 0x7077);

    // Writing through a symlink must replace the bytes of the target while the link stays a link.
    ASSERT_TRUE(QFile::link(homeFile("t.bb"), homeFile("link.bb")));
    ASSERT_TRUE(platform::writeFileBytesAtomically(homeFile("link.bb"), "through"));
    EXPECT_TRUE(QFileInfo(homeFile("link.bb")).isSymLink());
    EXPECT_EQ(readAll(homeFile("t.bb")), "through");
}

TEST_F(DiskFilesTest, TheAtomicWriterKeepsTheOwner) {
    // Handing a file to another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const QString path = homeFile("theirs.bb");
    writeAll(path, "old");
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), 4321, 4322), 0);
    ASSERT_TRUE(platform::writeFileBytesAtomically(path, "new"));
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 4322u);
    EXPECT_EQ(readAll(path), "new");
}

TEST_F(DiskFilesTest, DatedBackupsFollowTheDateOrder) {
    const QDateTime when(QDate(2006, 12, 25), QTime(14, 30));
    // The flag switches the name between day.month.year and month.day.year.
    EXPECT_EQ(DatedBackupName("main.bb", when, false), "main.bb_25.12.2006_14.30.bak");
    EXPECT_EQ(DatedBackupName("main.bb", when, true), "main.bb_12.25.2006_14.30.bak");

    writeAll(homeFile("main.bb"), "v0");
    gBackupType = 1;
    gBackupStoreType = 1;
    // The store folder is given with backslashes and a doubled separator. The backup must still
    // land in store/deep.
    gBackupStoreFolder = homeFile("store\\\\deep\\");
    EXPECT_TRUE(BackupFile(homeFile("main.bb")));
    const QStringList copies = QDir(homeFile("store/deep")).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith("main.bb_") && copies[0].endsWith(".bak"));
    // The stored setting is rewritten in normalized form, with forward slashes and one trailing
    // slash.
    EXPECT_EQ(gBackupStoreFolder, homeFile("store/deep/"));

    gBackupType = 0;
    gBackupBakIncrement = 1;
    // A numbered backup with an increment of 1 goes to the same store folder as main.bb.bak1 and
    // holds the file's previous contents.
    EXPECT_TRUE(BackupFile(homeFile("main.bb")));
    EXPECT_EQ(readAll(homeFile("store/deep/main.bb.bak1")), "v0");
}
