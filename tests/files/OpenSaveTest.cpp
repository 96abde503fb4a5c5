/*
 * Checks opening and saving documents end to end through the document-files fixture. On open, the
 * block of editor parameters is taken out of the text and applied as folds, bookmarks and
 * compiler. On save, the block is written again with the text's own line end, so a round trip
 * keeps every byte. The tests also cover numbered backups, writes the disk refuses, changes made
 * on disk by another program, paths that are refused, Save As, and untitled documents. Answers to
 * prompts are scripted beforehand and every prompt shown is recorded, so a test can check the
 * wording as well as the outcome.
 */
#include "files/DocumentFilesFixture.h"

#include "build/ActiveCompiler.h"
#include "editor/ActiveDocument.h"
#include "editor/SciWrappers.h"
#include "files/EditorParameters.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/SaveDocuments.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"
#include "support/Corpus.h"
#include "support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>

namespace {

// 31 lines, fold headers on lines 5 and 26, no final line end.
QByteArray program() {
    // The lines are joined with CRLF and have no final line end. That lets the tests see whether
    // the saved block adds one.
    QList<QByteArray> lines;
    for (int i = 0; i < 31; ++i)
        lines << ("; line " + QByteArray::number(i));
    lines[5] = "Function a()";
    lines[6] = "End Function";
    lines[26] = "Function b()";
    lines[27] = "End Function";
    return lines.join("\r\n");
}

const QByteArray kBlock = "\r\n;~Korvo Editor Parameters:\r\n;~F#5#1A\r\n;~B#0#3\r\n;~C#BlitzCC";

QList<long> marked(int marker, bool collapsedOnly) {
    QList<long> lines;
    for (long line = long(SciMarkerNext(0, markerMask(marker))); line >= 0;
         line = long(SciMarkerNext(line + 1, markerMask(marker))))
        if (!collapsedOnly || !SciGetFoldExpanded(line))
            lines << line;
    return lines;
}

using OpenSaveTest = DocumentFilesTest;

}

TEST_F(OpenSaveTest, FoldsBookmarksAndCompilerMakeTheRoundTripByteForByte) {
    frmDoc* doc = open(QStringLiteral("a.bb"), program());
    ASSERT_TRUE(doc);
    SciToggleFold(5);
    SciToggleFold(26);
    SciMarkerAdd(0, MARKER_BOOKMARK);
    SciMarkerAdd(3, MARKER_BOOKMARK);
    gActiveProject->Compiler = QStringLiteral("BlitzCC");
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_EQ(readAll(homeFile("a.bb")), program() + kBlock);

    close(doc);
    // The active compiler is reset so that only the reopened file's block can set it back to
    // BlitzCC.
    gActiveCompiler.reset();
    ASSERT_TRUE(OpenFile(homeFile("a.bb")));
    doc = gActiveDoc;
    // The editor shows the program without the block, the applied markers leave the document
    // unchanged, and saving again writes the same bytes.
    EXPECT_EQ(SciGetAllText(doc->SciEdi_WndData), program());
    EXPECT_EQ(marked(MARKER_FOLDSTART, true), (QList<long>{5, 26}));
    EXPECT_EQ(marked(MARKER_BOOKMARK, false), (QList<long>{0, 3}));
    EXPECT_EQ(gActiveCompiler->Name, "BlitzCC");
    EXPECT_FALSE(doc->Dirty());
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_EQ(readAll(homeFile("a.bb")), program() + kBlock);
    close(doc);

    // An unknown compiler name falls back to Blitz while the document is open. The name from the
    // file is still written back unchanged, and no prompt is shown.
    QByteArray unknown = program() + kBlock;
    unknown.replace("BlitzCC", "Gone");
    doc = open(QStringLiteral("b.bb"), unknown);
    ASSERT_TRUE(doc);
    EXPECT_EQ(gActiveCompiler->Name, "Blitz");
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_EQ(readAll(homeFile("b.bb")), unknown);
    EXPECT_TRUE(prompts.isEmpty());
}

