/*
 * Provides one shared editor window, held in gEditor, for creating and editing snippet files.
 * ShowSnippetEditor creates or reuses the window, and the caller then loads it with StartNew or
 * StartEdit. The window title records which of the two it is: save() compares it with kNewTitle.
 * On OK, save() checks the name and folder, writes the text as ANSI bytes with CRLF line ends,
 * handles a rename or move, refreshes the snippets panel and closes. Closing clears gEditor and
 * deletes the window, so each use after a close starts from a fresh editor.
 */
#include "aids/frmSnipEdit.h"

#include "aids/SnippetFiles.h"
#include "aids/frmSnippets.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/KorvoError.h"
#include "platform/Prompt.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/HostLayer.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A QPointer, so it reads null once the window is destroyed; closeEvent also clears it at once, so
// a closing editor is not handed out again before deleteLater runs.
QPointer<frmSnipEdit> gEditor;

// Also serves as a mode marker: save() treats a window with this title as a new snippet, and
// StartNew does not load text that equals it as code.
const QString kNewTitle = QStringLiteral("New Snippet");
// Caps both the proposed name's length and the selection StartNew makes over it.
constexpr int kNameLength = 25;

// cmdSave_Click catches this error number and turns it into the "Invalid File Name" box, leaving
// the editor open.
[[noreturn]] void raiseInvalidName() {
    RaiseError(ErrPathFileAccess, QStringLiteral("Path/File access error"));
}

// Canonical paths resolve links and "." or ".." parts, so two spellings of one file compare equal;
// if either file is missing they never match.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// False, once the user was told, when the disk refused the bytes; the
// editor then stays open with them.
bool writeSnippet(const QString& path, const QByteArray& bytes) {
    // The folder must already exist; a missing one is reported as an invalid name, and no folder
    // is created.
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        raiseInvalidName();
    if (platform::writeFileBytesAtomically(path, bytes))
        return true;
    platform::ShowWriteFailure(path);
    return false;
}

// True when there is nothing to overwrite; otherwise the user's Yes or No decides.
bool overwriteAllowed(const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    return platform::MsgBox(QStringLiteral("Snippet with this name already exists in this folder! Do you want to overwrite it ?"),
                            platform::vbYesNo | platform::vbExclamation) == platform::vbYes;
}

// Does nothing when the snippets panel is not open; otherwise the panel gets the path without its
// last three characters.
void refreshPanel(const QString& path) {
    if (frmSnippets* panel = SnippetsPanel())
        panel->RefreshTvSnippets(path.chopped(3));
}

}

// Takes at most kNameLength leading characters and stops at the first one coded below 31. For
// example, "Print x" followed by a line break and "End" gives "Print x".
QString ProposedSnippetName(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && end < kNameLength && text[end].unicode() >= 31)
        ++end;
    return text.left(end);
}

frmSnipEdit* SnippetEditor() {
    return gEditor;
}

// The editor is parented to the host's main window when a dock layer exists, and is still its own
// top-level window because of Qt::Window.
frmSnipEdit* ShowSnippetEditor() {
    if (!gEditor) {
        dock::DockLayer* layer = dock::hostLayer();
        gEditor = new frmSnipEdit(layer ? &layer->window() : nullptr);
    }
    // Over the main window, where the dialogs open.
    if (!gEditor->isVisible() && gEditor->parentWidget())
        gEditor->move(gEditor->parentWidget()->geometry().center() - gEditor->rect().center());
    // An editor that already exists is returned with its current content; the caller's StartNew or
    // StartEdit replaces that content.
    gEditor->show();
    gEditor->raise();
    return gEditor;
}

