/*
 * Tests DockLayer end to end on a QMainWindow. It covers one action per command shared by menus
 * and tool bars, list commands expanded into menu entries, document windows in tab groups with a
 * close the host can cancel, layouts that load whole or not at all, and dock placement when a
 * layout's saved state meets a different window. Recorder logs command and document callbacks.
 * While removeOnClose is set, it removes a closed window from the area inside
 * DocumentWindowClosed, so a close both hides and removes it. errorNumber runs a call and returns
 * the number of the KorvoError it throws, or 0 if none is thrown.
 */
#include "platform/KorvoError.h"
#include "platform/dock/DockEvents.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/LayoutFile.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTabBar>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

using namespace dock;

namespace {

struct Recorder : DockEvents {
    QStringList events;
    bool cancelHiding = false;
    bool removeOnClose = true;
    DocumentArea* area = nullptr;

    void CommandClick(Command& c) override {
        // clickedItem is set only while the click is being reported. The item key is logged here,
        // and the recent files test finds it null again afterwards.
        events.append(QStringLiteral("click ") + c.key() + (c.clickedItem() ? QStringLiteral(" ") + c.clickedItem()->key : QString()));
    }
    void DocumentWindowActivate(DocumentWindow& w) override { events.append(QStringLiteral("activate ") + w.key()); }
    void DocumentWindowDeactivate(DocumentWindow& w) override { events.append(QStringLiteral("deactivate ") + w.key()); }
    void DocumentWindowHiding(DocumentWindow& w, bool& cancel) override {
        events.append(QStringLiteral("hiding ") + w.key());
        cancel = cancelHiding;
    }
    void DocumentWindowClosed(DocumentWindow& w) override {
        events.append(QStringLiteral("closed ") + w.key());
        if (removeOnClose)
            area->remove(w);
    }
    void NoActiveDocument() override { events.append(QStringLiteral("none active")); }
};

int errorNumber(const std::function<void()>& call) {
    try {
        call();
    } catch (const KorvoError& error) {
        return error.number;
    }
    return 0;
}

class DockLayerTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        layer = new DockLayer(window);
        // The area must be known before any close is reported, since the closed callback removes
        // windows through it.
        recorder.area = &layer->documents();
        layer->setEvents(&recorder);
        ASSERT_TRUE(layer->loadLayout(QStringLiteral(":/Layout.mp")));
    }

    // The recorder outlives the window, whose docks tell of their hiding as it goes.
    Recorder recorder;
    QMainWindow window;
    DockLayer* layer = nullptr;
};

}

TEST_F(DockLayerTest, OneActionPerCommandSharedByMenuAndToolBar) {
    Command& save = layer->command(QStringLiteral("Save File"));
    EXPECT_TRUE(layer->popupMenu(QStringLiteral("File")).actions().contains(save.action()));
    QToolBar* standard = window.findChild<QToolBar*>(QStringLiteral("Standard"));
    ASSERT_TRUE(standard);
    EXPECT_TRUE(standard->actions().contains(save.action()));
    // Disabling the command disables its shared action. The action is then enabled directly so
    // trigger fires, and the host gets one click even though the action sits in both the menu and
    // the tool bar.
    save.setEnabled(false);
    EXPECT_FALSE(save.action()->isEnabled());
    save.action()->setEnabled(true);
    save.action()->trigger();
    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("click Save File")});

    // The layout's menu bar has nine top-level entries, the popups from File to Help.
    EXPECT_EQ(window.menuBar()->actions().size(), 9);
    // Keys are case sensitive, so "save file" is unknown and gives error 50000, as does an unknown
    // dock. Adding a key that exists gives ErrKeyAlreadyAssociated.
    EXPECT_EQ(errorNumber([&] { layer->command(QStringLiteral("save file")); }), 50000);
    EXPECT_EQ(errorNumber([&] { layer->dockWindow(QStringLiteral("Nowhere")); }), 50000);
    EXPECT_EQ(errorNumber([&] { layer->addCommand(CommandKind::Plain, QStringLiteral("Exit"), QStringLiteral("Exit")); }),
              ErrKeyAlreadyAssociated);
}