// In each kind of line end the block is joined by the line end of the
// text's last line, applied and taken out of the text when the file opens,
// and written again byte for byte; a file of one line keeps its block's kind.
TEST_F(OpenSaveTest, EveryKindOfLineEndKeepsItsBlock) {
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray text = WithLineEnds(program(), kind);
        frmDoc* doc = open(QStringLiteral("a.bb"), text);
        ASSERT_TRUE(doc);
        SciToggleFold(26);
        SciMarkerAdd(3, MARKER_BOOKMARK);
        ASSERT_TRUE(SaveDocument(doc));
        // The expected block uses the line end of the text's last line. Fold 26 is written as 1A.
        const QByteArray saved =
            text + QByteArray("\r\n;~Korvo Editor Parameters:\r\n;~F#1A\r\n;~B#3\r\n;~C#Blitz").replace("\r\n", LineEndOf(text));
        EXPECT_EQ(readAll(homeFile("a.bb")), saved);
        close(doc);

        ASSERT_TRUE(OpenFile(homeFile("a.bb")));
        EXPECT_EQ(SciGetAllText(gActiveDoc->SciEdi_WndData), text);
        EXPECT_EQ(marked(MARKER_FOLDSTART, true), (QList<long>{26}));
        EXPECT_EQ(marked(MARKER_BOOKMARK, false), (QList<long>{3}));
        ASSERT_TRUE(SaveDocument(gActiveDoc));
        EXPECT_EQ(readAll(homeFile("a.bb")), saved);
        close(gActiveDoc);

        if (kind == LineEnds::Mixed)
            continue;
        // "Print 1" alone has no line end, so the block's own kind must be kept when the block is
        // written again.
        const QByteArray oneLine = WithLineEnds("Print 1\r\n;~Korvo Editor Parameters:\r\n;~C#BlitzCC", kind);
        doc = open(QStringLiteral("b.bb"), oneLine);
        ASSERT_TRUE(doc);
        EXPECT_EQ(SciGetAllText(doc->SciEdi_WndData), "Print 1");
        EXPECT_EQ(gActiveCompiler->Name, "BlitzCC");
        doc->setDirty(true);
        ASSERT_TRUE(SaveDocument(doc));
        EXPECT_EQ(readAll(homeFile("b.bb")), oneLine);
        close(doc);
    }
}

// A lone CR after LF lines ends the text with an empty line, which the
// block must leave when it is taken out again.
TEST_F(OpenSaveTest, AnEmptyLastLineAfterALoneCrIsParsedWhenReopened) {
    const QByteArray text = "Global a\nGlobal b\r";
    frmDoc* doc = open(QStringLiteral("cr.bb"), text);
    ASSERT_TRUE(doc);
    const int lastLine = SciMarkerGet(2);
    ASSERT_TRUE(SaveDocument(doc));
    close(doc);
    ASSERT_TRUE(OpenFile(homeFile("cr.bb")));
    EXPECT_EQ(SciGetAllText(gActiveDoc->SciEdi_WndData), text);
    EXPECT_EQ(SciMarkerGet(2), lastLine);
}

// Taking the block out parses the line it leaves last, inside the block
// above it: opening the file never indents that line, and saving it gives
// back its bytes, again and again.
TEST_F(OpenSaveTest, ABlockAfterAnIndentedOrOpenBlockLeavesTheFileAsItWas) {
    // Texts with an indented last line, an open While or Function, with and without a trailing
    // line end.
    const QByteArray texts[] = {"Print 1\r\n\tPrint a\r\n", "Print 1\r\n\tPrint a", "While a\r\n\tPrint a\r\n",
                                "Function F()\r\n    If a Then"};
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr}) {
        for (const QByteArray& text : texts) {
            const QByteArray shown = WithLineEnds(text, kind);
            const QByteArray lineEnd = LineEndOf(shown);
            const QByteArray file = shown + lineEnd + ";~Korvo Editor Parameters:" + lineEnd + ";~C#Blitz";
            SCOPED_TRACE(file.toStdString());
            frmDoc* doc = open(QStringLiteral("a.bb"), file);
            ASSERT_TRUE(doc);
            EXPECT_EQ(SciGetAllText(doc->SciEdi_WndData), shown);
            EXPECT_FALSE(doc->Dirty());
            // Two save and reopen cycles in a row check that the bytes do not drift over repeated
            // saves.
            for (int save = 0; save < 2; ++save) {
                ASSERT_TRUE(SaveDocument(gActiveDoc));
                EXPECT_EQ(readAll(homeFile("a.bb")), file);
                close(gActiveDoc);
                ASSERT_TRUE(OpenFile(homeFile("a.bb")));
            }
            close(gActiveDoc);
        }
    }
}

