/*
 * Saves and loads workspaces and closes projects through the main window, checking which projects
 * and document windows result and which prompts appear. SetUp writes a game project with two CR LF
 * sources, the project file kGame that lists them, and a two-line x.bb; openSession opens these
 * plus an untitled document. windowKeys and projectKeys read the results back in the docking
 * layer's order and in the project collection's order. Some tests clear prompts first, so that
 * only the prompts of the call under test are counted.
 */
#include "shell/MainWindowFixture.h"

#include "editor/ActiveDocument.h"
#include "editor/SciWrappers.h"
#include "files/Attributes.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/ProjectLoading.h"
#include "files/Workspaces.h"
#include "explorer/HelpBrowser.h"
#include "explorer/frmMainHelp.h"
#include "platform/Host.h"
#include "platform/ShellOpen.h"
#include "shell/MainWindowHost.h"
#include "vocabulary/WindowKeys.h"

#include "support/DamagedWindowState.h"
#include "support/FileSizeLimit.h"

#include <QDir>

namespace {

// A project file with Settings, an empty Folders section and two source entries, every line ending
// in CR LF. Each entry has a path with a leading backslash, line, column and tip at 0, and is not
// visible.
const QByteArray kGame = "[Korvo Project file]\r\n<Settings>\r\n Expanded=\"False\"\r\n</Settings>\r\n"
                         "<Folders>\r\n</Folders>\r\n<Files>\r\n"
                         " AbsPath=\"\\main.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"False\"\r\n"
                         " AbsPath=\"\\util.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"False\"\r\n"
                         "</Files>\r\n";

// The main window's host, counting the code explorer's fills while installed.
class FillCountingHost : public MainWindowHost {
public:
    // Installs itself as the platform host and keeps the host it replaced; the destructor puts
    // that host back, so an instance must not outlive the host it replaced.
    explicit FillCountingHost(dock::DockLayer& layer) : MainWindowHost(layer), previous_(platform::host()) {
        platform::setHost(this);
    }
    ~FillCountingHost() override { platform::setHost(&previous_); }
    // Counts before forwarding, so the code explorer is still filled while the count runs.
    void refreshCodeExplorer() override {
        ++fills;
        MainWindowHost::refreshCodeExplorer();
    }
    int fills = 0;

private:
    platform::Host& previous_;
};

class WorkspaceTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QDir().mkpath(homeFile("game"));
        writeAll(homeFile("game/main.bb"), "Global a\r\n");
        writeAll(homeFile("game/util.bb"), "Global b\r\n");
        writeAll(gameFile(), kGame);
        writeAll(homeFile("x.bb"), "Print 1\r\nPrint 2\r\n");
    }

    QString gameFile() const { return homeFile("game/game.kpf"); }
    QString workspace() const { return homeFile("w.kws"); }

    QStringList windowKeys() const {
        QStringList keys;
        for (dock::DocumentWindow* window : main->DS->documents().windows())
            keys.append(window->key());
        return keys;
    }
    QStringList projectKeys() const {
        QStringList keys;
        // Single files opened outside a project appear here too, as the workspace tests expect for
        // x.bb.
        for (const ProjectPtr& project : gProjects.NewEnum())
            keys.append(project->FullPath);
        return keys;
    }
    // The game, x.bb with the caret at 9 as the active document, and an untitled one.
    void openSession() {
        ASSERT_TRUE(LoadProject(gameFile()));
        ASSERT_TRUE(OpenFile(homeFile("x.bb")));
        NewFile();
        // NewFile leaves the untitled document active, so x.bb is activated again before the caret
        // moves. Position 9 is the start of the second line: 'Print 1' is 7 bytes, plus CR LF.
        main->DS->documents().activate(*main->DS->documents().find(homeFile("x.bb")));
        SciGotoPos(9);
    }
};

}