frmSnipEdit::frmSnipEdit(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmSnipEdit"));
    setWindowTitle(QStringLiteral("Add/Edit Snippet"));

    txtFolder = new QLineEdit(this);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    rtfCode = new QPlainTextEdit(this);
    rtfCode->setObjectName(QStringLiteral("rtfCode"));
    // No wrapping and a fixed-width font keep the code's columns lined up.
    rtfCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtfCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    cmdBrowse = new QPushButton(QStringLiteral("Browse"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdSave = new QPushButton(QStringLiteral("&OK"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Each time it is started, it activates and raises the window 50 ms later, once.
    Timer = new QTimer(this);
    Timer->setSingleShot(true);
    Timer->setInterval(50);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Folder:"), this), 0, 0);
    fields->addWidget(txtFolder, 0, 1);
    fields->addWidget(cmdBrowse, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Name:"), this), 1, 0);
    fields->addWidget(txtName, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(rtfCode, 1);
    layout->addLayout(buttons);
    resize(520, 380);

    // Any change sets dirty_, including a change made by setPlainText, which is why StartEdit
    // resets dirty_ after loading.
    connect(rtfCode, &QPlainTextEdit::textChanged, this, [this] { dirty_ = true; });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    // Closing runs closeEvent, which destroys the editor.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(Timer, &QTimer::timeout, this, [this] {
        activateWindow();
        raise();
    });
}

// A closed editor is gone: the next use loads a fresh one.
void frmSnipEdit::closeEvent(QCloseEvent* event) {
    // deleteLater lets the current event finish before the object goes away.
    QWidget::closeEvent(event);
    if (gEditor == this)
        gEditor = nullptr;
    deleteLater();
}

// Clearing loadedFolder_ and setting kNewTitle make save() take the new-snippet path.
void frmSnipEdit::StartNew(const QString& text, const QString& folder) {
    setWindowTitle(kNewTitle);
    loadedFolder_.clear();
    txtFolder->setText(folder);
    if (text != kNewTitle)
        rtfCode->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtName->setText(ProposedSnippetName(text));
    // The whole proposed name is selected so that typing replaces it.
    txtName->setSelection(0, kNameLength);
    txtName->setFocus();
}

void frmSnipEdit::StartEdit(const QString& folder, const QString& name) {
    try {
        setWindowTitle(QStringLiteral("Edit Snippet"));
        // loadedFolder_ and loadedName_ let save() tell a plain save from a rename or a move.
        loadedFolder_ = folder;
        loadedName_ = name;
        txtFolder->setText(folder);
        txtName->setText(name);
        const QString path = SnippetFile(folder, name);
        QByteArray bytes;
        // When the file is missing or unreadable, the editor shows a message and closes, which
        // deletes it.
        if (!QFileInfo(path).isFile() || !platform::readFileBytes(path, bytes)) {
            platform::MsgBox(QStringLiteral("Selected file does not exists on location:\r\n") + path, platform::vbCritical);
            close();
            return;
        }
        // dirty_ is reset because setPlainText has just fired textChanged.
        rtfCode->setPlainText(platform::fromAnsi(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        dirty_ = false;
    } catch (...) {
        SetErrorLog(QStringLiteral("StartEdit"), QStringLiteral("frmSnipEdit"));
    }
}

void frmSnipEdit::cmdBrowse_Click() {
    try {
        const std::optional<QString> chosen = platform::chooseFolder(QStringLiteral("Please select a folder"), SnippetsFolder());
        if (!chosen)
            return;
        // An empty relative path leaves the folder field as it was.
        const QString relative = AbsoluteToProgramRelative(*chosen);
        if (!relative.isEmpty())
            txtFolder->setText(relative);
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdBrowse_Click"), QStringLiteral("frmSnipEdit"));
    }
}

QByteArray frmSnipEdit::codeBytes() const {
    // This reverses the loading conversion: LF becomes CRLF, then the text becomes ANSI bytes.
    return platform::toAnsi(rtfCode->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void frmSnipEdit::cmdSave_Click() {
    try {
        // An empty name closes the window without saving anything.
        if (txtName->text().isEmpty()) {
            close();
            return;
        }
        save();
    } catch (const KorvoError& error) {
        if (error.number == ErrPathFileAccess)
            platform::MsgBox(QStringLiteral("Invalid File Name"), platform::vbExclamation);
        else
            SetErrorLog(QStringLiteral("cmdSave_Click"), QStringLiteral("frmSnipEdit"));
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdSave_Click"), QStringLiteral("frmSnipEdit"));
    }
}

// Closes the editor once saved; leaves it open when the user says No to
// overwriting.
void frmSnipEdit::save() {
    // There are three cases: a new snippet, an edited snippet whose folder or name changed, and an
    // unchanged one.
    const QString folder = txtFolder->text();
    const QString name = txtName->text();
    if (!IsPlainName(name) || !IsInsideSnippets(folder))
        raiseInvalidName();
    const QString path = SnippetFile(folder, name);
    if (windowTitle() == kNewTitle) {
        if (!overwriteAllowed(path))
            return;
        if (!writeSnippet(path, codeBytes()))
            return;
        refreshPanel(path);
    } else if (folder != loadedFolder_ || name != loadedName_) {
        const QString loaded = SnippetFile(loadedFolder_, loadedName_);
        // The two paths resolve to one file, for example when only the letter case changed on a
        // file system that ignores case. In that case the file is renamed rather than written
        // anew, so no overwrite question is asked and the new file is not removed afterwards as
        // the old one.
        if (sameFile(path, loaded)) {
            if (!QFile::rename(loaded, path))
                raiseInvalidName();
            if (!writeSnippet(path, codeBytes()))
                return;
        } else {
            if (!overwriteAllowed(path) || !writeSnippet(path, codeBytes()))
                return;
            // The old file is removed only after the new one is written, so a refused write keeps
            // the original.
            QFile::remove(loaded);
        }
        refreshPanel(path);
    } else if (dirty_ && !writeSnippet(path, codeBytes())) {
        return;
    }
    close();
}