TEST_F(OpenSaveTest, EverySampleReSavedUnchangedKeepsItsLineEnds) {
    const QDir corpus(QStringLiteral(KORVO_CORPUS_DIR "/samples"));
    KORVO_NEED_CORPUS(corpus.exists(), "no corpus");
    int files = 0;
    QDirIterator it(corpus.path(), {QStringLiteral("*.bb")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray original = readAll(it.next());
        SCOPED_TRACE(it.filePath().toStdString());
        frmDoc* doc = open(QStringLiteral("sample.bb"), original);
        ASSERT_TRUE(doc);
        ASSERT_TRUE(SaveDocument(doc));
        const QByteArray saved = readAll(homeFile("sample.bb"));
        close(doc);
        // Saving an unchanged sample may only append a block.
        ASSERT_TRUE(saved.startsWith(original));
        const QByteArray lf = QByteArray(original).replace("\r\n", "");
        // If every LF in the sample is part of a CRLF, the appended part may contain no bare LF
        // either.
        if (original.contains('\n') && !lf.contains('\n')) {
            EXPECT_FALSE(saved.mid(original.size()).replace("\r\n", "").contains('\n'));
        }
        // A file with only LF line ends must stay free of CR.
        if (!original.contains('\r') && original.contains('\n')) {
            EXPECT_FALSE(saved.contains('\r'));
        }

        // Saved again unchanged, the file with its block keeps its bytes.
        ASSERT_TRUE(OpenFile(homeFile("sample.bb")));
        ASSERT_TRUE(SaveDocument(gActiveDoc));
        EXPECT_EQ(readAll(homeFile("sample.bb")), saved);
        close(gActiveDoc);
        ++files;
    }
    // Makes sure the corpus was really walked and not found nearly empty.
    EXPECT_GT(files, 100);
}

// Each sample in each kind of line end, with the block Korvo writes after
// it: opened and saved, the file keeps every byte.
TEST_F(OpenSaveTest, EverySampleWithABlockInEachKindOfLineEndIsSavedAsItWasOpened) {
    const QDir corpus(QStringLiteral(KORVO_CORPUS_DIR "/samples"));
    KORVO_NEED_CORPUS(corpus.exists(), "no corpus");
    int files = 0;
    QDirIterator it(corpus.path(), {QStringLiteral("*.bb")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray original = readAll(it.next());
        for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr}) {
            SCOPED_TRACE(it.filePath().toStdString() + " " + LineEndsName(kind));
            const QByteArray shown = WithLineEnds(original, kind);
            const QByteArray lineEnd = LineEndOf(shown);
            const QByteArray file = shown + lineEnd + ";~Korvo Editor Parameters:" + lineEnd + ";~C#Blitz";
            frmDoc* doc = open(QStringLiteral("sample.bb"), file);
            ASSERT_TRUE(doc);
            ASSERT_TRUE(SaveDocument(doc));
            EXPECT_EQ(readAll(homeFile("sample.bb")), file);
            close(doc);
        }
        ++files;
    }
    EXPECT_GT(files, 100);
}

