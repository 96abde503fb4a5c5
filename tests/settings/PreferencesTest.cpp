/*
 * Drives the preferences dialog through its named child controls and then checks what it leaves
 * behind: the compiler list file, the settings store, global variables and the fake host's command
 * lists and status panes. Prompt answers are queued with scriptAnswer or scriptButton before the
 * click that raises the prompt, in the order the dialog asks. Every prompt shown is recorded in
 * prompts, and the tests read it back through lastPrompt. The fixture starts each test with one
 * compiler, "Blitz", which is also the default, and with an empty cboCompilers list on the host.
 */
#include "build/CompilerList.h"
#include "editor/ActiveDocument.h"
#include "explorer/ExplorerServices.h"
#include "files/Project.h"
#include "foundation/controls/SpinText.h"
#include "language/keywords/KeywordFiles.h"
#include "platform/SettingsStore.h"
#include "settings/FrmOptions.h"
#include "support/FakeHost.h"
#include "support/StandIn.h"
#include "support/TestEnvironment.h"
#include "vocabulary/SettingsValues.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class PreferencesTest : public KorvoTest {
protected:
    // The conf folder is created up front so that writes into it succeed; the Apply test deletes
    // it to make a save fail. Clearing cboCompilers means comboItems later shows only what the
    // dialog itself pushed to the host.
    void SetUp() override {
        KorvoTest::SetUp();
        QDir(home()).mkpath(QStringLiteral("conf"));
        addCompiler(QStringLiteral("Blitz"), QStringLiteral("/opt/blitz"));
        DefaultCompiler = QStringLiteral("Blitz");
        host.setCommandListItems(QStringLiteral("cboCompilers"), {});
    }

    // The help path is always the install path plus "/help", so "/opt/blitz" gives
    // "/opt/blitz/help" and an empty path gives "/help". The compiler is registered under its own
    // name as the key.
    void addCompiler(const QString& name, const QString& path) {
        auto compiler = std::make_shared<ClsCompiler>();
        compiler->Name = name;
        compiler->Path = path;
        compiler->HelpPath = path + QStringLiteral("/help");
        gCompilers.Add(compiler, name);
    }
    // Each call queues one answer, and answers are used in the order they were queued. A dialog
    // that asks twice therefore needs two calls before the click.
    void answerText(const QString& text) {
        platform::PromptAnswer answer;
        answer.text = text;
        scriptAnswer(answer);
    }
    // A control that is missing is reported, with its name, as a non-fatal failure, and null is
    // returned.
    template <typename W = QAbstractButton>
    W* control(FrmOptions& form, const char* name) {
        W* found = form.findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void click(FrmOptions& form, const char* name) { control(form, name)->click(); }
    // The match is exact and case-sensitive. When no item matches, value(0) yields null and the
    // list is left with no current item.
    void select(FrmOptions& form, const QString& compiler) {
        auto* list = control<QListWidget>(form, "lvCompilers");
        list->setCurrentItem(list->findItems(compiler, Qt::MatchExactly).value(0));
    }
    // Returns the captions the dialog last gave the host's cboCompilers command list, in their
    // order.
    QStringList comboItems() const {
        QStringList names;
        for (const platform::CommandListItem& item : host.commandListItems(QStringLiteral("cboCompilers")))
            names.append(item.caption);
        return names;
    }
    // Joins the title and text of the newest prompt with "|". When nothing was prompted it returns
    // an empty string, so a comparison fails instead of reading past the end of the list.
    QString lastPrompt() const { return prompts.isEmpty() ? QString() : prompts.last().title + QLatin1Char('|') + prompts.last().text; }
    QString listFile() const { return homeFile(QStringLiteral("conf/compilers.dat")); }

    // Records command lists, their maximum lengths and status pane visibility, so the tests can
    // read back what the dialog set.
    FakeHost host;
};

}

