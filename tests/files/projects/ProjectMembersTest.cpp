/*
 * Drives the project manager panel's commands for adding, removing and renaming members and
 * categories, using the shared fixture that builds projects on disk, rebuilds the tree and selects
 * nodes by key. Each command acts on the selected tree node, so the tests select first and then
 * click, with dialog answers and buttons queued beforehand in the order the command asks for them.
 * Checks read member records as Name|AbsPath|PrjFolder strings, along with the category paths, the
 * open documents in Sources, the Dirty flag and the rendered tree lines. AbsPath places a file on
 * disk relative to the project folder, while PrjFolder is only the category it appears under.
 */
#include "files/projects/ProjectManagerFixture.h"

#include "editor/ActiveDocument.h"
#include "files/OpenDocuments.h"
#include "files/ProjectFile.h"
#include "files/SaveDocuments.h"
#include "files/projects/ProjectNodes.h"
#include "platform/scintilla/SciDirectCalls.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFileInfo>

namespace {

// One string per member, in the order the Files collection enumerates. For example,
// a.bb|\src\a.bb|\src is a file in src filed under the src category.
QStringList memberNames(const ProjectPtr& project) {
    QStringList names;
    for (const FilePtr& file : project->Files.NewEnum())
        names << file->Name + QLatin1Char('|') + file->AbsPath + QLatin1Char('|') + file->PrjFolder;
    return names;
}

// Fills both paths and text, so the answer serves a multi-file dialog as well as one that reads a
// single path. Text is empty when paths is empty.
platform::PromptAnswer chosenFiles(const QStringList& paths) {
    platform::PromptAnswer answer;
    answer.paths = paths;
    answer.text = paths.value(0);
    return answer;
}

}

TEST_F(ProjectManagerTest, AddExistingFilesAsksOnceToCopyOutsideFilesAndOpensTheCopies) {
    const ProjectPtr game = addProject("game", "game", {"\\src"}, {{"\\src\\a.bb", "\\src"}});
    QDir().mkpath(homeFile("game/lib"));
    writeAll(homeFile("game/lib/in.bb"), "Print 3\r\n");
    writeAll(homeFile("out1.bb"), "Print 4\r\n");
    writeAll(homeFile("out2.bb"), "Print 5\r\n");
    panel->PopulateTreeView(QString());
    // Selecting a file puts the new members into that file's category, \src.
    select(key(game, "\\src\\a.bb"));

    scriptAnswer(chosenFiles({homeFile("out1.bb"), homeFile("game/lib/in.bb"), homeFile("out2.bb")}));
    scriptButton(platform::vbYes);
    panel->cmdAddExisFile_Click();
    // prompts[0] is the file dialog and prompts[1] the copy question, asked once for both outside
    // files.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].title, "Invalid file location");
    EXPECT_EQ(prompts[1].text, "Project Files must be in the project's (sub)folder !\r\n"
                               "Do you want to allow Korvo to copy files to the project's folder now ?");
    // Copies land at the project root, so out1.bb gets AbsPath \out1.bb. in.bb is already inside
    // and keeps \lib\in.bb. All three take the category \src.
    EXPECT_EQ(memberNames(game), (QStringList{"a.bb|\\src\\a.bb|\\src", "in.bb|\\lib\\in.bb|\\src",
                                              "out1.bb|\\out1.bb|\\src", "out2.bb|\\out2.bb|\\src"}));
    EXPECT_TRUE(QFileInfo::exists(homeFile("game/out1.bb")));
    EXPECT_TRUE(QFileInfo::exists(homeFile("out1.bb")));
    // Sources counts 3 because in.bb and both copies are open, while a.bb was never opened.
    EXPECT_TRUE(game->Sources.Exist_Key(homeFile("game/out2.bb")));
    EXPECT_EQ(game->Sources.Count(), 3);
    EXPECT_TRUE(game->Dirty);
    // After the rebuild, the selection stays on a.bb and src is drawn open.
    EXPECT_EQ(projects::NodeKey(panel->tvProjects->currentItem()), key(game, "\\src\\a.bb"));
    EXPECT_EQ(treeLines()[1], "  src\tOpenFolder\t-");

    writeAll(homeFile("out3.bb"), "Print 6\r\n");
    select(game->FullPath);
    prompts.clear();
    scriptAnswer(chosenFiles({homeFile("out3.bb")}));
    // Answering No leaves out3.bb out, but the question is still asked, so there are two prompts.
    scriptButton(platform::vbNo);
    panel->cmdAddExisFile_Click();
    EXPECT_EQ(prompts.size(), 2) << "No skips silently";
    EXPECT_FALSE(game->Files.Exist_Key("out3.bb"));
}

