/*
 * Maps layout dock areas onto Qt's dock-widget areas, with Left for any other value, and lets a
 * dock window, named by its key, swap the form it hosts.
 */
#include "platform/dock/DockWindow.h"

namespace dock {

Qt::DockWidgetArea qtArea(DockArea area) {
    switch (area) {
    case DockArea::Right: return Qt::RightDockWidgetArea;
    case DockArea::Top: return Qt::TopDockWidgetArea;
    case DockArea::Bottom: return Qt::BottomDockWidgetArea;
    default: return Qt::LeftDockWidgetArea;
    }
}

DockWindow::DockWindow(const QString& key, const QString& caption, QWidget* parent) : QDockWidget(caption, parent) {
    setObjectName(key);
}

void DockWindow::setForm(QWidget* form) {
    QWidget* old = widget();
    if (old == form)
        return;
    if (old) {
        old->hide();
        // The old form is hidden and handed to the dock's parent, so it lives on after the swap.
        old->setParent(parentWidget());
    }
    setWidget(form);
    if (form)
        form->show();
}

}
