#include "display/DisplayInput.h"
#include "display/ModalWatch.h"
#include "display/KorvoWindowFixture.h"

#include "files/CommandLineFiles.h"
#include "platform/dock/DockLayer.h"
#include "shell/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QToolBar>
#include <QWindow>

#include <optional>

// A first start on a fresh program folder, which holds no keyword file yet,
// with a file named on the command line: every box is answered with a click
// on OK, as a user answers it.
namespace {

class FirstOpeningDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        platform::setPromptHandler({});
        QFile::remove(homeFile(QStringLiteral("conf/Blitz.lng")));
    }

    // The tool bar's button of the command, as the user sees it.
    QWidget* toolButton(const char* key) const {
        QAction* action = main->DS->findCommand(QLatin1String(key))->action();
        for (QToolBar* bar : main->findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action); button && button->isVisible())
                return button;
        return nullptr;
    }
};

}

// Files from other installations name a compiler that this one does not list.
TEST_F(FirstOpeningDisplay, AFileNamingAnUnlistedCompilerWarnsOnceAndLeavesNothingToUndo) {
    const QString path = homeFile(QStringLiteral("file.bb"));
    writeAll(path, "Print 1\r\n;~Korvo Editor Parameters:\r\n;~C#Blitz3D\r\n");
    QStringList boxes;
    std::optional<display::ModalWatch> watch(std::in_place, [&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        boxes.append(box.text());
        if (boxes.size() == 1)
            shot(QStringLiteral("warning"));
        display::clickButton(box, QStringLiteral("OK"));
    });
    // What the start does with the files of its command line once the window shows.
    OpenFilesFromCommand(JoinCommandLine({path}));
    ASSERT_TRUE(display::waitFor([this] { return main && main->DS->documents().find(homeFile(QStringLiteral("file.bb"))); }));
    watch.reset();
    EXPECT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes.value(0).startsWith(QStringLiteral("Cannot load keywords file for compiler Blitz !")));

    QWidget* undo = toolButton("Undo");
    ASSERT_TRUE(undo);
    ASSERT_TRUE(display::waitFor([] { return !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(undo->isEnabled());
    shot(QStringLiteral("opened"));
}
