/*
 * Starts and stops whole Korvo processes, or restarts the in-process window, and checks what
 * survives between sessions. This covers stored explorer state, the window frame stored in twips,
 * hand-off of files to a running instance, maximised sessions, smaller screens, workspaces, and a
 * second start that cannot reach the first. StartUpDisplay prepares its own program folder and a
 * work folder of thirty .bb files. Settings are written with platform::SaveSetting before a
 * KorvoProcess starts and are read back after closeAndWait, once the exit has stored them. Frames
 * are compared in pixels at 15 twips a pixel, so 1500, 1200 twips is the point 100, 80.
 */
#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/OtherScreen.h"
#include "display/WindowManagerInput.h"

#include "shell/frmMain.h"

#include "platform/SettingsStore.h"
#include "shell/LayoutSlots.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Whole starts and exits of the korvo program on a program folder of its own.
class StartUpDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
        QDir(home()).mkpath(QStringLiteral("work"));
        // A folder of about thirty files, as a user starts Korvo from.
        for (int i = 0; i < 30; ++i)
            writeAll(homeFile(QStringLiteral("work/file%1.bb").arg(i)), "Print 1\r\n");
    }

    // Every KorvoProcess starts in this folder.
    QString work() const { return homeFile(QStringLiteral("work")); }

    static void save(const char* section, const char* key, const QString& value) {
        platform::SaveSetting(QLatin1String(section), QLatin1String(key), value);
    }
    // Reads from the section of layout slot 0, where the exits below store the main window's
    // frame.
    static int stored(const char* key) {
        return platform::GetSetting(LayoutSectionName(0), QLatin1String(key)).toInt();
    }
};

}

TEST_F(StartUpDisplay, TheExplorerStoredAtTheRootWithEveryFileShownStartsEveryTime) {
    // With these values stored, every one of twenty starts must show its main window and close. A
    // failure that happens only on some starts is reported with its start number.
    save("FileExSettings", "LastPath", QStringLiteral("/"));
    save("Options", "ComboFileTypesState", QStringLiteral("5"));
    for (int start = 1; start <= 20; ++start) {
        KorvoProcess korvo(work());
        ASSERT_TRUE(korvo.waitForMainWindow()) << "start " << start << ": " << korvo.report().toStdString();
        ASSERT_TRUE(korvo.closeAndWait()) << "start " << start << ": " << korvo.report().toStdString();
    }
}

TEST_F(StartUpDisplay, ANormalWindowKeepsItsPlaceAndSizeOverThreeStarts) {
    const QString section = LayoutSectionName(0);
    // 900 x 700 pixels at 15 twips a pixel, at 100, 80.
    for (const auto& [key, value] : {std::pair{"MainState", 0}, {"MainLeft", 1500}, {"MainTop", 1200},
                                     {"MainWidth", 13500}, {"MainHeight", 10500}})
        platform::SaveSetting(section, QLatin1String(key), QString::number(value));
    // Holds the client area of each start, so the three starts can be compared with each other.
    QList<QRect> clients;
    for (int start = 1; start <= 3; ++start) {
        KorvoProcess korvo(work());
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        // The window manager frames and places a mapped window a little later.
        EXPECT_TRUE(display::waitFor([&korvo] { return korvo.frameGeometry() == QRect(100, 80, 900, 700); }))
            << "start " << start << ": " << korvo.frameGeometry().x() << "," << korvo.frameGeometry().y() << " "
            << korvo.frameGeometry().width() << "x" << korvo.frameGeometry().height();
        clients.append(korvo.clientGeometry());
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        // After each exit, the stored twips must be exactly the values written before the first
        // start; any change would move the window a little further on every start.
        EXPECT_EQ(stored("MainWidth"), 13500) << "after start " << start;
        EXPECT_EQ(stored("MainHeight"), 10500) << "after start " << start;
        EXPECT_EQ(stored("MainLeft"), 1500) << "after start " << start;
        EXPECT_EQ(stored("MainTop"), 1200) << "after start " << start;
        EXPECT_EQ(stored("MainState"), 0) << "after start " << start;
    }
    // The client area must be the same on every start and smaller than 900 x 700. This shows that
    // the stored size is the outer frame, including the window manager's decoration.
    EXPECT_EQ(clients[1], clients[0]);
    EXPECT_EQ(clients[2], clients[0]);
    EXPECT_LT(clients[0].width(), 900);
    EXPECT_LT(clients[0].height(), 700);
}