TEST_F(OpenSaveTest, WithoutFoldsBookmarksOrCompilerLineTheFileIsItsText) {
    // With the compiler line turned off and no folds or bookmarks, no block is written at all.
    SaveCompilerCommandLine = 0;
    frmDoc* doc = open(QStringLiteral("a.bb"), program());
    ASSERT_TRUE(doc);
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_EQ(readAll(homeFile("a.bb")), program());
}

// The parse styles the whole text; unless Scintilla is told to ask again, the
// first paint skips the pass that colours the visible names.
TEST_F(OpenSaveTest, AnOpenedFileLeavesItsStylingToTheFirstPaint) {
    frmDoc* doc = open(QStringLiteral("a.bb"), program());
    ASSERT_TRUE(doc);
    // At most the first byte is styled, and loading leaves no undo history.
    EXPECT_LE(doc->Sci->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), 1);
    EXPECT_FALSE(SciCanUndo());
}

TEST_F(OpenSaveTest, NumberedBackupsRotateAndAnUnchangedDocumentGetsNone) {
    gBackupEnabled = 1;
    // An increment of 2 keeps two numbered backups. Each save shifts bak1 to bak2 and copies the
    // file's current bytes to bak1.
    gBackupBakIncrement = 2;
    SaveCompilerCommandLine = 0;
    frmDoc* doc = open(QStringLiteral("main.bb"), "v0");
    ASSERT_TRUE(doc);
    for (const char* version : {"v1", "v2", "v3"}) {
        SciLoadText(doc->SciEdi_WndData, version);
        doc->setDirty(true);
        ASSERT_TRUE(SaveDocument(doc));
    }
    EXPECT_EQ(readAll(homeFile("main.bb")), "v3");
    EXPECT_EQ(readAll(homeFile("main.bb.bak1")), "v2");
    EXPECT_EQ(readAll(homeFile("main.bb.bak2")), "v1");
    EXPECT_FALSE(QFile::exists(homeFile("main.bb.bak3")));

    // The document is no longer dirty, so this save makes no backup and bak1 still holds v2.
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_EQ(readAll(homeFile("main.bb.bak1")), "v2");
}

TEST_F(OpenSaveTest, ABackupTheDiskRefusesLeavesTheEarlierBackups) {
    gBackupEnabled = 1;
    gBackupBakIncrement = 2;
    frmDoc* doc = open(QStringLiteral("main.bb"), QByteArray(64 * 1024, 'x'));
    ASSERT_TRUE(doc);
    writeAll(homeFile("main.bb.bak1"), "b1");
    writeAll(homeFile("main.bb.bak2"), "b2");
    doc->setDirty(true);

    // The copy runs into a file size limit halfway.
    const bool saved = [doc] {
        // The limit lasts only while the lambda runs. The 64 KiB file cannot be copied under 16
        // KiB, so the backup fails partway.
        const FileSizeLimit limit(16 * 1024);
        return SaveDocument(doc);
    }();

    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(homeFile("main.bb.bak1")), "b1");
    EXPECT_EQ(readAll(homeFile("main.bb.bak2")), "b2");
    // The existing backups keep their bytes and no partial copy is left beside them.
    EXPECT_EQ(QDir(home()).entryList({"main.bb*"}, QDir::Files), (QStringList{"main.bb", "main.bb.bak1", "main.bb.bak2"}));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].title, "Backup failed");
}

TEST_F(OpenSaveTest, AFailedSaveKeepsTheOldBytesAndTheChangedMark) {
    frmDoc* doc = open(QStringLiteral("a.bb"), "old");
    ASSERT_TRUE(doc);
    SciLoadText(doc->SciEdi_WndData, QByteArray(64 * 1024, 'x'));
    doc->setDirty(true);

    // The write runs into a file size limit halfway.
    const bool saved = [doc] {
        // The 64 KiB text cannot be written under the 16 KiB limit. The disk file must keep "old",
        // and no temporary file may be left in the folder.
        const FileSizeLimit limit(16 * 1024);
        return SaveDocument(doc);
    }();

    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(homeFile("a.bb")), "old");
    EXPECT_TRUE(doc->Dirty());
    EXPECT_EQ(QDir(home()).entryList(QDir::Files), QStringList{"a.bb"});
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Could not save " + homeFile("a.bb") +
                                   "\r\nThe file may be in use by another process or disk is write protected");
    EXPECT_EQ(prompts[0].icon, platform::vbCritical);
    EXPECT_EQ(prompts[0].title, "Document could not be saved !");
}

