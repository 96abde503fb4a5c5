/*
 * Checks the New Project dialog against the document-files fixture. Clicking OK asks for a save
 * path through a scripted prompt answer, writes an empty .kpf file and loads it as the active
 * project, and adds it to the recent projects. The tests also check that the dialog refuses to
 * overwrite a loaded project, refuses to replace an existing file unless this is confirmed, and
 * stays open after a failed write. Each prompt shown is recorded in order in prompts, where the
 * save dialog is always entry 0.
 */
#include "files/DocumentFilesFixture.h"

#include "editor/ActiveDocument.h"
#include "files/Project.h"
#include "files/frmNewProject.h"

#include <QLineEdit>

namespace {

class NewProjectTest : public DocumentFilesTest {
protected:
    // Queues the text that the next save-path prompt returns.
    void chooseSavePath(const QString& path) {
        platform::PromptAnswer answer;
        answer.text = path;
        scriptAnswer(answer);
    }
};

}

TEST_F(NewProjectTest, CreateWritesAnEmptyProjectAndOpensIt) {
    frmNewProject form;
    form.txtName->setText(QStringLiteral("new"));
    form.txtPath->setText(home());
    // The answer has no extension, so the project is written as new.kpf.
    chooseSavePath(homeFile("new"));
    form.OKButton_Click();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Save Project in ...");
    // The path offered by default joins the folder field and the name field.
    EXPECT_EQ(prompts[0].defaultText, homeFile("new"));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(readAll(homeFile("new.kpf")),
              "[Korvo Project file]\r\n<Settings>\r\n Version=\"1\"\r\n Expanded=\"False\"\r\n Icon=\"\"\r\n"
              " MainFile=\"\"\r\n Compiler=\"Blitz\"\r\n CommandLine=\"\"\r\n</Settings>\r\n<Folders>\r\n</Folders>\r\n"
              "<Files>\r\n</Files>\r\n");
    // The new project is loaded under its file path, becomes the active project and goes first in
    // the recent projects list.
    const ProjectPtr project = gProjects.Item(homeFile("new.kpf"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->Name, "new");
    EXPECT_EQ(gActiveProject, project);
    EXPECT_EQ(host.commandListItems(QStringLiteral("FileRecentProjects")).value(0).key, homeFile("new.kpf"));
}

TEST_F(NewProjectTest, AnOpenProjectOrAFailedWriteLeavesTheDialogOpen) {
    frmNewProject form;
    // The first form creates and loads new.kpf. The second form then picks the same path.
    chooseSavePath(homeFile("new.kpf"));
    form.OKButton_Click();
    const QByteArray written = readAll(homeFile("new.kpf"));
    prompts.clear();
    frmNewProject again;
    chooseSavePath(homeFile("new.kpf"));
    again.OKButton_Click();
    // Entry 1 is the refusal, because entry 0 is the save prompt. The dialog stays rejected and no
    // second project is loaded.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].text, "You can't overwrite a project that is loaded in Korvo !");
    EXPECT_EQ(prompts[1].title, "Can't create project");
    EXPECT_EQ(prompts[1].icon, platform::vbCritical);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(gProjects.Count(), 1);

    // blocker is a plain file, so nothing can be written under it. The write fails, no project is
    // added, and the loaded new.kpf keeps its bytes.
    writeAll(homeFile("blocker"), "");
    chooseSavePath(homeFile("blocker/p.kpf"));
    again.OKButton_Click();
    EXPECT_EQ(gProjects.Count(), 1);
    EXPECT_FALSE(gProjects.Exist_Key(homeFile("blocker/p.kpf")));
    EXPECT_EQ(readAll(homeFile("new.kpf")), written);

    // A cancelled folder browse leaves the path field as it was, which is empty.
    platform::PromptAnswer cancelled;
    cancelled.accepted = false;
    scriptAnswer(cancelled);
    prompts.clear();
    again.cmdBrowse_Click();
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(again.txtPath->text(), "");
}

// No button is scripted for the replace question, so the existing game.kpf is kept and no project
// is loaded.
TEST_F(NewProjectTest, ANameWithoutExtensionKeepsTheProjectFileItNamesUnlessReplacingIsConfirmed) {
    writeAll(homeFile("game.kpf"), "[Korvo Project file]\r\n");
    frmNewProject form;
    chooseSavePath(homeFile("game"));
    form.OKButton_Click();
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].text, homeFile("game.kpf") + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(readAll(homeFile("game.kpf")), "[Korvo Project file]\r\n");
    EXPECT_EQ(gProjects.Count(), 0);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}
