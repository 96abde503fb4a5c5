#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/WindowManagerInput.h"

#include "build/frmCompiling.h"
#include "build/frmOutput.h"
#include "platform/SettingsStore.h"
#include "platform/dock/DockLayer.h"
#include "shell/InstanceHandOff.h"
#include "shell/frmMain.h"
#include "support/StandIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <memory>

namespace {

// A project of three files with main.bb as the main file, each listed by a path relative to the
// project; a later test deletes util.bb and more.bb.
const QByteArray kProject =
    "[Korvo Project file]\r\n<Settings>\r\n Version=\"1\"\r\n Expanded=\"True\"\r\n Icon=\"\"\r\n"
    " MainFile=\"main.bb\"\r\n Compiler=\"Blitz\"\r\n CommandLine=\"\"\r\n</Settings>\r\n<Folders>\r\n</Folders>\r\n<Files>\r\n"
    " AbsPath=\"\\main.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"True\"\r\n"
    " AbsPath=\"\\util.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"True\"\r\n"
    " AbsPath=\"\\more.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"True\"\r\n</Files>\r\n";

// Korvo running in this process as the instance that second starts hand
// their files to: it holds the instance lock, as a full start does, and
// shows every box for real. A second start is a `korvo FILE` process.
class HandOffDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        platform::setPromptHandler({});
        lock_ = std::make_unique<InstanceLock>();
        QDir(home()).mkpath(QStringLiteral("work"));
        for (const char* name : {"game.bb", "main.bb", "util.bb", "more.bb", "notes.bb"})
            writeAll(work(QLatin1String(name)), "Print 1\r\n");
        writeAll(work(QStringLiteral("game.kpf")), kProject);
    }

    QString work(const QString& name) const { return homeFile(QStringLiteral("work/") + name); }

    // What a user does in a terminal or a file manager: the second start hands the file over and ends.
    void handOver(const QString& path, int start) {
        // The second start runs in the work folder with the path as its only argument and has 60 s
        // to hand the path over and exit.
        KorvoProcess second(homeFile(QStringLiteral("work")), {path});
        EXPECT_TRUE(second.endsByItself(60000)) << "start " << start << ": " << second.report().toStdString();
    }

    // The opening shows the box inside its own event loop: from there, the
    // first box that shows is clicked on its OK button, and its text kept.
    void clickOkOfNextBox(int start) {
        // State is reset and every earlier connection of the timer is dropped, so a lambda set up
        // for an earlier start never answers this start's box.
        boxText_.clear();
        boxAnswered_ = false;
        watch_.disconnect();
        watch_.setInterval(50);
        QObject::connect(&watch_, &QTimer::timeout, [this, start] {
            // Polled every 50 ms: a box counts only once it is visible and its native window is
            // exposed, so the click reaches a drawn button.
            QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            // The timer is stopped before the click, so it never answers a second box.
            watch_.stop();
            boxText_ = box->text();
            for (QAbstractButton* button : box->buttons()) {
                // Only the OK button is clicked; a box without one leaves boxAnswered_ false, and
                // the wait in expectBoxAnswered fails after 60 s.
                if (button->text() != QLatin1String("OK"))
                    continue;
                if (start == 1)
                    shot(QStringLiteral("box"));
                boxAnswered_ = display::click(*button);
            }
        });
        watch_.start();
    }

    // The box has been answered and has gone, with that text.
    void expectBoxAnswered(const QString& text, int start) {
        // Both the click and the end of the modal box are required.
        EXPECT_TRUE(display::waitFor([this] { return boxAnswered_ && !QApplication::activeModalWidget(); }, 60000))
            << "start " << start << ": box \"" << boxText_.toStdString() << "\", clicked " << boxAnswered_;
        EXPECT_TRUE(boxText_.contains(text)) << "start " << start << ": " << boxText_.toStdString();
        // Stops the timer even when no box was ever found.
        watch_.stop();
    }

    bool opens(const QString& path, int timeoutMs = 30000) const {
        // Polls the open documents for the exact path, checking main for null before using it.
        return display::waitFor([this, path] { return main && main->DS->documents().find(path) != nullptr; }, timeoutMs);
    }

    // The workspace the user's earlier session left with the project and a file of its own open.
    QString earlierWorkspace() {
        // The project is handed over first and then a file of its own; start 0 marks these setup
        // steps in failure messages.
        handOver(work(QStringLiteral("game.kpf")), 0);
        handOver(work(QStringLiteral("notes.bb")), 0);
        EXPECT_TRUE(opens(work(QStringLiteral("notes.bb"))));
        restart();
        const QString workspace = work(QStringLiteral("x.kws"));
        // The copy is taken after restart(), and it becomes the workspace the tests hand over as
        // x.kws.
        QFile::copy(homeFile(QStringLiteral("conf/LastWorkspace.kws")), workspace);
        return workspace;
    }

    std::unique_ptr<InstanceLock> lock_;
    QTimer watch_;
    QString boxText_;
    bool boxAnswered_ = false;
};

