/*
 * Builds a two-pane file browser: a folder tree with a drive picker and a folder-favorites list on
 * one tab control, and a filtered file list with a file-favorites list on the other, laid side by
 * side by a Splitter. The constructor builds the widgets, then Form_Load restores favorites,
 * column widths, splitter ratio, filter and tab choices from settings. The first show moves the
 * tree to the saved or current folder, and the destructor writes all of it back through
 * Form_Unload. Each change of folder or filter re-runs PopulateListView, which refills lvFiles and
 * then sets each row's icon. An event filter on the four lists sends Enter to the open handlers,
 * records the pressed mouse button for double clicks, and turns right-button releases into a shell
 * context menu.
 */
#include "files/fileexplorer/frmExplorer.h"

#include "files/fileexplorer/ExplorerIcons.h"
#include "files/fileexplorer/ExplorerListView.h"
#include "files/fileexplorer/ExplorerOpen.h"
#include "files/fileexplorer/FileListRows.h"
#include "files/fileexplorer/FileTypeFilter.h"
#include "files/fileexplorer/FolderList.h"
#include "files/fileexplorer/FolderListing.h"
#include "files/fileexplorer/ListViewSort.h"
#include "foundation/FileHelpers.h"
#include "foundation/controls/ColumnTwips.h"
#include "foundation/controls/PanelTabs.h"
#include "foundation/controls/Splitter.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/SettingsStore.h"
#include "platform/WindowUpdateLock.h"
#include "vocabulary/SettingsValues.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Module name passed to SetErrorLog by every catch block in this form.
const QString kModule = QStringLiteral("frmExplorer");

// Latin-1 wrappers so that call sites can pass plain string literals for the section and the key.
QString setting(const char* section, const char* key, const QString& defaultValue) {
    return platform::GetSetting(QString::fromLatin1(section), QString::fromLatin1(key), defaultValue);
}

void saveSetting(const char* section, const char* key, const QString& value) {
    platform::SaveSetting(QString::fromLatin1(section), QString::fromLatin1(key), value);
}

// Flat, auto-raised tool button; parent both owns it and supplies the style its standard icon
// comes from.
QToolButton* toolButton(const char* name, const char* tip, QStyle::StandardPixmap picture, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QLatin1String(tip));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setAutoRaise(true);
    return button;
}

// The list gets stretch factor 1, so it takes all extra height below the top row. The page itself
// has no parent; the caller places it.
QWidget* tabPage(const QString& name, QWidget* top, QWidget* list) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(top);
    layout->addWidget(list, 1);
    return page;
}

// Combo boxes get stretch 1 and fill the row. If the first widget is not a combo box, a trailing
// stretch packs the buttons to the left: {cmdRemoveFoldersFav} gives button then space, while
// {Drive1, ...} widens the combo and adds no stretch. widgets must not be empty, since its first
// element is dereferenced.
QWidget* buttonRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, widget->inherits("QComboBox") ? 1 : 0);
    if (!(*widgets.begin())->inherits("QComboBox"))
        layout->addStretch(1);
    return row;
}

}

// buildControls must come first because Form_Load reads and connects the widgets it creates.
frmExplorer::frmExplorer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmExplorer"));
    setWindowTitle(QStringLiteral("File Explorer"));
    setMinimumSize(160, 100);
    buildControls();
    Form_Load();
}

// Form_Unload's unloaded_ flag makes any later second call do nothing.
frmExplorer::~frmExplorer() {
    Form_Unload();
}

