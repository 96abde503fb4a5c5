#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"

#include "platform/SettingsStore.h"
#include "platform/dock/LayoutFile.h"
#include "platform/dock/LayoutText.h"
#include "support/DamagedWindowState.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Whole starts of the korvo program from what a user's earlier session
// left (its slot-0 and help window layouts, its last workspace), with one
// byte of a window state damaged as the user met it: the first dock
// area's number made 32512 (a crash), a tool bar line's count made two
// thousand million (a hang). Every box is answered with Return.
class DamagedLayoutDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
        QDir(home()).mkpath(QStringLiteral("work"));
        writeAll(work(QStringLiteral("one.bb")), "Print 1\r\n");
        KorvoProcess earlier(work(), {work(QStringLiteral("one.bb"))});
        ASSERT_TRUE(earlier.waitForMainWindow()) << earlier.report().toStdString();
        ASSERT_TRUE(earlier.closeAndWait()) << earlier.report().toStdString();
    }

    QString work(const QString& name = QString()) const { return homeFile(QStringLiteral("work/") + name); }
    QString layout(const char* name) const { return homeFile(QStringLiteral("Layouts/") + QLatin1String(name)); }
    QString lastWorkspace() const { return homeFile(QStringLiteral("conf/LastWorkspace.kws")); }

    // The workspace's layout text reads whole, and it opens one.bb.
    static bool wholeWorkspace(const QString& path) {
        const QByteArray bytes = readAll(path);
        const QRegularExpressionMatch windows = QRegularExpression(QStringLiteral(" Windows=\"([^\"]*)\"")).match(QString::fromLatin1(bytes));
        return bytes.contains("one.bb") && dock::layoutFromText(windows.captured(1));
    }

    static void expectBoxThenWindow(KorvoProcess& korvo, const std::string& what) {
        EXPECT_TRUE(korvo.waitForDialog()) << what << ": " << korvo.report().toStdString();
        display::saveShot(QStringLiteral("DamagedLayoutDisplay.") + QString::fromStdString(what).remove(QLatin1Char(' ')));
        EXPECT_TRUE(korvo.answerBox()) << what << ": " << korvo.report().toStdString();
        EXPECT_TRUE(korvo.waitForMainWindow()) << what << ": " << korvo.report().toStdString();
    }
};

}

TEST_F(DamagedLayoutDisplay, ADamagedLayoutAtTheStartIsSetAsideAndTheWindowComesUp) {
    for (const auto& [name, offset] : {std::pair{"Layout0.8_0.mp", 15}, {"Layout0.8_h.mp", 46}}) {
        DamageWindowState(layout(name), offset, '\x7f');
        KorvoProcess korvo(work());
        expectBoxThenWindow(korvo, name);
        EXPECT_TRUE(korvo.closeAndWait()) << name << ": " << korvo.report().toStdString();
        EXPECT_TRUE(QFile::exists(layout(name) + QStringLiteral(".damaged"))) << name;
        EXPECT_TRUE(dock::readLayoutFile(layout(name))) << name << " was not saved whole at the exit";
    }
}

TEST_F(DamagedLayoutDisplay, ADamagedLastWorkspaceOpensItsFilesAndIsSavedWholeAtTheExit) {
    platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("gStartUp"), QStringLiteral("1"));
    DamageWindowState(lastWorkspace(), 15, '\x7f');
    KorvoProcess korvo(work());
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    expectBoxThenWindow(korvo, "last workspace");
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    EXPECT_TRUE(wholeWorkspace(lastWorkspace()));
}

// Named on the command line, then handed to a running Korvo by a second
// start: each opening shows the box, and the file stays as it is.
TEST_F(DamagedLayoutDisplay, ADamagedWorkspaceOpensItsFilesFromTheCommandLineAndHandedOver) {
    const QString workspace = work(QStringLiteral("ws.kws"));
    ASSERT_TRUE(QFile::copy(lastWorkspace(), workspace));
    DamageWindowState(workspace, 15, '\x7f');
    const QByteArray damaged = readAll(workspace);
    {
        KorvoProcess korvo(work(), {workspace});
        expectBoxThenWindow(korvo, "command line");
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
        EXPECT_TRUE(wholeWorkspace(lastWorkspace()));
    }
    QFile::remove(lastWorkspace());
    KorvoProcess running(work());
    ASSERT_TRUE(running.waitForMainWindow()) << running.report().toStdString();
    KorvoProcess second(work(), {workspace});
    EXPECT_TRUE(second.endsByItself(60000)) << second.report().toStdString();
    EXPECT_TRUE(running.answerBox()) << running.report().toStdString();
    ASSERT_TRUE(running.closeAndWait()) << running.report().toStdString();
    EXPECT_TRUE(wholeWorkspace(lastWorkspace()));
    EXPECT_EQ(readAll(workspace), damaged);
}

TEST_F(DamagedLayoutDisplay, SwitchingToADamagedLayoutKeepsTheWindowAndTheUnsavedEdit) {
    ASSERT_TRUE(QFile::copy(layout("Layout0.8_0.mp"), layout("Layout0.8_1.mp")));
    DamageWindowState(layout("Layout0.8_1.mp"), 15, '\x7f');
    KorvoProcess korvo(work(), {work(QStringLiteral("one.bb"))});
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    korvo.pressKeys({QStringLiteral("End"), QStringLiteral("space"), QStringLiteral("2")});
    // The View menu (Alt, then its letter), then up from its first entry,
    // round to the last: Reset, three Save As Layout, three Switch To Layout.
    korvo.pressKeys({QStringLiteral("alt"), QStringLiteral("v"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"),
                     QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
    EXPECT_TRUE(korvo.waitForDialog()) << korvo.report().toStdString();
    display::saveShot(QStringLiteral("DamagedLayoutDisplay.switch"));
    ASSERT_TRUE(korvo.answerBox()) << korvo.report().toStdString();
    EXPECT_TRUE(QFile::exists(layout("Layout0.8_1.mp.damaged")));
    // Closed, its save prompt answered Yes.
    korvo.pressKeys({QStringLiteral("alt+F4")});
    EXPECT_TRUE(korvo.answerBox()) << korvo.report().toStdString();
    EXPECT_TRUE(korvo.endsByItself(60000)) << korvo.report().toStdString();
    EXPECT_TRUE(readAll(work(QStringLiteral("one.bb"))).startsWith("Print 1 2")) << readAll(work(QStringLiteral("one.bb"))).constData();
}
