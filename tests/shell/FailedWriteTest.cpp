/*
 * Runs each of the application's file writers against a disk that really refuses bytes and checks
 * that a refused write keeps the old file, leaves no temporary file and tells the user why. Each
 * Writer row pairs a prepare step, run in the test process, that gives the target old content and
 * queues the new content, with a write step that runs in a forked child under an RLIMIT_FSIZE
 * limit or on a tmpfs that fillDisks has filled. The child sends back over a pipe whether the
 * document stayed changed and which critical, exclamation or modal prompts it saw. The parent then
 * compares the target's SHA-256 and its folder's listing with what they were before the write.
 * SetUp mounts the tmpfs folders before the base fixture sets up, and TearDown unmounts them only
 * after everything else is gone.
 */
#include "files/DocumentFilesFixture.h"

#include "aids/HotCodeStore.h"
#include "aids/HotCodesFile.h"
#include "aids/SnippetFiles.h"
#include "aids/frmSnipEdit.h"
#include "build/ActiveCompiler.h"
#include "build/CompilerList.h"
#include "build/Compile.h"
#include "build/CompilerListFile.h"
#include "build/ExternalTool.h"
#include "build/ExternalTools.h"
#include "build/ExternalToolsFile.h"
#include "build/FrmUserlibs.h"
#include "build/KeywordRefresh.h"
#include "build/ParseError.h"
#include "editor/ActiveDocument.h"
#include "editor/SciWrappers.h"
#include "files/OpenDocuments.h"
#include "files/Project.h"
#include "files/ProjectFile.h"
#include "files/SaveDocuments.h"
#include "files/Workspaces.h"
#include "foundation/errors/ErrorLogFile.h"
#include "language/keywords/KeywordFiles.h"
#include "platform/SettingsStore.h"
#include "settings/StyleFile.h"
#include "settings/StyleStore.h"
#include "vocabulary/ColorStyle.h"
#include "shell/HtmlExport.h"
#include "shell/LayoutCommands.h"
#include "shell/LayoutSlots.h"
#include "shell/frmMain.h"
#include "support/StandIn.h"
#include "vocabulary/SettingsValues.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// More than Qt's write buffer, so that limits on both sides of it cut the
// write in the middle.
constexpr int kContent = 40 * 1024;
// A tmpfs filled to the last byte instead of a size limit.
constexpr long kFullDisk = -1;

// Declared ahead because Writer's std::function members take a FailedWriteTest& before the class
// is defined.
class FailedWriteTest;

// One of Korvo's writers: prepare (in the test) gives the file it will write,
// with more than kContent new bytes waiting; write (in the child) writes it.
struct Writer {
    // Also the first part of each generated test name, so it may hold only characters GoogleTest
    // accepts in a name.
    const char* name;
    std::function<QString(FailedWriteTest&)> prepare;
    std::function<void(FailedWriteTest&)> write;
    bool document = false;   // the document must stay changed
    bool tellsReason = true; // the message names the reason, not only the file
    bool tellsUser = true;   // the error log is the one file that tells no one
    // The upper bound on what the write produces; a limit at or above it counts as fitting. The
    // default is 2 * 40960 + 65536 = 147456, so every limit up to 16385 must fail and 1 << 20 must
    // succeed.
    qsizetype newSize = 2 * kContent + 64 * 1024;  // at most
    // Runs a program first, which inherits a size limit: one below newSize
    // would cut what the program prints before Korvo writes anything.
    bool runsAProgram = false;
};

// GoogleTest calls this to print a parameter, so failures show the row's name instead of the raw
// bytes of its std::function members.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// Lines of 70 equal characters plus CRLF, the character stepping through c to c + 19, until the
// size reaches kContent: 569 lines of 72 bytes give 40968 bytes.
QByteArray big(char c) {
    QByteArray bytes;
    for (int i = 0; bytes.size() < kContent; ++i)
        bytes += QByteArray(70, char(c + i % 20)) + "\r\n";
    return bytes;
}

// What the stand-in compiler prints as its keyword listing.
QByteArray keywordListing() {
    // Its length is also the KeywordFile row's newSize, so the skip rule compares the limit with
    // the real listing.
    return keywordFileText({QStringLiteral("Print")}, 2 * kContent);
}

