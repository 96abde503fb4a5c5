/*
 * Builds Qt widgets from the layer's command bars. The one menu bar and the one status bar of the
 * main window are refilled on each rebuild, while tool bars are made once per bar key and
 * refilled. Each entry of a bar names a command by key, and entries naming no command are skipped.
 * The combos and panes it makes follow their command through Command::changed, and user input goes
 * back through the layer's click or comboTextEntered. The widgets made for a bar are tracked so
 * that the next rebuild or forget deletes them.
 */
#include "platform/dock/BarWidgets.h"

#include "platform/dock/DockEvents.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/ToolBarOverflow.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace dock {
namespace {

// Pane widths are twips, 15 to the pixel at 96 dots per inch.
int pixelsWide(const QWidget* widget, int twips) {
    // Twips per pixel are rounded first, then clamped to at least 1 so a very high DPI never
    // divides by zero. At 96 dpi 1440/96 = 15, so 1500 twips give 100 pixels; at 144 dpi it is 10
    // per pixel, giving 150.
    return qRound(double(twips) / qMax(1, qRound(1440.0 / widget->logicalDpiX())));
}

}

BarWidgets::BarWidgets(DockLayer& layer) : layer_(layer) {}

void BarWidgets::rebuildAll() {
    // Rebuilds every bar of the layer, whatever its kind, in the layer's order.
    for (const CommandBar* bar : layer_.bars())
        rebuild(*bar);
}

void BarWidgets::rebuild(const CommandBar& bar) {
    switch (bar.kind()) {
    case BarKind::MenuBar: rebuildMenuBar(bar); break;
    case BarKind::ToolBar: rebuildToolBar(bar); break;
    case BarKind::StatusBar: rebuildStatusBar(bar); break;
    }
}

// Deletes the bar's combos and its tool bar. A menu or status bar has no entry in either hash, so
// nothing happens for it.
void BarWidgets::forget(const QString& barKey) {
    for (const QPointer<QWidget>& widget : toolWidgets_.take(barKey))
        delete widget.data();
    delete toolBars_.take(barKey);
}

// Clears and refills the menu from the popup's entries. A group start adds a separator only after
// something already in the menu, so a menu never opens with one.
void BarWidgets::fillMenu(QMenu& menu, const Command& popup) {
    menu.clear();
    for (const ControlData& entry : popup.data().controls) {
        Command* command = layer_.findCommand(entry.key);
        if (!command)
            continue;
        if (entry.groupStart && !menu.isEmpty())
            menu.addSeparator();
        addToMenu(menu, *command);
    }
}

void BarWidgets::addToMenu(QMenu& menu, Command& command) {
    switch (command.kind()) {
    case CommandKind::Popup:
        // popupMenu makes the submenu or refills it, and sets it as the command's action menu, so
        // the action added next opens it as a submenu.
        layer_.popupMenu(command.key());
        menu.addAction(command.action());
        break;
    case CommandKind::List:
    case CommandKind::WindowList: {
        QList<ListItemData> entries = command.items();
        // A window list shows the visible document windows of the moment, with their captions and
        // keys, in place of the command's own items.
        if (command.kind() == CommandKind::WindowList) {
            entries.clear();
            for (const DocumentWindow* window : layer_.documents().windows())
                if (window->visible())
                    entries.append({window->caption(), window->key()});
        }
        for (const ListItemData& entry : entries) {
            QAction* action = menu.addAction(entry.caption);
            // The guard lets a click from a menu that outlives its command do nothing rather than
            // use a deleted command.
            QPointer<Command> guard(&command);
            QObject::connect(action, &QAction::triggered, &menu, [this, guard, entry] {
                if (guard)
                    layer_.click(*guard, entry);
            });
        }
        break;
    }
    case CommandKind::Plain:
    case CommandKind::Combo:
        menu.addAction(command.action());
        break;
    default:
        break;
    }
}

void BarWidgets::rebuildMenuBar(const CommandBar& bar) {
    QMenuBar* menuBar = layer_.window().menuBar();
    menuBar->clear();
    for (const ControlData& entry : bar.data().controls) {
        Command* command = layer_.findCommand(entry.key);
        if (!command)
            continue;
        // A popup's submenu must exist before its action goes into the bar, so that the action
        // opens it.
        if (command->kind() == CommandKind::Popup)
            layer_.popupMenu(command->key());
        menuBar->addAction(command->action());
    }
    menuBar->setVisible(bar.visible());
}

