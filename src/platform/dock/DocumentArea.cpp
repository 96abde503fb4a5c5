/*
 * Keeps document windows as tabs in groups of QTabWidgets, which sit in splitters nested under one
 * root splitter; one group is the focused one, and its current tab is the active window. Every
 * window stays in windows_ whether shown or hidden. A shown window has its page in a group: the
 * page is its form, or a blank QWidget when it has none. A hidden window's page is parented to the
 * area. Showing adds the page to the focused group, and hiding takes it out and drops a group left
 * empty unless it is the last. updateActive compares the focused group's current window with
 * active_ and reports the change to the events handler, while rearranging_ holds it off during
 * moves.
 */
#include "platform/dock/DocumentArea.h"

#include "platform/KorvoError.h"
#include "platform/dock/DockEvents.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTabBar>
#include <QUuid>
#include <QVBoxLayout>

namespace dock {

namespace {

// A tab bar takes an "&" in its text as an access key of the whole window:
// a file named "R&D.bb" would take Alt+D from the menus and the editor.
QString tabText(const DocumentWindow& window) {
    return QString(window.caption()).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}

// The area starts with one group, which is also the focused one; dropIfEmpty never removes the
// last group, so groups_ is never empty.
DocumentArea::DocumentArea(QWidget* parent) : QWidget(parent), root_(new QSplitter(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root_);
    QTabWidget* first = newGroup();
    root_->addWidget(first);
    groups_.append(first);
    focused_ = first;
}

DocumentArea::~DocumentArea() {
    // Forms go with the area; none of them becomes active on the way.
    rearranging_ = true;
    events_ = nullptr;
    // Deleting the root deletes the groups and the pages shown in them; hidden pages are children
    // of the area and go with it.
    delete root_;
}

// Each group's signals come back into the area: closing a tab hides its window, and double-clicks
// and context menus on a tab go to the handler with HitTab.
QTabWidget* DocumentArea::newGroup() {
    auto* group = new QTabWidget;
    group->setDocumentMode(true);
    group->setTabsClosable(true);
    group->setMovable(true);
    QTabBar* bar = group->tabBar();
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tab changes in other groups, such as those caused by removeTab, are ignored, because only
    // the focused group decides the active window.
    connect(group, &QTabWidget::currentChanged, this, [this, group] {
        if (group == focused_)
            updateActive();
    });
    connect(group, &QTabWidget::tabBarClicked, this, [this, group](int index) {
        // A click on the current tab changes no tab, yet moves the focus.
        if (index >= 0 && index == group->currentIndex()) {
            focusGroup(group);
            return;
        }
        // The group becomes focused before its tab changes, so the currentChanged handler above
        // runs updateActive for it.
        focused_ = group;
        // Hiding the page that held the focus passes it down the focus chain, maybe into another group,
        // before the new page takes it; the tab bar's own change that follows changes nothing.
        if (index >= 0) {
            switchingTab_ = true;
            group->setCurrentIndex(index);
            switchingTab_ = false;
        }
    });
    connect(group, &QTabWidget::tabCloseRequested, this, [this, group](int index) {
        if (DocumentWindow* window = windowAt(group, index))
            setVisible(*window, false);
    });
    connect(group, &QTabWidget::tabBarDoubleClicked, this, [this, group](int index) {
        bool cancel = false;
        if (DocumentWindow* window = windowAt(group, index); window && events_)
            events_->DocumentWindowDblClick(*window, HitTab, cancel);
    });
    connect(bar, &QWidget::customContextMenuRequested, this, [this, group, bar](const QPoint& pos) {
        bool cancel = false;
        if (DocumentWindow* window = windowAt(group, bar->tabAt(pos)); window && events_)
            events_->DocumentWindowContextClick(*window, HitTab, cancel);
    });
    return group;
}

DocumentWindow& DocumentArea::add(const QString& caption, QWidget* form, const QString& key) {
    // Each window gets a new braced, upper-case UUID as its id, so find can reach it even when its
    // key is empty or shared.
    auto* window = new DocumentWindow(QUuid::createUuid().toString(QUuid::WithBraces).toUpper(), key, caption, form, this);
    windows_.append(window);
    // Only the form and its present children are watched for context menus and focus.
    watchForm(form);
    window->page_ = form;
    showInFocusedGroup(*window);
    return *window;
}

// Keys are tried before ids across all windows, so a key equal to another window's id finds the
// keyed window.
DocumentWindow* DocumentArea::find(const QString& keyOrId) const {
    for (DocumentWindow* window : windows_)
        if (window->key() == keyOrId)
            return window;
    for (DocumentWindow* window : windows_)
        if (window->id() == keyOrId)
            return window;
    return nullptr;
}

DocumentWindow& DocumentArea::item(const QString& keyOrId) const {
    DocumentWindow* window = find(keyOrId);
    if (!window)
        RaiseError(50000, QStringLiteral("No document window '%1'").arg(keyOrId));
    return *window;
}

// Shown windows come first, group by group in tab order, then hidden ones in order of addition:
// groups A[w2,w1] and B[w3] with w4 hidden give w2, w1, w3, w4.
QList<DocumentWindow*> DocumentArea::windows() const {
    QList<DocumentWindow*> ordered;
    for (const QTabWidget* group : groups_)
        for (int i = 0; i < group->count(); ++i)
            if (DocumentWindow* window = windowAt(group, i))
                ordered.append(window);
    for (DocumentWindow* window : windows_)
        if (!window->visible())
            ordered.append(window);
    return ordered;
}

// The guarded list lets callers walk the windows while handlers delete some of them.
QList<QPointer<DocumentWindow>> DocumentArea::guardedWindows() const {
    QList<QPointer<DocumentWindow>> guarded;
    for (DocumentWindow* window : windows())
        guarded.append(window);
    return guarded;
}

QWidget* DocumentArea::currentWidget() const {
    return active_ ? active_->page_.data() : nullptr;
}

// next and previous follow the order of windows(); they return null at either end, or when the
// window is not in that list.
DocumentWindow* DocumentArea::next(const DocumentWindow& window) const {
    const QList<DocumentWindow*> ordered = windows();
    const qsizetype at = ordered.indexOf(&window);
    return at >= 0 && at + 1 < ordered.size() ? ordered[at + 1] : nullptr;
}

DocumentWindow* DocumentArea::previous(const DocumentWindow& window) const {
    const QList<DocumentWindow*> ordered = windows();
    const qsizetype at = ordered.indexOf(&window);
    return at > 0 ? ordered[at - 1] : nullptr;
}

// A hidden window is shown first, which puts it into the focused group before it is made current
// there.
void DocumentArea::activate(DocumentWindow& window) {
    if (!window.visible())
        setVisible(window, true);
    QTabWidget* group = groupOf(window);
    if (!group)
        return;
    focused_ = group;
    group->setCurrentIndex(group->indexOf(window.page_));
    updateActive();
}

// Returns true when the window ends up hidden or deleted, and false when the handler cancelled the
// hiding and the window is still shown. The handler may also delete the window or hide it itself,
// so the guard is checked after the call.
bool DocumentArea::setVisible(DocumentWindow& window, bool visible) {
    if (visible == window.visible())
        return true;
    QPointer<DocumentWindow> guard(&window);
    if (visible) {
        showInFocusedGroup(window);
        return true;
    }
    bool cancel = false;
    if (events_)
        events_->DocumentWindowHiding(window, cancel);
    if (!guard || cancel || !guard->visible())
        return !guard || !guard->visible();
    takeOut(window);
    if (events_ && guard)
        events_->DocumentWindowClosed(window);
    return true;
}

void DocumentArea::setCaption(DocumentWindow& window, const QString& caption) {
    window.caption_ = caption;
    if (QTabWidget* group = groupOf(window))
        group->setTabText(group->indexOf(window.page_), tabText(window));
}

void DocumentArea::setForm(DocumentWindow& window, QWidget* form) {
    if (window.form() == form)
        return;
    QTabWidget* group = groupOf(window);
    // A blank page made while the window had no form is remembered, so it can be deleted once the
    // new page is in place; a form is never deleted here.
    QPointer<QWidget> blankPage = window.page_ != window.form() ? window.page_ : nullptr;
    window.form_ = form;
    watchForm(form);
    if (!group) {
        // For a hidden window the form simply becomes its page; a null form gets a blank page when
        // the window is shown again.
        window.page_ = form;
        delete blankPage.data();
        return;
    }
    const int index = group->indexOf(window.page_);
    const bool wasCurrent = index == group->currentIndex();
    window.page_ = form ? form : new QWidget;
    // The swap must not raise activation: the window stays the active one.
    const QSignalBlocker blocker(group);
    // The tab is removed and inserted at the same index, which keeps its place among the other
    // tabs.
    group->removeTab(index);
    group->insertTab(index, window.page_, tabText(window));
    if (wasCurrent)
        group->setCurrentIndex(index);
    delete blankPage.data();
}

// The window object and any blank page are deleted, but its form is not.
void DocumentArea::remove(DocumentWindow& window) {
    if (window.visible())
        takeOut(window);
    if (window.page_ != window.form())
        delete window.page_.data();
    windows_.removeOne(&window);
    delete &window;
}

// Does nothing for a hidden window or for the only tab in its group.
void DocumentArea::splitOff(DocumentWindow& window, TabGroupSide side) {
    QTabWidget* from = groupOf(window);
    if (!from || from->count() < 2)
        return;
    // Taking the page out of its group takes the keyboard focus from it.
    QPointer<QWidget> focus = QApplication::focusWidget();
    // The focus is restored afterwards only if it was inside the page that moves.
    if (focus && !window.page_->isAncestorOf(focus))
        focus = nullptr;
    QTabWidget* to = newGroup();
    {
        // updateActive is held off while tabs move; the single call after the block reports only
        // the final state.
        const QScopedValueRollback hold(rearranging_, true);
        // Below stacks the new group under the old one in a vertical split; any other side places
        // it to the right.
        placeAfter(to, from, side == TabGroupSide::Below ? Qt::Vertical : Qt::Horizontal);
        // The new group follows its source in groups_, so the moved window comes right after that
        // group's tabs in windows().
        groups_.insert(groups_.indexOf(from) + 1, to);
        from->removeTab(from->indexOf(window.page_));
        to->addTab(window.page_, tabText(window));
    }
    focused_ = to;
    updateActive();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

int DocumentArea::groupIndexOf(const DocumentWindow& window) const {
    return int(groups_.indexOf(groupOf(window)));
}

bool DocumentArea::eventFilter(QObject* watched, QEvent* event) {
    // A context menu raised inside a nested DocumentArea is left to that area; when the handler
    // cancels, the event is consumed.
    if (event->type() == QEvent::ContextMenu && events_ && !insideNestedArea(watched)) {
        if (DocumentWindow* window = windowOfWidget(watched)) {
            bool cancel = false;
            events_->DocumentWindowContextClick(*window, HitClient, cancel);
            if (cancel)
                return true;
        }
    } else if (event->type() == QEvent::FocusIn && !switchingTab_) {
        if (DocumentWindow* window = windowOfWidget(watched))
            if (QTabWidget* group = groupOf(*window); group && group != focused_)
                focusGroup(group);
    }
    return QWidget::eventFilter(watched, event);
}

void DocumentArea::placeAfter(QTabWidget* group, QTabWidget* beside, Qt::Orientation orientation) {
    auto* splitter = qobject_cast<QSplitter*>(beside->parentWidget());
    const int at = splitter->indexOf(beside);
    // A splitter holding one widget may change its orientation freely.
    if (splitter->count() == 1)
        splitter->setOrientation(orientation);
    if (splitter->orientation() == orientation) {
        // The new group takes half of the space its neighbour had.
        QList<int> sizes = splitter->sizes();
        // Sizes [400, 200] with at = 0 give half = 200 and become [200, 200, 200].
        const int half = sizes.value(at) / 2;
        splitter->insertWidget(at + 1, group);
        if (at < sizes.size()) {
            sizes[at] -= half;
            sizes.insert(at + 1, half);
            splitter->setSizes(sizes);
        }
        return;
    }
    // The new splitter takes its neighbour's place and size, which the two share.
    const QList<int> sizes = splitter->sizes();
    // With a different orientation the neighbour is wrapped in a new inner splitter. An extent of
    // 301 splits into 150 and 151, and each share is at least 1.
    const int extent = orientation == Qt::Vertical ? beside->height() : beside->width();
    auto* inner = new QSplitter(orientation);
    splitter->insertWidget(at, inner);
    inner->addWidget(beside);
    inner->addWidget(group);
    // Inserting the inner splitter disturbs the outer sizes, so they are put back.
    splitter->setSizes(sizes);
    inner->setSizes({qMax(extent / 2, 1), qMax(extent - extent / 2, 1)});
}

void DocumentArea::dropIfEmpty(QTabWidget* group) {
    if (group->count() > 0 || groups_.size() < 2)
        return;
    const qsizetype at = groups_.indexOf(group);
    groups_.removeAt(at);
    if (focused_ == group)
        focused_ = groups_[qMax<qsizetype>(at - 1, 0)];
    // The group may be inside one of its own signals: unhook it now, delete it later.
    auto* splitter = qobject_cast<QSplitter*>(group->parentWidget());
    group->hide();
    group->setParent(nullptr);
    group->deleteLater();
    // A splitter other than the root that is left empty goes as well.
    if (splitter && splitter != root_ && splitter->count() == 0) {
        splitter->setParent(nullptr);
        splitter->deleteLater();
    }
}

void DocumentArea::showInFocusedGroup(DocumentWindow& window) {
    // visible_ is set before the tab is added, so windowAt finds the window when currentChanged
    // fires.
    window.visible_ = true;
    if (!window.page_)
        window.page_ = new QWidget;
    // Falls back to the first group when the focused group has gone.
    QTabWidget* group = focused_ ? focused_.data() : groups_.first();
    focused_ = group;
    group->setCurrentIndex(group->addTab(window.page_, tabText(window)));
    updateActive();
}

void DocumentArea::takeOut(DocumentWindow& window) {
    QTabWidget* group = groupOf(window);
    // visible_ is cleared first, so windowAt no longer reports this window while its tab is
    // removed.
    window.visible_ = false;
    if (!group)
        return;
    {
        const QScopedValueRollback hold(rearranging_, true);
        group->removeTab(group->indexOf(window.page_));
        if (window.page_) {
            // Hidden pages stay with the area, not with a group that may go.
            window.page_->hide();
            window.page_->setParent(this);
        }
        dropIfEmpty(group);
    }
    updateActive();
}

void DocumentArea::focusGroup(QTabWidget* group) {
    focused_ = group;
    updateActive();
}

void DocumentArea::updateActive() {
    if (rearranging_)
        return;
    DocumentWindow* window = focused_ ? windowAt(focused_, focused_->currentIndex()) : nullptr;
    if (window == active_)
        return;
    // The leaving window is guarded because a handler may delete it. A new window is activated
    // only if active_ is unchanged after the deactivation report; NoActiveDocument is sent when no
    // window is current.
    QPointer<DocumentWindow> leaving = active_;
    active_ = window;
    if (!events_)
        return;
    if (leaving)
        events_->DocumentWindowDeactivate(*leaving);
    if (window && window == active_)
        events_->DocumentWindowActivate(*window);
    else if (!window)
        events_->NoActiveDocument();
}

QTabWidget* DocumentArea::groupOf(const DocumentWindow& window) const {
    // Returns null for hidden windows; otherwise it searches the groups for the page.
    if (!window.visible() || !window.page_)
        return nullptr;
    for (QTabWidget* group : groups_)
        if (group->indexOf(window.page_) >= 0)
            return group;
    return nullptr;
}

DocumentWindow* DocumentArea::windowAt(const QTabWidget* group, int index) const {
    QWidget* page = group->widget(index);
    if (!page)
        return nullptr;
    for (DocumentWindow* window : windows_)
        if (window->visible() && window->page_ == page)
            return window;
    return nullptr;
}

DocumentWindow* DocumentArea::windowOfWidget(QObject* object) const {
    // Walks up from the object through its parents, so any child of a form maps to that form's
    // window; blank pages match nothing.
    for (; object; object = object->parent())
        for (DocumentWindow* window : windows_)
            if (window->form() == object)
                return window;
    return nullptr;
}

bool DocumentArea::insideNestedArea(const QObject* object) const {
    // The walk stops at this area, so only areas nested inside it count.
    for (; object && object != this; object = object->parent())
        if (qobject_cast<const DocumentArea*>(object))
            return true;
    return false;
}

void DocumentArea::watchForm(QWidget* form) {
    if (!form)
        return;
    form->installEventFilter(this);
    // Children created after this call are not watched.
    for (QWidget* child : form->findChildren<QWidget*>())
        child->installEventFilter(this);
}

}