void frmExplorer::buildControls() {
    // Connected here but not started in this file.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    connect(Timer, &QTimer::timeout, this, &frmExplorer::Timer_Timer);

    // Page order matters: Dirs is index 0 and Favorites index 1, and the saved LastSelectedTab
    // values refer to these positions.
    auto* dirs = new PanelTabs(*this, this);
    dirs->setObjectName(QStringLiteral("SSTabDirs"));
    dirs->addPage(buildDirsTab(), QStringLiteral("&Dirs"));
    dirs->addPage(buildFolderFavoritesTab(), QStringLiteral("&Favorites"));
    SSTabDirs = dirs;
    auto* files = new PanelTabs(*this, this);
    files->setObjectName(QStringLiteral("SSTabFiles"));
    files->addPage(buildFilesTab(), QStringLiteral("&Files"));
    files->addPage(buildFileFavoritesTab(), QStringLiteral("Fa&vorites"));
    SSTabFiles = files;

    // The splitter finds its two children by object name, so these strings must match the
    // setObjectName calls on the tab controls above.
    splitter = new Splitter(this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setOrientation(1);
    splitter->setSplitterSize(80);
    splitter->setSplitterColor(QColor(0xC0, 0xC0, 0xC0));
    splitter->setAllowResize(true);
    splitter->setMaintain(1);
    splitter->setSplitterPos(4835);
    splitter->setChild1(QStringLiteral("SSTabDirs"));
    splitter->setChild2(QStringLiteral("SSTabFiles"));
    splitter->lower();

    // Runs after the tab builders have created all four lists. Key presses reach the list widget
    // and mouse presses reach its viewport, so both are filtered. The cast assumes each list is a
    // scroll area.
    for (QWidget* list : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(lvFiles),
                          static_cast<QWidget*>(lvFilesFavorites), static_cast<QWidget*>(lvDirsFavorites)}) {
        list->installEventFilter(this);
        static_cast<QAbstractScrollArea*>(list)->viewport()->installEventFilter(this);
    }
}

QWidget* frmExplorer::buildDirsTab() {
    Drive1 = new QComboBox;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    cmdRefresh = toolButton("cmdRefresh", "Refresh", QStyle::SP_BrowserReload, this);
    cmdAddToFoldersFav = toolButton("cmdAddToFoldersFav", "Add to Favorites", QStyle::SP_FileDialogNewFolder, this);
    Dir1 = new FolderList;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    // Starts at the nearest existing folder to the process's current directory, then fills the
    // drive combo for it.
    Dir1->setPath(NearestExistingFolder(QDir::currentPath()));
    showDriveOf(Dir1->Path());
    // Connected after the first setPath, so this initial path fires no Dir1_Change and no listing.
    connect(Dir1, &FolderList::Change, this, &frmExplorer::Dir1_Change);
    // activated fires only on a user's choice, not on showDriveOf's setCurrentIndex, so choosing a
    // drive does not loop back into itself.
    connect(Drive1, &QComboBox::activated, this, &frmExplorer::Drive1_Change);
    connect(cmdRefresh, &QToolButton::clicked, this, &frmExplorer::cmdRefresh_Click);
    connect(cmdAddToFoldersFav, &QToolButton::clicked, this, &frmExplorer::cmdAddToFoldersFav_Click);
    return tabPage(QStringLiteral("PicPomosna0"), buttonRow({Drive1, cmdRefresh, cmdAddToFoldersFav}), Dir1);
}

QWidget* frmExplorer::buildFolderFavoritesTab() {
    cmdRemoveFoldersFav = toolButton("cmdRemoveFoldersFav", "Remove from Favorites", QStyle::SP_DialogDiscardButton, this);
    lvDirsFavorites = new ExplorerListView(QStringLiteral("lvDirsFavorites"));
    connect(cmdRemoveFoldersFav, &QToolButton::clicked, this, &frmExplorer::cmdRemoveFoldersFav_Click);
    connect(lvDirsFavorites, &QTreeWidget::itemDoubleClicked, this, &frmExplorer::lvDirsFavorites_DblClick);
    return tabPage(QStringLiteral("PicPomosna1"), buttonRow({cmdRemoveFoldersFav}), lvDirsFavorites);
}

QWidget* frmExplorer::buildFilesTab() {
    cboFiletypes = new QComboBox;
    cboFiletypes->setObjectName(QStringLiteral("cboFiletypes"));
    cmdAddToFilesFav = toolButton("cmdAddToFilesFav", "Add to Favorites", QStyle::SP_FileDialogNewFolder, this);
    lvFiles = new ExplorerListView(QStringLiteral("lvFiles"));
    lvFiles->allowNameDrags();
    connect(cmdAddToFilesFav, &QToolButton::clicked, this, &frmExplorer::cmdAddToFilesFav_Click);
    connect(lvFiles, &QTreeWidget::itemDoubleClicked, this, &frmExplorer::lvFiles_DblClick);
    return tabPage(QStringLiteral("PicPomosnaFiles0"), buttonRow({cboFiletypes, cmdAddToFilesFav}), lvFiles);
}

