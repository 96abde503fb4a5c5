/*
 * Places the main window at a fixed geometry, then opens the snippet editor and the build's
 * progress window in turn. Each must have its centre within a Manhattan distance of 60 pixels of
 * the main window's centre, and the offset is reported on failure.
 */
#include "aids/frmSnipEdit.h"
#include "build/frmCompiling.h"
#include "shell/MainWindowFixture.h"

#include <QApplication>

// The snippet editor and the build's progress window open over the main
// window, where the dialogs open, wherever the main window is.
TEST_F(MainWindowTest, TheSnippetEditorAndTheProgressWindowOpenOverTheMainWindow) {
    main->setGeometry(300, 200, 1000, 700);
    const QPoint centre = main->geometry().center();
    const auto offCentre = [&centre](const QWidget& window) {
        const QPoint off = window.geometry().center() - centre;
        return std::to_string(off.x()) + "," + std::to_string(off.y());
    };
    const auto over = [&centre](const QWidget& window) {
        return (window.geometry().center() - centre).manhattanLength() <= 60;
    };

    frmSnipEdit* editor = ShowSnippetEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(over(*editor)) << offCentre(*editor);
    editor->close();

    ShowCompiling(QStringLiteral("Compiling program..."));
    const QWidget* progress = nullptr;
    // The progress window is found among the visible top-level widgets by its title, which begins
    // with a space.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == QStringLiteral(" Compiling"))
            progress = window;
    ASSERT_TRUE(progress);
    EXPECT_TRUE(over(*progress)) << offCentre(*progress);
    CloseCompiling();
}