TEST_F(StartUpDisplay, TwentyStartsAtOnceHandTheirFilesToTheRunningInstance) {
    // The instance that the twenty later starts are expected to reach.
    KorvoProcess running(work());
    ASSERT_TRUE(running.waitForMainWindow()) << running.report().toStdString();
    std::vector<std::unique_ptr<KorvoProcess>> starts;
    for (int i = 0; i < 20; ++i)
        starts.push_back(std::make_unique<KorvoProcess>(work(), QStringList{homeFile(QStringLiteral("work/file%1.bb").arg(i))}));
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(starts[i]->endsByItself(120000)) << "start " << i << " did not hand off: " << starts[i]->report().toStdString();
    // Exactly one visible window whose name starts with Korvo means that none of the twenty starts
    // opened a window of its own.
    const QStringList windows = display::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^Korvo")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(windows.size(), 1) << windows.join(QLatin1Char(' ')).toStdString();
    display::saveShot(QStringLiteral("StartUpDisplay.TwentyStarts"));
    EXPECT_TRUE(running.closeAndWait()) << running.report().toStdString();
}

namespace {

// Started maximised, with the normal frame stored.
class MaximisedStartDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        // The same normal frame as the three-start test, 900 x 700 at 100, 80, but with MainState
        // 2 instead of 0.
        for (const auto& [key, value] : {std::pair{"MainState", 2}, {"MainLeft", 1500}, {"MainTop", 1200},
                                         {"MainWidth", 13500}, {"MainHeight", 10500}})
            platform::SaveSetting(LayoutSectionName(0), QLatin1String(key), QString::number(value));
    }
};

}

TEST_F(MaximisedStartDisplay, RestoredTheWindowTakesTheStoredFrame) {
    ASSERT_TRUE(display::waitFor([this] { return main->isMaximized(); }));
    // After restoring, the window must take the stored frame rather than keep the maximised size.
    main->showNormal();
    EXPECT_TRUE(display::waitFor([this] { return !main->isMaximized() && main->frameGeometry() == QRect(100, 80, 900, 700); }))
        << main->frameGeometry().x() << "," << main->frameGeometry().y() << " " << main->frameGeometry().width() << "x"
        << main->frameGeometry().height();
    shot();
}

namespace {

// A normal window of 1100 x 750 at 100, 80, which the user maximises and restores
// with a double click on the window manager's title bar.
class MaximisedCyclesDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        // In pixels, 16500 x 11250 twips is 1100 x 750 and 1500, 1200 twips is 100, 80, which is
        // the frame the class comment describes.
        for (const auto& [key, value] : {std::pair{"MainState", 0}, {"MainLeft", 1500}, {"MainTop", 1200},
                                         {"MainWidth", 16500}, {"MainHeight", 11250}})
            platform::SaveSetting(LayoutSectionName(0), QLatin1String(key), QString::number(value));
    }

    void doubleClickTitleBar() {
        const QRect frame = main->frameGeometry();
        // The title bar lies between the top of the frame and the top of the client area, so its
        // middle is half that gap below the frame's top. For example, a frame top of 50 and a
        // client top of 80 give 65.
        const int titleY = frame.top() + (main->geometry().top() - frame.top()) / 2;
        display::xdotool({QStringLiteral("mousemove"), QString::number(frame.center().x()), QString::number(titleY)});
        // Two clicks of button 1, 80 ms apart, at the centre of the title bar make the double
        // click that the window manager maximises or restores on.
        display::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                          QStringLiteral("80"), QStringLiteral("1")});
    }

    // Formats a rectangle as "x,y wxh" for failure messages.
    static QString text(const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
};

}

