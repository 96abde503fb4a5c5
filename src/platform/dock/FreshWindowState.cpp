#include "platform/dock/FreshWindowState.h"

#include "platform/dock/DockWindow.h"

#include <QLayout>
#include <QMainWindow>
#include <QMap>
#include <QStatusBar>
#include <QToolBar>

namespace dock {
namespace {

// Takes the place of a widget in another window's layout: its hints and limits.
class SizeStandIn : public QWidget {
public:
    explicit SizeStandIn(const QWidget& model)
        : hint_(model.sizeHint()), minimumHint_(model.minimumSizeHint()) {
        setSizePolicy(model.sizePolicy());
        setMinimumSize(model.minimumSize());
        setMaximumSize(model.maximumSize());
    }
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return minimumHint_; }

private:
    QSize hint_;
    QSize minimumHint_;
};

// What the window leaves to its docks and central widget, inside its menu, status and tool bars.
QSize dockRegion(const QMainWindow& window) {
    // Each visible bar trims one edge of the window's rectangle. For an 800 by 600 window whose
    // menu ends at y 21 and whose status bar starts at y 580, the region runs from 22 to 579, so
    // it is 558 high.
    QRect region = window.rect();
    if (const QWidget* menu = window.menuWidget(); menu && !menu->isHidden())
        region.setTop(menu->geometry().bottom() + 1);
    if (const auto* status = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly); status && !status->isHidden())
        region.setBottom(status->geometry().top() - 1);
    for (const QToolBar* bar : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->isHidden() || bar->isFloating())
            continue;
        const QRect r = bar->geometry();
        switch (window.toolBarArea(bar)) {
        // max and min keep the innermost edge when several tool bars share one area.
        case Qt::TopToolBarArea: region.setTop(std::max(region.top(), r.bottom() + 1)); break;
        case Qt::BottomToolBarArea: region.setBottom(std::min(region.bottom(), r.top() - 1)); break;
        case Qt::LeftToolBarArea: region.setLeft(std::max(region.left(), r.right() + 1)); break;
        case Qt::RightToolBarArea: region.setRight(std::min(region.right(), r.left() - 1)); break;
        default: break;
        }
    }
    return region.size();
}

}

QByteArray freshWindowState(const QMainWindow& window, const QList<DockWindow*>& docks) {
    QMainWindow fresh;
    fresh.setDockOptions(window.dockOptions());
    fresh.setTabShape(window.tabShape());
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea})
        fresh.setTabPosition(area, window.tabPosition(area));
    if (const QWidget* central = window.centralWidget())
        fresh.setCentralWidget(new SizeStandIn(*central));
    // Holds the first dock placed in each area. Later docks of that area are tabbed onto it, so
    // the docks of one area form a single tab group in list order.
    QMap<DockArea, QDockWidget*> firstOfArea;
    for (const DockWindow* dock : docks) {
        auto* copy = new QDockWidget(dock->windowTitle(), &fresh);
        copy->setObjectName(dock->objectName());
        copy->setFeatures(dock->features());
        if (const QWidget* form = dock->widget())
            copy->setWidget(new SizeStandIn(*form));
        fresh.addDockWidget(qtArea(dock->area()), copy);
        if (QDockWidget* first = firstOfArea.value(dock->area()))
            fresh.tabifyDockWidget(first, copy);
        else
            firstOfArea.insert(dock->area(), copy);
        // Carries over each dock's hidden mark, so the state shows and hides the same docks the
        // real window does.
        copy->setVisible(!dock->isHidden());
    }
    // Raising the first dock of each tab group makes its tab the current one in the saved state.
    for (QDockWidget* first : std::as_const(firstOfArea))
        first->raise();
    // Never shown, the window takes its docks' own sizes in the room they have.
    fresh.layout()->setGeometry(QRect(QPoint(), dockRegion(window)));
    return fresh.saveState();
}

}
