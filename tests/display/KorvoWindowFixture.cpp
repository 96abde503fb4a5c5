/*
 * Runs korvo's main window inside the test process for gtest fixtures that drive it through the
 * real display. SetUp installs a prompt handler that records every prompt, answers modal forms
 * titled in shownForReal_ with button -1 and every other prompt with its default answer, prepares
 * the program folder, then starts the splash and waits until the main window is exposed and
 * active. The helpers click and send xdotool keys, then wait on Qt's active popup or on the active
 * document's Scintilla editor. close runs before each restart and teardown: it dismisses any
 * popup, closes main and calls ForgetSessionGlobals so the next start begins afresh.
 */
#include "display/KorvoWindowFixture.h"

#include "display/DisplayInput.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/DockWindow.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "support/SessionGlobals.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <Qsci/qsciscintillabase.h>

namespace {

// The caption as the user reads it, without its shortcut.
QString plain(QString caption) {
    // Every '&' is dropped, then only the text before the first tab is kept, so "&Open\tCtrl+O"
    // reads "Open".
    return caption.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

// A keyword file of the compiler "Blitz" of conf/compilers.dat, as a refresh
// would write it: one keyword a line, at least 3000 bytes.
QByteArray keywordListing() {
    QByteArray text;
    for (const char* keyword : {"Function", "End", "Type", "Field", "For", "To", "Step", "Next", "While", "Wend", "Repeat",
                                "Until", "Forever", "Select", "Case", "Default", "If", "Then", "Else", "ElseIf", "EndIf",
                                "Global", "Local", "Dim", "Const", "Include", "Return", "Exit", "Print", "True", "False"})
        text += QByteArray(keyword) + "\r\n";
    // The keywords come to only a few hundred bytes, so numbered filler lines ("Zfiller0",
    // "Zfiller1", …) are added until the listing reaches 3200 bytes, above the 3000-byte floor.
    for (int i = 0; text.size() < 3200; ++i)
        text += "Zfiller" + QByteArray::number(i) + "\r\n";
    return text;
}

}

void PrepareProgramFolder(const QString& home) {
    QDir().mkpath(home + QStringLiteral("/conf"));
    QDir().mkpath(home + QStringLiteral("/Styles"));
    // QFile::copy does not overwrite, so a file of the same name already in home is left as it is.
    QFile::copy(QStringLiteral(KORVO_SOURCE_DIR "/data/conf/compilers.dat"), home + QStringLiteral("/conf/compilers.dat"));
    QFile::copy(QStringLiteral(KORVO_SOURCE_DIR "/data/Styles/Default.style"), home + QStringLiteral("/Styles/Default.style"));
    writeAll(home + QStringLiteral("/conf/Blitz.lng"), keywordListing());
}

void KorvoWindowTest::SetUp() {
    KorvoTest::SetUp();
    // Context menus show for real; every other question takes its default answer.
    shownForReal_ = {QStringLiteral("Context menu")};
    platform::setPromptHandler([this](const platform::PromptRequest& request) {
        prompts.append(request);
        // Only a modal form whose title is listed gets button -1; the request is recorded in
        // prompts either way.
        if (request.kind == platform::PromptKind::ModalForm && shownForReal_.contains(request.title)) {
            platform::PromptAnswer shown;
            shown.button = -1;
            return shown;
        }
        return platform::defaultAnswer(request);
    });
    PrepareProgramFolder(home());
    // Runs after the folder is ready and before the window starts, so files written there are in
    // place at startup.
    beforeStart();
    start();
}

void KorvoWindowTest::TearDown() {
    close();
    KorvoTest::TearDown();
}

void KorvoWindowTest::restart() {
    close();
    start();
}

void KorvoWindowTest::start() {
    {
        // The splash lives only in this scope, so it is gone before the main window is looked up.
        frmSplash splash;
        ASSERT_TRUE(splash.start());
    }
    main = MainWindow();
    ASSERT_TRUE(main);
    // Activation is asked for only once the window is visible and exposed.
    ASSERT_TRUE(display::waitFor([this] { return main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed(); }));
    main->activateWindow();
    ASSERT_TRUE(display::waitFor([this] { return main && main->isActiveWindow(); })) << "the window manager never activated the window";
}

void KorvoWindowTest::close() {
    // An open popup is dismissed before the main window is asked to close.
    if (QApplication::activePopupWidget())
        closePopup();
    if (main) {
        main->close();
        // When main does not become null within the wait, the window is deleted outright so the
        // next start does not find it.
        if (!display::waitFor([this] { return !main; })) {
            ADD_FAILURE() << "the main window did not close";
            delete main.data();
        }
    }
    // Runs even when there was no main window.
    ForgetSessionGlobals();
}

void KorvoWindowTest::openDocument(const QString& name, const QByteArray& text) {
    writeAll(homeFile(name), text);
    main->Text1_Change(homeFile(name));
    ASSERT_TRUE(gActiveDoc && gActiveDoc->Sci);
    // Waits until the editor's viewport has a visible region on the screen.
    ASSERT_TRUE(display::waitFor([] { return gActiveDoc && !gActiveDoc->Sci->viewport()->visibleRegion().isEmpty(); }));
}

QWidget* KorvoWindowTest::editorViewport() const {
    return gActiveDoc && gActiveDoc->Sci ? gActiveDoc->Sci->viewport() : nullptr;
}

QByteArray KorvoWindowTest::editorText() const {
    if (!gActiveDoc || !gActiveDoc->Sci)
        return {};
    const auto length = gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETLENGTH);
    // SCI_GETTEXT writes the text and a closing NUL, so the buffer has one byte more; for "abc"
    // the length is 3, the buffer 4, and the chop leaves 3 bytes.
    QByteArray text(length + 1, '\0');
    gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETTEXT, length + 1, reinterpret_cast<sptr_t>(text.data()));
    text.chop(1);
    return text;
}