QWidget* frmExplorer::buildFileFavoritesTab() {
    cmdRemoveFilesFav = toolButton("cmdRemoveFilesFav", "Remove from Favorites", QStyle::SP_DialogDiscardButton, this);
    lvFilesFavorites = new ExplorerListView(QStringLiteral("lvFilesFavorites"));
    lvFilesFavorites->allowNameDrags();
    connect(cmdRemoveFilesFav, &QToolButton::clicked, this, &frmExplorer::cmdRemoveFilesFav_Click);
    // Unlike lvFiles, a double click here opens without checking which mouse button was used.
    connect(lvFilesFavorites, &QTreeWidget::itemDoubleClicked, this, &frmExplorer::openSelectedFileFavorites);
    return tabPage(QStringLiteral("PicPomosnaFiles1"), buttonRow({cmdRemoveFilesFav}), lvFilesFavorites);
}

// Order of steps: cboFiletypes is connected after PrepareExplorerUI has filled it, so only the
// restored index triggers a listing. The tabs get their saved index before their signals are
// connected, and their handlers are then called once by hand.
void frmExplorer::Form_Load() {
    FileFavorites.setName(QStringLiteral("FileFavorites"));
    FileFavorites.setNumber(200);
    FileFavorites.setAsFavorites(true);
    FileFavorites.Load();
    DirsFavorites.setName(QStringLiteral("FolderFavorites"));
    DirsFavorites.setNumber(100);
    DirsFavorites.setAsFavorites(true);
    DirsFavorites.Load();
    PrepareExplorerUI();
    connect(cboFiletypes, &QComboBox::currentIndexChanged, this, &frmExplorer::cboFiletypes_Click);
    bool ok = false;
    // A value that does not parse or lies outside the filter table leaves the combo at -1, with no
    // pattern and no listing from here. A saved "2" with a larger table sets index 2, whose
    // currentIndexChanged calls cboFiletypes_Click(2).
    const int filter = setting("Options", "ComboFileTypesState", QStringLiteral("0")).toInt(&ok);
    if (ok && filter >= 0 && filter < kFileTypeFilterCount)
        cboFiletypes->setCurrentIndex(filter);
    SSTabFiles->setCurrentIndex(setting("Options", "LastSelectedTabFiles", QStringLiteral("0")).toInt());
    SSTabDirs->setCurrentIndex(setting("Options", "LastSelectedTabDirs", QStringLiteral("0")).toInt());
    // Called directly because the currentChanged connections are made only afterwards.
    SSTabFiles_Click();
    SSTabDirs_Click();
    connect(SSTabFiles, &QTabWidget::currentChanged, this, &frmExplorer::SSTabFiles_Click);
    connect(SSTabDirs, &QTabWidget::currentChanged, this, &frmExplorer::SSTabDirs_Click);
}

void frmExplorer::PrepareExplorerUI() {
    try {
        // Each first-column width comes from the settings key Form_Unload writes it to; the second
        // columns use a fixed width.
        SetUpFileListColumns(lvFiles, StoredColumnWidthTwips(QStringLiteral("FileExFCol1"), 2000, 500, 20000));
        lvFilesFavorites->setColumns({{"Name", StoredColumnWidthTwips(QStringLiteral("FileExFFCol1"), 2000, 500, 20000), false, "STRING"},
                                      {"Path", 3000, false, "STRING"}});
        lvDirsFavorites->setColumns({{"Folder Name", StoredColumnWidthTwips(QStringLiteral("FileExDFCol1"), 2000, 200, 20000), false, "STRING"},
                                     {"Full Path", 3000, false, "STRING"}});
        // toFloat yields 0 for text it cannot parse, so a malformed value puts the splitter at the
        // top edge rather than at the 0.5 default.
        splitter->setRatioFromTop(setting("UISettings", "FileExSplitter", QStringLiteral("0.5")).toFloat());
        // Adding the first item to an empty combo makes item 0 current; the blocker keeps that and
        // the reset to -1 silent, so the restored choice in Form_Load is the first selection.
        const QSignalBlocker quiet(cboFiletypes);
        for (const FileTypeFilter& filter : kFileTypeFilters)
            cboFiletypes->addItem(QString::fromLatin1(filter.caption));
        cboFiletypes->setCurrentIndex(-1);
    } catch (...) {
        SetErrorLog(QStringLiteral("PrepareExplorerUI"), kModule);
    }
}