TEST_F(MaximisedCyclesDisplay, FiveMaximisedStartsExitsAndRestoresKeepTheNormalFrame) {
    const QRect normal(100, 80, 1100, 750);
    // The window manager places the window after it is mapped, so the normal frame is awaited
    // before the first cycle starts.
    ASSERT_TRUE(display::waitFor([this, normal] { return main->frameGeometry() == normal; })) << text(main->frameGeometry()).toStdString();
    // Checks that slot 0 still holds the normal frame's twips, even after a session that ended
    // maximised.
    const auto expectStoredFrame = [](int cycle) {
        const QString section = LayoutSectionName(0);
        for (const auto& [key, value] : {std::pair{"MainLeft", 1500}, {"MainTop", 1200}, {"MainWidth", 16500}, {"MainHeight", 11250}})
            EXPECT_EQ(platform::GetSetting(section, QLatin1String(key)).toInt(), value) << key << ", cycle " << cycle;
    };
    for (int cycle = 1; cycle <= 5; ++cycle) {
        doubleClickTitleBar();
        ASSERT_TRUE(display::waitFor([this] { return main->isMaximized(); })) << "cycle " << cycle;
        // Exits while the window is maximised. The next session must come up maximised, and the
        // stored normal frame must not have taken the maximised size.
        restart();
        ASSERT_TRUE(main);
        ASSERT_TRUE(display::waitFor([this] { return main->isMaximized(); })) << "cycle " << cycle;
        expectStoredFrame(cycle);
        // Restoring after a maximised session must give back exactly the normal frame stored
        // before it.
        doubleClickTitleBar();
        EXPECT_TRUE(display::waitFor([this, normal] { return !main->isMaximized() && main->frameGeometry() == normal; }))
            << "cycle " << cycle << ": " << text(main->frameGeometry()).toStdString();
        shot(QString::number(cycle));
        // An exit in the normal state stores the frame as it is.
        restart();
        ASSERT_TRUE(main);
        expectStoredFrame(cycle);
        EXPECT_TRUE(display::waitFor([this, normal] { return main->frameGeometry() == normal; }))
            << "cycle " << cycle << ": " << text(main->frameGeometry()).toStdString();
    }
    // Five maximised sessions in a row, then the first restore.
    doubleClickTitleBar();
    ASSERT_TRUE(display::waitFor([this] { return main->isMaximized(); }));
    for (int start = 1; start <= 5; ++start) {
        restart();
        ASSERT_TRUE(main);
        ASSERT_TRUE(display::waitFor([this] { return main->isMaximized(); })) << "start " << start;
    }
    expectStoredFrame(6);
    doubleClickTitleBar();
    EXPECT_TRUE(display::waitFor([this, normal] { return !main->isMaximized() && main->frameGeometry() == normal; }))
        << text(main->frameGeometry()).toStdString();
    shot(QStringLiteral("after-five-in-a-row"));
}

TEST_F(StartUpDisplay, ALayoutSavedOnALargeScreenStartsOnSmallerOnes) {
    const QString one = homeFile(QStringLiteral("work/file0.bb"));
    // A fresh start comes up maximised on this 1600 x 1000 screen and leaves slot 0 at its exit.
    {
        KorvoProcess korvo(work(), {one});
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        // A client area wider than 1500 on the 1600-pixel screen shows that the window really is
        // maximised, not just marked as maximised.
        ASSERT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised() && korvo.clientGeometry().width() > 1500; }))
            << korvo.clientGeometry().width();
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }
    // The layout file of slot 0 that the starts on the smaller screens below will load.
    ASSERT_TRUE(QFile::exists(homeFile(QStringLiteral("Layouts/Layout0.8_0.mp"))));
    // The window manager maximises the hidden window, then Korvo is shown
    // and resized on the smaller screen: every start, with every window on it.
    for (const QString& size : {QStringLiteral("1280x800"), QStringLiteral("1024x768"), QStringLiteral("800x600")}) {
        // Each size is switched to in turn; pixels is the rectangle of that screen.
        OtherScreen screen(size);
        ASSERT_TRUE(screen.ready()) << size.toStdString();
        const QRect pixels = screen.pixels();
        for (int start = 1; start <= 10; ++start) {
            const std::string which = size.toStdString() + ", start " + std::to_string(start);
            KorvoProcess korvo(work(), {one});
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            // The start passes only if the main frame and every window the process shows lie
            // inside the smaller screen while it is maximised.
            EXPECT_TRUE(display::waitFor([&korvo, pixels] {
                const QList<QRect> windows = korvo.shownWindows();
                return korvo.isMaximised() && pixels.contains(korvo.frameGeometry()) &&
                       std::all_of(windows.begin(), windows.end(), [pixels](const QRect& window) { return pixels.contains(window); });
            })) << which;
            ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
        }
    }
}

TEST_F(StartUpDisplay, AWorkspaceOf29FilesComesBackAtEveryStart) {
    QStringList files;
    for (int i = 0; i < 29; ++i)
        files.append(homeFile(QStringLiteral("work/file%1.bb").arg(i)));
    const QString workspace = homeFile(QStringLiteral("conf/LastWorkspace.kws"));
    // Counts the Single="True" entries in the saved workspace; the test treats each entry as one
    // open file.
    const auto savedFiles = [&workspace] { return int(readAll(workspace).count("Single=\"True\"")); };
    {
        KorvoProcess korvo(work(), files);
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }
    ASSERT_EQ(savedFiles(), 29);
    // The copy of the workspace becomes the explicit workspace argument of the second kind of
    // start below.
    QFile::copy(workspace, homeFile(QStringLiteral("work/x.kws")));
    // With gStartUp at 1, a start with no arguments becomes the start that reopens the last
    // workspace.
    save("Options", "gStartUp", QStringLiteral("1"));
    // Every start of both kinds comes up and, at its exit, still holds every file.
    for (const QStringList& arguments : {QStringList(), QStringList{homeFile(QStringLiteral("work/x.kws"))}}) {
        for (int start = 1; start <= 20; ++start) {
            KorvoProcess korvo(work(), arguments);
            const std::string which = (arguments.isEmpty() ? "gStartUp=1" : "x.kws") + std::string(", start ") + std::to_string(start);
            ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
            EXPECT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised(); })) << which;
            ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
            // A count below 29 after any exit would show that a start lost files from the
            // workspace it saves.
            ASSERT_EQ(savedFiles(), 29) << which;
        }
    }
}

