/*
 * Tests of the project panel's tree and its commands, run on the ProjectManagerTest fixture. Each
 * test builds projects with addProject, rebuilds the tree with PopulateTreeView, selects nodes by
 * key and calls one panel command. It then checks the tree as rendered by treeLines, the commands
 * the fake host reports enabled, the prompts shown and each project's Dirty flag. Dirty is reset
 * between steps so that each command's own effect on it is what gets checked.
 */
#include "files/projects/ProjectManagerFixture.h"

#include "editor/ActiveDocument.h"
#include "files/OpenDocuments.h"
#include "files/projects/ProjectNodes.h"
#include "files/projects/ProjectsTree.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// The popup commands that are checked. enabledPopupKeys reports them in this order, so any
// expected list must follow it too.
const char* const kPopupKeys[] = {"Add New File", "Add Existing Files", "Add Folder With Files", "Create Category",
                                  "Remove Category", "Remove File", "Rename", "Set As Main File",
                                  "Close This Project", "Save This Project"};

// Returns the enabled subset of kPopupKeys in table order. An empty result means all ten commands
// are disabled.
QStringList enabledPopupKeys(const FakeHost& host) {
    QStringList enabled;
    for (const char* key : kPopupKeys)
        if (host.commandEnabled(QLatin1String(key)))
            enabled << QLatin1String(key);
    return enabled;
}

}

TEST_F(ProjectManagerTest, TheTreeShowsCategoriesThenFilesInNameOrderAndTheMainFileBold) {
    // The arguments are the project name, its folder, its category paths and its files, each file
    // paired with its category; an empty category means the project root.
    const ProjectPtr game = addProject("game", "game", {"\\src", "\\src\\gfx", "\\docs"},
                                       {{"\\b.bb", ""}, {"\\A.bb", ""}, {"\\src\\MAIN.bb", "\\src"}});
    // The case differs from MAIN.bb, and no line below is bold, so the bold marking shown here
    // matches the main file's case exactly.
    game->MainFile = QStringLiteral("main.bb");
    // A loose file and a new document lie outside every project, and the tree still lists only
    // game.
    open("single.bb", "Print 2\r\n");
    NewFile();
    panel->PopulateTreeView(QString());

    // Each line is two spaces per depth, then the text, image key and bold flag. At every level
    // categories come before files: docs before src, gfx before MAIN.bb, A.bb before b.bb.
    EXPECT_EQ(treeLines(), (QStringList{"game\tProject\t-", "  docs\tClosedFolder\t-", "  src\tClosedFolder\t-",
                                        "    gfx\tClosedFolder\t-", "    MAIN.bb\t.BB\t-", "  A.bb\t.BB\t-",
                                        "  b.bb\t.BB\t-"}));
    // An empty key leaves the project node itself current.
    EXPECT_EQ(projects::NodeKey(panel->tvProjects->currentItem()), game->FullPath);
    EXPECT_EQ(panel->imlProjectEx.Count(), 4) << "one image for every .bb file";
    EXPECT_FALSE(game->Dirty) << "a rebuild that opens nothing changes no project";

    game->MainFile = QStringLiteral("MAIN.bb");
    // A key passed to the rebuild becomes the current node. NodeTreePath joins the display names
    // from the root with backslashes.
    panel->PopulateTreeView(key(game, "\\src\\MAIN.bb"));
    EXPECT_EQ(treeLines()[4], "    MAIN.bb\t.BB\tbold");
    EXPECT_EQ(projects::NodeTreePath(panel->tvProjects->currentItem()), "game\\src\\MAIN.bb");
}

TEST_F(ProjectManagerTest, NodesWhoseParentIsMissingGoUnderTheirRoot) {
    // Neither the category \lost nor \gone exists, so both gfx and x.bb land at depth one under
    // game.
    const ProjectPtr game = addProject("game", "game", {"\\lost\\gfx"}, {{"\\x.bb", "\\gone"}});
    panel->PopulateTreeView(QString());
    EXPECT_EQ(treeLines(), (QStringList{"game\tProject\t-", "  gfx\tClosedFolder\t-", "  x.bb\t.BB\t-"}));
}