// Only the first show positions the folder tree; Form_Paint sets FirstPaintDone itself.
void frmExplorer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!FirstPaintDone)
        Form_Paint();
}

void frmExplorer::Form_Paint() {
    FirstPaintDone = true;
    try {
        // gFileExStartPath 1 reopens the saved LastPath. Any other value, or a saved path that is
        // gone or is not a folder, falls back to the nearest existing current directory. Dir1 is
        // connected by now, so setPath here leads through Dir1_Change to a listing.
        if (gFileExStartPath == 1) {
            const QString last = setting("FileExSettings", "LastPath", QDir::currentPath());
            if (PathExists(last) && QFileInfo(last).isDir()) {
                Dir1->setPath(last);
                return;
            }
        }
        Dir1->setPath(NearestExistingFolder(QDir::currentPath()));
    } catch (...) {
        SetErrorLog(QStringLiteral("Form_Paint"), kModule);
    }
}

// Runs at most once, whatever calls it.
void frmExplorer::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    FileFavorites.Save();
    DirsFavorites.Save();
    saveSetting("UISettings", "FileExSplitter", QString::number(splitter->RatioFromTop()));
    saveSetting("UISettings", "FileExFCol1", QString::number(lvFiles->columnWidthTwips(0)));
    saveSetting("UISettings", "FileExFFCol1", QString::number(lvFilesFavorites->columnWidthTwips(0)));
    saveSetting("UISettings", "FileExDFCol1", QString::number(lvDirsFavorites->columnWidthTwips(0)));
    // Stored with native separators; Form_Paint reads it back through PathExists and QFileInfo.
    saveSetting("FileExSettings", "LastPath", QDir::toNativeSeparators(Dir1->Path()));
    saveSetting("Options", "LastSelectedTabFiles", QString::number(SSTabFiles->currentIndex()));
    saveSetting("Options", "LastSelectedTabDirs", QString::number(SSTabDirs->currentIndex()));
    // Saves -1 when no filter is chosen; Form_Load rejects that on the next start.
    saveSetting("Options", "ComboFileTypesState", QString::number(cboFiletypes->currentIndex()));
}

void frmExplorer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The splitter covers the whole form after every resize.
    splitter->setGeometry(rect());
}

// An out-of-range index such as -1 keeps the previous filePattern_ but still relists the folder.
void frmExplorer::cboFiletypes_Click(int index) {
    if (index >= 0 && index < kFileTypeFilterCount)
        filePattern_ = QString::fromLatin1(kFileTypeFilters[index].pattern);
    PopulateListView();
}

// A new folder refreshes the drive combo and the listing, and brings the Files page (index 0) to
// the front.
void frmExplorer::Dir1_Change() {
    showDriveOf(Dir1->Path());
    PopulateListView();
    SSTabFiles->setCurrentIndex(0);
}

// Rebuilt on each call from the mounted volumes that are valid and ready. The folder's own root is
// added if it is missing, so the final findData always finds an item to select.
void frmExplorer::showDriveOf(const QString& folder) {
    const QSignalBlocker quiet(Drive1);
    Drive1->clear();
    const QString root = QStorageInfo(folder).rootPath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            Drive1->addItem(volume.rootPath(), volume.rootPath());
    if (Drive1->findData(root) < 0)
        Drive1->addItem(root, root);
    Drive1->setCurrentIndex(Drive1->findData(root));
}