TEST_F(PreferencesTest, AddedCompilerBecomesTheDefaultOnOKAndARenameKeepsItsDefinitionsAfterCancel) {
    StandInInstallation installation;
    QTemporaryDir listingDir;
    const QString listing = listingDir.filePath(QStringLiteral("listing.txt"));
    // BLITZCC_KEYWORDS points the add step at this listing, and conf/Blitz2.lng is expected to
    // appear after cmdAdd.
    writeAll(listing, keywordFileText({QStringLiteral("Print")}, 3000));
    const ScopedVariable keywords("BLITZCC_KEYWORDS", listing.toUtf8());
    const QString folder = installation.path();
    {
        FrmOptions form;
        // The name is queued first and the folder second, the same order in which cmdAdd asks for
        // them.
        answerText(QStringLiteral("Blitz2"));
        answerText(folder);
        click(form, "cmdAdd");
        EXPECT_TRUE(QFileInfo::exists(homeFile(QStringLiteral("conf/Blitz2.lng"))));
        EXPECT_EQ(control<QLineEdit>(form, "txtHelpPath")->text(), folder + QStringLiteral("/help"));
        click(form, "cmdSetAsDefault");
        form.cmdOK_Click();
    }
    // Each compiler record is four CRLF-terminated lines: the quoted name, the quoted path, the
    // quoted help path, and #FALSE#.
    const QString blitz2 = QStringLiteral("\"Blitz2\"\r\n\"%1\"\r\n\"%1/help\"\r\n#FALSE#\r\n").arg(folder);
    // The file holds two header lines and then one record per compiler, in the order they were
    // added, so Blitz comes before Blitz2.
    const QByteArray written = QStringLiteral("1\r\n2\r\n\"Blitz\"\r\n\"/opt/blitz\"\r\n\"/opt/blitz/help\"\r\n#FALSE#\r\n%1").arg(blitz2).toUtf8();
    EXPECT_EQ(readAll(listFile()), written);
    EXPECT_EQ(platform::GetSetting(kOptionsSection, QStringLiteral("DefaultCompiler")), QStringLiteral("Blitz2"));
    {
        FrmOptions form;
        select(form, QStringLiteral("Blitz2"));
        answerText(QStringLiteral("Nova"));
        click(form, "cmdRename");
        EXPECT_EQ(control<QListWidget>(form, "lvCompilers")->currentItem()->text(), QStringLiteral("Nova"));
        EXPECT_EQ(control<QLineEdit>(form, "txtBlitzPath")->text(), folder);
        // reject is Cancel, and the checks below show which effects of the rename survive it.
        form.reject();
    }
    // Both the list file and the stored default still match what OK wrote, byte for byte and value
    // for value.
    EXPECT_EQ(readAll(listFile()), written);
    EXPECT_EQ(platform::GetSetting(kOptionsSection, QStringLiteral("DefaultCompiler")), QStringLiteral("Blitz2"));
    // In memory the default already follows the rename, and the keyword file has been renamed on
    // disk.
    EXPECT_EQ(DefaultCompiler, QStringLiteral("Nova"));
    EXPECT_TRUE(QFileInfo::exists(homeFile(QStringLiteral("conf/Nova.lng"))));
    EXPECT_FALSE(QFileInfo::exists(homeFile(QStringLiteral("conf/Blitz2.lng"))));
    EXPECT_EQ(comboItems(), (QStringList{QStringLiteral("Blitz"), QStringLiteral("Nova")}));
}