// A fresh program folder has no keyword file yet: each session's first
// opening warns about it.
class FreshFolderHandOffDisplay : public HandOffDisplay {
protected:
    void beforeStart() override {
        // The base folder and files are written first, then the keyword file is removed.
        HandOffDisplay::beforeStart();
        QFile::remove(homeFile(QStringLiteral("conf/Blitz.lng")));
    }
};

// The compiler is the stand-in, held after its banner until the test lets it go on.
class HandOffDuringBuildDisplay : public HandOffDisplay {
protected:
    void beforeStart() override {
        HandOffDisplay::beforeStart();
        writeAll(homeFile(QStringLiteral("conf/compilers.dat")),
                 "1\r\n1\r\n\"Blitz\"\r\n\"" + installation_.path().toUtf8() + "\"\r\n\"\"\r\n#FALSE#\r\n");
        writeAll(work(QStringLiteral("fails.bb")), "Print 1\r\nx = 2 ;!error Expecting identifier\r\n");
    }

    // Builds the file with the menu's command and, while the compiler is
    // held, hands the path over; the build's result and the path's files
    // then come in that order.
    void handOverDuring(const QString& command, const QString& built, const QString& path, const QStringList& opened) {
        const std::string which = command.toStdString() + " of " + built.toStdString() + ", " + path.toStdString() + " handed over";
        restart();
        ASSERT_TRUE(main);
        // The file to build is opened through a hand-over, like any other file.
        handOver(work(built), 0);
        ASSERT_TRUE(opens(work(built))) << which;
        QFile::remove(gate());
        chooseFromMenuBar(QStringLiteral("Compile"), command);
        ASSERT_TRUE(display::waitFor([] { return CompilingShown(); })) << which;
        handOver(path, 0);
        // For 2 s the handed-over path must not open while the build is held.
        EXPECT_FALSE(opens(opened.first(), 2000)) << which << ": opened during the build";
        EXPECT_TRUE(main->DS->documents().find(work(built))) << which << ": the built file was closed";
        EXPECT_TRUE(CompilingShown()) << which;
        shot(QStringLiteral("held"));
        const bool fails = built == QLatin1String("fails.bb");
        // Only the failing build shows a box, so its watcher is armed before the gate opens.
        if (fails)
            clickOkOfNextBox(1);
        writeAll(gate(), "");
        if (fails) {
            expectBoxAnswered(QStringLiteral("Expecting identifier"), 1);
            EXPECT_TRUE(OutputWindow().text().contains(QStringLiteral("Compile Error In Line: 2, Column: 7"))) << which;
        } else {
            EXPECT_TRUE(display::waitFor([] { return OutputWindow().text().contains(QStringLiteral("Assembling...")); })) << which;
        }
        EXPECT_TRUE(display::waitFor([] { return !CompilingShown(); })) << which << ": the progress window stayed";
        // Every file of the hand-over must open once the build's result is in.
        for (const QString& file : opened)
            EXPECT_TRUE(opens(file)) << which << ": " << file.toStdString();
        EXPECT_FALSE(CompilingShown()) << which;
        shot(QStringLiteral("opened"));
    }

    QString gate() const { return gateFolder_.filePath(QStringLiteral("go")); }

    StandInInstallation installation_;
    QTemporaryDir gateFolder_;
    // hold_ is declared after gateFolder_, so gate() already has the temporary folder's path when
    // the variable is set.
    ScopedVariable hold_{"BLITZCC_HOLD", gate().toUtf8()};
};

}

TEST_F(FreshFolderHandOffDisplay, AFileHandedOverOpensAfterTheKeywordWarningIsAnswered) {
    // Ten starts, each a new session on the fresh folder, since each session's first opening
    // warns.
    for (int start = 1; start <= 10; ++start) {
        if (start > 1)
            restart();
        ASSERT_TRUE(main);
        // The watcher is armed before the hand-over, because the box may show while handOver still
        // waits for the second start to end.
        clickOkOfNextBox(start);
        handOver(work(QStringLiteral("game.bb")), start);
        expectBoxAnswered(QStringLiteral("Cannot load keywords file for compiler Blitz !"), start);
        // Korvo must still have its main window after the box is answered.
        ASSERT_TRUE(main) << "start " << start;
        EXPECT_TRUE(opens(work(QStringLiteral("game.bb")))) << "start " << start;
    }
}