TEST_F(StartUpDisplay, AWorkspaceOfOneFileStartsWithTheFileThatCtrlSSaves) {
    const QString file = homeFile(QStringLiteral("work/file0.bb"));
    const QString last = homeFile(QStringLiteral("conf/LastWorkspace.kws"));
    const QString workspace = homeFile(QStringLiteral("work/ws.kws"));
    {
        // This earlier run leaves LastWorkspace.kws holding only file0, which ws.kws copies.
        KorvoProcess earlier(work(), {file});
        ASSERT_TRUE(earlier.waitForMainWindow()) << earlier.report().toStdString();
        ASSERT_TRUE(earlier.closeAndWait()) << earlier.report().toStdString();
    }
    ASSERT_TRUE(QFile::copy(last, workspace));
    // The bytes are kept so that each run below starts from the same last workspace, not from one
    // the previous run rewrote.
    const QByteArray left = readAll(last);
    // `korvo ws.kws`, then a start that opens the last opened files.
    for (const QStringList& arguments : {QStringList{workspace}, QStringList()}) {
        const std::string which = arguments.isEmpty() ? "gStartUp=1" : "ws.kws";
        // gStartUp is stored only before the run without arguments; the first run opens ws.kws
        // explicitly.
        if (arguments.isEmpty())
            save("Options", "gStartUp", QStringLiteral("1"));
        // Resets the file, because the previous run saved the typed line into it.
        writeAll(file, "Print 1\r\n");
        writeAll(last, left);
        KorvoProcess korvo(work(), arguments);
        ASSERT_TRUE(korvo.waitForMainWindow()) << which << ": " << korvo.report().toStdString();
        // xdotool types into whichever window is active, so the keys are sent only once Korvo's
        // main window has the focus.
        ASSERT_TRUE(display::waitFor([&korvo] { return display::activeWindow() == korvo.mainWindowId().toULongLong(); })) << which;
        // The "--" ends xdotool's options, so the text that starts with a semicolon is typed as it
        // is.
        display::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), QStringLiteral("--"), QStringLiteral("; typed")});
        display::xdotool({QStringLiteral("key"), QStringLiteral("Return"), QStringLiteral("ctrl+s")});
        // The typed line must come first, before the original text, and the file on disk must
        // change. This shows that the caret started at the beginning of the document and that
        // ctrl+s saved the workspace's file.
        EXPECT_TRUE(display::waitFor([&file] { return readAll(file).startsWith("; typed\r\nPrint 1\r\n"); }))
            << which << ": " << readAll(file).toStdString();
        display::saveShot(QStringLiteral("StartUpDisplay.AWorkspaceOfOneFile-") + QString::fromStdString(which));
        ASSERT_TRUE(korvo.closeAndWait()) << which << ": " << korvo.report().toStdString();
    }
}

TEST_F(StartUpDisplay, ASecondStartThatCannotReachTheRunningOneStartsBesideItAtOnce) {
    KorvoProcess running(work());
    ASSERT_TRUE(running.waitForMainWindow()) << running.report().toStdString();
    // A new runtime folder that only the owner can read, write and enter, with nothing of the
    // running instance in it.
    const QString otherRuntime = homeFile(QStringLiteral("run2"));
    QDir().mkpath(otherRuntime);
    QFile::setPermissions(otherRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The changed XDG_RUNTIME_DIR is in place only while the second process is created. It is
    // restored, or removed if it was unset, at once, so that later processes see the original
    // value.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherRuntime));
    QElapsedTimer timer;
    timer.start();
    KorvoProcess second(work(), {homeFile(QStringLiteral("work/file1.bb"))});
    runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtime);
    ASSERT_TRUE(second.waitForMainWindow()) << second.report().toStdString();
    // Under ten seconds shows that the second start does not wait long for the instance it cannot
    // reach before opening its own window.
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(second.closeAndWait()) << second.report().toStdString();
    EXPECT_TRUE(running.closeAndWait()) << running.report().toStdString();
}
