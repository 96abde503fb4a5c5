#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/ModalWatch.h"
#include "display/WindowManagerInput.h"

#include "build/CompilerListFile.h"
#include "language/keywords/Compiler.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "platform/dock/LayoutFile.h"
#include "shell/LayoutSlots.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <sys/stat.h>

// A file of Korvo's that is gone or damaged is told in one box that names
// it and says what Korvo does instead; no error form, and the start or the
// workspace goes on. Korvo runs as its own process: its box is read off
// the screen, against the box of the expected text shown here.
namespace {

class DamagedFilesDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
        QDir(home()).mkpath(QStringLiteral("work"));
        writeAll(work("one.bb"), "Print 1\r\n");
    }

    QString work(const QString& name) const { return homeFile(QStringLiteral("work/") + name); }

    static QImage grab(const QRect& area) {
        return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }

    // The box of that text as this process shows it, painted in full.
    static QImage expectedBox(const QString& text, int style, const QString& title) {
        platform::setPromptHandler({});
        QImage image;
        {
            const display::ModalWatch watch([&image](QDialog& box) {
                display::waitFor([&box] { return box.isActiveWindow(); });
                display::waitFor([&box, &image] {
                    const QImage now = grab(box.geometry());
                    const bool painted = now == image;
                    image = now;
                    return painted;
                });
                box.reject();
            });
            platform::MsgBox(text, style, title);
        }
        return image;
    }

    // The earlier session gave Open Workspace a shortcut.
    static void giveOpenWorkspaceAShortcut() {
        dock::LayoutData layout = *dock::readLayoutFile(QStringLiteral(":/Layout.mp"));
        for (dock::CommandData& command : layout.commands)
            if (command.key == QLatin1String("Open Workspace"))
                command.shortcuts = QStringList{QStringLiteral("Ctrl+Shift+W")};
        ASSERT_TRUE(dock::writeLayoutFile(LayoutFilePath(0), layout));
    }

    // File, Open Workspace by its shortcut, the file's path typed into the chooser; the chooser's window.
    static QString openWorkspace(KorvoProcess& korvo, const QString& path) {
        EXPECT_TRUE(display::clickToActivate(korvo.mainWindowId()));
        display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+shift+w")});
        EXPECT_TRUE(korvo.waitForDialog()) << korvo.report().toStdString();
        const QString chooser = korvo.shownDialog();
        EXPECT_EQ(KorvoProcess::windowTitle(chooser).toStdString(), "Open Workspace");
        EXPECT_TRUE(display::waitFor([&chooser] { return display::activeWindow() == chooser.toULongLong(); }));
        display::xdotool({QStringLiteral("type"), path});
        display::xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        return chooser;
    }

    // Waits for korvo's next box other than `after`: it is the box of that
    // text, by its title and its look. The user answers it with Return.
    void expectBoxThenAnswer(KorvoProcess& korvo, const QString& text, int style, const QString& title,
                             const QString& after = QString()) {
        QString box;
        ASSERT_TRUE(display::waitFor([&] { return !(box = korvo.shownDialog()).isEmpty() && box != after; }, 60000))
            << "no box: " << korvo.report().toStdString();
        ASSERT_EQ(KorvoProcess::windowTitle(box).toStdString(), title.toStdString());
        // Away from the buttons, which light up under the pointer.
        display::movePointer(QGuiApplication::primaryScreen()->geometry().bottomRight());
        const QImage expected = expectedBox(text, style, title);
        display::xdotool({QStringLiteral("windowactivate"), box});
        ASSERT_TRUE(display::waitFor([&box] { return display::activeWindow() == box.toULongLong(); }));
        const QRect area = KorvoProcess::clientGeometryOf(box);
        const bool same = display::waitFor([&] { return grab(area) == expected; });
        const QString shot = display::saveShot(QString::fromStdString(testing::UnitTest::GetInstance()->current_test_info()->name()));
        if (!same)
            expected.save(shot + QStringLiteral(".expected.png"));
        EXPECT_TRUE(same) << "the box in " << shot.toStdString() << " does not read: " << text.toStdString();
        display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
        ASSERT_TRUE(display::waitFor([&] { return korvo.shownDialog() != box; }));
    }
};

}

TEST_F(DamagedFilesDisplay, ACompilerListCutShortIsToldAtEachStartAndKeptAsItIs) {
    const QByteArray cut = "1\r\n1\r\n";
    writeAll(CompilerListPath(), cut);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        KorvoProcess korvo(work(QString()));
        expectBoxThenAnswer(korvo,
                            "The file " + CompilerListPath() + " did not load whole.\r\nLine 3: Input past end of file\r\n\r\n"
                            "No compiler could be read from it, so Korvo uses the list it comes with: \"Blitz\" in "
                            "/opt/blitz.\r\nKorvo keeps the file as it is and asks before it writes the list back.",
                            platform::vbExclamation, QStringLiteral("Damaged List File"));
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        EXPECT_EQ(korvo.shownDialog(), QString());
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        EXPECT_EQ(readAll(CompilerListPath()), cut);
    }
}