// The item data is a root path; setPath on Dir1 emits Change and so reaches Dir1_Change. Failures
// are dropped without a log.
void frmExplorer::Drive1_Change(int index) {
    try {
        Dir1->setPath(Drive1->itemData(index).toString());
    } catch (...) {
    }
}

// Re-reads the tree before listing the files, then returns focus to the tree.
void frmExplorer::cmdRefresh_Click() {
    Dir1->Refresh();
    PopulateListView();
    Dir1->setFocus();
}

void frmExplorer::PopulateListView() {
    try {
        // listing_ counts calls. If CheckFolderList leads to a new folder and a nested
        // PopulateListView, listing_ has moved on and this older call stops, leaving the newer
        // listing in place.
        const quint64 listing = ++listing_;
        if (!QFileInfo(Dir1->Path()).isDir()) {
            CheckFolderList();
            if (listing != listing_)
                return;
        }
        const QString folder = Dir1->Path();
        // The counts are taken from the folder itself, before and apart from the rows added below.
        LastFolderCount = CountSubfolders(folder);
        LastFileCount = CountFiles(folder);
        lvFiles->clear();
        // Each new listing starts in ascending order, with the sort marks cleared from the first
        // two headers.
        listsort::SetSortOrder(lvFiles, Qt::AscendingOrder);
        TrimIconCache(imlFileIcons16);
        // Ends with a separator, so that appending a row's name gives that file's path here and in
        // openSelectedFiles.
        currentFolder_ = WithTrailingSeparator(folder);
        {
            // The update lock covers only the bulk row insert and is released at the end of this
            // block, before the icons are set.
            const platform::ScopedWindowUpdateLock locked(lvFiles);
            AddFileRows(lvFiles, folder, filePattern_);
            ClearHeaderSortImage(lvFiles, 0);
            ClearHeaderSortImage(lvFiles, 1);
        }
        // Without yielding to the event loop: the listing runs from show and
        // paint handlers, while the main window may still be showing its children.
        for (int i = 0; i < lvFiles->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = lvFiles->topLevelItem(i);
            // The icon index is looked up from the file's full path in imlFileIcons16, one row at
            // a time.
            row->setIcon(0, imlFileIcons16.Icon(FileIconIndex(currentFolder_, row->text(0), imlFileIcons16)));
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("PopulateListView"), kModule);
    }
}

// LastMouseButton is 1 only after a left press on lvFiles' viewport, so right and middle double
// clicks open nothing.
void frmExplorer::lvFiles_DblClick() {
    if (LastMouseButton == 1)
        openSelectedFiles();
}

void frmExplorer::openSelectedFiles() {
    // Each selected file is opened on its own; one failing open does not stop the rest.
    for (QTreeWidgetItem* row : lvFiles->selectedRows()) {
        try {
            OpenExplorerFile(currentFolder_ + row->text(0));
        } catch (...) {
        }
    }
}

// Key presses from any watched object go to handleKey; a false result lets the key through to the
// widget.
bool frmExplorer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return handleKey(watched, static_cast<QKeyEvent*>(event)->key());
    if (watched == lvFiles->viewport() && event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        // Codes: 1 left, 2 right, 4 any other button. Recorded only for lvFiles, whose
        // double-click handler reads it.
        LastMouseButton = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // For a viewport the parent widget is its list, so only releases on a viewport match one
        // of the four lists. A right release there opens the shell context menu and is consumed.
        QWidget* list = static_cast<QWidget*>(watched)->parentWidget();
        if (mouse->button() == Qt::RightButton && (list == lvFiles || list == Dir1 || list == lvFilesFavorites || list == lvDirsFavorites)) {
            ShellContextMenu(list, mouse->position().toPoint(), mouse->modifiers());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only Return and Enter are handled. Dir1 and other keys fall through unconsumed.
bool frmExplorer::handleKey(QObject* watched, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (watched == lvFiles) {
        openSelectedFiles();
        return true;
    }
    if (watched == lvFilesFavorites) {
        openSelectedFileFavorites();
        return true;
    }
    if (watched == lvDirsFavorites) {
        // Enter goes where the double click goes, with its offer to remove
        // a folder that has gone.
        lvDirsFavorites_DblClick();
        return true;
    }
    return false;
}
