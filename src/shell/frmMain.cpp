/*
 * The main window: constructing it registers its dock layer, quick-help line, host and help
 * browser as global services, and the destructor unregisters them in reverse order. Form_Load must
 * run after construction. It places the window from layout slot 0, loads the dock layout, attaches
 * the dock forms, fills the recent lists, tools and command combos, and may open the help browser.
 * A second start reaches Text1_Change, which restores and raises the window and opens any files
 * named. Closing runs Form_QueryUnload, which either saves everything in one settings write or
 * cancels. changeEvent keeps gLastWindowState current so that a restore knows its target state.
 */
#include "shell/frmMain.h"

#include "aids/FindDialog.h"
#include "build/ActiveCompiler.h"
#include "build/CommandCombos.h"
#include "build/CompilerList.h"
#include "build/ExternalTools.h"
#include "explorer/HelpBrowser.h"
#include "explorer/frmBrowser.h"
#include "explorer/frmMainHelp.h"
#include "platform/browser/WebBrowser.h"
#include "files/CommandLineFiles.h"
#include "editor/ActiveDocument.h"
#include "files/Project.h"
#include "files/ProjectLoading.h"
#include "files/Workspaces.h"
#include "files/RecentFilesProjects.h"
#include "foundation/FileHelpers.h"
#include "foundation/Twips.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AtomicFileWrite.h"
#include "platform/KorvoError.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/dock/HostLayer.h"
#include "platform/dock/SavedLayout.h"
#include "vocabulary/SettingsValues.h"
#include "shell/DockForms.h"
#include "platform/Host.h"
#include "shell/InstanceHandOff.h"
#include "shell/InstanceReceiver.h"
#include "shell/LayoutSlots.h"
#include "shell/QuickHelpDisplay.h"
#include "shell/RecentLists.h"
#include "shell/StatusObjects.h"
#include "settings/UIStyle.h"
#include "shell/WindowPlacement.h"
#include "vocabulary/WindowKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

// 0 for normal, 2 for maximised. It is only set while the window is not minimised, so during a
// minimise it still holds the state from before.
int gLastWindowState = 0;

namespace {
// A QPointer clears itself when the window is destroyed, so MainWindow() returns null before the
// first frmMain exists and after it is gone.
QPointer<frmMain> gMainWindow;

// Takes the window's screen, else the primary screen, else 1024×768 pixels, and scales each axis
// by twips per pixel. For example, 1920×1080 at 15 twips per pixel gives 28800×16200.
// ReadStartPlacement uses this size to pull a top or left edge that lies near the far edge back to
// 1000.
QSize screenTwips(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return {pixels.width() * twips::perPixelX(&window), pixels.height() * twips::perPixelY(&window)};
}

// Minimised is tested first because it takes precedence, so a minimised window that was maximised
// still reads as 1.
int windowStateNumber(const QWidget& window) {
    if (window.isMinimized())
        return 1;
    return window.isMaximized() ? 2 : 0;
}
}

frmMain* MainWindow() {
    return gMainWindow;
}

// host_ is built from *DS, so members are initialised in declaration order and DS must be declared
// before host_.
frmMain::frmMain() : DS(new dock::DockLayer(*this)), Rtb(new QuickHelpLine(this)), host_(*DS) {
    gMainWindow = this;
    setWindowTitle(QStringLiteral("Korvo"));
    setObjectName(QStringLiteral("frmMain"));
    // Stays hidden until AddDockForms hands it to the editor pane.
    Rtb->hide();
    ShowQuickHelpIn(*this);
    DS->setEvents(this);
    dock::setHostLayer(DS);
    platform::setHost(&host_);
    InstallHelpBrowser();
}

frmMain::~frmMain() {
    UninstallHelpBrowser();
    UnloadHelpForm();
    DS->setEvents(nullptr);
    // Another host may have been installed since this one, so the host is cleared only while it is
    // still this window's own.
    if (&platform::host() == &host_)
        platform::setHost(nullptr);
    dock::setHostLayer(nullptr);
}