TEST_F(WorkspaceTest, AWorkspaceKeepsTheProjectsAndFilesButNotUntitledOnes) {
    openSession();
    gActiveDoc->setDirty(true);
    ASSERT_TRUE(SaveWorkSpace(workspace()));
    const QStringList lines = DecodeAttributeLines(readAll(workspace()));
    // The untitled document is left out of the 12 lines; x.bb is saved with Single True and the
    // game with Single False. The Windows attribute is an opaque value longer than 20 characters
    // inside a single pair of quotes.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"[Korvo WorkSpace File]", "<Settings>", " Version=\"1\"", " CPOS=\"9\"",
                                            "</Settings>", "<Workspace>"}));
    EXPECT_TRUE(lines[6].startsWith(" Windows=\""));
    EXPECT_EQ(lines[6].count(QLatin1Char('"')), 2);
    EXPECT_GT(lines[6].size(), 20);
    EXPECT_EQ(lines.mid(7), (QStringList{"</Workspace>", "<Projects>",
                                         " Path=\"" + gameFile() + "\" Single=\"False\"",
                                         " Path=\"" + homeFile("x.bb") + "\" Single=\"True\"", "</Projects>"}));
    EXPECT_TRUE(readAll(workspace()).endsWith("</Projects>\r\n"));

    // Loading first closes what is open. The dirty x.bb gets one save prompt, answered No, so its
    // caption returns without a change mark and the saved caret 9 is restored.
    scriptButton(platform::vbNo);
    ASSERT_TRUE(LoadWorkSpace(workspace()));
    EXPECT_EQ(savePrompts().size(), 1);
    EXPECT_EQ(main->DS->documents().find(homeFile("x.bb"))->caption(), "x.bb");
    EXPECT_EQ(projectKeys(), (QStringList{gameFile(), homeFile("x.bb")}));
    EXPECT_EQ(windowKeys(), (QStringList{homeFile("game/main.bb"), homeFile("game/util.bb"), homeFile("x.bb")}));
    ASSERT_TRUE(gActiveDoc);
    EXPECT_EQ(gActiveDoc->FullFilename, homeFile("x.bb"));
    EXPECT_EQ(SciGetCurrentPos(), 9);
    EXPECT_EQ(gProjects.Item(gameFile())->Sources.Count(), 2);
}

TEST_F(WorkspaceTest, AWorkspaceFromElsewhereStillOpensItsFiles) {
    writeAll(workspace(), "[Korvo WorkSpace File]\r\n<Settings>\r\n Version=\"1\"\r\n CPOS=\"4.6\"\r\n</Settings>\r\n"
                          "<Workspace>\r\n Windows=\"not a layout of ours\"\r\n</Workspace>\r\n<Projects>\r\n Path=\"" +
                              homeFile("x.bb").toUtf8() + "\" Single=\"true\"\r\n</Projects>\r\n");
    // A CPOS of 4.6 gives caret 5, a Windows value that cannot be read is passed over, and a
    // lower-case Single is accepted.
    ASSERT_TRUE(LoadWorkSpace(workspace()));
    EXPECT_EQ(windowKeys(), QStringList{homeFile("x.bb")});
    EXPECT_EQ(SciGetCurrentPos(), 5);
}

// The file stays as it is, and each opening passes its layout over again.
TEST_F(WorkspaceTest, AWorkspaceWhoseWindowStateIsDamagedOpensItsFilesAndSaysSo) {
    openSession();
    ASSERT_TRUE(SaveWorkSpace(workspace()));
    // The file is altered and kept as it is. Both loads must still open every entry, show exactly
    // one prompt naming the file, and leave its bytes unchanged.
    DamageWindowState(workspace(), 15, '\x7f');
    const QByteArray damaged = readAll(workspace());
    for (int opening = 1; opening <= 2; ++opening) {
        prompts.clear();
        ASSERT_TRUE(LoadWorkSpace(workspace()));
        EXPECT_EQ(projectKeys(), (QStringList{gameFile(), homeFile("x.bb")}));
        EXPECT_EQ(windowKeys(), (QStringList{homeFile("game/main.bb"), homeFile("game/util.bb"), homeFile("x.bb")}));
        ASSERT_EQ(prompts.size(), 1) << "opening " << opening;
        EXPECT_TRUE(prompts[0].text.contains(workspace())) << prompts[0].text.toStdString();
        EXPECT_EQ(readAll(workspace()), damaged);
    }
}

TEST_F(WorkspaceTest, AProgramNamedByAWorkspaceOpensAsTextAndNeverRuns) {
    QList<platform::ShellRequest> shellRequests;
    // The shell handler records requests instead of launching anything. The workspace names an
    // executable script and a text file: the script must open as a document window, and only
    // notes.txt may reach the shell.
    platform::setShellHandler([&shellRequests](const platform::ShellRequest& request) {
        shellRequests.append(request);
        return int(platform::ShellSuccess);
    });
    const QString payload = homeFile("payload.sh");
    writeAll(payload, "#!/bin/sh\ntouch ran\n");
    QFile::setPermissions(payload, QFile::permissions(payload) | QFileDevice::ExeOwner);
    writeAll(homeFile("notes.txt"), "words\n");
    writeAll(workspace(), "[Korvo WorkSpace File]\r\n<Settings>\r\n Version=\"1\"\r\n CPOS=\"0\"\r\n</Settings>\r\n"
                          "<Workspace>\r\n Windows=\"\"\r\n</Workspace>\r\n<Projects>\r\n Path=\"" +
                              payload.toUtf8() + "\" Single=\"True\"\r\n Path=\"" + homeFile("notes.txt").toUtf8() +
                              "\" Single=\"True\"\r\n</Projects>\r\n");
    EXPECT_FALSE(OpenFile(workspace()));
    // Cleared before the assertions, so an ASSERT that fails and returns early does not leave a
    // handler that holds the local list.
    platform::setShellHandler({});
    EXPECT_EQ(windowKeys(), QStringList{payload});
    ASSERT_EQ(shellRequests.size(), 1);
    EXPECT_EQ(shellRequests[0].file, homeFile("notes.txt"));
}