TEST_F(DockLayerTest, ListsExpandIntoEntriesThatCarryTheirItem) {
    Command& recent = layer->command(QStringLiteral("FileRecentFiles"));
    // With at most two items, three adds leave two. two.bb must be among them, or the search below
    // finds no action.
    recent.setMaxItems(2);
    for (const char* path : {"/a/one.bb", "/a/two.bb", "/a/three.bb"})
        recent.addItem(QString::fromLatin1(path).section(QLatin1Char('/'), -1), QLatin1String(path));
    ASSERT_EQ(recent.items().size(), 2);
    QMenu& file = layer->popupMenu(QStringLiteral("File"));
    QAction* two = nullptr;
    for (QAction* action : file.actions())
        if (action->text() == QLatin1String("two.bb"))
            two = action;
    ASSERT_TRUE(two);
    two->trigger();
    // The click carries the item's key, here the full path given as the second argument, while the
    // menu shows the first argument as text.
    EXPECT_EQ(recorder.events.last(), QStringLiteral("click FileRecentFiles /a/two.bb"));
    EXPECT_FALSE(recent.clickedItem());

    auto* a = new QWidget;
    layer->documents().add(QStringLiteral("a.bb"), a, QStringLiteral("/x/a.bb"));
    QStringList windowEntries;
    for (QAction* action : layer->popupMenu(QStringLiteral("Window")).actions())
        windowEntries.append(action->text());
    // The new document's caption appears as the last entry of the Window popup.
    EXPECT_EQ(windowEntries.last(), QStringLiteral("a.bb"));
}

TEST_F(DockLayerTest, DocumentWindowsHaveKeysIdsAndACancellableClose) {
    DocumentArea& area = layer->documents();
    DocumentWindow& a = area.add(QStringLiteral("a.bb"), new QWidget, QStringLiteral("/x/a.bb"));
    DocumentWindow& b = area.add(QStringLiteral("b.bb"), new QWidget, QStringLiteral("/x/b.bb"));
    // The id must be a brace-wrapped string of 36 upper-case hex digits and dashes, unique per
    // window and usable with find.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$")).match(a.id()).hasMatch()) << a.id().toStdString();
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(area.find(a.id()), &a);
    EXPECT_EQ(area.active(), &b);
    // item looks windows up by the key given to add, and an unknown key gives 50000.
    EXPECT_EQ(errorNumber([&] { area.item(QStringLiteral("/x/c.bb")); }), 50000);
    // Each add activates the new window, deactivating the one before. Events name windows by the
    // key, the third argument of add.
    EXPECT_EQ(recorder.events, (QStringList{"activate /x/a.bb", "deactivate /x/a.bb", "activate /x/b.bb"}));

    recorder.events.clear();
    recorder.cancelHiding = true;
    // Hiding asks DocumentWindowHiding first. A cancel makes setVisible return false and leaves
    // the window shown and counted.
    EXPECT_FALSE(area.setVisible(a, false));
    EXPECT_TRUE(a.visible());
    EXPECT_EQ(area.windowCount(), 2);

    recorder.events.clear();
    recorder.cancelHiding = false;
    // Guarded pointers are used because the closed callback removes windows in the middle of the
    // walk, and a removed one reads as null and is skipped.
    const QList<QPointer<DocumentWindow>> walk = area.guardedWindows();
    for (const QPointer<DocumentWindow>& window : walk)
        if (window)
            area.setVisible(*window, false);
    EXPECT_EQ(area.windowCount(), 0);
    EXPECT_TRUE(recorder.events.contains(QStringLiteral("closed /x/a.bb")));
    // Closing the last window reports hiding, deactivate, "none active" and then closed, so the
    // host learns that no document is active before the close.
    EXPECT_EQ(recorder.events.mid(recorder.events.size() - 4),
              (QStringList{"hiding /x/b.bb", "deactivate /x/b.bb", "none active", "closed /x/b.bb"}));
}

