/*
 * Keeps one main window's commands, command bars and dock windows, and turns them into a layout
 * and back. Commands are looked up by key. Bars and docks are found by walking their lists, and a
 * missing key raises an error. applyLayout drops what the layout lacks, or what changed kind, and
 * adds or updates the rest. It then rebuilds all bar widgets through BarWidgets and places the
 * docks. Last it restores or derives the main window's dock state. Clicks, shortcuts, combo entry
 * and dock moves reach the program only through the DockEvents set with setEvents, and each check
 * for no events lets them pass silently.
 */
#include "platform/dock/DockLayer.h"

#include "platform/FramePlacement.h"
#include "platform/KorvoError.h"
#include "platform/WindowUpdateLock.h"
#include "platform/dock/BarWidgets.h"
#include "platform/dock/CommandShortcuts.h"
#include "platform/dock/DockEvents.h"
#include "platform/dock/FloatsAfterHost.h"
#include "platform/dock/FreshWindowState.h"
#include "platform/dock/LayoutFile.h"
#include "platform/dock/LayoutText.h"

#include <QAction>
#include <QCursor>
#include <QMap>
#include <QScreen>
#include <QToolBar>

namespace dock {
namespace {

// Maps Qt's dock area to the layer's own; any other value, such as NoDockWidgetArea, gives the
// fallback.
DockArea dockArea(Qt::DockWidgetArea area, DockArea fallback) {
    switch (area) {
    case Qt::LeftDockWidgetArea: return DockArea::Left;
    case Qt::RightDockWidgetArea: return DockArea::Right;
    case Qt::TopDockWidgetArea: return DockArea::Top;
    case Qt::BottomDockWidgetArea: return DockArea::Bottom;
    default: return fallback;
    }
}

// Every live layer in the order made; the first is where a new layer copies its command bar style
// from.
QList<DockLayer*>& allLayers() {
    static QList<DockLayer*> layers;
    return layers;
}

// Declared noreturn, so command, bar and dockWindow dereference only what they found.
[[noreturn]] void raiseNotFound(const QString& what, const QString& key) {
    RaiseError(50000, QStringLiteral("No %1 '%2'").arg(what, key));
}

}

// The layer is the window's child and goes with it. The document area is the window's central
// widget.
DockLayer::DockLayer(QMainWindow& window)
    : QObject(&window), window_(window), documents_(new DocumentArea(&window)),
      barWidgets_(std::make_unique<BarWidgets>(*this)), shortcuts_(std::make_unique<CommandShortcuts>(*this)),
      floatsAfterHost_(new FloatsAfterHost(window)) {
    // A layer made after the looks were applied (the help window's) looks like the others.
    if (!allLayers().isEmpty()) {
        const DockLayer& first = *allLayers().first();
        setCommandBarStyle(first.commandBarStyle_, commandsValue_, first.styleProperty_);
    }
    allLayers().append(this);
    window_.setCentralWidget(documents_);
    window_.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
}

DockLayer::~DockLayer() {
    // Clears the document area's events too, so nothing calls the handler through it once the
    // layer is gone.
    setEvents(nullptr);
    allLayers().removeOne(this);
}

QList<DockLayer*> DockLayer::layers() {
    return allLayers();
}

void DockLayer::setEvents(DockEvents* events) {
    events_ = events;
    documents_->setEvents(events);
}

Command* DockLayer::findCommand(const QString& key) const {
    return commandsByKey_.value(key);
}

Command& DockLayer::command(const QString& key) const {
    Command* found = findCommand(key);
    if (!found)
        raiseNotFound(QStringLiteral("command"), key);
    return *found;
}

Command& DockLayer::addCommand(CommandKind kind, const QString& key, const QString& caption, const QString& group,
                               const QString& category) {
    // An empty key raises the same error as a duplicate.
    if (key.isEmpty() || commandsByKey_.contains(key))
        RaiseError(ErrKeyAlreadyAssociated, QStringLiteral("The command '%1' exists already").arg(key));
    CommandData data;
    data.kind = kind;
    data.key = key;
    data.caption = caption;
    data.group = group;
    data.category = category;
    // Commands are children of the layer and are kept both in order and by key; dropCommand
    // removes them from both.
    auto* command = new Command(std::move(data), this);
    commands_.append(command);
    commandsByKey_.insert(key, command);
    connect(command->action(), &QAction::triggered, this, [this, command] { click(*command); });
    connect(command, &Command::changed, this, [this, command] { shortcuts_->sync(*command); });
    // Only bars that hold a control for this command are rebuilt when its entries change.
    connect(command, &Command::entriesChanged, this, [this, command] {
        for (const CommandBar* bar : std::as_const(bars_))
            if (bar->findControl(command->key()))
                barWidgets_->rebuild(*bar);
    });
    return *command;
}

void DockLayer::dropCommand(Command* command) {
    // Its shortcuts go before the command is deleted, while it can still be named.
    shortcuts_->drop(*command);
    commands_.removeOne(command);
    commandsByKey_.remove(command->key());
    delete popupMenus_.take(command->key());
    delete command;
}

QMenu& DockLayer::popupMenu(const QString& popupKey) {
    Command& popup = command(popupKey);
    // One menu per popup key, made on first use, parented to the main window and deleted in
    // dropCommand.
    QMenu*& menu = popupMenus_[popupKey];
    if (!menu) {
        menu = new QMenu(&window_);
        popup.action()->setMenu(menu);
        QPointer<Command> guard(&popup);
        // Filled again just before it opens, so entries that changed since the last fill show. The
        // guard skips a popup command deleted meanwhile.
        connect(menu, &QMenu::aboutToShow, this, [this, guard, menu] {
            if (guard)
                barWidgets_->fillMenu(*menu, *guard);
        });
    }
    barWidgets_->fillMenu(*menu, popup);
    return *menu;
}

void DockLayer::showPopup(const QString& popupKey) {
    popupMenu(popupKey).popup(QCursor::pos());
}

void DockLayer::click(Command& command, std::optional<ListItemData> entry) {
    QPointer<Command> guard(&command);
    // The clicked list entry is set only for the handler's call. It is cleared afterwards unless
    // the handler deleted the command, which the guard checks.
    command.setClickedItem(std::move(entry));
    if (events_)
        events_->CommandClick(command);
    if (guard) {
        guard->setClickedItem(std::nullopt);
        // The action's check mark is brought back to the command's checked value, any nonzero
        // value meaning checked.
        guard->action()->setChecked(guard->checked() != 0);
    }
}

void DockLayer::comboTextEntered(Command& command) {
    if (events_)
        events_->ComboTextEntered(command);
}

bool DockLayer::askShortcut(Command& command, const QKeySequence& keys) {
    bool cancel = false;
    if (events_)
        events_->ShortcutAboutToRun(command, keys, cancel);
    // Without events a shortcut always runs.
    return !cancel;
}

void DockLayer::runShortcut(Command& command, const QKeySequence& keys) {
    QPointer<Command> guard(&command);
    // A shortcut already passed on is taken without asking again; empty keys ask with the
    // command's own shortcut.
    const bool passed = shortcuts_->takePassed(command) || askShortcut(command, keys.isEmpty() ? QKeySequence(command.shortcut()) : keys);
    // The handler may have deleted or disabled the command, so both are checked before the click.
    if (guard && passed && guard->enabled())
        click(*guard);
}

CommandBar* DockLayer::findBar(const QString& key) const {
    for (CommandBar* bar : bars_)
        if (bar->key() == key)
            return bar;
    return nullptr;
}

CommandBar& DockLayer::bar(const QString& key) const {
    CommandBar* found = findBar(key);
    if (!found)
        raiseNotFound(QStringLiteral("command bar"), key);
    return *found;
}

DockWindow* DockLayer::findDockWindow(const QString& key) const {
    for (DockWindow* window : docks_)
        if (window->key() == key)
            return window;
    return nullptr;
}

DockWindow& DockLayer::dockWindow(const QString& key) const {
    DockWindow* found = findDockWindow(key);
    if (!found)
        raiseNotFound(QStringLiteral("dock window"), key);
    return *found;
}

DockWindow& DockLayer::addDockWindow(const QString& key, const QString& caption, const QIcon& picture, QWidget* form,
                                     bool visible, DockArea area) {
    if (findDockWindow(key))
        RaiseError(ErrKeyAlreadyAssociated, QStringLiteral("The dock window '%1' exists already").arg(key));
    // The dock is added to the main window, and watched, before setVisible, so a change of its
    // visibility made there already reaches the events.
    auto* window = new DockWindow(key, caption, &window_);
    window->setWindowIcon(picture);
    window->setArea(area);
    window->setForm(form);
    docks_.append(window);
    window_.addDockWidget(qtArea(area), window);
    watchDockWindow(*window);
    window->setVisible(visible);
    return *window;
}

void DockLayer::watchDockWindow(DockWindow& window) {
    connect(window.toggleViewAction(), &QAction::toggled, this, [this, &window](bool shown) {
        if (!events_)
            return;
        if (shown)
            events_->DockWindowShown(window);
        else
            events_->DockWindowHidden(window);
    });
    // Starting to float counts as the start of a move, and docking again as its end.
    connect(&window, &QDockWidget::topLevelChanged, this, [this, &window](bool floating) {
        if (!events_)
            return;
        if (floating)
            events_->DockWindowMoveBegin(window);
        else
            events_->DockWindowMoveEnd();
    });
}

LayoutData DockLayer::layout() const {
    LayoutData layout;
    for (const Command* command : commands_) {
        // A window list's items are the document windows of the moment, so none are stored.
        CommandData data = command->data();
        if (data.kind == CommandKind::WindowList)
            data.items.clear();
        layout.commands.append(std::move(data));
    }
    for (const CommandBar* bar : bars_) {
        BarData data = bar->data();
        // A tool bar's own hidden state wins over the stored one, since the user can hide it
        // through the window's menu.
        if (const QToolBar* toolBar = barWidgets_->toolBar(bar->key()))
            data.visible = !toolBar->isHidden();
        layout.bars.append(std::move(data));
    }
    for (const DockWindow* window : docks_)
        layout.docks.append({window->key(), window->caption(), dockArea(window_.dockWidgetArea(const_cast<DockWindow*>(window)), window->area()),
                             !window->isHidden()});
    layout.windowState = window_.saveState();
    return layout;
}

// Walks the layout's commands in order, and the first to hold a key sequence keeps it. Sequences
// are compared in portable text, and later holders lose theirs and are reported: with A and B both
// on "Ctrl+S", B loses it and ShortcutTakenTwice(A, B, "Ctrl+S") is raised. Texts with no portable
// form are all kept.
void DockLayer::keepFirstHoldersOfShortcuts(const LayoutData& layout) {
    QHash<QString, Command*> holders;
    for (const CommandData& data : layout.commands) {
        Command* command = findCommand(data.key);
        if (!command)
            continue;
        QStringList kept;
        for (const QString& text : command->shortcuts()) {
            const QString portable = QKeySequence(text).toString(QKeySequence::PortableText);
            Command* holder = holders.value(portable);
            if (!portable.isEmpty() && holder && holder != command) {
                if (events_)
                    events_->ShortcutTakenTwice(*holder, *command, portable);
                continue;
            }
            holders.insert(portable, command);
            kept.append(text);
        }
        // Shortcuts are set again only when one was dropped.
        if (kept.size() != command->shortcuts().size())
            command->setShortcuts(kept);
    }
}

void DockLayer::applyLayout(const LayoutData& layout) {
    QHash<QString, const CommandData*> wanted;
    for (const CommandData& data : layout.commands)
        wanted.insert(data.key, &data);
    // Walks a copy, since dropCommand changes commands_. A command whose kind changed is dropped
    // and made anew.
    for (Command* command : QList<Command*>(commands_))
        if (!wanted.contains(command->key()) || wanted.value(command->key())->kind != command->kind())
            dropCommand(command);
    for (const CommandData& data : layout.commands) {
        Command* command = findCommand(data.key);
        if (!command)
            command = &addCommand(data.kind, data.key, data.caption);
        command->setData(data);
    }
    keepFirstHoldersOfShortcuts(layout);
    // Commands keep their layout order, which is the order of UpdateCommandUI's walk.
    std::sort(commands_.begin(), commands_.end(), [&layout](const Command* a, const Command* b) {
        const auto position = [&layout](const Command* c) {
            for (qsizetype i = 0; i < layout.commands.size(); ++i)
                if (layout.commands[i].key == c->key())
                    return i;
            return layout.commands.size();
        };
        return position(a) < position(b);
    });

    // A bar of a changed kind is dropped and made anew, as with commands.
    for (CommandBar* bar : QList<CommandBar*>(bars_)) {
        const bool kept = std::any_of(layout.bars.begin(), layout.bars.end(),
                                      [bar](const BarData& d) { return d.key == bar->key() && d.kind == bar->kind(); });
        if (!kept) {
            barWidgets_->forget(bar->key());
            bars_.removeOne(bar);
            delete bar;
        }
    }
    for (const BarData& data : layout.bars) {
        CommandBar* bar = findBar(data.key);
        if (!bar) {
            bar = new CommandBar(data, this);
            bars_.append(bar);
            connect(bar, &CommandBar::entriesChanged, this, [this, bar] { barWidgets_->rebuild(*bar); });
            connect(bar, &CommandBar::visibilityChanged, this, [this, bar] { barWidgets_->rebuild(*bar); });
        }
        {
            // Blocked so that setting the data rebuilds nothing now; rebuildAll rebuilds every bar
            // once afterwards.
            const QSignalBlocker blocker(bar);
            bar->setData(data);
        }
    }
    barWidgets_->rebuildAll();
    // Read before placeDockWindows, which fills docks_, to tell a layout replacing docks from a
    // first one.
    const bool replacing = !docks_.isEmpty();
    placeDockWindows(layout.docks);
    if (!layout.windowState.isEmpty())
        restoreWindowState(layout.windowState);
    else if (replacing)
        // Areas keep the sizes the user gave them while docks come and go: a
        // layout without a state has the sizes of a fresh start.
        restoreWindowState(freshWindowState(window_, placedDocks(layout.docks)));
    // Floats stored on a larger screen come back inside this one.
    for (DockWindow* window : std::as_const(docks_))
        if (window->isFloating())
            platform::KeepFrameOnScreen(*window);
    // The dock windows are handed on only after they are all placed and kept on screen.
    floatsAfterHost_->holdWhileHostHidden(docks_);
}

void DockLayer::restoreWindowState(const QByteArray& state) {
    // A state that does not fit a hidden window about to come up maximised
    // is kept aside by Qt and laid out again at the window's next resizes.
    // That copy shares the dock items of this moment; the next placement of
    // the docks (a later layout, a workspace) deletes them, and the resize
    // then lays out freed items. Restored as for a normal window of the size
    // it will come up in, the stored dock sizes come back where they fit and
    // are fitted to the screen where they do not, and nothing is kept.
    const Qt::WindowStates shownAs = window_.windowState();
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    const bool setAside = !window_.isVisible() && (shownAs & large);
    if (setAside) {
        window_.setWindowState(shownAs & ~large);
        if (const QScreen* screen = window_.screen())
            window_.resize(screen->availableGeometry().size());
    }
    window_.restoreState(state);
    // The window gets back the maximised or full screen state it had, now over a layout made for
    // its normal size.
    if (setAside)
        window_.setWindowState(shownAs);
}

// The layout's docks that exist, each once, in layout order.
QList<DockWindow*> DockLayer::placedDocks(const QList<DockData>& docks) const {
    QList<DockWindow*> placed;
    for (const DockData& data : docks)
        if (DockWindow* window = findDockWindow(data.key); window && !placed.contains(window))
            placed.append(window);
    return placed;
}

void DockLayer::placeDockWindows(const QList<DockData>& docks) {
    // Walks a copy, since docks not in the layout are removed from docks_ and deleted.
    for (DockWindow* window : QList<DockWindow*>(docks_)) {
        const bool kept = std::any_of(docks.begin(), docks.end(), [window](const DockData& d) { return d.key == window->key(); });
        if (!kept) {
            window->setForm(nullptr);
            docks_.removeOne(window);
            delete window;
        }
    }
    // The first dock placed in each area holds that area, and later ones are tabbed onto it. After
    // the loop each first is raised, so its tab is the one shown: with Left A, Left B and Right C,
    // B is tabbed with A and A shows.
    QMap<DockArea, DockWindow*> firstOfArea;
    for (const DockData& data : docks) {
        DockWindow* window = findDockWindow(data.key);
        if (!window) {
            window = new DockWindow(data.key, data.caption, &window_);
            docks_.append(window);
            watchDockWindow(*window);
        }
        window->setCaption(data.caption);
        window->setArea(data.area);
        // Docked as a fresh start docks it; the window state, when the layout has one, floats it again.
        window->setFloating(false);
        window_.addDockWidget(qtArea(data.area), window);
        if (DockWindow* first = firstOfArea.value(data.area))
            window_.tabifyDockWidget(first, window);
        else
            firstOfArea.insert(data.area, window);
        window->setVisible(data.visible);
    }
    for (DockWindow* first : std::as_const(firstOfArea))
        first->raise();
}

bool DockLayer::loadLayout(const QString& path) {
    // When the file does not read into a layout, false is returned and nothing changes.
    const std::optional<LayoutData> layout = readLayoutFile(path);
    if (!layout)
        return false;
    applyLayout(*layout);
    return true;
}

bool DockLayer::saveLayout(const QString& path) const {
    return writeLayoutFile(path, layout());
}

QString DockLayer::layoutText() const {
    // A text layout also lists the visible document windows, with their tab group and which one is
    // active.
    LayoutTextData data{layout(), {}};
    for (DocumentWindow* window : documents_->windows())
        if (window->visible())
            data.documents.append({window->key(), window->caption(), documents_->groupIndexOf(*window),
                                   window == documents_->active()});
    return layoutToText(data);
}

bool DockLayer::loadLayoutText(const QString& text) {
    const std::optional<LayoutTextData> data = layoutFromText(text);
    if (!data)
        return false;
    // The text carries the whole layout, which earlier versions load; only
    // its windows are taken. The commands (their shortcuts, the recent
    // lists) and the bars stay as the user has them, the tool bars shown
    // or hidden as they are, whatever the window state says of them.
    LayoutData arrangement = layout();
    arrangement.docks = data->layout.docks;
    arrangement.windowState = data->layout.windowState;
    applyLayout(arrangement);
    // The tool bars get back the visibility they had before, which restoring the text's window
    // state may have changed.
    for (const BarData& bar : std::as_const(arrangement.bars))
        if (QToolBar* toolBar = barWidgets_->toolBar(bar.key))
            toolBar->setVisible(bar.visible);
    int group = 0;
    QPointer<DocumentWindow> active;
    // Entries whose key already has a document window are skipped. An entry of a higher group
    // number than the last one added is split off beside: groups 0, 0, 1 make two windows in one
    // group and a third beside them.
    for (const DocumentWindowData& entry : data->documents) {
        if (documents_->find(entry.key))
            continue;
        DocumentWindow& window = documents_->add(entry.caption, nullptr, entry.key);
        if (entry.group > group)
            documents_->splitOff(window, TabGroupSide::Beside);
        group = entry.group;
        if (entry.active)
            active = &window;
    }
    // Activated last, so the windows added after it do not take the focus from it.
    if (active)
        documents_->activate(*active);
    return true;
}

// Goes through enableUpdates and disableUpdates, so windows floated off while drawing was off come
// back on too, and a paint is asked for.
void DockLayer::setRedraw(bool redraw) {
    if (redraw)
        platform::enableUpdates(window_);
    else
        platform::disableUpdates(window_);
}

// The widget of the bar's first action; null for an unknown bar or one with no actions.
QWidget* DockLayer::firstToolBarWidget(const QString& barKey) const {
    QToolBar* toolBar = barWidgets_->toolBar(barKey);
    if (!toolBar || toolBar->actions().isEmpty())
        return nullptr;
    return toolBar->widgetForAction(toolBar->actions().first());
}

}