QWidget* KorvoWindowTest::showPanel(const QString& key) {
    // A key with no dock window fails the test and returns null.
    dock::DockWindow* window = main->DS->findDockWindow(key);
    if (!window) {
        ADD_FAILURE() << "no dock window " << key.toStdString();
        return nullptr;
    }
    window->show();
    window->raise();
    QWidget* form = window->form();
    // A form counts as shown only when it is visible and some of it is actually on screen.
    const bool shown = display::waitFor([form] { return form && form->isVisible() && !form->visibleRegion().isEmpty(); });
    EXPECT_TRUE(shown) << key.toStdString() << " never showed";
    return shown ? form : nullptr;
}

void KorvoWindowTest::chooseFromMenuBar(const QString& menu, const QString& item) {
    QMenuBar* bar = main->menuBar();
    QAction* title = nullptr;
    // When captions repeat, the last match is taken.
    for (QAction* action : bar->actions())
        if (plain(action->text()) == menu)
            title = action;
    ASSERT_TRUE(title) << "no menu " << menu.toStdString();
    ASSERT_TRUE(display::click(*bar, bar->actionGeometry(title).center()));
    // Waits up to 10 seconds for the clicked title's menu.
    QMenu* popup = openPopup();
    ASSERT_TRUE(popup) << "the menu " << menu.toStdString() << " did not open";
    QAction* entry = nullptr;
    for (QAction* action : popup->actions())
        if (plain(action->text()) == item)
            entry = action;
    ASSERT_TRUE(entry) << "no item " << item.toStdString() << " in " << menu.toStdString();
    ASSERT_TRUE(display::click(*popup, popup->actionGeometry(entry).center()));
    display::waitFor([] { return !QApplication::activePopupWidget(); });
}

QStringList KorvoWindowTest::popupAfter(const std::function<void()>& action) {
    QStringList captions;
    bool seen = false;
    QTimer watcher;
    // Polls every 20 ms; seen makes sure the captions and the shot are taken once, from the first
    // exposed menu.
    QObject::connect(&watcher, &QTimer::timeout, [this, &captions, &seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (seen || !menu || !menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed())
            return;
        seen = true;
        for (QAction* entry : menu->actions())
            if (entry->isVisible() && !entry->isSeparator())
                captions.append(plain(entry->text()));
        shot(QStringLiteral("popup"));
        display::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    watcher.start(20);
    // If the action blocks in the menu's own event loop, the timer still fires there, and its
    // Escape is what ends that loop.
    action();
    display::waitFor([&seen] { return seen && !QApplication::activePopupWidget(); }, 10000);
    return captions;
}

QMenu* KorvoWindowTest::openPopup() {
    display::waitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 10000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu)
        display::waitFor([menu] { return menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed(); });
    return menu;
}

void KorvoWindowTest::closePopup() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    // The press closes the menu; its release goes to whichever window has the focus then, or to none.
    display::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    if (!display::waitFor([] { return !QApplication::activePopupWidget(); })) {
        ADD_FAILURE() << "Escape did not close the popup menu";
        // When Escape fails, the popup is closed directly.
        popup->close();
    }
}

void KorvoWindowTest::shot(const QString& suffix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name is "Suite.Test", with "-suffix" appended when a suffix is given.
    QString name = QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(test->name());
    if (!suffix.isEmpty())
        name += QLatin1Char('-') + suffix;
    display::saveShot(name);
}