TEST_F(DockLayerTest, LayoutsLoadAllOrNothingAndCachedObjectsNeverDangle) {
    // A new command in category Compile, with a leading space in its caption, is checked and
    // appended to Compile's controls as a group start, so the saved file carries each of these
    // values.
    Command& strict = layer->addCommand(CommandKind::Plain, QStringLiteral("Strict Mode"), QStringLiteral(" Strict On"), QStringLiteral("Compile"));
    strict.setChecked(1);
    layer->command(QStringLiteral("Compile")).addControl(QStringLiteral("Strict Mode"), 0, true);
    layer->command(QStringLiteral("cboCompilers")).setText(QStringLiteral("Blitz"));
    const QString path = homeFile(QStringLiteral("Layouts/Layout0.8_1.mp"));
    ASSERT_TRUE(layer->saveLayout(path));

    QPointer<Command> position = &layer->command(QStringLiteral("Position"));
    // Position exists in both layouts, and its QPointer stays valid, so reloading keeps that
    // command object. Strict Mode, which the built-in layout lacks, is gone.
    ASSERT_TRUE(layer->loadLayout(QStringLiteral(":/Layout.mp")));
    EXPECT_FALSE(layer->findCommand(QStringLiteral("Strict Mode")));
    EXPECT_TRUE(position);

    // The file has a valid format tag but a Position command with only its key. Loading fails and
    // the earlier layout stays whole: Exit is still found.
    writeAll(homeFile(QStringLiteral("broken.mp")), "{\"format\": \"Korvo layout 1\", \"commands\": [{\"key\": \"Position\"}]}");
    EXPECT_FALSE(layer->loadLayout(homeFile(QStringLiteral("broken.mp"))));
    EXPECT_TRUE(layer->findCommand(QStringLiteral("Exit")));

    ASSERT_TRUE(layer->loadLayout(path));
    ASSERT_TRUE(layer->findCommand(QStringLiteral("Strict Mode")));
    // After a reload, setting the text must reach the one combo in the rebuilt tool bar. No stale
    // combo may be left as a visible top-level widget.
    layer->command(QStringLiteral("cboCompilers")).setText(QStringLiteral("Blitz"));
    EXPECT_EQ(window.findChildren<QComboBox*>(QStringLiteral("cboCompilers")).size(), 1);
    for (QWidget* topLevel : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QComboBox*>(topLevel) && topLevel->isVisible()) << "a combo left its tool bar";
    EXPECT_EQ(layer->command(QStringLiteral("Strict Mode")).checked(), 1);
    EXPECT_EQ(layer->command(QStringLiteral("Strict Mode")).caption(), QStringLiteral(" Strict On"));
    // findControl returning controlCount shows that Strict Mode is still Compile's last control
    // after the round trip through the file.
    EXPECT_EQ(layer->command(QStringLiteral("Compile")).findControl(QStringLiteral("Strict Mode")), layer->command(QStringLiteral("Compile")).controlCount());
    EXPECT_EQ(layer->command(QStringLiteral("cboCompilers")).text(), QStringLiteral("Blitz"));

    LayoutData withoutPosition = layer->layout();
    withoutPosition.commands.removeIf([](const CommandData& c) { return c.key == QLatin1String("Position"); });
    for (BarData& bar : withoutPosition.bars)
        bar.controls.removeIf([](const ControlData& c) { return c.key == QLatin1String("Position"); });
    // Applying a layout without Position deletes that command. The earlier QPointer turns null,
    // and the status bar keeps no widget of that name.
    layer->applyLayout(withoutPosition);
    EXPECT_FALSE(position);
    EXPECT_EQ(window.statusBar()->findChildren<QWidget*>(QStringLiteral("Position")).size(), 0);
}

TEST_F(DockLayerTest, DockWindowsAreNamedByTheirKey) {
    // The built-in layout has five dock windows; Projects and FileExplorer share one place as
    // tabs.
    EXPECT_EQ(layer->dockWindows().size(), 5);
    DockWindow& output = layer->dockWindow(QStringLiteral("Output"));
    EXPECT_EQ(output.objectName(), QStringLiteral("Output"));
    EXPECT_EQ(output.caption(), QStringLiteral("Output window"));
    EXPECT_EQ(window.dockWidgetArea(&output), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window.tabifiedDockWidgets(&layer->dockWindow(QStringLiteral("Projects"))),
              QList<QDockWidget*>{&layer->dockWindow(QStringLiteral("FileExplorer"))});
    auto* form = new QWidget;
    layer->addDockWindow(QStringLiteral("Extra"), QStringLiteral("Extra"), QIcon(), form, true, DockArea::Right);
    EXPECT_EQ(layer->dockWindow(QStringLiteral("Extra")).form(), form);
}

TEST_F(DockLayerTest, ALaterLayerTakesTheCommandBarLookOfTheFirst) {
    // Another layer made later, for another window, starts with style 4 and style property 3. Its
    // commandsValue reads 0, and its window takes the first window's tool button style.
    layer->setCommandBarStyle(4, 2, 3);
    QMainWindow other;
    DockLayer later(other);
    EXPECT_EQ(later.commandBarStyle(), 4);
    EXPECT_EQ(later.styleProperty(), 3);
    EXPECT_EQ(later.commandsValue(), 0);
    EXPECT_EQ(other.toolButtonStyle(), window.toolButtonStyle());
}