TEST_F(HandOffDisplay, AWorkspaceHandedOverOpensWhatIsLeftAfterFilesNotFoundIsAnswered) {
    const QString workspace = earlierWorkspace();
    ASSERT_TRUE(readAll(workspace).contains("game.kpf")) << readAll(workspace).toStdString();
    for (int start = 1; start <= 10; ++start) {
        restart();
        ASSERT_TRUE(main);
        // Two of the project's files were deleted since; the session before may have saved the project without them.
        writeAll(work(QStringLiteral("game.kpf")), kProject);
        // These two removals are what the box's "2 files ... are missing" counts.
        QFile::remove(work(QStringLiteral("util.bb")));
        QFile::remove(work(QStringLiteral("more.bb")));
        clickOkOfNextBox(start);
        handOver(workspace, start);
        expectBoxAnswered(QStringLiteral("2 files that are part of this project are missing"), start);
        ASSERT_TRUE(main) << "start " << start;
        EXPECT_TRUE(opens(work(QStringLiteral("main.bb")))) << "start " << start;
        EXPECT_TRUE(opens(work(QStringLiteral("notes.bb")))) << "start " << start;
    }
}

TEST_F(HandOffDisplay, AProjectHandedOverWhileItsFileIsOpenAloneIsRefusedAndKorvoGoesOn) {
    for (int start = 1; start <= 10; ++start) {
        restart();
        ASSERT_TRUE(main);
        // main.bb is opened alone first, so the project that lists it is then refused.
        handOver(work(QStringLiteral("main.bb")), start);
        ASSERT_TRUE(opens(work(QStringLiteral("main.bb")))) << "start " << start;
        clickOkOfNextBox(start);
        handOver(work(QStringLiteral("game.kpf")), start);
        expectBoxAnswered(QStringLiteral("already opened in Korvo as single file"), start);
        ASSERT_TRUE(main) << "start " << start;
        EXPECT_TRUE(opens(work(QStringLiteral("main.bb")))) << "start " << start;
        // Korvo still takes hand-offs.
        handOver(work(QStringLiteral("notes.bb")), start);
        EXPECT_TRUE(opens(work(QStringLiteral("notes.bb")))) << "start " << start;
    }
}

TEST_F(HandOffDuringBuildDisplay, WhatIsHandedOverDuringABuildOpensAfterTheBuildsResult) {
    const QString workspace = earlierWorkspace();
    const QStringList workspaceFiles{work(QStringLiteral("main.bb")), work(QStringLiteral("notes.bb"))};
    const QStringList file{work(QStringLiteral("game.bb"))};
    for (const char* command : {"Check For Errors", "Compile and Run"}) {
        handOverDuring(QLatin1String(command), QStringLiteral("fails.bb"), workspace, workspaceFiles);
        handOverDuring(QLatin1String(command), QStringLiteral("more.bb"), file.first(), file);
    }
}

TEST_F(HandOffDisplay, AMissingFileHandedToTheMinimisedWindowRestoresAndActivatesIt) {
    for (int start = 1; start <= 3; ++start) {
        restart();
        ASSERT_TRUE(main);
        // xdotool minimises the window by its native id, outside Qt.
        display::xdotool({QStringLiteral("windowminimize"), QString::number(main->winId())});
        ASSERT_TRUE(display::waitFor([this] { return main->isMinimized(); })) << "start " << start;
        KorvoProcess second(homeFile(QStringLiteral("work")), {QStringLiteral("nonexistent.bb")});
        EXPECT_TRUE(second.endsByItself(60000)) << "start " << start << ": " << second.report().toStdString();
        EXPECT_TRUE(display::waitFor([this] {
            // Four checks: Qt's minimised state, exposure, Qt's active window, and the window
            // manager's active window id.
            return !main->isMinimized() && main->windowHandle()->isExposed() && main->isActiveWindow()
                   && display::activeWindow() == quint64(main->winId());
        })) << "start " << start;
        // The screen shows it, the window manager's animation over: its middle is no longer the bare root's black.
        EXPECT_TRUE(display::waitFor([this] {
            // grabWindow(0) grabs the whole screen, and the pixel under the frame's centre is read
            // from it.
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return screen.pixelColor(main->frameGeometry().center()) != QColor(Qt::black);
        })) << "start " << start;
        if (start == 1)
            shot(QStringLiteral("restored"));
    }
}

