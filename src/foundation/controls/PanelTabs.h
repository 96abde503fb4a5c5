#pragma once

#include <QTabWidget>

// The tab control of a dock panel. QTabBar makes the access key of each
// caption ("&Files") a shortcut of the whole window: it acts from the
// editor and from every other panel, even while this panel lies behind
// another one's tab (Qt counts such a panel visible), and two shortcuts of
// one key take turns, so a menu's Alt key opens nothing. Here a caption's
// key acts only on a key press inside the panel that no shortcut of the
// window took first: the menus' keys always win.
class PanelTabs : public QTabWidget {
public:
    // The captions' keys act while the focus is in panel, this control's or
    // another's of the panel.
    PanelTabs(QWidget& panel, QWidget* parent);

    // Adds a page whose caption may hold an access key; its index.
    int addPage(QWidget* page, const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& panel_;
};
