#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/OtherScreen.h"
#include "display/WindowManagerInput.h"

#include "platform/SettingsStore.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/DockWindow.h"
#include "shell/LayoutSlots.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

const QStringList kPanels = {QStringLiteral("Projects"), QStringLiteral("FileExplorer"), QStringLiteral("Output"),
                             QStringLiteral("Snippets"), QStringLiteral("CodeExplorer")};

// The share of the pixels in which two pictures differ; all of them when their sizes do.
double differingShare(const QImage& a, const QImage& b) {
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    if (first.size() != second.size() || first.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    return double(differing) / double(first.width() * first.height());
}

// What the screen of the tests shows in a rectangle of global coordinates.
QImage onScreen(const QRect& global) {
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), global.width(), global.height()).toImage();
}

QRect globalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

class LayoutSwitchDisplay : public KorvoWindowTest {
protected:
    // The share of the window's pixels in the rectangle (window coordinates)
    // that the screen shows otherwise than the window draws them now.
    double staleShare(const QRect& area) const {
        return differingShare(main->grab(area).toImage(), onScreen(QRect(main->mapToGlobal(area.topLeft()), area.size())));
    }

    bool outputShowing() const {
        const dock::DockWindow& output = main->DS->dockWindow(QStringLiteral("Output"));
        return output.isVisible() && !output.visibleRegion().isEmpty();
    }

    dock::DockWindow& panel(const QString& key) const { return main->DS->dockWindow(key); }

    // Floats the panel with a double click on its title, as the user does.
    void floatPanel(const QString& key) {
        QWidget* form = showPanel(key);
        ASSERT_TRUE(form);
        dock::DockWindow& window = panel(key);
        // The panel leaves the main window at the second press, so the release goes elsewhere.
        const QPoint title = display::screenPoint(window, QPoint(40, form->mapTo(&window, QPoint()).y() / 2));
        ASSERT_TRUE(display::expectWidgetAt(window, title));
        display::movePointer(title);
        display::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                          QStringLiteral("60"), QStringLiteral("1")});
        ASSERT_TRUE(display::waitFor([&window] { return window.isFloating() && window.windowHandle() && window.windowHandle()->isExposed(); }))
            << key.toStdString() << " did not float";
    }

    bool anyFloating() const {
        return std::any_of(kPanels.begin(), kPanels.end(), [this](const QString& key) { return panel(key).isFloating(); });
    }

    // The pointer on the empty end of the menu bar, where hovering changes nothing.
    void pointerAway() const {
        display::movePointer(main->menuBar()->mapToGlobal(QPoint(main->menuBar()->width() - 4, main->menuBar()->height() / 2)));
    }

    // Where the user clicks, in the main window's client area, to choose these
    // entries of a menu of the menu bar: the menu's title first. An entry that
    // opens a menu of its own is clicked, and the entries after it are that menu's.
    QList<QPoint> menuClicks(const QString& menu, const QStringList& entries) {
        QMenuBar* bar = main->menuBar();
        QList<QPoint> clicks;
        for (QAction* title : bar->actions())
            if (title->text().remove(QLatin1Char('&')) == menu && display::click(*bar, bar->actionGeometry(title).center()))
                clicks.append(bar->mapTo(main, bar->actionGeometry(title).center()));
        QMenu* open = openPopup();
        for (const QString& text : entries)
            for (QAction* entry : open ? open->actions() : QList<QAction*>())
                if (entry->text() == text) {
                    clicks.append(main->mapFromGlobal(open->mapToGlobal(open->actionGeometry(entry).center())));
                    if (entry->menu() && display::click(*open, open->actionGeometry(entry).center()))
                        open = display::waitFor([entry] { return entry->menu()->isVisible(); }) ? entry->menu() : nullptr;
                    break;
                }
        // Escape closes one menu at a time.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            display::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            EXPECT_TRUE(display::waitFor([popup] { return QApplication::activePopupWidget() != popup; }));
        }
        return clicks;
    }

    // Whether the screen shows the floating panel at the place as it draws itself now, once what is
    // pending is painted (a panel that cannot draw paints nothing).
    static bool drawnOnScreen(QWidget& window, const QRect& place) {
        window.repaint();
        return window.isVisible() && differingShare(window.grab().toImage(), onScreen(place)) < 0.01;
    }
};

}