// Duplicate names are refused whatever their case, a name containing "/" is refused, and the
// default compiler cannot be removed. The messages for Add and Rename differ only by a trailing
// "!".
TEST_F(PreferencesTest, NamesAndRemovalsThatWouldBreakTheListAreRefused) {
    FrmOptions form;
    answerText(QStringLiteral("blitz"));
    click(form, "cmdAdd");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Invalid name|A Compiler with this name already exists"));
    answerText(QStringLiteral("BLITZ"));
    click(form, "cmdRename");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Invalid name|A Compiler with this name already exists!"));
    answerText(QStringLiteral("a/b"));
    click(form, "cmdAdd");
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("Invalid name|")));
    // None of the refused attempts added a compiler, so only the fixture's Blitz remains.
    EXPECT_EQ(gCompilers.Count(), 1);

    click(form, "cmdRemove");
    EXPECT_EQ(lastPrompt(), QStringLiteral("Korvo|You are not allowed to remove the default compiler !\r\nPlease mark other compiler as default first..."));

    // Adds C2 to C32, 31 compilers, so with Blitz the list holds 32, which is the limit.
    for (int i = 2; i <= 32; ++i)
        addCompiler(QStringLiteral("C%1").arg(i), QString());
    // The list is cleared so the size check counts only this click. A single prompt shows that Add
    // refuses at the limit before asking for a name.
    prompts.clear();
    click(form, "cmdAdd");
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Korvo|You can't have more than 32 compilers!"));
}

// The XDG data and templates folders are redirected into a temporary folder, and only .bb files
// are chosen. Associating writes a MIME package and a desktop entry that launches korvo from the
// application folder with %f, and creates an empty "Blitz File.bb" template. When XDG_DATA_HOME
// points at a plain file, the failure message names the extension that failed and uses the
// exclamation icon.
TEST_F(PreferencesTest, AssociateNowRegistersTheChosenTypesAndOwnsUpToAFailure) {
    QTemporaryDir desktop;
    const ScopedVariable data("XDG_DATA_HOME", desktop.filePath(QStringLiteral("data")).toUtf8());
    const ScopedVariable templates("XDG_TEMPLATES_DIR", desktop.filePath(QStringLiteral("Templates")).toUtf8());
    QDir(desktop.path()).mkpath(QStringLiteral("Templates"));
    FrmOptions form;
    control(form, "chkAssProjectFiles")->setChecked(false);
    control(form, "chkAssWorkspaceFiles")->setChecked(false);
    control(form, "chkAddNewBBtoContextMenu")->setChecked(true);
    form.cmdAssociate_Click();

    EXPECT_TRUE(QFileInfo::exists(desktop.filePath(QStringLiteral("data/mime/packages/korvo-bb.xml"))));
    EXPECT_FALSE(QFileInfo::exists(desktop.filePath(QStringLiteral("data/mime/packages/korvo-kpf.xml"))));
    const QString entry = QString::fromUtf8(readAll(desktop.filePath(QStringLiteral("data/applications/korvo-bb.desktop"))));
    EXPECT_TRUE(entry.contains(QCoreApplication::applicationDirPath() + QStringLiteral("/korvo")));
    EXPECT_TRUE(entry.contains(QStringLiteral("%f")));
    const QFileInfo newFile(desktop.filePath(QStringLiteral("Templates/Blitz File.bb")));
    EXPECT_TRUE(newFile.exists());
    EXPECT_EQ(newFile.size(), 0);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Korvo|Selected types of files are now associated with Korvo"));
    EXPECT_EQ(prompts.last().icon, platform::vbInformation);

    writeAll(desktop.filePath(QStringLiteral("blocked")), "a file, not a folder");
    // XDG_DATA_HOME now names a regular file, so nothing can be created beneath it.
    const ScopedVariable blocked("XDG_DATA_HOME", desktop.filePath(QStringLiteral("blocked")).toUtf8());
    form.cmdAssociate_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Korvo|Korvo could not associate: .bb"));
    EXPECT_EQ(prompts.last().icon, platform::vbExclamation);
}