TEST_F(ProjectManagerTest, AddFileRefusesOpenFilesDuplicateNamesAndBackslashes) {
    const ProjectPtr game = addProject("game", "game", {}, {{"\\a.bb", ""}});
    QDir().mkpath(homeFile("game/sub"));
    writeAll(homeFile("game/sub/A.BB"), "");
    writeAll(homeFile("game/open.bb"), "");
    writeAll(homeFile("game/bad\\name.bb"), "");
    ASSERT_TRUE(OpenFile(homeFile("game/open.bb")));
    panel->PopulateTreeView(QString());
    select(game->FullPath);

    // open.bb is already open as a single file, so it cannot join the project.
    QString path = homeFile("game/open.bb");
    EXPECT_FALSE(panel->AddFileToProject(path));
    EXPECT_EQ(prompts.last().text, "This file is already opened in Korvo as single file or as part of another project:\r\n" +
                                       path + "\r\nClose this file before adding it to the project...");
    EXPECT_EQ(prompts.last().title, "File could not be added to the project");

    // A.BB in sub clashes with a.bb at the root: member names are unique across the project,
    // ignoring case and folder.
    path = homeFile("game/sub/A.BB");
    EXPECT_FALSE(panel->AddFileToProject(path));
    EXPECT_EQ(prompts.last().text, "File A.BB already exists in this project");

    // A backslash inside the name is refused, since member paths use backslash as their separator.
    path = homeFile("game/bad\\name.bb");
    EXPECT_FALSE(panel->AddFileToProject(path));
    EXPECT_EQ(prompts.last().text, "Invalid file name: bad\\name.bb");
    // None of the three refusals adds a member or marks the project dirty.
    EXPECT_EQ(game->Files.Count(), 1);
    EXPECT_FALSE(game->Dirty);
}

TEST_F(ProjectManagerTest, AddNewFileCreatesAnEmptyMemberInsideTheProjectFolder) {
    const ProjectPtr game = addProject("game", "game", {}, {});
    panel->PopulateTreeView(QString());
    // Answers are queued in the order asked: the new file's name, a save path outside the project,
    // the button for the refusal box, then a path inside.
    platform::PromptAnswer answer;
    answer.text = QStringLiteral("new.bb");
    scriptAnswer(answer);
    answer.text = homeFile("elsewhere.bb");
    scriptAnswer(answer);
    scriptButton(platform::vbOK);
    answer.text = homeFile("game/new.bb");
    scriptAnswer(answer);
    panel->cmdAddNewFile_Click();
    // prompts[2] is the refusal of the first path, and the command then asks again instead of
    // giving up.
    EXPECT_EQ(prompts[2].text, "Project Files must be saved in the project's (sub)folder !");
    // The new member sits at the root with an empty category, exists on disk and becomes the
    // active document.
    EXPECT_EQ(memberNames(game), QStringList{"new.bb|\\new.bb|"});
    EXPECT_TRUE(QFileInfo(homeFile("game/new.bb")).isFile());
    EXPECT_EQ(gActiveDoc->FullFilename, homeFile("game/new.bb"));
}

