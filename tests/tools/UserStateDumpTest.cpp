/*
 * Checks that every mode listed in the dump program's usage leaves the user's files and settings
 * as they were. SetUp fills the home folder, the settings, an XDG data folder and a templates
 * folder with user state, and puts the sources in a separate temporary folder. state() snapshots
 * all four trees as path-to-bytes maps, and each run is compared with the snapshot taken just
 * before it. A second test puts large files where the user may keep anything and checks that a run
 * still exits 0 under a file size limit.
 */
#include "platform/SettingsStore.h"
#include "support/FileSizeLimit.h"
#include "support/KorvoDump.h"
#include "support/StandIn.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <map>
#include <set>

namespace {

// Every file and folder under the folder, by its path, with a file's bytes.
std::map<QString, QByteArray> entriesUnder(const QString& folder) {
    // Hidden entries are included and folders are marked "(folder)", so a created dot-file or an
    // added empty folder also changes the snapshot.
    std::map<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries[path] = it.fileInfo().isDir() ? QByteArray("(folder)") : readAll(path);
    }
    return entries;
}

// A user's Korvo that is running, beside the user's desktop: its program
// folder holds the last workspace, a layout, a keyword file, snippets and the
// error log; its settings name its process as the one a start hands its files
// to and keep backups in the program folder; the data folder and the
// templates folder hold the file types it associated.
class UserStateDumpTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        for (const char* folder : {"conf", "Layouts", "Styles", "Snippets", "Backup"})
            QDir(home()).mkpath(QLatin1String(folder));
        QFile::copy(QStringLiteral(KORVO_SOURCE_DIR "/data/conf/compilers.dat"), homeFile("conf/compilers.dat"));
        QFile::copy(QStringLiteral(KORVO_SOURCE_DIR "/data/Styles/Default.style"), homeFile("Styles/Default.style"));
        writeAll(homeFile("conf/LastWorkspace.kws"), "1\r\n\"/home/user/game/main.bb\"\r\n");
        writeAll(homeFile("conf/Stand-in.lng"), "the user's keywords");
        writeAll(homeFile("Layouts/Layout0.8_0.mp"), "the user's layout");
        writeAll(homeFile("Snippets/A.bb"), "Print A\r\n");
        writeAll(homeFile("error.log"), "the user's log\r\n");
        // The test's own process id is stored, so the settings name this live process as the
        // running instance.
        platform::SaveSetting(QStringLiteral("Instance"), QStringLiteral("Handle"),
                              QString::number(QCoreApplication::applicationPid()));
        platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gStartUp"), QStringLiteral("1"));
        platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gBackupEnabled"), QStringLiteral("1"));
        platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gBackupStoreType"), QStringLiteral("1"));
        platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gBackupStoreFolder"), homeFile("Backup"));

        // These files sit under XDG_DATA_HOME, which dataHome_ points at data_, so a mode that
        // associates file types there would change the snapshot.
        QDir(data_.path()).mkpath(QStringLiteral("mime/packages"));
        QDir(data_.path()).mkpath(QStringLiteral("applications"));
        writeAll(data_.filePath(QStringLiteral("mime/packages/korvo-bb.xml")), "the user's type");
        writeAll(data_.filePath(QStringLiteral("applications/korvo-bb.desktop")), "the user's entry");
        writeAll(templates_.filePath(QStringLiteral("Blitz File.bb")), "the user's template");

        // The sources live outside the snapshotted trees, so the modes may write beside them;
        // --write-style, for example, writes out.style here.
        writeAll(source(), "Global a\r\nPrint a\r\n");
        writeAll(sources_.filePath(QStringLiteral("keywords.txt")), "Global\r\nPrint\r\nGraphics width,height\r\n");
        QFile::copy(homeFile("Styles/Default.style"), sources_.filePath(QStringLiteral("f.style")));
    }
    QString source() const { return sources_.filePath(QStringLiteral("f.bb")); }
    QString sourceFile(const char* name) const { return sources_.filePath(QLatin1String(name)); }
    QString templateFile(const char* name) const { return templates_.filePath(QLatin1String(name)); }
    // On a duplicate path, std::map::merge keeps the entry already there.
    std::map<QString, QByteArray> state() const {
        std::map<QString, QByteArray> entries = entriesUnder(home());
        entries.merge(entriesUnder(configHome()));
        entries.merge(entriesUnder(data_.path()));
        entries.merge(entriesUnder(templates_.path()));
        return entries;
    }
    StandInInstallation installation;
    QTemporaryDir sources_;

private:
    QTemporaryDir data_;
    QTemporaryDir templates_;
    // These are declared after the folders they name, so each folder exists by the time its
    // variable is built from its path.
    ScopedVariable dataHome_{"XDG_DATA_HOME", data_.path().toUtf8()};
    ScopedVariable templatesFolder_{"XDG_TEMPLATES_DIR", templates_.path().toUtf8()};
};