// isEnabledTo(page) tests enabling only up to the backup page, so the hidden tab does not count
// against it. Turning backups on enables the count box. Choosing optStoreIn(1) and
// optBackupType(1) enables the folder and Browse and disables the count.
TEST_F(PreferencesTest, BackupControlsFollowTheirBoxesAndHelpPagesComeFromTheDefaultCompiler) {
    // Keeps the trailing slash, so the expected help pages are this path followed directly by the
    // page name.
    gCompilers.Item(QStringLiteral("Blitz"))->HelpPath = QStringLiteral("/b/help/");
    FrmOptions form;
    form.pages()->setCurrentIndex(3);
    QWidget* page = form.pages()->currentWidget();
    const char* backupControls[] = {"optBackupType(0)", "optBackupType(1)", "optStoreIn(0)", "optStoreIn(1)", "cmdBrowseBackup"};
    for (const char* name : backupControls)
        EXPECT_FALSE(control<QWidget>(form, name)->isEnabledTo(page)) << name;
    EXPECT_FALSE(control<SpinText>(form, "spnBak")->isEnabledTo(page));
    EXPECT_FALSE(control<QLineEdit>(form, "txtBackupFolder")->isEnabledTo(page));

    click(form, "chkEnableBackup");
    EXPECT_TRUE(control<SpinText>(form, "spnBak")->isEnabledTo(page));
    EXPECT_FALSE(control<QLineEdit>(form, "txtBackupFolder")->isEnabledTo(page));
    click(form, "optStoreIn(1)");
    click(form, "optBackupType(1)");
    EXPECT_TRUE(control<QLineEdit>(form, "txtBackupFolder")->isEnabledTo(page));
    EXPECT_TRUE(control<QWidget>(form, "cmdBrowseBackup")->isEnabledTo(page));
    EXPECT_FALSE(control<SpinText>(form, "spnBak")->isEnabledTo(page));

    // Joins the default compiler's help path with the page, so "/b/help/" and "index.html" give
    // "/b/help/index.html".
    form.setHelpPage(QStringLiteral("index.html"));
    EXPECT_EQ(control<QLineEdit>(form, "txtDefaultHelp")->text(), QStringLiteral("/b/help/index.html"));
    form.pages()->setCurrentIndex(2);
    click(form, "cmdSetHelpPage2");
    EXPECT_EQ(control<QLineEdit>(form, "txtDefaultHelp")->text(), QStringLiteral("/b/help/commands/index.htm"));
}

// The first dialog turns off the status bar time and picks the third start-up option, then Apply
// updates the globals, the host's status pane and the settings. In the second dialog the conf
// folder is gone, so OK fails. The dialog must then stay open, the override cursor must be popped,
// and the stored value must be unchanged.
TEST_F(PreferencesTest, ApplyWritesTheGeneralSettingsAndAFailedApplyKeepsTheDialogOpenWithThePointerBack) {
    host.setStatusPaneVisible(QStringLiteral("StatusTime"), true);
    {
        FrmOptions form;
        form.pages()->setCurrentIndex(4);
        click(form, "chkDisplayTimeInStatus");
        click(form, "optStartUp(2)");
        form.cmdApply_Click();
    }
    EXPECT_FALSE(host.statusPaneVisible(QStringLiteral("StatusTime")));
    EXPECT_EQ(gStartUp, 2);
    EXPECT_EQ(gDisplayTimeInStatusBar, 0);
    // Apply left gShowRecentFull unwritten, while MultipleInstances was stored as "0".
    EXPECT_EQ(platform::GetSetting(kOptionsSection, QStringLiteral("gShowRecentFull")), QString());
    EXPECT_EQ(platform::GetSetting(kOptionsSection, QStringLiteral("MultipleInstances")), QStringLiteral("0"));

    QDir(homeFile(QStringLiteral("conf"))).removeRecursively();
    FrmOptions form;
    bool closed = false;
    // finished is emitted when the dialog closes, whether accepted or rejected, so the flag shows
    // whether the failed OK closed it.
    QObject::connect(&form, &QDialog::finished, [&closed] { closed = true; });
    form.pages()->setCurrentIndex(4);
    click(form, "chkMultipleInstances");
    form.cmdOK_Click();
    EXPECT_FALSE(closed);
    // Any wait cursor pushed during the save must be popped again on the failure path as well.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(platform::GetSetting(kOptionsSection, QStringLiteral("MultipleInstances")), QStringLiteral("0"));
}