void BarWidgets::rebuildToolBar(const CommandBar& bar) {
    // The reference into the hash lets a tool bar made here be stored under the bar's key in one
    // step.
    QToolBar*& toolBar = toolBars_[bar.key()];
    if (!toolBar) {
        toolBar = new QToolBar(bar.caption(), &layer_.window());
        // The object name is the key QMainWindow::saveState and restoreState use to find the tool
        // bar again.
        toolBar->setObjectName(bar.key());
        layer_.window().addToolBar(toolBar);
        FoldOverflowAfterUse(toolBar);
    }
    toolBar->setWindowTitle(bar.caption());
    toolBar->clear();
    // A tool bar lets go of its widgets rather than delete them.
    for (const QPointer<QWidget>& widget : toolWidgets_.take(bar.key()))
        delete widget.data();
    for (const ControlData& entry : bar.data().controls) {
        Command* command = layer_.findCommand(entry.key);
        if (!command)
            continue;
        // As in fillMenu, a group start at the bar's start adds no separator.
        if (entry.groupStart && !toolBar->actions().isEmpty())
            toolBar->addSeparator();
        if (command->kind() == CommandKind::Combo) {
            QWidget* combo = comboWidget(*command, toolBar);
            // Combos are noted under the bar's key so that the next rebuild or forget deletes
            // them.
            toolWidgets_[bar.key()].append(combo);
            toolBar->addWidget(combo);
            continue;
        }
        if (command->kind() == CommandKind::Popup)
            layer_.popupMenu(command->key());
        toolBar->addAction(command->action());
        // Once the action is in the bar its button exists. InstantPopup makes a press open the
        // menu at once, with no separate arrow.
        if (command->kind() == CommandKind::Popup)
            if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(command->action())))
                button->setPopupMode(QToolButton::InstantPopup);
    }
    toolBar->setVisible(bar.visible());
}

void BarWidgets::rebuildStatusBar(const CommandBar& bar) {
    // Panes are rebuilt from scratch each time. The old ones are deleted and new ones made for
    // each entry.
    QStatusBar* statusBar = layer_.window().statusBar();
    // Hosted widgets belong to their owners: they leave before the panes go.
    for (const Command* command : layer_.commands())
        if (QWidget* hosted = command->hostedWidget(); hosted && hosted->parentWidget() != &layer_.window()) {
            hosted->hide();
            hosted->setParent(&layer_.window());
        }
    for (const QPointer<QWidget>& widget : std::as_const(statusWidgets_))
        delete widget.data();
    statusWidgets_.clear();
    for (const ControlData& entry : bar.data().controls) {
        Command* command = layer_.findCommand(entry.key);
        if (!command)
            continue;
        QWidget* pane = command->kind() == CommandKind::Combo ? comboWidget(*command, statusBar)
                                                               : paneWidget(*command, statusBar);
        // Stretching panes share the bar's spare width; the others keep their own width.
        statusBar->addPermanentWidget(pane, command->stretch() ? 1 : 0);
        statusWidgets_.append(pane);
    }
    statusBar->setVisible(bar.visible());
}

// Makes a combo that mirrors the command's items, text and enabled state, refilled on each change
// of the command.
QWidget* BarWidgets::comboWidget(Command& command, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(command.key());
    combo->setEditable(command.editable());
    // Typed text stands as typed: no completer puts an entry's letter case over it.
    if (combo->isEditable())
        combo->setCompleter(nullptr);
    // Enter confirms typed text (ComboTextEntered); only a chosen item is a click.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Minimum contents lengths are in characters.
    combo->setMinimumContentsLength(command.editable() ? 24 : 12);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto show = [combo, &command] {
        // Blocked so that refilling and setting the index emit no index or text signals while the
        // combo is being rebuilt.
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const ListItemData& item : command.items())
            combo->addItem(item.caption, item.key);
        // findText gives -1 when no item has the command's text, which leaves nothing selected.
        combo->setCurrentIndex(combo->findText(command.text()));
        if (combo->isEditable() || combo->currentIndex() < 0)
            combo->setEditText(command.text());
        // A fixed list still shows a text it lacks: with items "A" and "B" and text "C", "C" is
        // added as a third item and selected.
        if (!combo->isEditable() && combo->currentIndex() < 0 && !command.text().isEmpty()) {
            combo->addItem(command.text());
            combo->setCurrentIndex(combo->count() - 1);
        }
        combo->setEnabled(command.enabled());
    };
    show();
    // The combo is the context, so the connection goes when the combo is deleted at the next
    // rebuild.
    QObject::connect(&command, &Command::changed, combo, show);
    QPointer<Command> guard(&command);
    QObject::connect(combo, &QComboBox::activated, combo, [this, guard, combo](int index) {
        if (!guard)
            return;
        // The command's text is set to the chosen item before the click, so the click handler
        // reads the new choice.
        guard->setText(combo->itemText(index));
        layer_.click(*guard);
    });
    if (QLineEdit* edit = combo->lineEdit())
        QObject::connect(edit, &QLineEdit::returnPressed, combo, [this, guard, edit] {
            if (!guard)
                return;
            guard->setText(edit->text());
            layer_.comboTextEntered(*guard);
        });
    return combo;
}