TEST_F(WorkspaceTest, AnInvalidOrMissingWorkspaceClosesNothing) {
    ASSERT_TRUE(OpenFile(homeFile("x.bb")));
    ASSERT_TRUE(SaveWorkSpace(workspace()));
    const QByteArray good = readAll(workspace());
    QByteArray wrongHeader = good;
    wrongHeader.replace("WorkSpace", "Workspace");
    const QByteArray cutInProjects = good.left(good.indexOf("</Projects>"));
    QByteArray noPath = good;
    noPath.replace(" Path=", " File=");
    QByteArray badSingle = good;
    badSingle.replace("Single=\"True\"", "Single=\"maybe\"");
    // Four damaged copies of a valid workspace: a renamed header, text cut before </Projects>,
    // Path renamed to File, and Single set to 'maybe'. Each must be refused with one critical
    // prompt while x.bb stays open.
    for (const QByteArray& bytes : {wrongHeader, cutInProjects, noPath, badSingle}) {
        writeAll(workspace(), bytes);
        prompts.clear();
        EXPECT_FALSE(LoadWorkSpace(workspace()));
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].text, "Invalid workspace file !");
        EXPECT_EQ(prompts[0].icon, platform::vbCritical);
        EXPECT_EQ(windowKeys(), QStringList{homeFile("x.bb")});
    }

    prompts.clear();
    // A missing file gets a different message and an exclamation icon.
    EXPECT_FALSE(LoadWorkSpace(homeFile("none.kws")));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "No valid workspace file found !");
    EXPECT_EQ(prompts[0].icon, platform::vbExclamation);
}

TEST_F(WorkspaceTest, AProjectGoneSinceTheSaveIsNamedAndTheRestOpens) {
    openSession();
    ASSERT_TRUE(SaveWorkSpace(workspace()));
    // Removing the project file after the save makes the load name it in one prompt. x.bb still
    // opens, but the game's sources do not.
    QFile::remove(gameFile());
    prompts.clear();
    ASSERT_TRUE(LoadWorkSpace(workspace()));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Could not open the project:\r\nFile not found: " + gameFile() +
                                   "\r\n\r\nThe rest of the workspace opens without it.");
    EXPECT_EQ(projectKeys(), QStringList{homeFile("x.bb")});
    EXPECT_EQ(windowKeys(), QStringList{homeFile("x.bb")});
}

TEST_F(WorkspaceTest, AWorkspaceThatNamesItselfOpensItsFilesOnce) {
    // The workspace lists itself after x.bb. The self entry is reported in one prompt and skipped,
    // and x.bb opens once.
    writeAll(workspace(), "[Korvo WorkSpace File]\r\n<Settings>\r\n Version=\"1\"\r\n CPOS=\"0\"\r\n</Settings>\r\n"
                          "<Workspace>\r\n Windows=\"\"\r\n</Workspace>\r\n<Projects>\r\n Path=\"" +
                              homeFile("x.bb").toUtf8() + "\" Single=\"True\"\r\n Path=\"" + workspace().toUtf8() +
                              "\" Single=\"True\"\r\n</Projects>\r\n");
    EXPECT_TRUE(LoadWorkSpace(workspace()));
    EXPECT_EQ(windowKeys(), QStringList{homeFile("x.bb")});
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "A workspace cannot open another workspace:\r\n" + workspace());
}