// The same characters as big without line breaks, for fields that hold one line: 569 lines of 70
// give 39830 characters.
QString bigText(char c) {
    return QString::fromLatin1(big(c)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// A missing or unreadable file hashes as empty content, so a target that vanishes no longer
// matches the hash taken before the write.
QByteArray hashOf(const QString& path) {
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Parameterised by a writer and a limit: a byte count for RLIMIT_FSIZE or kFullDisk.
class FailedWriteTest : public DocumentFilesTest, public ::testing::WithParamInterface<std::tuple<Writer, long>> {
public:
    void SetUp() override {
        // Mounting comes before the base SetUp, so what it writes into home and config lands on
        // the 1 MiB tmpfs. Without mount privileges the test is skipped, and a folder that was
        // already mounted is still recorded for TearDown.
        if (limit() == kFullDisk) {
            for (const QString& folder : {home(), configHome()})
                if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
                    GTEST_SKIP() << "no tmpfs for a full disk: mount says " << std::strerror(errno);
                else
                    mounted_.append(folder);
        }
        DocumentFilesTest::SetUp();
        // Folder for the rows whose targets live under w.
        QDir().mkpath(homeFile(QStringLiteral("w")));
    }
    void TearDown() override {
        // The snippet editor and the form go before the main window. When one was loaded, the
        // platform is pointed back at the fixture's host once the window is destroyed.
        delete SnippetEditor();
        form.reset();
        if (main) {
            main.reset();
            platform::setHost(&host);
        }
        DocumentFilesTest::TearDown();
        // Unmounting comes last and uses MNT_DETACH, so it goes through even while something still
        // holds a file there.
        for (const QString& folder : mounted_)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }

    long limit() const { return std::get<1>(GetParam()); }
    using DocumentFilesTest::homeFile;
    using DocumentFilesTest::host;
    using DocumentFilesTest::scriptAnswer;

    // Opens the file with big('a') and then types at offset 0, so the document is dirty when the
    // write runs.
    frmDoc* changedDocument(const QString& name) {
        frmDoc* doc = open(name, big('a'));
        SciInsertText(0, "changed ");
        return doc;
    }

    // Read by the child to report changed or saved; only rows that set it report anything but
    // saved.
    frmDoc* document = nullptr;
    std::unique_ptr<frmMain> main;
    std::unique_ptr<QWidget> form;
    std::unique_ptr<StandInInstallation> installation;

    // The main window loaded as at start, without the help window.
    void loadMainWindow() {
        // Options load as at start; gOpenBrowserAtStartup = 0 keeps the help window from opening.
        GetOptions();
        GetEditOptions();
        gOpenBrowserAtStartup = 0;
        main = std::make_unique<frmMain>();
        main->Form_Load();
    }

    // Fills every mounted folder to its last byte.
    void fillDisks() {
        // Called after prepare, so the old bytes fit. With a size limit no folder is mounted and
        // this does nothing.
        for (const QString& folder : mounted_) {
            QFile filler(folder + QStringLiteral("/filler"));
            // Unbuffered, so each write reaches the disk and fails as soon as space runs out.
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) > 0) {
            }
            // Once a 4096-byte block no longer fits, single bytes fill whatever space is left.
            for (char byte = 'f'; filler.write(&byte, 1) == 1;) {
            }
        }
    }

    // What the child saw: the titles and texts of the prompts that tell of
    // trouble, and whether the document stayed changed.
    QString runInChild(const Writer& writer) {
        int report[2];
        EXPECT_EQ(::pipe(report), 0);
        // The child inherits the prepared state, so the write and its prompts happen there. The
        // limit and any damage stay out of the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(report[0]);
            // Without this, going past RLIMIT_FSIZE would kill the child with SIGXFSZ. Ignored,
            // the write fails with EFBIG and the code under test must handle it.
            std::signal(SIGXFSZ, SIG_IGN);
            if (limit() != kFullDisk) {
                // Soft and hard limits are both set, so the code cannot raise its own limit.
                const rlimit small{rlim_t(limit()), rlim_t(limit())};
                ::setrlimit(RLIMIT_FSIZE, &small);
            }
            writer.write(*this);
            // The first line is always changed or saved; with no document it reads saved.
            QString seen = document && document->Dirty() ? QStringLiteral("changed\n") : QStringLiteral("saved\n");
            for (const platform::PromptRequest& prompt : prompts)
                if (prompt.icon == platform::vbCritical || prompt.icon == platform::vbExclamation ||
                    prompt.kind == platform::PromptKind::ModalForm)
                    seen += prompt.title + QLatin1Char('|') + QString(prompt.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                            QLatin1Char('\n');
            const QByteArray bytes = seen.toUtf8();
            // _exit skips destructors and atexit handlers, so the child does not tear down Qt
            // objects or files it shares with the parent.
            [[maybe_unused]] const ssize_t sent = ::write(report[1], bytes.constData(), size_t(bytes.size()));
            ::_exit(0);
        }
        ::close(report[1]);
        // Reads until end of file. The end comes only after the parent has closed its own write
        // end and the child has exited; otherwise read would block for ever.
        QByteArray seen;
        char buffer[4096];
        for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
            seen.append(buffer, got);
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        return QString::fromUtf8(seen);
    }

private:
    QStringList mounted_;
};

// Fields after write, in order: document, tellsReason, tellsUser, newSize, runsAProgram. The first
// two rows are documents whose message is checked by its fixed wording rather than by the reason.
const std::vector<Writer>& writers() {
    static const std::vector<Writer> rows = {
        {"Document",
         [](FailedWriteTest& t) {
             t.document = t.changedDocument(QStringLiteral("w/a.bb"));
             return t.homeFile(QStringLiteral("w/a.bb"));
         },
         [](FailedWriteTest& t) { SaveDocument(t.document); }, true, false},
        {"SaveAs",
         [](FailedWriteTest& t) {
             writeAll(t.homeFile(QStringLiteral("w/b.bb")), big('b'));
             t.document = t.changedDocument(QStringLiteral("w/a.bb"));
             return t.homeFile(QStringLiteral("w/b.bb"));
         },
         [](FailedWriteTest& t) {
             platform::PromptAnswer chosen;
             chosen.text = t.homeFile(QStringLiteral("w/b.bb"));
             t.scriptAnswer(chosen);
             SaveDocumentAs(t.document);
         },
         true, false},
        {"Backup",
         [](FailedWriteTest& t) {
             t.document = t.changedDocument(QStringLiteral("w/a.bb"));
             gBackupEnabled = 1;
             return t.homeFile(QStringLiteral("w/a.bb"));
         },
         [](FailedWriteTest& t) { SaveDocument(t.document); }, true},
        {"Project",
         [](FailedWriteTest& t) {
             writeAll(t.homeFile(QStringLiteral("w/p.kpf")), big('p'));
             return t.homeFile(QStringLiteral("w/p.kpf"));
         },
         [](FailedWriteTest& t) {
             ClsProject project;
             project.FullPath = t.homeFile(QStringLiteral("w/p.kpf"));
             project.CommandLine = bigText('c');
             SaveProject(project);
         }},
        {"Workspace",
         [](FailedWriteTest& t) {
             writeAll(t.homeFile(QStringLiteral("w/w.kws")), big('w'));
             // Twenty project paths of over 2000 characters each push the workspace file well past
             // kContent.
             for (int i = 0; i < 20; ++i) {
                 auto project = std::make_shared<ClsProject>();
                 project->FullPath = t.homeFile(QString(2000, QLatin1Char('x')) + QString::number(i) + QStringLiteral(".kpf"));
                 gProjects.Add(project, project->FullPath);
             }
             return t.homeFile(QStringLiteral("w/w.kws"));
         },
         [](FailedWriteTest& t) { SaveWorkSpace(t.homeFile(QStringLiteral("w/w.kws"))); }},
        {"Settings",
         [](FailedWriteTest&) {
             // Writes an old value first, so the settings file exists with content to keep.
             platform::SaveSetting(QStringLiteral("Test"), QStringLiteral("Old"), bigText('o'));
             return platform::settingsFilePath();
         },
         [](FailedWriteTest&) { platform::SaveSetting(QStringLiteral("Test"), QStringLiteral("New"), bigText('s')); }},
        {"HotCodes",
         [](FailedWriteTest&) {
             QDir().mkpath(QFileInfo(HotCodesPath()).path());
             writeAll(HotCodesPath(), big('h'));
             AddHotCode(QStringLiteral("big"), bigText('t'));
             return HotCodesPath();
         },
         [](FailedWriteTest&) { SaveHotcodesTo(HotCodesPath()); }},
        {"ExternalTools",
         [](FailedWriteTest&) {
             QDir().mkpath(QFileInfo(ExternalToolsFilePath()).path());
             writeAll(ExternalToolsFilePath(), big('e'));
             auto tool = std::make_shared<clsExTool>();
             tool->Caption = QStringLiteral("Tool");
             tool->Parameters = bigText('x');
             gExternalTools.Add(tool, tool->Caption);
             return ExternalToolsFilePath();
         },
         [](FailedWriteTest&) { SaveExternalTools(); }},
        {"CompilerList",
         [](FailedWriteTest&) {
             QDir().mkpath(QFileInfo(CompilerListPath()).path());
             writeAll(CompilerListPath(), big('l'));
             gCompilers.Item(QStringLiteral("Blitz"))->HelpPath = bigText('y');
             return CompilerListPath();
         },
         [](FailedWriteTest&) { SaveCompilerList(gCompilers); }},
        {"Style",
         [](FailedWriteTest&) {
             QDir().mkpath(QFileInfo(StylePath(QStringLiteral("Big"))).path());
             writeAll(StylePath(QStringLiteral("Big")), big('y'));
             return StylePath(QStringLiteral("Big"));
         },
         [](FailedWriteTest&) { SaveStyleTo(StylePath(QStringLiteral("Big")), QStringLiteral("big")); }, false, true, true,
         FormatStyle(gColorStyle, QStringLiteral("big")).size()},
        {"Layout",
         [](FailedWriteTest& t) {
             // Saving a layout needs the main window.
             t.loadMainWindow();
             QDir().mkpath(QFileInfo(LayoutFilePath(1)).path());
             writeAll(LayoutFilePath(1), big('g'));
             return LayoutFilePath(1);
         },
         [](FailedWriteTest&) { SaveAsLayout(1); }},
        {"Snippet",
         [](FailedWriteTest&) {
             const QString path = SnippetFile(QStringLiteral("Snippets"), QStringLiteral("big"));
             QDir().mkpath(SnippetsFolder());
             writeAll(path, big('n'));
             frmSnipEdit* editor = ShowSnippetEditor();
             editor->StartEdit(QStringLiteral("Snippets"), QStringLiteral("big"));
             editor->rtfCode->setPlainText(bigText('m'));
             return path;
         },
         [](FailedWriteTest&) { SnippetEditor()->cmdSave_Click(); }},
        {"KeywordFile",
         [](FailedWriteTest& t) {
             // The listing sits inside the installation, and the child points the environment
             // variable at it before the refresh runs the program.
             t.installation = std::make_unique<StandInInstallation>();
             writeAll(t.installation->path() + QStringLiteral("/listing.txt"), keywordListing());
             QDir().mkpath(QFileInfo(KeywordFilePath(QStringLiteral("Blitz"))).path());
             writeAll(KeywordFilePath(QStringLiteral("Blitz")), big('k'));
             return KeywordFilePath(QStringLiteral("Blitz"));
         },
         [](FailedWriteTest& t) {
             qputenv("BLITZCC_KEYWORDS", QFile::encodeName(t.installation->path() + QStringLiteral("/listing.txt")));
             RefreshDefinitions(QStringLiteral("Blitz"), t.installation->path());
         },
         false, true, true, keywordListing().size(), true},
        {"UserLibrary",
         [](FailedWriteTest& t) {
             const CompilerPtr blitz = gCompilers.Item(QStringLiteral("Blitz"));
             blitz->Path = t.homeFile(QStringLiteral("blitz"));
             gActiveCompiler = blitz;
             QDir().mkpath(blitz->Path + QStringLiteral("/userlibs"));
             const QString path = blitz->Path + QStringLiteral("/userlibs/big.decls");
             writeAll(path, big('u'));
             t.form = std::make_unique<FrmUserlibs>();
             t.form->show();
             // The form is shown and events are processed so its children exist before they are
             // looked up by name.
             QCoreApplication::processEvents();
             t.form->findChild<QPlainTextEdit*>(QStringLiteral("Rtb"))->setPlainText(bigText('v'));
             return path;
         },
         [](FailedWriteTest& t) { t.form->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click(); }},
        {"UntitledBuild",
         [](FailedWriteTest& t) {
             t.installation = std::make_unique<StandInInstallation>();
             gActiveCompiler = gCompilers.Item(QStringLiteral("Blitz"));
             gActiveCompiler->Path = t.installation->path();
             QDir().mkpath(QFileInfo(TemporarySourcePath()).path());
             writeAll(TemporarySourcePath(), big('o'));
             NewFile();
             // The window NewFile just added is the last one the host lists.
             ActivateDocument(qobject_cast<frmDoc*>(t.host.windows.back().form));
             SciInsertText(0, big('t'));
             return TemporarySourcePath();
         },
         [](FailedWriteTest&) { CheckForErrors(gActiveDoc->FullFilename); }},
        {"HtmlExport",
         [](FailedWriteTest& t) {
             writeAll(t.homeFile(QStringLiteral("w/a.html")), big('x'));
             t.changedDocument(QStringLiteral("w/a.bb"));
             return t.homeFile(QStringLiteral("w/a.html"));
         },
         [](FailedWriteTest& t) {
             platform::PromptAnswer chosen;
             chosen.text = t.homeFile(QStringLiteral("w/a.html"));
             t.scriptAnswer(chosen);
             ExportToHTML();
         }},
        {"ErrorLog",
         [](FailedWriteTest&) {
             writeAll(errorLogPath(), big('r'));
             return errorLogPath();
         },
         [](FailedWriteTest&) { WriteErrorLog(big('z')); }, false, false, false},
    };
    return rows;
}

QStringList entriesOf(const QString& path) {
    // Hidden files are included and the list is sorted by name, so two listings of the same folder
    // compare equal.
    return QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}

// Each writer on a disk that really fails: a file-size limit below, at and
// above Qt's buffer, or a full tmpfs. What the disk refuses leaves the old
// bytes, no temporary file and a message; what it takes is written whole.
TEST_P(FailedWriteTest, ARefusedWriteKeepsTheOldBytesAndSaysSo) {
    const Writer& writer = std::get<0>(GetParam());
    // With a size limit below a program-running writer's output the program's own output would be
    // cut, so that case is skipped; on a full disk it still runs.
    if (writer.runsAProgram && limit() != kFullDisk && limit() < writer.newSize)
        GTEST_SKIP() << writer.name << " runs a program first, whose output the size limit would cut";
    const QString target = writer.prepare(*this);
    const QByteArray before = hashOf(target);
    // Runs after prepare and the hash, so the old content is on disk before the space runs out.
    fillDisks();
    // Taken after filling, so the filler file is part of both listings.
    const QStringList entriesBefore = entriesOf(target);
    // Only a size limit at or above newSize fits. For example 1048576 >= 147456 fits, while 16385
    // and the full disk do not.
    const bool fits = limit() != kFullDisk && limit() >= writer.newSize;
    const QStringList seen = runInChild(writer).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The status line is always sent, so an empty report means the child never got that far.
    ASSERT_FALSE(seen.isEmpty());

    // A target name followed by a dot and six letters or digits is the shape of a leftover
    // temporary file. It is checked whether the write fits or not.
    const QRegularExpression temporary(QLatin1Char('^') + QRegularExpression::escape(QFileInfo(target).fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    for (const QString& entry : entriesOf(target))
        EXPECT_FALSE(temporary.match(entry).hasMatch()) << "temporary file left: " << entry.toStdString();
    // When the write fits, the content changes, no prompt appears and a document ends up saved.
    if (fits) {
        EXPECT_NE(hashOf(target), before);
        EXPECT_EQ(seen.size(), 1) << seen.join(QLatin1Char('\n')).toStdString();
        if (writer.document) {
            EXPECT_EQ(seen[0], QStringLiteral("saved"));
        }
        return;
    }
    // A refused write keeps both the target's bytes and every other file in its folder.
    EXPECT_EQ(hashOf(target), before);
    EXPECT_EQ(entriesOf(target), entriesBefore);
    if (writer.document) {
        EXPECT_EQ(seen[0], QStringLiteral("changed"));
    }
    if (!writer.tellsUser)
        return;
    // Exactly one prompt besides the status line.
    ASSERT_EQ(seen.size(), 2) << seen.join(QLatin1Char('\n')).toStdString();
    const QString told = seen[1];
    // The reason text is strerror of ENOSPC on a full disk and of EFBIG under a size limit.
    const QString reason = QString::fromLocal8Bit(std::strerror(limit() == kFullDisk ? ENOSPC : EFBIG));
    EXPECT_TRUE(told.contains(target)) << told.toStdString();
    if (writer.tellsReason) {
        EXPECT_TRUE(told.contains(reason)) << told.toStdString();
    } else {
        EXPECT_TRUE(told.startsWith(QStringLiteral("Document could not be saved !|Could not save "))) << told.toStdString();
    }
}

// Seventeen writers times seven limits give 119 cases, named for example DocumentUnder16383 or
// HtmlExportOnAFullDisk.
INSTANTIATE_TEST_SUITE_P(EveryWriter, FailedWriteTest,
                         ::testing::Combine(::testing::ValuesIn(writers()),
                                            ::testing::Values(0L, 1L, 2048L, 16383L, 16385L, 1L << 20, kFullDisk)),
                         [](const ::testing::TestParamInfo<std::tuple<Writer, long>>& info) {
                             const long limit = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) +
                                    (limit == kFullDisk ? std::string("OnAFullDisk") : "Under" + std::to_string(limit));
                         });
