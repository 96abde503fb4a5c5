/*
 * Checks that the visible menu bar titles stay the same while the Customize UI dialog is open. A
 * 20 ms timer waits for an exposed CustomizeDialog to become the active modal widget. It then
 * records the titles once, takes a shot and sends Escape through xdotool. The test then compares
 * those titles and the titles after the dialog closes with the ones read before it opened.
 */
#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "shell/CustomizeDialog.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <string>

namespace {

class CustomizeDisplay : public KorvoWindowTest {
protected:
    void SetUp() override {
        KorvoWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        showForReal(QStringLiteral("Korvo - Customize UI"));
    }

    std::string menuTitles() const {
        // Visible titles without their ampersands, each followed by ';', for example "File;Edit;".
        std::string titles;
        for (QAction* action : main->menuBar()->actions())
            if (action->isVisible())
                titles += action->text().remove(QLatin1Char('&')).toStdString() + ';';
        return titles;
    }
};

}

TEST_F(CustomizeDisplay, TheMenuBarShowsNoEditorMenuWhileTheDialogIsOpen) {
    // The editor's popup is the one that strayed into the menu bar.
    openDocument(QStringLiteral("game.bb"), "Print 1\r\n");
    const std::string before = menuTitles();
    ASSERT_EQ(before.find("Editor"), std::string::npos);
    std::string during;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CustomizeDialog*>(QApplication::activeModalWidget());
        // Once during is filled the callback does nothing more, so the titles are read and Escape
        // is sent only once.
        if (!during.empty() || !dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return;
        during = menuTitles();
        shot(QStringLiteral("open"));
        display::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    });
    watcher.start(20);
    chooseFromMenuBar(QStringLiteral("Settings"), QStringLiteral("Customize UI"));
    ASSERT_TRUE(display::waitFor([&] { return !during.empty() && !QApplication::activeModalWidget(); }, 10000))
        << "the Customize UI dialog did not show and close";
    EXPECT_EQ(during, before);
    EXPECT_EQ(menuTitles(), before);
}