TEST_F(DockLayerTest, TabGroupsOrderWindowsGroupByGroupAndVanishWhenEmpty) {
    DocumentArea& area = layer->documents();
    // Closed windows stay listed, with group index -1, so the order checks can show them.
    recorder.removeOnClose = false;
    DocumentWindow& a = area.add(QStringLiteral("a.bb"), new QWidget, QStringLiteral("a"));
    DocumentWindow& b = area.add(QStringLiteral("b.bb"), new QWidget, QStringLiteral("b"));
    DocumentWindow& c = area.add(QStringLiteral("c.bb"), new QWidget, QStringLiteral("c"));
    const auto keys = [&] {
        QStringList shown;
        for (DocumentWindow* window : area.windows())
            shown.append(window->key() + QString::number(area.groupIndexOf(*window)));
        return shown;
    };

    // Beside moves a into a new second group. windows() lists group by group, so a now comes after
    // c.
    area.splitOff(a, TabGroupSide::Beside);
    EXPECT_EQ(area.groupCount(), 2);
    EXPECT_EQ(keys(), (QStringList{"b0", "c0", "a1"}));
    EXPECT_EQ(area.active(), &a);

    // A window alone in its group stays where it is.
    area.splitOff(a, TabGroupSide::Below);
    EXPECT_EQ(area.groupCount(), 2);

    // New windows open in the focused group; focusing the first group makes its current tab active.
    DocumentWindow& d = area.add(QStringLiteral("d.bb"), new QWidget, QStringLiteral("d"));
    EXPECT_EQ(keys(), (QStringList{"b0", "c0", "a1", "d1"}));
    area.activate(c);
    // Splitting c Below from group 0 puts a new group at index 1, and a and d move up to group 2.
    area.splitOff(c, TabGroupSide::Below);
    EXPECT_EQ(keys(), (QStringList{"b0", "c1", "a2", "d2"}));
    EXPECT_EQ(area.active(), &c);

    // Closing the last tab of a group drops the group and hands the focus to the group before it.
    recorder.events.clear();
    area.setVisible(c, false);
    EXPECT_EQ(area.groupCount(), 2);
    EXPECT_EQ(area.active(), &b);
    EXPECT_EQ(recorder.events, (QStringList{"hiding c", "deactivate c", "activate b", "closed c"}));
    // c is still listed, with group -1, because it was closed but not removed.
    EXPECT_EQ(keys(), (QStringList{"b0", "a1", "d1", "c-1"}));

    // A hidden window's form outlives the group it was in.
    area.activate(a);
    area.setVisible(a, false);
    area.setVisible(d, false);
    EXPECT_EQ(area.groupCount(), 1);
    // Activating the hidden window shows it again in the only group left, after b, with the same
    // form as before.
    area.activate(a);
    EXPECT_EQ(area.active(), &a);
    EXPECT_EQ(area.currentWidget(), a.form());
    EXPECT_EQ(keys(), (QStringList{"b0", "a0", "c-1", "d-1"}));
}

// An "&" in a file's name is drawn as it is and takes no Alt key from the
// menus, in a tab added, renamed, moved into another group or given its form.
TEST_F(DockLayerTest, AnAmpersandInAFileNameTakesNoAltKey) {
    DocumentArea& area = layer->documents();
    // rd starts with no form; giving it one later is one of the four roads checked.
    DocumentWindow& rd = area.add(QStringLiteral("R&D.bb"), nullptr, QStringLiteral("rd"));
    DocumentWindow& other = area.add(QStringLiteral("b.bb"), new QWidget, QStringLiteral("b"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // For each road, the other window is made active and Alt with D, F and N (letters from rd's
    // captions) must not switch to rd. Its tab must show the doubled ampersand, so the "&" is
    // drawn as written.
    const auto altKeysLeaveTheActiveTab = [&](const char* road) {
        area.activate(other);
        for (const Qt::Key letter : {Qt::Key_D, Qt::Key_F, Qt::Key_N})
            QTest::keyClick(&window, letter, Qt::AltModifier);
        EXPECT_EQ(area.active(), &other) << road;
        const QList<QTabBar*> bars = area.findChildren<QTabBar*>();
        const auto drawsTheName = [](const QTabBar* bar) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i).startsWith(QStringLiteral("R&&D")))
                    return true;
            return false;
        };
        EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), drawsTheName)) << road;
    };
    altKeysLeaveTheActiveTab("added");
    area.setForm(rd, new QWidget);
    altKeysLeaveTheActiveTab("given its form");
    area.setCaption(rd, QStringLiteral("R&D&N.bb"));
    altKeysLeaveTheActiveTab("renamed");
    area.splitOff(rd, TabGroupSide::Beside);
    altKeysLeaveTheActiveTab("in another group");
}