namespace {

// The code explorer as the preferences see it: which scope it shows and how
// often it refilled.
class ExplorerInFileMode : public ExplorerLists {
public:
    // Registers itself as the global explorer for its lifetime. The destructor unregisters it so
    // that later tests see no explorer.
    ExplorerInFileMode() { setExplorerLists(this); }
    ~ExplorerInFileMode() override { setExplorerLists(nullptr); }

    QString LastConstruct() const override { return QStringLiteral("Functions"); }
    void SetLastConstruct(const QString&) override {}
    int ColumnWidth(const QString&, int) const override { return 0; }
    void SetColWidth1(int) override {}
    void SetColWidth2(int) override {}
    // onlyFile stands for whether the explorer shows only the current file.
    bool ShowOnlyFile() const override { return onlyFile; }
    // Each refill is counted, so the test can tell whether the dialog asked for one.
    void PuniLista() override { ++refills; }
    bool Visible() const override { return true; }
    void FocusList(const QString&) override {}
    void SetListChecked(const QString&, bool) override {}

    bool onlyFile = true;
    int refills = 0;
};

}

// Toggling unsorted functions takes effect at once only when an explorer is registered, a project
// is active and the explorer is in file mode. Otherwise the global waits for Apply. Even then
// nothing happens when the box lands back on the current value. Only a real change updates the
// global, marks the project's functions dirty and causes one refill.
TEST_F(PreferencesTest, UnsortedFunctionsTakeEffectAtOnceOnlyInFileModeWithAProject) {
    FrmOptions form;
    form.pages()->setCurrentIndex(4);
    click(form, "chkUnsortedFunctions");
    EXPECT_EQ(gUnsortedFunctions, 0) << "no explorer: waits for Apply";

    ExplorerInFileMode explorer;
    // Gives the dialog an active project whose model it can mark dirty.
    gActiveProject = std::make_shared<ClsProject>();
    explorer.onlyFile = false;
    click(form, "chkUnsortedFunctions");
    click(form, "chkUnsortedFunctions");
    EXPECT_EQ(gUnsortedFunctions, 0);
    EXPECT_EQ(explorer.refills, 0);

    explorer.onlyFile = true;
    // After an odd number of earlier clicks, this click returns the box to the stored value, so
    // nothing changes and nothing is refilled.
    click(form, "chkUnsortedFunctions");
    EXPECT_EQ(gUnsortedFunctions, 0) << "the box went back to the value";
    click(form, "chkUnsortedFunctions");
    EXPECT_EQ(gUnsortedFunctions, 1);
    EXPECT_TRUE(gActiveProject->Model.FunctionsDirty);
    EXPECT_EQ(explorer.refills, 1);
    // Drops the project so that it does not remain in the global for later tests.
    gActiveProject.reset();
}

// Clearing a recent list asks for confirmation and acts at once: answering No keeps the projects,
// and answering Yes empties the files even though the dialog is then cancelled. Apply makes the
// file list show bare file names, caps the list at 5 and stores gShowRecentFull as "0".
TEST_F(PreferencesTest, RecentListsAreClearedAtOnceAndTheirCaptionsAndLengthFollowApply) {
    HostList files(host, QStringLiteral("FileRecentFiles"));
    HostList projects(host, QStringLiteral("FileRecentProjects"));
    files.AddItem(QStringLiteral("/p/a.bb"), QStringLiteral("/p/a.bb"));
    projects.AddItem(QStringLiteral("/p/x.kpf"), QStringLiteral("/p/x.kpf"));
    FrmOptions form;
    form.pages()->setCurrentIndex(1);
    // Queues the button for the next confirmation, so the clear is declined.
    scriptButton(platform::vbNo);
    click(form, "cmdClearRecentProjects");
    EXPECT_EQ(projects.Count(), 1);
    click(form, "chkShowRecentFull");
    control<SpinText>(form, "txtRecentFiles")->setText(QStringLiteral("5"));
    form.cmdApply_Click();
    EXPECT_EQ(files.captions(), QStringList{QStringLiteral("a.bb")});
    EXPECT_EQ(host.commandListMaxItems(QStringLiteral("FileRecentFiles")), 5);
    EXPECT_EQ(platform::GetSetting(kOptionsSection, QStringLiteral("gShowRecentFull")), QStringLiteral("0"));

    scriptButton(platform::vbYes);
    click(form, "cmdClearRecent");
    EXPECT_EQ(prompts.last().text, QStringLiteral("Are you sure you want to purge 'recent files' list now ?"));
    // Cancelling does not bring back the list that was already cleared.
    form.reject();
    EXPECT_EQ(files.Count(), 0);
    EXPECT_EQ(projects.Count(), 1);
}

