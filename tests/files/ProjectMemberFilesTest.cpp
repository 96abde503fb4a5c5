/*
 * Tests how a document that belongs to a project behaves as it is reopened, saved under a new
 * name, opened through the file dialog and styled for the first time. The fixture builds a project
 * record in memory with two members at the project root. It writes each member's file to the disk
 * path computed from the project and registers the project under its full path, so no project file
 * is read. Each test opens a member with OpenProjectsFile, drives prompts through scripted buttons
 * and answers, and then checks the project's Files, Sources and MainFile.
 */
#include "files/DocumentFilesFixture.h"

#include "editor/ActiveDocument.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/SaveDocuments.h"
#include "platform/AnsiText.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "vocabulary/StyleNumbers.h"

#include <QDir>
#include <QFile>

namespace {

class ProjectMemberFilesTest : public DocumentFilesTest {
protected:
    void SetUp() override {
        DocumentFilesTest::SetUp();
        // src is created here so SaveAs can move a member into a subfolder.
        QDir().mkpath(homeFile("game/src"));
        project = std::make_shared<ClsProject>();
        project->FullPath = homeFile("game/game.kpf");
        project->Name = QStringLiteral("game");
        project->Path = homeFile("game/");
        project->Compiler = QStringLiteral("BlitzCC");
        for (const char* name : {"main.bb", "util.bb"}) {
            auto file = std::make_shared<clsFile>();
            file->Name = QString::fromLatin1(name);
            file->AbsPath = QLatin1Char('\\') + file->Name;
            DodajFileSorted(file, *project);
            // Each file holds one comment line naming itself.
            writeAll(MemberDiskPath(*project, *file), "; " + QByteArray(name));
        }
        project->MainFile = QStringLiteral("main.bb");
        gProjects.Add(project, project->FullPath);
    }

    ProjectPtr project;
};

}

TEST_F(ProjectMemberFilesTest, AReloadedMemberStaysInItsProject) {
    ASSERT_TRUE(OpenProjectsFile(*project, homeFile("game/main.bb"), false));
    frmDoc* doc = gActiveDoc;
    EXPECT_FALSE(doc->SingleFile);
    EXPECT_EQ(doc->CompilerUsed, "BlitzCC");
    SciLoadText(doc->SciEdi_WndData, "; edited");
    doc->setDirty(true);

    // Yes is scripted for the question raised by opening the same edited path again, so the file
    // is reloaded from disk.
    scriptButton(platform::vbYes);
    EXPECT_TRUE(OpenFile(homeFile("game/main.bb")));
    frmDoc* reloaded = gActiveDoc;
    EXPECT_FALSE(reloaded->SingleFile);
    EXPECT_EQ(reloaded->PrjFullPath, project->FullPath);
    // Sources holds just the new document, so the old one was dropped rather than left beside it.
    EXPECT_EQ(project->Sources.NewEnum(), QList<frmDoc*>{reloaded});
    EXPECT_EQ(gProjects.Count(), 1);

    close(reloaded);
    // Closing the document takes it out of Sources while the member record stays.
    EXPECT_EQ(project->Sources.Count(), 0);
}

TEST_F(ProjectMemberFilesTest, AMemberThatCannotBeReloadedIsNamed) {
    ASSERT_TRUE(OpenProjectsFile(*project, homeFile("game/main.bb"), false));
    gActiveDoc->setDirty(true);
    // Another program made it larger than any file Korvo reads.
    QFile file(homeFile("game/main.bb"));
    // One byte past the read limit makes the reload fail.
    ASSERT_TRUE(file.resize(platform::kMaxFileReadBytes + 1));

    scriptButton(platform::vbYes);
    EXPECT_FALSE(OpenFile(homeFile("game/main.bb")));
    // prompts[0] is the reload question and prompts[1] the failure, whose text reuses the
    // platform's own read-failure wording.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].title, "File Could Not Be Loaded!");
    EXPECT_EQ(prompts[1].text, "Could not load file:\r\n" + platform::fileReadFailure(homeFile("game/main.bb")));
}