namespace {

// Whole starts of the korvo program, from the state a user's earlier session left.
class HandOffProcessDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
        QDir(home()).mkpath(QStringLiteral("work"));
        for (const char* name : {"one.bb", "two.bb", "three.bb"})
            writeAll(work(QLatin1String(name)), "Print 1\r\n");
        // The earlier session opens one.bb and exits, leaving a LastWorkspace.kws that the tests
        // read or damage.
        KorvoProcess earlier(homeFile(QStringLiteral("work")), {work(QStringLiteral("one.bb"))});
        ASSERT_TRUE(earlier.waitForMainWindow()) << earlier.report().toStdString();
        ASSERT_TRUE(earlier.closeAndWait()) << earlier.report().toStdString();
    }

    QString work(const QString& name) const { return homeFile(QStringLiteral("work/") + name); }
    QByteArray savedWorkspace() const { return readAll(homeFile(QStringLiteral("conf/LastWorkspace.kws"))); }
};

}

TEST_F(HandOffProcessDisplay, ASecondStartBesideAStoppedOneShowsAtOnceAndTheResumedOneDoesNotOpenItsFile) {
    KorvoProcess first(homeFile(QStringLiteral("work")), {work(QStringLiteral("one.bb"))});
    ASSERT_TRUE(first.waitForMainWindow()) << first.report().toStdString();
    // SIGSTOP freezes the first instance while it keeps running as a process, so it cannot answer
    // the second start.
    ASSERT_EQ(kill(pid_t(first.processId()), SIGSTOP), 0);
    QElapsedTimer shown;
    shown.start();
    {
        KorvoProcess second(homeFile(QStringLiteral("work")), {work(QStringLiteral("two.bb"))});
        EXPECT_TRUE(second.waitForMainWindow()) << second.report().toStdString();
        // The second start must show within 10 s of the stop instead of waiting on the frozen
        // instance.
        EXPECT_LT(shown.elapsed(), 10000);
        EXPECT_TRUE(second.closeAndWait()) << second.report().toStdString();
    }
    // The second session's exit wrote its own workspace containing two.bb.
    ASSERT_TRUE(savedWorkspace().contains("two.bb"));
    ASSERT_EQ(kill(pid_t(first.processId()), SIGCONT), 0);
    // Served after the message left behind, which came first.
    KorvoProcess third(homeFile(QStringLiteral("work")), {work(QStringLiteral("three.bb"))});
    EXPECT_TRUE(third.endsByItself(60000)) << third.report().toStdString();
    EXPECT_TRUE(first.closeAndWait()) << first.report().toStdString();
    const QByteArray workspace = savedWorkspace();
    // The resumed first instance keeps one.bb, takes three.bb, and must not open two.bb; its exit
    // writes the workspace checked here.
    EXPECT_TRUE(workspace.contains("one.bb") && workspace.contains("three.bb")) << workspace.toStdString();
    EXPECT_FALSE(workspace.contains("two.bb")) << workspace.toStdString();
}

TEST_F(HandOffProcessDisplay, SigtermWhileTheStartShowsADamagedWorkspaceBoxEndsThroughTheShutdown) {
    // The earlier session's workspace, cut short as a crash or a full disk leaves it.
    const QString workspace = homeFile(QStringLiteral("conf/LastWorkspace.kws"));
    const QByteArray whole = savedWorkspace();
    ASSERT_TRUE(whole.contains("one.bb"));
    // The second half of the bytes is cut off, so 1000 bytes are kept as 500.
    writeAll(workspace, whole.left(whole.size() / 2));
    // Options/gStartUp is set to 1 before the starts; each start is then expected to show a
    // dialog.
    platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gStartUp"), QStringLiteral("1"));
    for (int signal : {SIGTERM, SIGHUP}) {
        KorvoProcess korvo(homeFile(QStringLiteral("work")));
        ASSERT_TRUE(korvo.waitForDialog()) << korvo.report().toStdString();
        display::saveShot(QStringLiteral("HandOffProcessDisplay.DamagedWorkspaceBox"));
        // The signal arrives while the box is showing.
        ASSERT_EQ(kill(pid_t(korvo.processId()), signal), 0);
        EXPECT_TRUE(korvo.endsByItself(60000)) << "signal " << signal << ": " << korvo.report().toStdString();
        // The shutdown saved the workspace of this session.
        EXPECT_TRUE(savedWorkspace().contains("</Projects>")) << "signal " << signal << ": the damaged workspace is still there";
        // The damaged copy is written back for the next signal, because the shutdown replaced it.
        writeAll(workspace, whole.left(whole.size() / 2));
    }
}
