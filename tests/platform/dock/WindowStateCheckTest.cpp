#include "platform/dock/DockLayer.h"
#include "platform/dock/LayoutFile.h"
#include "platform/dock/WindowStateCheck.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDockWidget>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <random>

using namespace dock;

namespace {

// Korvo's main window with the default layout, shown.
class WindowStates : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        layer = new DockLayer(window);
        ASSERT_TRUE(layer->loadLayout(QStringLiteral(":/Layout.mp")));
        for (DockWindow* dock : layer->dockWindows())
            dock->setForm(new QWidget);
        window.resize(1200, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    }

    DockWindow& dock(const char* key) const { return layer->dockWindow(QLatin1String(key)); }
    QToolBar& toolBar(const char* key) const { return *window.findChild<QToolBar*>(QLatin1String(key)); }

    // The layouts Korvo saves as the user arranges the window: as it
    // starts; a panel floated and one hidden; a panel split off a tabbed
    // one, panels tabbed and moved elsewhere; tool bars moved, put on a
    // line of their own, floated and hidden.
    QList<LayoutData> arrangements() {
        QList<LayoutData> saved{layer->layout()};
        const auto save = [&] {
            QApplication::processEvents();
            saved.append(layer->layout());
        };
        dock("Output").setFloating(true);
        dock("Output").setGeometry(100, 100, 400, 300);
        dock("CodeExplorer").hide();
        save();
        window.splitDockWidget(&dock("Projects"), &dock("Snippets"), Qt::Horizontal);
        window.tabifyDockWidget(&dock("FileExplorer"), &dock("CodeExplorer"));
        dock("CodeExplorer").show();
        window.addDockWidget(Qt::TopDockWidgetArea, &dock("Output"));
        save();
        window.addToolBar(Qt::LeftToolBarArea, &toolBar("Standard"));
        window.insertToolBarBreak(&toolBar("Command Line"));
        QToolBar& floating = toolBar("CompilerToolBar");
        floating.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        floating.setGeometry(300, 200, 250, 30);
        floating.show();
        toolBar("Standard").hide();
        save();
        return saved;
    }

    QMainWindow window;
    DockLayer* layer = nullptr;
};

// Restores the state into a plain main window with the layout's dock
// windows and tool bars, before or after it shows, lays it out at two
// sizes and closes it: what Korvo's window does with a state it takes.
void restoreIntoStandIn(const LayoutData& layout, bool shownFirst) {
    QMainWindow standIn;
    standIn.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
    standIn.setCentralWidget(new QWidget);
    for (const DockData& data : layout.docks) {
        auto* dock = new QDockWidget(data.caption, &standIn);
        dock->setObjectName(data.key);
        dock->setWidget(new QWidget);
        standIn.addDockWidget(qtArea(data.area), dock);
    }
    for (const BarData& data : layout.bars)
        if (data.kind == BarKind::ToolBar)
            standIn.addToolBar(data.caption)->setObjectName(data.key);
    standIn.resize(900, 700);
    if (shownFirst)
        standIn.show();
    standIn.restoreState(layout.windowState);
    standIn.show();
    QApplication::processEvents();
    standIn.resize(600, 400);
    QApplication::processEvents();
}

}

TEST_F(WindowStates, EveryStateKorvoSavesReadsBackWhole) {
    for (const LayoutData& layout : arrangements()) {
        QString reason;
        EXPECT_TRUE(layoutFromJson(layoutToJson(layout), &reason)) << reason.toStdString();
    }
}

// Each byte of each saved state set to other values, then eight bytes at
// a time at random places: a state the check lets through must restore.
TEST_F(WindowStates, EveryDamagedStateIsRefusedOrRestoresSafely) {
    std::mt19937 random(8);
    int taken = 0;
    const auto tryState = [&](const LayoutData& layout) {
        if (!windowStateFault(layout))
            restoreIntoStandIn(layout, ++taken % 2);
    };
    for (const LayoutData& saved : arrangements()) {
        ASSERT_FALSE(windowStateFault(saved));
        LayoutData damaged = saved;
        for (qsizetype at = 0; at < saved.windowState.size(); ++at) {
            for (const char value : {'\x00', '\x7f', '\xff', char(saved.windowState[at] ^ 1)}) {
                damaged.windowState = saved.windowState;
                damaged.windowState[at] = value;
                if (damaged.windowState != saved.windowState)
                    tryState(damaged);
            }
        }
        for (int round = 0; round < 300; ++round) {
            damaged.windowState = saved.windowState;
            for (int i = 0; i < 8; ++i)
                damaged.windowState[random() % damaged.windowState.size()] = char(random());
            tryState(damaged);
        }
        damaged.windowState = saved.windowState + '\0';
        EXPECT_TRUE(windowStateFault(damaged));
        damaged.windowState = saved.windowState.chopped(1);
        EXPECT_TRUE(windowStateFault(damaged));
    }
    // What users met: the first dock area's number made 32512, which Qt
    // took as an index of its four areas.
    LayoutData met = layer->layout();
    met.windowState[15] = '\x7f';
    EXPECT_TRUE(windowStateFault(met));
}