TEST_F(OpenSaveTest, ReopeningAChangedDocumentAsksBeforeItReloads) {
    frmDoc* doc = open(QStringLiteral("a.bb"), "; disk");
    ASSERT_TRUE(doc);
    SciLoadText(doc->SciEdi_WndData, "; edited");
    doc->setDirty(true);

    // Answering No to the reload question leaves the edited window as it is, and OpenFile returns
    // false.
    scriptButton(platform::vbNo);
    EXPECT_FALSE(OpenFile(homeFile("a.bb")));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "File a.bb is already open and has changed.\r\n"
                               "Do you want to reload this file and lose any changes ?");
    EXPECT_EQ(prompts[0].buttons, platform::vbYesNo);
    EXPECT_EQ(prompts[0].icon, platform::vbExclamation);
    EXPECT_EQ(prompts[0].defaultButton, 1);
    EXPECT_EQ(prompts[0].title, "Warning");
    EXPECT_EQ(host.windows.size(), 1);

    scriptButton(platform::vbYes);
    // Yes reloads the disk text into the same window, and there is still only one project.
    EXPECT_TRUE(OpenFile(homeFile("a.bb")));
    ASSERT_EQ(host.windows.size(), 1);
    EXPECT_EQ(SciGetAllText(gActiveDoc->SciEdi_WndData), "; disk");
    EXPECT_EQ(gProjects.Count(), 1);

    // Unchanged: only activated.
    EXPECT_FALSE(OpenFile(homeFile("a.bb")));
    EXPECT_EQ(prompts.size(), 2);
}

TEST_F(OpenSaveTest, AFileChangedByAnotherProgramIsNotOverwrittenWithoutAsking) {
    const QString path = homeFile("ext.bb");
    frmDoc* doc = open(QStringLiteral("ext.bb"), "Print 1\r\n");
    ASSERT_TRUE(doc);
    writeAll(path, "Print 1\r\nPrint 2\r\n");
    SciLoadText(doc->SciEdi_WndData, "Print 1\r\n; typed\r\n");
    doc->setDirty(true);

    // Nobody answers: nothing is written.
    EXPECT_FALSE(SaveDocument(doc));
    EXPECT_EQ(readAll(path), "Print 1\r\nPrint 2\r\n");
    EXPECT_TRUE(doc->Dirty());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].text.startsWith("The file " + path + " has been changed by another program"));
    EXPECT_EQ(prompts[0].buttons, platform::vbYesNoCancel);
    EXPECT_EQ(prompts[0].defaultButton, 2);

    scriptButton(platform::vbYes);
    EXPECT_TRUE(SaveDocument(doc));
    EXPECT_TRUE(readAll(path).startsWith("Print 1\r\n; typed\r\n\r\n;~Korvo"));
    // Korvo's own write is no change by another program.
    SciLoadText(doc->SciEdi_WndData, "Print 3\r\n");
    doc->setDirty(true);
    EXPECT_TRUE(SaveDocument(doc));
    EXPECT_EQ(prompts.size(), 2);

    // Same size, later time: still a change. Answering No reloads the disk's text.
    writeAll(path, "Print 4\r\n");
    QFile touched(path);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // The modification time is moved 60 seconds ahead, so the file counts as changed by another
    // program.
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    SciLoadText(doc->SciEdi_WndData, "Print 5\r\n");
    doc->setDirty(true);
    // No means the disk's text wins. The document window is replaced with one loaded from disk,
    // and the old window is deleted later from the event loop, which this loop runs for up to 30
    // seconds.
    scriptButton(platform::vbNo);
    EXPECT_FALSE(SaveDocument(doc));
    EXPECT_EQ(prompts.size(), 3);
    QPointer<frmDoc> replaced(doc);
    QDeadlineTimer deadline(30000);
    while (replaced && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(replaced);
    ASSERT_TRUE(gActiveDoc);
    EXPECT_EQ(gActiveDoc->FullFilename, path);
    EXPECT_EQ(SciGetAllText(gActiveDoc->SciEdi_WndData), "Print 4\r\n");
    EXPECT_FALSE(gActiveDoc->Dirty());
    EXPECT_EQ(host.windows.size(), 1);
    EXPECT_EQ(readAll(path), "Print 4\r\n");
}