TEST_F(ProjectManagerTest, RemoveFileClosesTheDocumentUnlessItsSaveIsCancelled) {
    const ProjectPtr game = addProject("game", "game", {"\\src"}, {{"\\src\\main.bb", "\\src"}, {"\\b.bb", ""}});
    game->MainFile = QStringLiteral("main.bb");
    ASSERT_TRUE(OpenProjectsFile(*game, homeFile("game/src/main.bb"), false));
    panel->PopulateTreeView(QString());
    panel->node(key(game, "\\src"))->setExpanded(true);
    // Cleared so the Dirty checks below show only the removal's own effect.
    game->Dirty = false;
    select(key(game, "\\src\\main.bb"));

    // The host refuses to hide the window, which stands for a save the user cancelled, so the
    // removal stops and changes nothing.
    host.hideRefused = [](const QString&) { return true; };
    panel->cmdRemoveFile_Click();
    EXPECT_TRUE(game->Files.Exist_Key("main.bb"));
    EXPECT_EQ(game->Sources.Count(), 1);
    EXPECT_EQ(game->MainFile, "main.bb");
    EXPECT_FALSE(game->Dirty);

    host.hideRefused = nullptr;
    // Without the hook the window closes, the record goes and MainFile is cleared, while the file
    // stays on disk.
    panel->cmdRemoveFile_Click();
    EXPECT_FALSE(game->Files.Exist_Key("main.bb"));
    EXPECT_EQ(game->Sources.Count(), 0);
    EXPECT_TRUE(host.windows.isEmpty());
    EXPECT_TRUE(game->MainFile.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(homeFile("game/src/main.bb")));
    EXPECT_EQ(treeLines(), (QStringList{"game\tProject\t-", "  src\tClosedFolder\t-", "  b.bb\t.BB\t-"}));
    // The emptied src category is redrawn closed and its stored Expanded flag is false.
    EXPECT_FALSE(game->Folders.Item(key(game, "\\src"))->Expanded);

    select(key(game, "\\b.bb"));
    panel->cmdRemoveFile_Click();
    EXPECT_EQ(game->Files.Count(), 0) << "a member without a window goes too";
    EXPECT_TRUE(game->Dirty);
}

TEST_F(ProjectManagerTest, RemoveCategoryAsksOnlyWhenItHoldsSomething) {
    const ProjectPtr game = addProject("game", "game", {"\\a", "\\a\\b", "\\e"}, {{"\\x.bb", "\\a\\b"}});
    // MainFile differs in case from x.bb yet is cleared when x.bb goes, so the match ignores case.
    game->MainFile = QStringLiteral("X.bb");
    panel->PopulateTreeView(QString());
    select(key(game, "\\a"));
    // \a holds \a\b and x.bb, so removing it asks first, and No keeps all three categories.
    scriptButton(platform::vbNo);
    panel->cmdRemoveCat_Click();
    EXPECT_EQ(prompts.last().text, "Are you sure you want to remove all files and subcategories ?");
    EXPECT_EQ(folderPaths(game).size(), 3);
    EXPECT_FALSE(game->Dirty);

    scriptButton(platform::vbYes);
    panel->cmdRemoveCat_Click();
    // Yes removes \a together with its subcategory and member, and the file stays on disk.
    EXPECT_EQ(folderPaths(game), QStringList{"\\e"});
    EXPECT_EQ(game->Files.Count(), 0);
    EXPECT_TRUE(game->MainFile.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(homeFile("game/x.bb")));

    const int asked = int(prompts.size());
    // \e is empty, so it is removed without a question.
    select(key(game, "\\e"));
    panel->cmdRemoveCat_Click();
    EXPECT_EQ(prompts.size(), asked);
    EXPECT_EQ(treeLines(), QStringList{"game\tProject\t-"});
}

TEST_F(ProjectManagerTest, RenamingAMemberRenamesItsFileDocumentAndRecord) {
    const ProjectPtr game = addProject("game", "game", {}, {{"\\a.bb", ""}, {"\\b.bb", ""}});
    game->MainFile = QStringLiteral("a.bb");
    ASSERT_TRUE(OpenProjectsFile(*game, homeFile("game/a.bb"), false));
    frmDoc* doc = gActiveDoc;
    panel->PopulateTreeView(QString());
    QTreeWidgetItem* item = select(key(game, "\\a.bb"));

    // The comparison ignores case, so B.BB clashes with b.bb.
    EXPECT_FALSE(panel->tvProjects_AfterLabelEdit(item, "B.BB"));
    EXPECT_EQ(prompts.last().text, "File named B.BB already exists in this project");
    EXPECT_EQ(prompts.last().icon, platform::vbCritical);
    EXPECT_EQ(prompts.last().title, "Invalid name");
    EXPECT_TRUE(game->Dirty) << "a refused name still marks the project";
    // The current name is not a rename and returns false.
    EXPECT_FALSE(panel->tvProjects_AfterLabelEdit(item, "a.bb"));

    // Accepted: the disk file, member record, MainFile, document path, caption and Sources key all
    // move to c.bb, and a later save writes to the new path.
    ASSERT_TRUE(panel->tvProjects_AfterLabelEdit(item, "c.bb"));
    EXPECT_FALSE(QFileInfo::exists(homeFile("game/a.bb")));
    EXPECT_EQ(memberNames(game), (QStringList{"b.bb|\\b.bb|", "c.bb|\\c.bb|"}));
    EXPECT_EQ(game->MainFile, "c.bb");
    EXPECT_EQ(doc->FullFilename, homeFile("game/c.bb"));
    EXPECT_EQ(captions(), QStringList{"c.bb"});
    EXPECT_TRUE(game->Sources.Exist_Key(homeFile("game/c.bb")));
    SciLoadText(doc->SciEdi_WndData, "Print 9");
    doc->setDirty(true);
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_TRUE(readAll(homeFile("game/c.bb")).startsWith("Print 9"));
}