// On any exception the error is logged under Form_Load and the remaining steps are skipped; the
// window itself still exists.
void frmMain::Form_Load() {
    try {
        receiver_ = new InstanceReceiver(*this);
        const QString section = LayoutSectionName(0);
        // The docks' sizes are restored for the size and state the window comes up in.
        ApplyPlacement(*this, ReadStartPlacement(section, screenTwips(*this)));
        // The default layout file is tried first, then the built-in one. A readable saved layout
        // for slot 0 is then applied on top of whichever of the two loaded.
        if (!DS->loadLayout(DefaultLayoutPath()))
            DS->loadLayout(BuiltInLayoutPath());
        if (const std::optional<dock::LayoutData> saved = dock::readSavedLayout(LayoutFilePath(0)))
            DS->applyLayout(*saved);
        AdditionalUISetup();
        AddDockForms(true);
        ApplyUIStyle();

        // The recent files are reloaded only when the menu command is missing or its item count
        // differs from the stored Count.
        const int storedRecent = platform::GetSetting(QStringLiteral("RecentFilenames"), QStringLiteral("Count"), QStringLiteral("0")).toInt();
        const dock::Command* recentFiles = DS->findCommand(QStringLiteral("FileRecentFiles"));
        if (!recentFiles || storedRecent != recentFiles->items().size())
            LoadRecentFilesProjects();
        AddExternalToolsToMenu();
        // The command-line list is limited to 5 entries and loaded before FillCommandCombos reads
        // it.
        gMRUCommandLine.setNumber(5);
        gMRUCommandLine.Load();
        FillCommandCombos();
        if (gOpenBrowserAtStartup != 0) {
            OpenBrowser();
            // Only a default help page longer than four characters gets its own tab and is
            // navigated to.
            if (gDefaultHelpPage.size() > 4) {
                LoadHelpForm().AddNewHelpTab();
                if (frmBrowser* tab = LoadHelpForm().ActiveTab())
                    tab->Browser->navigate(gDefaultHelpPage);
            }
        }
        if (dock::Command* newWindow = LoadHelpForm().DSHelp->findCommand(QStringLiteral("New Blank Window")))
            newWindow->setCaption(QStringLiteral("New Window"));
    } catch (...) {
        SetErrorLog(QStringLiteral("Form_Load"), QStringLiteral("frmMain"));
    }
}

// The forms are created once, in slot order, so dockForms_[i] always belongs to kDockFormSlots[i].
// Later calls reattach the same forms. FirstTimeLoading decides whether their icons are recorded.
void frmMain::AddDockForms(bool FirstTimeLoading) {
    try {
        if (gEdit1Pane) {
            // The line is made 20000 twips wide before the editor pane hosts it.
            Rtb->setWidthTwips(20000);
            gEdit1Pane->setHostedWidget(Rtb);
        }
        if (dockForms_.isEmpty())
            for (const DockFormSlot& slot : kDockFormSlots)
                dockForms_.append(slot.create(this));
        for (qsizetype i = 0; i < dockForms_.size(); ++i)
            AttachDockForm(QString::fromLatin1(kDockFormSlots[i].key), dockForms_[i], FirstTimeLoading);
    } catch (...) {
        SetErrorLog(QStringLiteral("AddDockForms"), QStringLiteral("frmMain"));
    }
}

void frmMain::AttachDockForm(const QString& key, QWidget* form, bool FirstTimeLoading) {
    if (!form)
        return;
    try {
        dock::DockWindow& window = DS->dockWindow(key);
        // Clearing the form first detaches any form already in the window before the new one is
        // set.
        window.setForm(nullptr);
        window.setForm(form);
        window.setCaption(form->windowTitle());
        if (FirstTimeLoading)
            DS->dockPictures().insert(key, form->windowIcon());
        window.setWindowIcon(DS->dockPictures().value(key));
    } catch (const KorvoError& error) {
        // A KorvoError numbered 50000 from the calls above is handled by adding a new dock window
        // for the key with this form, its title and icon. Any other number is logged and the form
        // stays unattached. Other exception types reach AddDockForms' handler.
        if (error.number != 50000) {
            SetErrorLog(QStringLiteral("AttachDockForm"), QStringLiteral("frmMain"));
            return;
        }
        DS->addDockWindow(key, form->windowTitle(), form->windowIcon(), form, true);
    }
}