// Makes one status pane for the command. Its show function fills in the content, and update adds
// the sizing and visibility, run now and on each change of the command.
QWidget* BarWidgets::paneWidget(Command& command, QWidget* parent) {
    QWidget* pane = nullptr;
    std::function<void()> show;
    switch (command.kind()) {
    case CommandKind::ProgressPane: {
        auto* progress = new QProgressBar(parent);
        progress->setTextVisible(false);
        // The range starts at 0, so progressValue is read against 0 to progressMaximum.
        show = [progress, &command] {
            progress->setRange(0, command.progressMaximum());
            progress->setValue(command.progressValue());
        };
        pane = progress;
        break;
    }
    case CommandKind::TextPane: {
        pane = new QWidget(parent);
        auto* layout = new QHBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        // The container takes the command's hosted widget only when it is not in it already, so
        // repeated changes do not add it again.
        show = [pane, layout, &command] {
            QWidget* hosted = command.hostedWidget();
            if (hosted && hosted->parentWidget() != pane) {
                layout->addWidget(hosted);
                hosted->show();
            }
        };
        break;
    }
    case CommandKind::ClockPane: {
        auto* label = new QLabel(parent);
        // The timer is the label's child, so it stops with the label. The clock reads to the
        // minute but is refreshed every second.
        auto* ticks = new QTimer(label);
        const auto showTime = [label] { label->setText(QTime::currentTime().toString(QStringLiteral("HH:mm"))); };
        QObject::connect(ticks, &QTimer::timeout, label, showTime);
        ticks->start(1000);
        show = showTime;
        pane = label;
        break;
    }
    default: {
        auto* label = new QLabel(parent);
        show = [label, &command] { label->setText(command.text()); };
        pane = label;
        break;
    }
    }
    pane->setObjectName(command.key());
    // Only plain text panes get the grow-only sizing below; progress, clock, hosted and other
    // panes just take the configured width.
    const bool textOnly = command.kind() == CommandKind::Pane;
    // The advance of the widest line of text the pane was sized for, and the pane's size and font then.
    struct Sized {
        qreal advance = -1;
        QSize size;
        QFont font;
    };
    // Shared, so that every run of update, now and from each change signal, sees what the last one
    // recorded.
    auto sized = std::make_shared<Sized>();
    auto update = [pane, show, textOnly, &command, sized] {
        show();
        // With no width given, or with stretch on, the pane is left to the status bar's layout.
        if (command.width() > 0 && !command.stretch()) {
            if (textOnly) {
                // As wide as its widest text so far, and of a fixed size, a pane never asks the window for a
                // new layout when its text changes (the caret's pane changes with every key). A line of text
                // no wider than one the pane was sized for keeps the size without being laid out again.
                const QString& text = command.text();
                const bool oneLine = !text.contains(QLatin1Char('\n'));
                // A multi-line text gets advance 0 and never fits, so it is sized again on each
                // change.
                const qreal advance = oneLine ? QFontMetricsF(pane->fontMetrics()).horizontalAdvance(text) : 0;
                // Fits only while nothing moved the fixed size since it was recorded. At 100
                // pixels configured, with "Ln 12" recorded at 40, a later "Ln 9" at 32 keeps the
                // pane as it is.
                const bool fits = oneLine && advance <= sized->advance && pane->font() == sized->font &&
                                  pane->minimumSize() == sized->size && pane->maximumSize() == sized->size &&
                                  sized->size.width() >= pixelsWide(pane, command.width());
                if (!fits) {
                    const QSize hint = pane->sizeHint();
                    // minimumWidth is the last fixed width, so a pane only ever grows. It stays at
                    // least its configured width and its text's hint, which keeps the window from
                    // laying out again as the text shrinks.
                    pane->setFixedSize(std::max({pixelsWide(pane, command.width()), hint.width(), pane->minimumWidth()}),
                                       hint.height());
                    // Trailing blanks count in the advance but not in the width the text is given.
                    const bool measured = oneLine && !text.isEmpty() && !text.back().isSpace();
                    // Advances measured in another font no longer compare, so the record starts
                    // again.
                    if (pane->font() != sized->font)
                        sized->advance = -1;
                    if (measured)
                        sized->advance = std::max(sized->advance, advance);
                    sized->size = pane->minimumSize();
                    sized->font = pane->font();
                }
            } else {
                pane->setFixedWidth(pixelsWide(pane, command.width()));
            }
        }
        pane->setVisible(command.visible());
    };
    update();
    QObject::connect(&command, &Command::changed, pane, update);
    return pane;
}

}
