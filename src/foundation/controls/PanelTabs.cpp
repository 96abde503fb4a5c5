#include "foundation/controls/PanelTabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyleOptionTab>
#include <QTabBar>

namespace {

// The caption without the "&" that marks its access key ("&&" stays, a plain "&").
QString withoutAccessKeyMark(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return QString(caption).remove(i, 1);
        ++i;
    }
    return caption;
}

// A tab bar that is given the captions without their mark, so that it takes
// no shortcut, and draws them with it, the access key underlined as usual.
class CaptionTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        // An elided caption is drawn as it is.
        if (option->text == tabText(tabIndex))
            option->text = tabData(tabIndex).toString();
    }
};

}

PanelTabs::PanelTabs(QWidget& panel, QWidget* parent) : QTabWidget(parent), panel_(panel) {
    setTabBar(new CaptionTabBar(this));
    qApp->installEventFilter(this);
}

int PanelTabs::addPage(QWidget* page, const QString& caption) {
    const int index = addTab(page, withoutAccessKeyMark(caption));
    tabBar()->setTabData(index, caption);
    return index;
}

bool PanelTabs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != &panel_ && !panel_.isAncestorOf(widget)))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier)
        return false;
    for (int index = 0; index < count(); ++index) {
        const QKeySequence accessKey = QKeySequence::mnemonic(tabBar()->tabData(index).toString());
        if (!accessKey.isEmpty() && accessKey[0].key() == key->key() && isTabEnabled(index)) {
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}