TEST_F(ProjectManagerTest, RenamingACategoryRewritesItsSubtree) {
    const ProjectPtr game = addProject("game", "game", {"\\a", "\\a\\b", "\\c"}, {{"\\x.bb", "\\a\\b"}});
    panel->PopulateTreeView(QString());
    QTreeWidgetItem* item = select(key(game, "\\a"));
    // C clashes with \c ignoring case, and a slash is refused in a category name.
    EXPECT_FALSE(panel->tvProjects_AfterLabelEdit(item, "C"));
    EXPECT_EQ(prompts.last().text, "Folder named C already exists in this category");
    EXPECT_FALSE(panel->tvProjects_AfterLabelEdit(item, "p/q"));
    EXPECT_EQ(prompts.last().text, "Invalid category name: p/q");

    // Renaming \a to z rewrites \a\b to \z\b and refiles x.bb there. Its AbsPath is unchanged,
    // since categories do not move files on disk.
    ASSERT_TRUE(panel->tvProjects_AfterLabelEdit(item, "z"));
    EXPECT_EQ(folderPaths(game), (QStringList{"\\c", "\\z", "\\z\\b"}));
    const FilePtr x = game->Files.Item("x.bb");
    EXPECT_EQ(x->PrjFolder, "\\z\\b");
    EXPECT_EQ(x->TreeParent, key(game, "\\z\\b"));
    EXPECT_EQ(x->AbsPath, "\\x.bb");
    EXPECT_TRUE(panel->node(key(game, "\\z\\b\\x.bb")));
}

TEST_F(ProjectManagerTest, ANamePastedWithItsLineEndNeverBreaksTheProjectFile) {
    const ProjectPtr game = addProject("game", "game", {"\\src"}, {{"\\x.bb", ""}});
    panel->PopulateTreeView(QString());
    // Each name below carries a trailing line end: a new category under src, a file rename, and a
    // category rename that is refused.
    select(key(game, "\\src"));
    platform::PromptAnswer name;
    name.text = QStringLiteral("gfx\r\n");
    scriptAnswer(name);
    panel->cmdCreateFolder_Click();
    panel->tvProjects_AfterLabelEdit(select(key(game, "\\x.bb")), QStringLiteral("y.bb\r\n"));
    EXPECT_FALSE(panel->tvProjects_AfterLabelEdit(select(key(game, "\\src")), QStringLiteral("art\n")));
    // The project file stores one record per line, so reading it back with the same counts shows
    // that no name split a line.
    ASSERT_TRUE(SaveProject(*game));

    ClsProject again;
    EXPECT_TRUE(BuildProjectFromFile(game->FullPath, again));
    EXPECT_EQ(again.Folders.Count(), game->Folders.Count());
    EXPECT_EQ(again.Files.Count(), 1);
}

TEST_F(ProjectManagerTest, RenameEditsTheLabelInPlaceAndARefusedNameGoesBack) {
    const ProjectPtr game = addProject("game", "game", {}, {{"\\a.bb", ""}, {"\\b.bb", ""}});
    // Shown so the tree can open its inline editor.
    panel->show();
    panel->PopulateTreeView(QString());
    // Starts the inline rename on the selected node, types the text and presses Return.
    auto edit = [this](const QString& text) {
        panel->cmdRenameFile_Click();
        auto* editor = panel->tvProjects->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // The editor commits on a queued call, and the rename runs after it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    select(key(game, "\\a.bb"));
    edit("B.bb");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last().text, "File named B.bb already exists in this project");
    // The refused name puts the old label back.
    EXPECT_EQ(panel->node(key(game, "\\a.bb"))->text(0), "a.bb");

    select(key(game, "\\a.bb"));
    edit("c.bb");
    EXPECT_EQ(panel->node(key(game, "\\a.bb"))->text(0), "c.bb") << "the node keeps its key until the next rebuild";
    // The file on disk is renamed even though the node key is stale.
    EXPECT_TRUE(QFileInfo::exists(homeFile("game/c.bb")));
}
