#include "platform/SettingsStore.h"
#include "support/KorvoDump.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <map>

namespace {

// Every file under the folder, by its path, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = readAll(path);
    }
    return files;
}

// The program folder and settings of a user's Korvo that is running: its
// last workspace, its layout, its compiler list and settings that name
// its process as the one a start hands its files to.
class UserStateDumpTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        QDir(home()).mkpath(QStringLiteral("conf"));
        QDir(home()).mkpath(QStringLiteral("Layouts"));
        QFile::copy(QStringLiteral(KORVO_SOURCE_DIR "/data/conf/compilers.dat"), homeFile(QStringLiteral("conf/compilers.dat")));
        writeAll(homeFile(QStringLiteral("conf/LastWorkspace.kws")), "1\r\n\"/home/user/game/main.bb\"\r\n");
        writeAll(homeFile(QStringLiteral("Layouts/Layout0.8_0.mp")), "the user's layout");
        platform::SaveSetting(QStringLiteral("Instance"), QStringLiteral("Handle"),
                              QString::number(QCoreApplication::applicationPid()));
        platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gStartUp"), QStringLiteral("1"));
        writeAll(sources_.filePath(QStringLiteral("f.bb")), "Global a\r\nPrint a\r\n");
    }
    QString source() const { return sources_.filePath(QStringLiteral("f.bb")); }
    std::map<QString, QByteArray> state() const {
        std::map<QString, QByteArray> files = filesUnder(home());
        files.merge(filesUnder(configHome()));
        return files;
    }

private:
    QTemporaryDir sources_;
};

}

TEST_F(UserStateDumpTest, ModesThatRunKorvosWindowOrDialogsLeaveTheUsersKorvoAsItWas) {
    const std::map<QString, QByteArray> before = state();
    const QList<QStringList> runs = {
        {"--find", source(), "--text", "a", "next"},
        {"--run", source(), "@0:8", "New Line"},
        {"--resave", source(), "--changed"},
        {"--block", source()},
        {"--dialog", "editor-options", "chkWordWrap=1", "cmdOK"},
    };
    for (const QStringList& args : runs) {
        const DumpRun run = korvoDump(args);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(state() == before) << args.join(' ').toStdString();
        if (args.first() == QLatin1String("--dialog")) {
            EXPECT_TRUE(run.out.contains("\nsetting OptionsEdit/WordWrap=1\n")) << run.out.toStdString();
        }
    }
}