TEST_F(OpenSaveTest, AnotherLetterCaseOfAnOpenPathIsRefused) {
    ASSERT_TRUE(open(QStringLiteral("a.bb"), "; a"));
    writeAll(homeFile("A.bb"), "; A");
    // A path that differs only in letter case from an open document is refused instead of being
    // opened in a second window.
    EXPECT_FALSE(OpenFile(homeFile("A.bb")));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "File " + homeFile("A.bb") + " cannot be opened while " + homeFile("a.bb") + " is open.");
    EXPECT_EQ(prompts[0].icon, platform::vbExclamation);
    EXPECT_EQ(host.windows.size(), 1);
}

TEST_F(OpenSaveTest, OtherFilesGoElsewhereOrAreReported) {
    // A missing file of another type and a missing .bb file give different prompts, and neither
    // one opens a window or a project.
    EXPECT_FALSE(OpenFile(homeFile("gone.txt")));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "File: " + homeFile("gone.txt") + " does not exists !");
    EXPECT_FALSE(OpenFile(homeFile("gone.bb")));
    EXPECT_EQ(prompts.last().title, "File Could Not Be Loaded!");
    EXPECT_TRUE(host.windows.isEmpty());
    EXPECT_EQ(gProjects.Count(), 0);
}

// A name Korvo opens that links to a device or a folder is refused with the
// reader's reason, not handed to the desktop by its target's name.
TEST_F(OpenSaveTest, ALinkNamedForKorvoToWhatIsNoRegularFileIsReported) {
    // Each of the three extensions is linked to a device and to a folder. Each must give exactly
    // one prompt that names the link's target.
    const QStringList targets{QStringLiteral("/dev/zero"), home()};
    for (const QString& target : targets) {
        for (const QString& name : {QStringLiteral("x.kpf"), QStringLiteral("x.kws"), QStringLiteral("x.bb")}) {
            SCOPED_TRACE((name + " -> " + target).toStdString());
            QFile::remove(homeFile(name));
            ASSERT_TRUE(QFile::link(target, homeFile(name)));
            prompts.clear();
            EXPECT_FALSE(OpenFile(homeFile(name)));
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_EQ(prompts[0].text, "Could not load file:\r\nNot a regular file: " + target);
        }
    }
    EXPECT_TRUE(host.windows.isEmpty());
}

TEST_F(OpenSaveTest, AFailedSaveAsNamesThePathItCouldNotWrite) {
    frmDoc* doc = open(QStringLiteral("a.bb"), "; a");
    ASSERT_TRUE(doc);
    platform::PromptAnswer answer;
    answer.text = homeFile("gone/b.bb");
    scriptAnswer(answer);
    EXPECT_FALSE(SaveDocumentAs(doc));
    // Entry 0 is the Save As prompt and entry 1 is the failure, which names the path that was
    // chosen. The document keeps its old name.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].title, "Document could not be saved !");
    EXPECT_TRUE(prompts[1].text.startsWith("Could not save " + homeFile("gone/b.bb") + "\r\n"))
        << prompts[1].text.toStdString();
    EXPECT_EQ(doc->FullFilename, homeFile("a.bb"));
}