TEST_F(WorkspaceTest, ACancelledSavePromptStopsLoadingAndClosing) {
    openSession();
    ASSERT_TRUE(SaveWorkSpace(workspace()));
    main->DS->documents().activate(*main->DS->documents().find(homeFile("game/main.bb")));
    // main.bb is made dirty and its save prompt is cancelled. Loading stops, the three entries
    // from openSession stay, and no window closes.
    gActiveDoc->setDirty(true);
    const QStringList before = windowKeys();
    scriptButton(platform::vbCancel);
    EXPECT_FALSE(LoadWorkSpace(workspace()));
    EXPECT_EQ(projectKeys().size(), 3);
    EXPECT_EQ(windowKeys(), before);

    const ProjectPtr game = gProjects.Item(gameFile());
    // CloseProject follows the same rule: Cancel keeps the project with both sources, while No
    // closes it along with its windows.
    scriptButton(platform::vbCancel);
    EXPECT_FALSE(CloseProject(*game));
    EXPECT_TRUE(gProjects.Exist_Key(gameFile()));
    EXPECT_EQ(game->Sources.Count(), 2);

    scriptButton(platform::vbNo);
    EXPECT_TRUE(CloseProject(*game));
    EXPECT_FALSE(gProjects.Exist_Key(gameFile()));
    EXPECT_FALSE(windowKeys().contains(homeFile("game/main.bb")));
    EXPECT_FALSE(windowKeys().contains(homeFile("game/util.bb")));
}

// A project file the disk refuses must not keep the project, or Korvo, open for good.
TEST_F(WorkspaceTest, AProjectWhoseFileCannotBeWrittenClosesOnceTheUserLetsItsChangesGo) {
    openSession();
    const ProjectPtr game = gProjects.Item(gameFile());
    game->Dirty = true;
    const QByteArray before = readAll(gameFile());
    // refused is held for the whole test, so each attempt to write the project file fails.
    const FileSizeLimit refused(0);

    // The first answer goes to the first prompt and the second to 'Project Not Saved', whose
    // default button is 1. Answering No there keeps the project open.
    scriptButton(platform::vbOK);
    scriptButton(platform::vbNo);
    EXPECT_FALSE(CloseProject(*game));
    EXPECT_TRUE(gProjects.Exist_Key(gameFile()));
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].title, "Project Not Saved");
    EXPECT_EQ(prompts[1].defaultButton, 1);

    // Answering Yes to the same prompt lets the changes go. The project closes with Dirty cleared,
    // and its file on disk is unchanged.
    scriptButton(platform::vbOK);
    scriptButton(platform::vbYes);
    EXPECT_TRUE(CloseProject(*game));
    EXPECT_FALSE(gProjects.Exist_Key(gameFile()));
    EXPECT_FALSE(game->Dirty);
    EXPECT_EQ(readAll(gameFile()), before);
}

TEST_F(WorkspaceTest, ARestoredHelpWindowShowsTheHelpBrowserAgain) {
    // The help window is saved with x.bb, then closed and its form unloaded, so the load must
    // create the form again. The restored window must carry that form and the id that HelpWindowID
    // reports.
    OpenHelpWindow();
    ASSERT_TRUE(OpenFile(homeFile("x.bb")));
    ASSERT_TRUE(SaveWorkSpace(workspace()));
    platform::host().closeDocumentWindow(kHelpWindowKey);
    UnloadHelpForm();

    ASSERT_TRUE(LoadWorkSpace(workspace()));
    dock::DocumentWindow* help = main->DS->documents().find(kHelpWindowKey);
    ASSERT_NE(help, nullptr);
    EXPECT_NE(HelpForm(), nullptr);
    EXPECT_EQ(help->form(), HelpForm());
    EXPECT_EQ(HelpWindowID(), help->id());
}

TEST_F(WorkspaceTest, ClosingAProjectOrAllFilesFillsTheCodeExplorerOnce) {
    openSession();
    // Installed after openSession, so only fills caused by the calls below are counted. It is
    // destroyed at the end of the test body, which restores the previous host before the fixture's
    // teardown.
    FillCountingHost counting(*main->DS);
    ASSERT_TRUE(CloseProject(*gProjects.Item(gameFile())));
    EXPECT_EQ(counting.fills, 1);

    // Close All stops at the untitled document's cancelled prompt, after x.bb closed.
    main->DS->documents().activate(*main->DS->documents().windows().last());
    gActiveDoc->setDirty(true);
    counting.fills = 0;
    scriptButton(platform::vbCancel);
    // x.bb closes and the cancelled untitled document stays, yet the explorer is filled only once.
    main->DS->click(main->DS->command(QStringLiteral("Close All Files")));
    EXPECT_EQ(windowKeys().size(), 1);
    EXPECT_EQ(counting.fills, 1);

    ASSERT_TRUE(OpenFile(homeFile("x.bb")));
    gActiveDoc->setDirty(false);
    // Both remaining documents are clean, so Close All Files closes everything without a prompt,
    // leaves no projects, and fills the explorer once.
    main->DS->documents().activate(*main->DS->documents().windows().first());
    gActiveDoc->setDirty(false);
    counting.fills = 0;
    main->DS->click(main->DS->command(QStringLiteral("Close All Files")));
    EXPECT_EQ(gProjects.Count(), 0);
    EXPECT_EQ(counting.fills, 1);
}