// The modes korvo-dump's usage lists.
std::set<QString> usageModes() {
    std::set<QString> modes;
    // Matches the usage lines that start with two spaces and "korvo-dump --mode". A run with no
    // arguments prints these lines to standard error.
    static const QRegularExpression mode(QStringLiteral("^  korvo-dump (--[a-z-]+)"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : mode.globalMatch(korvoDump({}).err))
        modes.insert(match.captured(1));
    return modes;
}

}

TEST_F(UserStateDumpTest, EveryModeLeavesTheUsersProgramFolderSettingsAndDataFolderAsTheyWere) {
    const QString keywords = sourceFile("keywords.txt");
    // One run per mode, and the list must cover every mode in the usage, or the final comparison
    // fails. Several runs name files that do not exist and must still not be refused as wrong
    // usage.
    const QList<QStringList> runs = {
        {"--apply-style", sourceFile("f.style")},
        {"--block", source()},
        {"--build", "check", source(), "--compiler", "Blitz", installation.path()},
        {"--calltip", source(), "2:3", "--lng", keywords},
        {"--commands"},
        {"--complete", source(), "2:3", "--lng", keywords},
        {"--dialog", "editor-options", "chkWordWrap=1", "cmdOK"},
        {"--dialog", "preferences", "SSTab1=1", "chkAssBBfiles=1", "chkAddNewBBtoContextMenu=1", "cmdAssociate", "cmdOK"},
        {"--explorer", sources_.path()},
        {"--explorer", source(), "--lng", keywords, "--review"},
        {"--find", source(), "--text", "a", "next", "replace-all"},
        {"--help-page", "Print", "--help-folder", sources_.path()},
        {"--hotcodes", homeFile("conf/hotcodes.dat")},
        {"--html", source(), "--lng", keywords},
        {"--inserted", "colour", "0x0C0B0A"},
        {"--keywords", keywords, "Print"},
        {"--load-style", "Gone"},
        {"--model", source(), "--lng", keywords},
        {"--project", sourceFile("missing.kpf")},
        {"--refresh", "Stand-in", installation.path()},
        {"--resave", source(), "--changed"},
        {"--run", source(), "@0:8", "New Line", "Save File"},
        {"--shell", "sh", "-c", "exit 0"},
        {"--snippets", "--answer", "gfx", "--folder", "Snippets", "Add Category"},
        {"--style", sourceFile("f.style")},
        {"--styles", source(), "--lng", keywords},
        {"--tokens", "Print a"},
        {"--tool", "x"},
        {"--tools"},
        {"--tree", sourceFile("missing.kpf")},
        {"--userlibs", installation.path() + "/userlibs"},
        {"--workspace", sourceFile("missing.kws")},
        {"--write-style", source(), sourceFile("out.style")},
    };
    std::set<QString> modesRun;
    for (const QStringList& args : runs) {
        // A snapshot is taken before each run, so a change shows against the run that made it.
        const std::map<QString, QByteArray> before = state();
        const DumpRun run = korvoDump(args);
        modesRun.insert(args.first());
        // A usage message means the arguments were refused, and then an unchanged state would
        // prove nothing.
        EXPECT_FALSE(run.err.contains("usage:")) << args.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(state() == before) << args.join(' ').toStdString();
        // The association and editor-options runs must still report their effect, so an unchanged
        // state here cannot come from a run that did nothing.
        if (args.contains("cmdAssociate")) {
            EXPECT_TRUE(run.out.contains("Selected types of files are now associated with Korvo")) << run.out.toStdString();
        }
        if (args.contains("chkWordWrap=1")) {
            EXPECT_TRUE(run.out.contains("\nsetting OptionsEdit/WordWrap=1\n")) << run.out.toStdString();
        }
    }
    // Every listed mode was run, and no mode outside the usage was.
    EXPECT_EQ(modesRun, usageModes());
}

// The templates folder and Temp/ are the user's for any file: a run copies
// none that it may not write, however large.
TEST_F(UserStateDumpTest, ARunCopiesNoLargeFileItMayNotWrite) {
    // Two files of 8 << 20 bytes each, placed where the user may keep files of any kind.
    QDir(home()).mkpath(QStringLiteral("Temp"));
    for (const QString& path : {homeFile("Temp/New.bb"), templateFile("disc.iso")}) {
        QFile large(path);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(8 << 20));
    }
    // The limit of 1 << 20 bytes is one eighth of each file's size, and the run must still exit 0
    // while it holds.
    const FileSizeLimit limit(1 << 20);
    const DumpRun run = korvoDump({"--tokens", "Print a"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}