// A layout saved on a large screen and restored into a window that is still
// hidden and will come up maximised on a smaller one: its docks are fitted
// into the window, however often the layout is placed again before it shows.
TEST_F(DockLayerTest, AStateFromALargerScreenIsFittedIntoAHiddenMaximisedWindow) {
    window.resize(1600, 1000);
    window.show();
    for (DockWindow* dock : layer->dockWindows()) {
        dock->setForm(new QWidget);
        dock->form()->setMinimumSize(80, 60);
    }
    // Projects is widened to 700 and Output heightened to 600 in a 1600x1000 window before the
    // state is taken. Both sizes exceed the 500x400 window it is restored into.
    window.resizeDocks({&layer->dockWindow(QStringLiteral("Projects"))}, {700}, Qt::Horizontal);
    window.resizeDocks({&layer->dockWindow(QStringLiteral("Output"))}, {600}, Qt::Vertical);
    QApplication::processEvents();
    const LayoutData large = layer->layout();
    window.hide();

    QMainWindow small;
    DockLayer* restored = new DockLayer(small);
    small.resize(500, 400);
    small.setWindowState(Qt::WindowMaximized);
    // Applied twice before the window shows and once after it is exposed; the docks must fit each
    // time.
    restored->applyLayout(large);
    restored->applyLayout(large);
    for (DockWindow* dock : restored->dockWindows())
        dock->setForm(new QWidget);
    small.show();
    ASSERT_TRUE(QTest::qWaitFor([&small] { return small.windowHandle() && small.windowHandle()->isExposed(); }));
    QApplication::processEvents();
    restored->applyLayout(large);
    QTest::qWait(200);
    // Docks behind another's tab lie outside the window; none crosses its edge.
    int inside = 0;
    for (DockWindow* dock : restored->dockWindows()) {
        // contains counts docks lying wholly inside. Docks behind a tab lie wholly outside, so the
        // check forbids only crossing the edge, and at least two docks must be inside.
        inside += small.rect().contains(dock->geometry());
        EXPECT_FALSE(small.rect().intersects(dock->geometry()) && !small.rect().contains(dock->geometry()))
            << dock->key().toStdString();
    }
    EXPECT_GE(inside, 2);
    // The docks must leave the central widget some room in both directions.
    EXPECT_TRUE(small.centralWidget()->width() > 0 && small.centralWidget()->height() > 0);
}

// A layout that stores no state (the default one) docks every window in the
// place and size of a fresh start, whatever the user dragged before.
TEST_F(DockLayerTest, ALayoutWithoutStateGivesTheDocksTheSizesOfAFreshStart) {
    for (DockWindow* dock : layer->dockWindows())
        dock->setForm(new QWidget);
    // The 300 minimum width belongs to the fresh arrangement that the reload must reproduce.
    layer->dockWindow(QStringLiteral("CodeExplorer")).form()->setMinimumWidth(300);
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    // Lists each dock with a visible region as its position and size, after handling pending
    // events so the layout has settled.
    const auto places = [this] {
        QApplication::processEvents();
        QStringList shown;
        for (DockWindow* dock : layer->dockWindows())
            if (!dock->visibleRegion().isEmpty())
                shown.append(dock->key() + QLatin1Char(' ') + QString::number(dock->x()) + QLatin1Char(',') + QString::number(dock->y()) +
                             QLatin1Char(' ') + QString::number(dock->width()) + QLatin1Char('x') + QString::number(dock->height()));
        return shown.join(QStringLiteral("; ")).toStdString();
    };
    const std::string fresh = places();
    window.resizeDocks({&layer->dockWindow(QStringLiteral("Projects"))}, {450}, Qt::Horizontal);
    window.resizeDocks({&layer->dockWindow(QStringLiteral("Output"))}, {400}, Qt::Vertical);
    layer->dockWindow(QStringLiteral("CodeExplorer")).setFloating(true);
    // The drags and the floating must change the picture, or the final check would prove nothing.
    ASSERT_NE(places(), fresh);
    ASSERT_TRUE(layer->loadLayout(QStringLiteral(":/Layout.mp")));
    EXPECT_EQ(places(), fresh);
}