TEST_F(LayoutSwitchDisplay, ASwitchBringsTheSavedPanelsBackAndRedrawsWhatItsMenuCovered) {
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Save As Layout 1"));
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Output Window"));
    ASSERT_TRUE(display::waitFor([this] { return !outputShowing(); }));

    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Switch To Layout 1"));
    EXPECT_TRUE(display::waitFor([this] { return outputShowing(); })) << "the saved layout's Output window did not come back";
    // Away from the panels, so that no hover changes what is drawn.
    display::movePointer(main->mapToGlobal(QPoint(main->width() / 2, main->menuBar()->height() / 2)) + QPoint(0, 2000));
    // Where the View menu was, below the menu bar.
    const QRect covered(0, main->menuBar()->geometry().bottom() + 1, 260, 420);
    EXPECT_TRUE(display::waitFor([&] { return staleShare(covered) < 0.02; }, 10000))
        << "the screen still shows the closed menu: " << staleShare(covered) * 100 << "% of its place";
    shot();
}

// Each switch to a slot holding floating panels shows them drawn, on this
// screen and on a smaller one, where the korvo program runs.
TEST_F(LayoutSwitchDisplay, TheFloatingPanelsOfASwitchedToLayoutAreDrawn) {
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Save As Layout 2"));
    // Where an 800 x 600 screen shows them whole.
    const QList<std::pair<QString, QRect>> floats = {{QStringLiteral("CodeExplorer"), QRect(420, 90, 300, 360)},
                                                     {QStringLiteral("Output"), QRect(30, 330, 360, 200)}};
    for (const auto& [key, place] : floats) {
        ASSERT_NO_FATAL_FAILURE(floatPanel(key));
        dock::DockWindow& window = panel(key);
        window.setGeometry(place);
        ASSERT_TRUE(display::waitFor([&window, place] { return globalRect(window) == place; })) << key.toStdString();
    }
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Save As Layout 1"));
    const QList<QPoint> clicks = menuClicks(QStringLiteral("View"), {QStringLiteral("Switch To Layout 1"), QStringLiteral("Switch To Layout 2")});
    ASSERT_EQ(clicks.size(), 3);
    QList<std::pair<QRect, QImage>> drawn;
    for (int round = 1; round <= 2; ++round) {
        chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Switch To Layout 2"));
        ASSERT_TRUE(display::waitFor([this] { return !anyFloating(); })) << "round " << round;
        chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Switch To Layout 1"));
        pointerAway();
        drawn.clear();
        for (const auto& [key, place] : floats) {
            dock::DockWindow& window = panel(key);
            // Where the layout put it: Qt may not hear of a float's place from the window manager at once.
            EXPECT_TRUE(display::waitFor([&window, place] { return window.isFloating() && drawnOnScreen(window, place); }, 10000))
                << "round " << round << ": the screen shows " << key.toStdString() << " otherwise than it draws itself in "
                << differingShare(window.grab().toImage(), onScreen(place)) * 100 << "% of its pixels";
            drawn.append({place, window.grab().toImage()});
        }
        shot(QStringLiteral("round-%1").arg(round));
    }
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Switch To Layout 2"));
    ASSERT_TRUE(display::waitFor([this] { return !anyFloating(); }));
    close();

    OtherScreen screen(QStringLiteral("800x600"));
    ASSERT_TRUE(screen.ready());
    KorvoProcess korvo(home());
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    ASSERT_TRUE(display::waitFor([&korvo] { return korvo.isMaximised() && korvo.shownToolWindowIds().isEmpty(); }));
    const auto choose = [&korvo, &clicks](int entry) {
        const QPoint client = korvo.clientGeometry().topLeft();
        const qsizetype windows = korvo.shownWindows().size();
        display::clickAt(client + clicks[0]);
        const bool opened = display::waitFor([&korvo, windows] { return korvo.shownWindows().size() > windows; });
        display::clickAt(client + clicks[entry]);
        display::movePointer(client + QPoint(korvo.clientGeometry().width() - 4, clicks[0].y()));
        return opened;
    };
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(choose(1)) << "the View menu did not open";
        ASSERT_TRUE(display::waitFor([&korvo] { return korvo.shownToolWindowIds().size() == 2; })) << "round " << round;
        const QString name = QStringLiteral("LayoutSwitchDisplay-at-800x600-round-%1").arg(round);
        QImage shown;
        for (const auto& [place, picture] : drawn)
            EXPECT_TRUE(display::waitFor([&] {
                shown = QImage(screen.saveShot(name));
                return differingShare(shown.copy(place), picture) < 0.02;
            }, 10000)) << "at 800x600, round " << round << ": the float at " << place.x() << "," << place.y()
                       << " differs from its drawing in " << differingShare(shown.copy(place), picture) * 100 << "% of its pixels";
        ASSERT_TRUE(choose(2)) << "the View menu did not open";
        ASSERT_TRUE(display::waitFor([&korvo] { return korvo.shownToolWindowIds().isEmpty(); })) << "round " << round;
    }
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
}