TEST_F(DamagedFilesDisplay, AKeywordFileListedTwiceIsToldAndTheFileOpens) {
    // Two listings run together, as a refresh into a file that was not emptied leaves it.
    const QByteArray listing = readAll(KeywordFilePath(QStringLiteral("Blitz")));
    const QByteArray twice = listing.repeated(2);
    writeAll(KeywordFilePath(QStringLiteral("Blitz")), twice);
    const int firstAgain = int(listing.count("\r\n")) + 1;
    KorvoProcess korvo(work(QString()), {work(QStringLiteral("one.bb"))});
    expectBoxThenAnswer(korvo,
                        "The keywords file " + KeywordFilePath(QStringLiteral("Blitz")) + " of compiler Blitz is damaged.\r\n"
                        "Line " + QString::number(firstAgain) + ": Keyword listed twice: Function\r\n\r\n"
                        "Korvo goes on with the keywords it could read and keeps the file as it is. Refresh Definitions "
                        "for this compiler (Settings, Preferences, Compilers) to make it again.",
                        platform::vbExclamation, QStringLiteral("Korvo"));
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    EXPECT_EQ(readAll(KeywordFilePath(QStringLiteral("Blitz"))), twice);
    EXPECT_TRUE(readAll(homeFile(QStringLiteral("conf/LastWorkspace.kws"))).contains("one.bb"));
}

TEST_F(DamagedFilesDisplay, AProjectGoneFromAWorkspaceIsNamedAndTheRestOpens) {
    ASSERT_NO_FATAL_FAILURE(giveOpenWorkspaceAShortcut());
    const QString gone = work(QStringLiteral("gone.kpf"));
    writeAll(work(QStringLiteral("two.kws")),
             "[Korvo WorkSpace File]\r\n<Settings>\r\n Version=\"1\"\r\n CPOS=\"0\"\r\n</Settings>\r\n<Workspace>\r\n"
             " Windows=\"\"\r\n</Workspace>\r\n<Projects>\r\n Path=\"" + gone.toUtf8() + "\" Single=\"False\"\r\n Path=\"" +
                 work(QStringLiteral("one.bb")).toUtf8() + "\" Single=\"True\"\r\n</Projects>\r\n");

    KorvoProcess korvo(work(QString()));
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    const QString chooser = openWorkspace(korvo, work(QStringLiteral("two.kws")));
    ASSERT_FALSE(HasFailure());
    expectBoxThenAnswer(korvo,
                        "Could not open the project:\r\nFile not found: " + gone +
                            "\r\n\r\nThe rest of the workspace opens without it.",
                        platform::vbExclamation, QStringLiteral("Project Could Not Be Loaded"), chooser);
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    const QByteArray saved = readAll(homeFile(QStringLiteral("conf/LastWorkspace.kws")));
    EXPECT_TRUE(saved.contains("one.bb")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("gone.kpf")) << saved.toStdString();
}

// As a user, whom a file of mode 000 refuses: the workspace handed over, the
// one chosen with File, Open Workspace and the last one at start are each
// named with the reason in one box, and Korvo goes on; the exit does not
// name the last workspace again, and no file changes.
TEST_F(DamagedFilesDisplay, AnUnreadableWorkspaceIsNamedByEveryRoadAndKorvoGoesOn) {
    ASSERT_NO_FATAL_FAILURE(giveOpenWorkspaceAShortcut());
    const QString shut = work(QStringLiteral("shut.kws"));
    const QByteArray workspace = "[Korvo WorkSpace File]\r\n<Settings>\r\n Version=\"1\"\r\n CPOS=\"0\"\r\n</Settings>\r\n"
                                 "<Workspace>\r\n Windows=\"\"\r\n</Workspace>\r\n<Projects>\r\n Path=\"" +
                                 work(QStringLiteral("one.bb")).toUtf8() + "\" Single=\"True\"\r\n</Projects>\r\n";
    writeAll(shut, workspace);
    ASSERT_TRUE(QFile::setPermissions(shut, {}));
    const auto unreadable = [](const QString& path) {
        return "Could not open the workspace:\r\nPermission denied: " + path;
    };
    {
        KorvoProcess korvo(work(QString()), {shut}, KorvoProcess::Rights::User);
        expectBoxThenAnswer(korvo, unreadable(shut), platform::vbExclamation, QStringLiteral("Workspace Could Not Be Loaded"));
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        const QString chooser = openWorkspace(korvo, shut);
        ASSERT_FALSE(HasFailure());
        expectBoxThenAnswer(korvo, unreadable(shut), platform::vbExclamation, QStringLiteral("Workspace Could Not Be Loaded"),
                            chooser);
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }

    const QString last = homeFile(QStringLiteral("conf/LastWorkspace.kws"));
    writeAll(last, workspace);
    ASSERT_TRUE(QFile::setPermissions(last, {}));
    platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gStartUp"), QStringLiteral("1"));
    KorvoProcess korvo(work(QString()), {}, KorvoProcess::Rights::User);
    expectBoxThenAnswer(korvo, unreadable(last), platform::vbExclamation, QStringLiteral("Workspace Could Not Be Loaded"));
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    for (const QString& path : {shut, last}) {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0u) << path.toStdString();
        EXPECT_EQ(readAll(path), workspace) << path.toStdString();
    }
    // The exit's failed write is in the error log, which a user who
    // reports the fault sends.
    EXPECT_TRUE(readAll(homeFile(QStringLiteral("error.log"))).contains("LastWorkspace.kws"));
}