void frmMain::FillCommandCombos() {
    PopulateCboCompilers();
    QStringList commandLines;
    // The recent list is indexed from 1 up to Count.
    for (int i = 1; i <= gMRUCommandLine.Count(); ++i)
        commandLines.append(gMRUCommandLine.IndexItem(i));
    PopulateCboCommandLine(commandLines);
    // Each combo's text is set only when its command exists and there is an active compiler or
    // project respectively.
    if (dock::Command* compilers = DS->findCommand(QStringLiteral("cboCompilers")); compilers && gActiveCompiler)
        compilers->setText(gActiveCompiler->Name);
    if (dock::Command* commandLine = DS->findCommand(QStringLiteral("cboCommandLine")); commandLine && gActiveProject)
        commandLine->setText(gActiveProject->CommandLine);
}

void frmMain::OpenBrowser() {
    OpenHelpWindow();
}

void frmMain::Text1_Change(const QString& text) {
    // Every message is a second start asking for the window, also one
    // whose files all named nothing and that so sends no text.
    if (isMinimized())
        setWindowState(gLastWindowState == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
    raise();
    activateWindow();
    // Empty text and kActivateMessage only raise the window; any other text is handed on as the
    // files to open.
    if (!text.isEmpty() && text != QLatin1String(kActivateMessage))
        OpenFilesFromCommand(text);
}

double frmMain::TextWidth(const QString& text) const {
    // Pixels times twips per pixel; for example, 40 pixels at 15 twips per pixel gives 600.
    return double(fontMetrics().horizontalAdvance(text)) * twips::perPixelX(this);
}

void frmMain::UnloadMainWindow() {
    close();
}

void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        gLastWindowState = isMaximized() ? 2 : 0;
    QMainWindow::changeEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // True from Form_QueryUnload means the close was cancelled.
    if (Form_QueryUnload())
        event->ignore();
    else
        event->accept();
}

// Returns true to cancel the close. The receiver is released first and claimed again on each
// cancel, so it is held exactly while the window stays open. If an exception occurs, it is logged
// and the close still proceeds, because the function then returns false.
bool frmMain::Form_QueryUnload() {
    // The settings are written once, at the end, whatever the forms save as they unload.
    const platform::SettingsBatch oneWrite;
    const platform::CodeExplorerRefillBatch refillOnce;
    const auto cancelled = [this] {
        if (receiver_)
            receiver_->claim();
        return true;
    };
    try {
        if (receiver_)
            receiver_->release();
        frmFind::Unload();
        SaveLastWorkspace();
        if (!SaveChangedProjects())
            return cancelled();
        // The guarded pointers are checked again after each hide because hiding a window may
        // destroy it. A document window still visible after being hidden has refused to close, and
        // that cancels the whole close.
        for (const QPointer<dock::DocumentWindow>& window : DS->documents().guardedWindows()) {
            if (!window || window->nonDocument() || window->key() == kHelpWindowKey)
                continue;
            DS->documents().setVisible(*window, false);
            if (window && window->visible())
                return cancelled();
        }
        UnloadHelpForm();
        for (qsizetype i = 0; i < dockForms_.size(); ++i)
            if (dockForms_[i] && kDockFormSlots[i].unload)
                kDockFormSlots[i].unload(dockForms_[i]);
        for (dock::DockWindow* window : DS->dockWindows())
            window->setForm(nullptr);
        SaveRecentFilesProjects();
        gMRUCommandLine.Save();
        // A close while minimised keeps the previously saved layout and placement. A layout that
        // cannot be written is reported, and the placement is saved anyway.
        if (!isMinimized()) {
            if (!DS->saveLayout(LayoutFilePath(0)))
                platform::ShowWriteFailure(LayoutFilePath(0));
            SavePlacement(LayoutSectionName(0), *this, windowStateNumber(*this));
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("Form_QueryUnload"), QStringLiteral("frmMain"));
    }
    return false;
}