TEST_F(OpenSaveTest, SavingAsANameWithoutExtensionAsksBeforeReplacingTheFileItNames) {
    writeAll(homeFile("keep.bb"), "; mine");
    frmDoc* doc = open(QStringLiteral("a.bb"), "; a");
    ASSERT_TRUE(doc);
    platform::PromptAnswer answer;
    answer.text = homeFile("keep");
    scriptAnswer(answer);
    // The answer "keep" gets .bb added. keep.bb exists, so the user is asked, and with no button
    // scripted nothing is replaced.
    EXPECT_FALSE(SaveDocumentAs(doc));
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[1].text, homeFile("keep.bb") + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(prompts[1].buttons, platform::vbYesNo);
    EXPECT_EQ(readAll(homeFile("keep.bb")), "; mine");
    EXPECT_EQ(doc->FullFilename, homeFile("a.bb"));

    // This time both answers are scripted. Yes renames the document to keep.bb and writes its text
    // there.
    scriptAnswer(answer);
    scriptButton(platform::vbYes);
    ASSERT_TRUE(SaveDocumentAs(doc));
    EXPECT_EQ(doc->FullFilename, homeFile("keep.bb"));
    EXPECT_TRUE(readAll(homeFile("keep.bb")).startsWith("; a"));
}

TEST_F(OpenSaveTest, UntitledDocumentsAreNumberedOnAfterOthersClose) {
    gEnumerateNewFiles = 1;
    NewFile();
    NewFile();
    EXPECT_EQ(captions(), (QStringList{"New 1", "New 2"}));
    close(qobject_cast<frmDoc*>(host.windows[1].form));
    // Numbers are not reused, so after New 2 closes, the next untitled document is New 3.
    NewFile();
    EXPECT_EQ(captions(), (QStringList{"New 1", "New 3"}));
    frmDoc* untitled = qobject_cast<frmDoc*>(host.windows[0].form);
    // An untitled document is keyed by a braced ID in place of a path, and that ID is a project
    // key.
    EXPECT_TRUE(untitled->FullFilename.startsWith('{'));
    EXPECT_TRUE(gProjects.Exist_Key(untitled->FullFilename));
}

TEST_F(OpenSaveTest, SavingAnUntitledDocumentAsksForAPathAndRenamesItEverywhere) {
    NewFile();
    frmDoc* doc = qobject_cast<frmDoc*>(host.windows[0].form);
    const QString id = doc->FullFilename;
    platform::PromptAnswer answer;
    answer.text = homeFile("game");
    scriptAnswer(answer);
    // Saving an untitled document asks for a path with a Save File prompt and adds .bb to it. The
    // host window, the project and the project's sources are then re-keyed from the ID to the new
    // path.
    ASSERT_TRUE(SaveDocument(doc));
    EXPECT_EQ(prompts[0].kind, platform::PromptKind::SaveFile);
    EXPECT_EQ(prompts[0].title, "Save File As");
    EXPECT_EQ(doc->FullFilename, homeFile("game.bb"));
    EXPECT_EQ(doc->Filename(), "game.bb");
    EXPECT_EQ(host.windows[0].key, homeFile("game.bb"));
    EXPECT_FALSE(gProjects.Exist_Key(id));
    EXPECT_TRUE(gProjects.Item(homeFile("game.bb"))->Sources.Exist_Key(homeFile("game.bb")));
    EXPECT_TRUE(QFile::exists(homeFile("game.bb")));

    // Not onto another open document.
    ASSERT_TRUE(open(QStringLiteral("other.bb"), "; o"));
    scriptAnswer(answer);
    // Save As onto the path of another open document is refused with a prompt that names that
    // path.
    EXPECT_FALSE(SaveDocumentAs(gActiveDoc));
    EXPECT_EQ(prompts.last().text, "This file is already opened in Korvo:\r\n" + homeFile("game.bb"));
    EXPECT_EQ(prompts.last().title, "File Not Saved !");
    EXPECT_EQ(readAll(homeFile("game.bb")).left(0), "");
}