TEST_F(ProjectMemberFilesTest, SaveAsKeepsAMemberInsideItsProject) {
    ASSERT_TRUE(OpenProjectsFile(*project, homeFile("game/main.bb"), false));
    frmDoc* doc = gActiveDoc;
    // Each call queues one path answer for the next save dialog.
    auto answer = [this](const QString& path) {
        platform::PromptAnswer a;
        a.text = path;
        scriptAnswer(a);
    };

    answer(homeFile("elsewhere.bb"));
    EXPECT_FALSE(SaveDocumentAs(doc));
    EXPECT_EQ(prompts.last().text, "Project Files must be saved in the project's (sub)folder !");
    // Name comparison ignores case, so UTIL.bb clashes with util.bb.
    answer(homeFile("game/UTIL.bb"));
    EXPECT_FALSE(SaveDocumentAs(doc));
    EXPECT_EQ(prompts.last().text, "File named UTIL.bb already exists in this project");
    EXPECT_EQ(prompts.last().title, "Invalid name");

    // Worked case: saving main.bb as game/src/start.bb rekeys the member as start.bb with AbsPath
    // \src\start.bb. MainFile follows it, Sources and the window are rekeyed by the new disk path,
    // and the project is marked dirty.
    answer(homeFile("game/src/start.bb"));
    ASSERT_TRUE(SaveDocumentAs(doc));
    const FilePtr member = project->Files.Item("start.bb");
    ASSERT_TRUE(member);
    EXPECT_EQ(member->AbsPath, "\\src\\start.bb");
    EXPECT_EQ(MemberDiskPath(*project, *member), homeFile("game/src/start.bb"));
    EXPECT_FALSE(project->Files.Exist_Key("main.bb"));
    EXPECT_EQ(project->MainFile, "start.bb");
    EXPECT_TRUE(project->Dirty);
    EXPECT_TRUE(project->Sources.Exist_Key(homeFile("game/src/start.bb")));
    EXPECT_EQ(host.windows[0].key, homeFile("game/src/start.bb"));
}

TEST_F(ProjectMemberFilesTest, TheOpenDialogOpensEveryChosenFileInItsOrder) {
    platform::PromptAnswer chosen;
    chosen.paths = QStringList{homeFile("game/util.bb"), homeFile("game/main.bb")};
    scriptAnswer(chosen);
    EXPECT_FALSE(OpenFile());
    // The dialog is asked to allow several files, and they open in the order chosen, not sorted.
    EXPECT_TRUE(prompts[0].multiple);
    EXPECT_EQ(prompts[0].title, "Open File");
    EXPECT_EQ(captions(), (QStringList{"util.bb", "main.bb"}));
}

TEST_F(ProjectMemberFilesTest, AMemberIsFirstStyledAsItOpens) {
    // Positions in the first line: x at 0, = at 2, the quoted string from 4 to 6 including its
    // quotes, + at 8, 12 at 10 and 11, and the comment from ; at 13 to the line end, sampled at 14
    // and 18.
    writeAll(homeFile("game/util.bb"), "x = \"s\" + 12 ; note\r\n.start\r\n");
    ASSERT_TRUE(OpenProjectsFile(*project, homeFile("game/util.bb"), false));
    const SciHandle view = gActiveDoc->SciEdi_WndData;
    const auto styleAt = [&](long position) { return int(SciDirect(view, QsciScintillaBase::SCI_GETSTYLEAT, uptr_t(position))); };
    EXPECT_EQ(styleAt(0), STYLE_Text);
    EXPECT_EQ(styleAt(2), STYLE_Operator);
    for (long position = 4; position <= 6; ++position)
        EXPECT_EQ(styleAt(position), STYLE_String) << position;
    EXPECT_EQ(styleAt(8), STYLE_Operator);
    EXPECT_EQ(styleAt(10), STYLE_Number);
    EXPECT_EQ(styleAt(11), STYLE_Number);
    EXPECT_EQ(styleAt(14), STYLE_Comment);
    EXPECT_EQ(styleAt(18), STYLE_Comment);
    // The .start line is registered as a label in the project's model while the file opens.
    EXPECT_TRUE(project->Model.Labels.ExistsOnlyHash(QStringLiteral("start")));
    close(gActiveDoc);
}