namespace {

// A normal window of 1400 x 900 at 100, 50 on this 1600 x 1000 screen, which
// Reset Layout, leaving the window normal, keeps.
class ResetLayoutDisplay : public LayoutSwitchDisplay {
protected:
    void beforeStart() override {
        for (const auto& [key, value] : {std::pair{"MainState", 0}, {"MainLeft", 1500}, {"MainTop", 750}, {"MainWidth", 21000}, {"MainHeight", 13500}})
            platform::SaveSetting(LayoutSectionName(0), QLatin1String(key), QString::number(value));
    }

    // Where each panel is: floating or docked, its area, and its rectangle in the main window when it shows.
    QStringList panelPlaces() const {
        QStringList places;
        for (const QString& key : kPanels) {
            dock::DockWindow& window = panel(key);
            const QRect r = window.geometry();
            places.append(QStringLiteral("%1: %2 area %3 %4")
                              .arg(key, window.isFloating() ? QStringLiteral("floating") : QStringLiteral("docked"))
                              .arg(int(main->dockWidgetArea(&window)))
                              .arg(window.visibleRegion().isEmpty()
                                       ? QStringLiteral("covered")
                                       : QStringLiteral("at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
        return places;
    }

    // Presses the left button at a point of the screen and moves it by the distance in steps, each once
    // the value (a width, a place) followed the step before, then releases; false when one was not followed.
    static bool dragFollowed(QPoint from, QPoint by, const std::function<int()>& value) {
        display::movePointer(from);
        display::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        bool followed = true;
        for (int step = 1; step <= 10 && followed; ++step) {
            const int before = value();
            display::movePointer(from + by * step / 10);
            followed = display::waitFor([&value, before] { return value() != before; }, 5000);
        }
        display::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return followed;
    }
};

}

TEST_F(ResetLayoutDisplay, ResetPutsEveryPanelInThePlaceAndSizeOfAFreshStart) {
    ASSERT_TRUE(display::waitFor([this] { return main->frameGeometry() == QRect(100, 50, 1400, 900); }));
    const QStringList fresh = panelPlaces();
    // The left panels widened with the splitter between them and the documents.
    const dock::DockWindow& projects = panel(QStringLiteral("Projects"));
    const int width = projects.width();
    const QPoint splitter = main->mapToGlobal(
        QPoint((projects.geometry().right() + main->centralWidget()->geometry().left()) / 2, projects.geometry().center().y()));
    ASSERT_TRUE(display::expectWidgetAt(*main, splitter));
    ASSERT_TRUE(dragFollowed(splitter, QPoint(150, 0), [&projects] { return projects.width(); })) << "the splitter did not move";
    ASSERT_GT(projects.width(), width + 100);
    // The Projects panel floated and dragged by its title over the right panels to the far edge of the screen,
    // then two more floated.
    ASSERT_NO_FATAL_FAILURE(floatPanel(QStringLiteral("Projects")));
    const QRect right = panel(QStringLiteral("CodeExplorer")).geometry();
    const QPoint title = globalRect(projects).topLeft() + QPoint(40, 8);
    ASSERT_TRUE(display::expectWidgetAt(projects, title));
    ASSERT_TRUE(dragFollowed(title, QPoint(QGuiApplication::primaryScreen()->geometry().width() - 60 - title.x(), 0),
                             [&projects] { return projects.x(); }));
    ASSERT_TRUE(display::waitFor([&projects] { return projects.isFloating() && globalRect(projects).left() > 1400; }))
        << "the Projects panel was not dragged to the far edge";
    // The right area's gap for the passing panel closes.
    EXPECT_TRUE(display::waitFor([this, &right] { return panel(QStringLiteral("CodeExplorer")).geometry() == right; }));
    for (const QString& key : {QStringLiteral("CodeExplorer"), QStringLiteral("Output")})
        ASSERT_NO_FATAL_FAILURE(floatPanel(key));
    shot(QStringLiteral("before"));

    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Reset Layout"));
    EXPECT_TRUE(display::waitFor([this, &fresh] { return panelPlaces() == fresh; }))
        << "after the reset: " << panelPlaces().join(QStringLiteral("; ")).toStdString() << "\nat a fresh start: "
        << fresh.join(QStringLiteral("; ")).toStdString();
    shot(QStringLiteral("reset"));
    restart();
    EXPECT_TRUE(display::waitFor([this, &fresh] { return panelPlaces() == fresh; }))
        << "after a restart: " << panelPlaces().join(QStringLiteral("; ")).toStdString();
}

namespace {

// Two external tools, each leaving a file of its name in the program folder when it runs.
class SessionListsDisplay : public LayoutSwitchDisplay {
protected:
    void beforeStart() override { writeTools({QStringLiteral("ToolA"), QStringLiteral("ToolB")}); }

    void writeTools(const QStringList& names) {
        QByteArray file = "1\r\n" + QByteArray::number(names.size()) + "\r\n";
        for (const QString& name : names)
            file += name.toUtf8() + "\r\n/usr/bin\r\ntouch " + ran(name).toUtf8() + "\r\n 0 \r\n";
        writeAll(homeFile(QStringLiteral("conf/ExTools.dat")), file);
    }
    QString ran(const QString& tool) const { return homeFile(QStringLiteral("ran-") + tool); }

    // Clicks at the points of korvo's client area, each once the menu the
    // click before opened shows; the last menu opened as the screen shows
    // it, painted in full; a null image when a click opened nothing.
    static QImage openMenu(KorvoProcess& korvo, const QList<QPoint>& points) {
        QRect opened;
        for (const QPoint& point : points) {
            const QList<QRect> before = korvo.shownWindows();
            display::clickAt(korvo.clientGeometry().topLeft() + point);
            const bool shown = display::waitFor([&] {
                for (const QRect& window : korvo.shownWindows())
                    if (!before.contains(window))
                        return (opened = window), true;
                return false;
            }, 10000);
            if (!shown)
                return {};
        }
        QImage image;
        display::waitFor([&] {
            const QImage now = onScreen(opened);
            const bool painted = now == image;
            image = now;
            return painted;
        });
        return image;
    }

    // The menu of korvo's File menu and its Run External Tool menu, each
    // shown and closed again; a screenshot of each for a person to look at.
    QList<QImage> menusShown(KorvoProcess& korvo, const QList<QPoint>& file, const QList<QPoint>& tools, const QString& when) {
        QList<QImage> shown;
        for (const QList<QPoint>& menu : {file, tools}) {
            shown.append(openMenu(korvo, menu));
            shot(when + (menu == file ? QStringLiteral("-file") : QStringLiteral("-tools")));
            display::xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
            EXPECT_TRUE(display::waitFor([&korvo] { return korvo.shownWindows().size() == 1; })) << when.toStdString();
        }
        return shown;
    }
};

}

// The recent files of a slot saved with one file open, and the tools of
// when it was saved, never come back over the session's: after Switch To
// Layout and after Reset Layout, the File menu and the Run External Tool
// menu read as after the start, each tool runs, and the exit keeps every
// recent file.
TEST_F(SessionListsDisplay, ASwitchOrAResetKeepsTheRecentFilesAndTheToolsOfNow) {
    const QList<QPoint> view = menuClicks(QStringLiteral("View"), {QStringLiteral("Save As Layout 1"), QStringLiteral("Switch To Layout 1"),
                                                                  QStringLiteral("Reset Layout")});
    const QList<QPoint> tools =
        menuClicks(QStringLiteral("Compile"), {QStringLiteral("Run External Tool"), QStringLiteral("ToolA"), QStringLiteral("ToolB")});
    const QList<QPoint> file = menuClicks(QStringLiteral("File"), {});
    ASSERT_EQ(view.size(), 4);
    ASSERT_EQ(tools.size(), 4);
    ASSERT_EQ(file.size(), 1);
    close();
    const QStringList bb = {homeFile(QStringLiteral("a.bb")), homeFile(QStringLiteral("b.bb")), homeFile(QStringLiteral("c.bb"))};
    for (const QString& path : bb)
        writeAll(path, "Print 1\r\n");
    const auto choose = [](KorvoProcess& korvo, const QList<QPoint>& points) {
        ASSERT_FALSE(openMenu(korvo, points.mid(0, points.size() - 1)).isNull());
        display::clickAt(korvo.clientGeometry().topLeft() + points.last());
    };

    // An earlier session saved slot 1 with a.bb open and OldTool, which is gone since.
    writeTools({QStringLiteral("OldTool")});
    {
        KorvoProcess korvo(home(), {bb[0]});
        ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
        ASSERT_NO_FATAL_FAILURE(choose(korvo, view.mid(0, 2)));
        ASSERT_TRUE(display::waitFor([] { return QFile::exists(LayoutFilePath(1)); }));
        ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();
    }
    writeTools({QStringLiteral("ToolA"), QStringLiteral("ToolB")});
    KorvoProcess korvo(home(), {bb[1], bb[2]});
    ASSERT_TRUE(korvo.waitForMainWindow()) << korvo.report().toStdString();
    const QList<QImage> started = menusShown(korvo, file, tools.mid(0, 2), QStringLiteral("started"));
    ASSERT_FALSE(started[0].isNull() || started[1].isNull());

    const auto menusAsStarted = [&](const QString& when, const QString& tool, const QPoint& toolEntry) {
        EXPECT_TRUE(display::waitFor([&] { return menusShown(korvo, file, tools.mid(0, 2), when) == started; }))
            << "after " << when.toStdString() << " the File menu or the Run External Tool menu does not read as after the start";
        ASSERT_NO_FATAL_FAILURE(choose(korvo, {tools[0], tools[1], toolEntry}));
        EXPECT_TRUE(display::waitFor([&] { return QFile::exists(ran(tool)); })) << tool.toStdString() << " did not run after " << when.toStdString();
        EXPECT_EQ(korvo.shownDialog(), QString()) << KorvoProcess::windowTitle(korvo.shownDialog()).toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(choose(korvo, {view[0], view[2]}));
    menusAsStarted(QStringLiteral("switch"), QStringLiteral("ToolB"), tools[3]);
    ASSERT_NO_FATAL_FAILURE(choose(korvo, {view[0], view[3]}));
    ASSERT_TRUE(korvo.answerBox(QStringLiteral("Return"))) << "Reset Layout's question: " << korvo.report().toStdString();
    ASSERT_TRUE(display::waitFor([&korvo] { return !korvo.isMaximised(); })) << "the layout was not reset";
    menusAsStarted(QStringLiteral("reset"), QStringLiteral("ToolA"), tools[2]);
    ASSERT_TRUE(korvo.closeAndWait()) << korvo.report().toStdString();

    EXPECT_EQ(platform::GetSetting(QStringLiteral("RecentFilenames"), QStringLiteral("Count")).toStdString(), "3");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(platform::GetSetting(QStringLiteral("RecentFilenames"), QString::number(i)).toStdString(), bb[3 - i].toStdString());
    EXPECT_FALSE(readAll(homeFile(QStringLiteral("error.log"))).contains("RunExternalTool"));
}
