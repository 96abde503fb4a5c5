/*
 * Checks loading a project file from disk. The fixture writes a project folder with two source
 * files and a project file that lists them, then hooks the tree-view rebuild so each rebuild key
 * is recorded. Tests go through OpenFile or LoadProject and read the shared project registry, the
 * active project and compiler, the host windows and the scripted prompts. They cover a first load,
 * a repeated load, the recent-projects list, and project files that are missing, malformed or have
 * a member already open on its own.
 */
#include "files/DocumentFilesFixture.h"

#include "build/ActiveCompiler.h"
#include "editor/ActiveDocument.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/ProjectLoading.h"
#include "files/ProjectTreeHook.h"

#include <QDir>

namespace {

// Project record with no Compiler key, so the loaded project gets the default compiler name. Each
// member path starts with a backslash and is taken relative to the project folder, and an empty
// PrjFolder files both members at the root.
const QByteArray kGame = "[Korvo Project file]\r\n<Settings>\r\n Expanded=\"False\"\r\n CommandLine=\"-w\"\r\n</Settings>\r\n"
                         "<Folders>\r\n</Folders>\r\n<Files>\r\n"
                         " AbsPath=\"\\main.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"False\"\r\n"
                         " AbsPath=\"\\util.bb\" PrjFolder=\"\" Line=\"0\" Column=\"0\" Tip=\"0\" Visible=\"False\"\r\n"
                         "</Files>\r\n";

class ProjectLoadingTest : public DocumentFilesTest {
protected:
    void SetUp() override {
        DocumentFilesTest::SetUp();
        QDir().mkpath(homeFile("game"));
        writeAll(homeFile("game/main.bb"), "Global a\r\n");
        writeAll(homeFile("game/util.bb"), "Global b\r\n");
        writeAll(gameFile(), kGame);
        SetPopulateTreeView([this](const QString& key) { treeRebuilds.append(key); });
    }
    void TearDown() override {
        // Cleared before the base teardown so no later rebuild calls a lambda that still holds
        // this fixture.
        SetPopulateTreeView({});
        DocumentFilesTest::TearDown();
    }

    QString gameFile() const { return homeFile("game/game.kpf"); }

    QStringList treeRebuilds;
};

}

TEST_F(ProjectLoadingTest, LoadingOpensEveryMemberUnderTheProject) {
    // Opening the project file by path goes through project loading, not through opening it as a
    // document.
    OpenFile(gameFile());
    ASSERT_EQ(gProjects.Count(), 1);
    const ProjectPtr project = gProjects.Item(gameFile());
    ASSERT_TRUE(project);
    EXPECT_EQ(project->Compiler, "Blitz");
    EXPECT_EQ(project->CommandLine, "-w");
    EXPECT_EQ(project->Sources.Count(), 2);
    // Windows open in the order the members are listed in the file.
    EXPECT_EQ(host.documentWindowKeys(), (QStringList{homeFile("game/main.bb"), homeFile("game/util.bb")}));
    EXPECT_EQ(gActiveProject, project);
    // One rebuild of the whole tree, requested with an empty key.
    EXPECT_EQ(treeRebuilds, QStringList{QString()});

    // A second load of the same path is refused with a warning and opens no further windows.
    ASSERT_FALSE(LoadProject(gameFile()));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Project is already loaded");
    EXPECT_EQ(prompts[0].icon, platform::vbExclamation);
    EXPECT_EQ(gProjects.Count(), 1);
    EXPECT_EQ(host.windows.size(), 2);
}

TEST_F(ProjectLoadingTest, LoadingPutsTheProjectAtTheTopOfTheRecentProjects) {
    // The list is 1-based, so ItemPath(1) is the top entry. Starting as other, game, a load
    // reorders it to game, other without adding a duplicate.
    HostList recent(host, QStringLiteral("FileRecentProjects"));
    recent.AddItem(QStringLiteral("other.kpf"), homeFile("other.kpf"));
    recent.AddItem(QStringLiteral("game.kpf"), gameFile());
    ASSERT_TRUE(LoadProject(gameFile()));
    ASSERT_EQ(recent.Count(), 2);
    EXPECT_EQ(recent.ItemPath(1), gameFile());
    EXPECT_EQ(recent.ItemPath(2), homeFile("other.kpf"));
}

TEST_F(ProjectLoadingTest, AMissingOrInvalidFileOrAMemberOpenElsewhereOpensNothing) {
    // A project file that is gone is no internal error: one box names it.
    EXPECT_FALSE(LoadProject(homeFile("gone.kpf")));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Could not open the project:\r\nFile not found: " + homeFile("gone.kpf"));
    prompts.clear();

    // Lower-case header: the exact header text is required, and the rejected file is not
    // rewritten.
    writeAll(gameFile(), "[korvo project file]\r\n");
    EXPECT_FALSE(LoadProject(gameFile()));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Not a valid project file !");
    EXPECT_EQ(prompts[0].icon, platform::vbCritical);
    EXPECT_EQ(readAll(gameFile()), "[korvo project file]\r\n");
    EXPECT_EQ(gProjects.Count(), 0);

    // A refused project leaves the compiler that was active.
    writeAll(gameFile(), QByteArray(kGame).replace(" CommandLine=", " Compiler=\"BlitzCC\"\r\n CommandLine="));
    ASSERT_TRUE(OpenFile(homeFile("game/util.bb")));
    ASSERT_EQ(gActiveCompiler->Name, "Blitz");
    prompts.clear();
    EXPECT_FALSE(LoadProject(gameFile()));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Project loading aborted...");
    // The abort message names each conflicting member on a line of its own.
    EXPECT_TRUE(prompts[0].text.contains("\r\n" + homeFile("game/util.bb") + "\r\n")) << prompts[0].text.toStdString();
    EXPECT_EQ(gProjects.Count(), 1);
    EXPECT_FALSE(gProjects.Exist_Key(gameFile()));
    // Only the single-file window for util.bb remains, so main.bb was not opened either.
    EXPECT_EQ(host.windows.size(), 1);
    EXPECT_EQ(gActiveCompiler->Name, "Blitz");
}

TEST_F(ProjectLoadingTest, AProjectLoadedAlreadyLeavesTheActiveCompiler) {
    writeAll(gameFile(), QByteArray(kGame).replace(" CommandLine=", " Compiler=\"BlitzCC\"\r\n CommandLine="));
    ASSERT_TRUE(LoadProject(gameFile()));
    EXPECT_EQ(gActiveCompiler->Name, "BlitzCC");
    // After a manual switch back, the refused second load must not reapply the project's compiler.
    SetActiveCompiler(QStringLiteral("Blitz"));
    EXPECT_FALSE(LoadProject(gameFile()));
    EXPECT_EQ(gActiveCompiler->Name, "Blitz");
}