TEST_F(ProjectManagerTest, ThePopupIsEnabledByTheKindOfTheSelectedNode) {
    panel->EnablePopupCommands();
    // With no projects there is nothing to act on, so every command is off.
    EXPECT_EQ(enabledPopupKeys(host), QStringList());

    const ProjectPtr game = addProject("game", "game", {"\\src"}, {{"\\src\\a.bb", "\\src"}});
    panel->PopulateTreeView(QString());
    select(key(game, "\\src"));
    panel->EnablePopupCommands();
    // A category enables everything except the two commands that apply to a single file.
    EXPECT_EQ(enabledPopupKeys(host), (QStringList{"Add New File", "Add Existing Files", "Add Folder With Files",
                                                   "Create Category", "Remove Category", "Rename",
                                                   "Close This Project", "Save This Project"}));
    select(key(game, "\\src\\a.bb"));
    panel->EnablePopupCommands();
    EXPECT_TRUE(host.commandEnabled("Remove File"));
    EXPECT_TRUE(host.commandEnabled("Set As Main File"));
    EXPECT_FALSE(host.commandEnabled("Remove Category"));
    // On the project node the four node-specific commands are off, while adding files stays on.
    select(game->FullPath);
    panel->EnablePopupCommands();
    for (const char* off : {"Remove Category", "Remove File", "Rename", "Set As Main File"})
        EXPECT_FALSE(host.commandEnabled(off)) << off;
    EXPECT_TRUE(host.commandEnabled("Add New File"));

    panel->tvProjects->setCurrentItem(nullptr);
    panel->EnablePopupCommands();
    EXPECT_EQ(enabledPopupKeys(host), QStringList()) << "nodes but none selected counts as empty";
}

TEST_F(ProjectManagerTest, CreateCategoryAddsUnderTheTargetAndRefusesDuplicatesAndSeparators) {
    const ProjectPtr game = addProject("game", "game", {"\\src"}, {{"\\src\\a.bb", "\\src"}});
    panel->PopulateTreeView(QString());
    select(key(game, "\\src\\a.bb"));
    // The scripted answer is the name that the command's prompt receives.
    platform::PromptAnswer name;
    name.text = QStringLiteral("gfx");
    scriptAnswer(name);
    panel->cmdCreateFolder_Click();
    // With a file selected, the new category goes under that file's category, \src, which then
    // becomes current, expanded and drawn as OpenFolder.
    EXPECT_EQ(folderPaths(game), (QStringList{"\\src", "\\src\\gfx"}));
    EXPECT_EQ(projects::NodeKey(panel->tvProjects->currentItem()), key(game, "\\src"));
    EXPECT_TRUE(game->Folders.Item(key(game, "\\src"))->Expanded);
    EXPECT_EQ(treeLines()[1], "  src\tOpenFolder\t-");
    EXPECT_TRUE(game->Dirty);

    game->Dirty = false;
    select(key(game, "\\src"));
    // The name differs from gfx only in case and is still refused, so the duplicate check ignores
    // case.
    name.text = QStringLiteral("GFX");
    scriptAnswer(name);
    panel->cmdCreateFolder_Click();
    EXPECT_EQ(prompts.last().text, "Folder with this name already exists ");
    EXPECT_EQ(prompts.last().icon, platform::vbExclamation);
    EXPECT_EQ(folderPaths(game).size(), 2);
    EXPECT_TRUE(game->Dirty);

    game->Dirty = false;
    // A backslash would split the name into two path levels. It is refused before anything
    // changes, so Dirty stays false.
    name.text = QStringLiteral("a\\b");
    scriptAnswer(name);
    panel->cmdCreateFolder_Click();
    EXPECT_EQ(prompts.last().text, "Invalid category name: a\\b");
    EXPECT_EQ(folderPaths(game).size(), 2);
    EXPECT_FALSE(game->Dirty);

    // With no selection the command stops at a prompt.
    panel->tvProjects->setCurrentItem(nullptr);
    scriptAnswer(name);
    panel->cmdCreateFolder_Click();
    EXPECT_EQ(prompts.last().text, "     Select an item first     ");
}

TEST_F(ProjectManagerTest, OpenAndClosedCategoriesLookDifferent) {
    const QImage open = panel->imlProjectEx.Icon(panel->imlProjectEx.IndexOf(QStringLiteral("OpenFolder"))).pixmap(16).toImage();
    const QImage closed = panel->imlProjectEx.Icon(panel->imlProjectEx.IndexOf(QStringLiteral("ClosedFolder"))).pixmap(16).toImage();
    ASSERT_FALSE(open.isNull());
    ASSERT_EQ(open.size(), closed.size());
    // Told apart at a glance: a good share of the pixels differ clearly.
    int differing = 0;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x) {
            const QColor a = open.pixelColor(x, y), b = closed.pixelColor(x, y);
            // A pixel counts as differing when its four channel differences sum above 150; the
            // bool adds 0 or 1.
            differing += qAbs(a.alpha() - b.alpha()) + qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 150;
        }
    // For a 16 by 16 icon, more than 32 of the 256 pixels must differ.
    EXPECT_GT(differing, open.width() * open.height() / 8) << differing;
}