// Edits on the compiler page go straight into the selected compiler and leave the others
// untouched. Moving the default changes which row carries the "default" role. A non-default
// compiler can be removed, after which the boxes show the compiler that remains.
TEST_F(PreferencesTest, CompilerPageKeepsItsBoxesOnTheSelectedCompiler) {
    addCompiler(QStringLiteral("Other"), QStringLiteral("/opt/other"));
    FrmOptions form;
    select(form, QStringLiteral("Other"));
    control<QLineEdit>(form, "txtBlitzPath")->setText(QStringLiteral("/new"));
    click(form, "chkUseBlitzConsole");
    EXPECT_EQ(gCompilers.Item(QStringLiteral("Other"))->Path, QStringLiteral("/new"));
    EXPECT_TRUE(gCompilers.Item(QStringLiteral("Other"))->RealConsole);
    EXPECT_EQ(gCompilers.Item(QStringLiteral("Blitz"))->Path, QStringLiteral("/opt/blitz"));

    auto* list = control<QListWidget>(form, "lvCompilers");
    click(form, "cmdSetAsDefault");
    EXPECT_EQ(DefaultCompiler, QStringLiteral("Other"));
    // Rows keep the order in which compilers were added, so Blitz is row 0 and Other is row 1.
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("compiler"));
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toString(), QStringLiteral("default"));

    select(form, QStringLiteral("Blitz"));
    click(form, "cmdRemove");
    EXPECT_EQ(gCompilers.Count(), 1);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(control<QLineEdit>(form, "txtBlitzPath")->text(), QStringLiteral("/new"));
    // Other is now both the default and the only compiler, so this removal is refused.
    click(form, "cmdRemove");
    EXPECT_EQ(gCompilers.Count(), 1);

    // With nothing selected the boxes edit no compiler.
    list->clear();
    control<QLineEdit>(form, "txtHelpPath")->setText(QStringLiteral("/nowhere"));
    click(form, "cmdRename");
    EXPECT_EQ(gCompilers.Item(QStringLiteral("Other"))->HelpPath, QStringLiteral("/opt/other/help"));
}

// simplified() collapses the README's whitespace and line breaks, so phrases still match when they
// wrap. The "&" mnemonic markers are stripped before captions are compared.
TEST_F(PreferencesTest, TheReadmesWayToAddACompilerNamesTheDialogsOwnCaptions) {
    const QString readme = QString::fromUtf8(readAll(QStringLiteral(KORVO_SOURCE_DIR "/README.md"))).simplified();
    EXPECT_TRUE(readme.contains(QStringLiteral("Settings → Preferences → Compilers → \"Add new\"")));
    EXPECT_TRUE(readme.contains(QStringLiteral("choose the folder `build/blitz-stand-in`")));
    EXPECT_TRUE(readme.contains(QStringLiteral("\"Set as Default\"")));
    FrmOptions form;
    auto* pages = control<QTabWidget>(form, "SSTab1");
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions.append(pages->tabText(i).remove(QLatin1Char('&')));
    EXPECT_TRUE(captions.contains(QStringLiteral("Compilers"))) << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(control(form, "cmdAdd")->text().remove(QLatin1Char('&')), QStringLiteral("Add new"));
    EXPECT_EQ(control(form, "cmdSetAsDefault")->text().remove(QLatin1Char('&')), QStringLiteral("Set as Default"));
}