TEST_F(ProjectManagerTest, ExpandingAndSettingTheMainFileAreProjectChanges) {
    const ProjectPtr game = addProject("game", "game", {"\\src"}, {{"\\src\\a.bb", "\\src"}, {"\\b.bb", ""}});
    panel->PopulateTreeView(QString());
    // Expanding in the tree writes the state back to the category and switches its image, and that
    // counts as a change to the project.
    panel->node(key(game, "\\src"))->setExpanded(true);
    EXPECT_TRUE(game->Folders.Item(key(game, "\\src"))->Expanded);
    EXPECT_EQ(projects::NodeImage(panel->node(key(game, "\\src"))), "OpenFolder");
    EXPECT_TRUE(game->Dirty);

    game->Dirty = false;
    select(key(game, "\\src\\a.bb"));
    panel->SetAsMainFIle();
    // Only the file name is stored, without its category path.
    EXPECT_EQ(game->MainFile, "a.bb");
    EXPECT_TRUE(panel->node(key(game, "\\src\\a.bb"))->font(0).bold());
    EXPECT_TRUE(game->Dirty);
}

TEST_F(ProjectManagerTest, DoubleClickActivatesAMemberAndReopensOneWhoseWindowClosed) {
    const ProjectPtr game = addProject("game", "game", {}, {{"\\a.bb", ""}, {"\\b.bb", ""}});
    // a.bb is already open before the tree is built, so only b.bb needs loading below.
    ASSERT_TRUE(OpenProjectsFile(*game, homeFile("game/a.bb"), false));
    panel->PopulateTreeView(QString());

    select(key(game, "\\b.bb"));
    panel->OpenSelectedFile();
    ASSERT_TRUE(gActiveDoc);
    EXPECT_EQ(gActiveDoc->FullFilename, homeFile("game/b.bb"));
    EXPECT_EQ(gActiveProject, game);
    // Opening b.bb makes it the active document and game the active project without adding a third
    // source.
    EXPECT_EQ(game->Sources.Count(), 2);

    select(key(game, "\\a.bb"));
    panel->OpenSelectedFile();
    // An already open member is only activated, and the source count stays at two.
    EXPECT_EQ(host.activeKey, homeFile("game/a.bb"));
    EXPECT_EQ(game->Sources.Count(), 2);

    select(game->FullPath);
    panel->OpenSelectedFile();
    EXPECT_EQ(host.activeKey, homeFile("game/a.bb")) << "a project node opens nothing";
}

TEST_F(ProjectManagerTest, DoubleClickOnAMemberGoneFromDiskSaysSo) {
    const ProjectPtr game = addProject("game", "game", {}, {{"\\a.bb", ""}});
    panel->PopulateTreeView(QString());
    // The tree still lists a.bb after the file is deleted from disk. Clearing prompts leaves only
    // the load failure to be counted.
    ASSERT_TRUE(QFile::remove(homeFile("game/a.bb")));
    prompts.clear();

    select(key(game, "\\a.bb"));
    panel->OpenSelectedFile();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "File Could Not Be Loaded!");
    EXPECT_EQ(prompts[0].text, "Could not load file:\r\n" + homeFile("game/a.bb"));
}

TEST_F(ProjectManagerTest, SaveThisProjectAndThePanelsUnloadWriteChangedProjects) {
    const ProjectPtr game = addProject("game", "game", {}, {{"\\a.bb", ""}});
    const ProjectPtr other = addProject("other", "other", {}, {});
    panel->PopulateTreeView(QString());
    select(key(game, "\\a.bb"));
    game->Dirty = true;
    // Only the selected node's project is saved; other never gets a file.
    panel->cmdSaveProject_Click();
    EXPECT_TRUE(readAll(game->FullPath).startsWith("[Korvo Project file]\r\n"));
    EXPECT_FALSE(game->Dirty);
    EXPECT_FALSE(QFileInfo::exists(other->FullPath));

    other->Dirty = true;
    // Destroying the panel writes every project still marked Dirty; an empty file list is written
    // as an empty Files section.
    panel.reset();
    EXPECT_TRUE(readAll(other->FullPath).contains("<Files>\r\n</Files>\r\n"));
    EXPECT_FALSE(other->Dirty);
}
