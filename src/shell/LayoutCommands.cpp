#include "shell/LayoutCommands.h"

#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AtomicFileWrite.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "platform/WindowUpdateLock.h"
#include "platform/dock/SavedLayout.h"
#include "shell/LayoutSlots.h"
#include "shell/WindowPlacement.h"
#include "shell/frmMain.h"

#include <QApplication>

#include <optional>

namespace {

// Keeps the main window still while its layout is exchanged; drawing comes
// back on every way out, also after an error.
class FrozenMainWindow {
public:
    FrozenMainWindow(frmMain& main, bool stopRedraw) : main_(main), stopRedraw_(stopRedraw) {
        if (stopRedraw_)
            main_.DS->setRedraw(false);
        locked_.emplace(&main_);
    }
    ~FrozenMainWindow() {
        if (stopRedraw_)
            main_.DS->setRedraw(true);
        locked_.reset();
        // What the closed menu or message uncovered while the window was
        // frozen shows only once the window is drawn again: now, not at its
        // next change.
        main_.repaint();
    }
    FrozenMainWindow(const FrozenMainWindow&) = delete;
    FrozenMainWindow& operator=(const FrozenMainWindow&) = delete;

private:
    frmMain& main_;
    bool stopRedraw_;
    std::optional<platform::ScopedWindowUpdateLock> locked_;
};

// What the user has now belongs to the session, not to a layout: a load
// brings back the status panes' texts, the recent files and projects and the
// external tools as they were when the layout was saved, and the set-up
// after it empties the function's pane. The caret's pane and the help
// browser's progress share their place, so which one shows is kept too.
class KeptSessionState {
public:
    explicit KeptSessionState(const dock::DockLayer& layer) {
        for (const dock::Command* command : layer.commands()) {
            if (command->kind() == dock::CommandKind::Pane || command->kind() == dock::CommandKind::ProgressPane)
                panes_.append({command->key(), command->text(), command->visible()});
            else if (command->kind() == dock::CommandKind::List)
                lists_.append({command->key(), command->items()});
        }
    }
    void restore(const dock::DockLayer& layer) const {
        for (const Pane& pane : panes_)
            if (dock::Command* command = layer.findCommand(pane.key)) {
                command->setText(pane.text);
                command->setVisible(pane.visible);
            }
        for (const List& list : lists_)
            if (dock::Command* command = layer.findCommand(list.key); command && command->kind() == dock::CommandKind::List)
                command->setItems(list.items);
    }

private:
    struct Pane {
        QString key;
        QString text;
        bool visible;
    };
    struct List {
        QString key;
        QList<dock::ListItemData> items;
    };
    QList<Pane> panes_;
    QList<List> lists_;
};

// The quick-help line lives in a status pane that a layout load rebuilds.
void keepQuickHelpLine(frmMain& main) {
    main.Rtb->setParent(&main);
    main.Rtb->hide();
}

// A layout brings back the combos empty, the panes' texts, the lists and the
// commands enabled as they were for the document active when it was saved:
// the session's own come back over them.
void showSessionState(frmMain& main, const KeptSessionState& session) {
    main.FillCommandCombos();
    session.restore(*main.DS);
    main.UpdateCommandUI();
}

int windowState(const frmMain& main) {
    if (main.isMinimized())
        return 1;
    return main.isMaximized() ? 2 : 0;
}

}

void SaveAsLayout(int slot) {
    try {
        frmMain* main = MainWindow();
        if (!main || main->isMinimized())
            return;
        const QString section = LayoutSectionName(slot);
        if (!main->DS->saveLayout(LayoutFilePath(slot))) {
            platform::ShowWriteFailure(LayoutFilePath(slot));
            return;
        }
        SaveBounds(section, *main);
        platform::SaveSetting(section, QStringLiteral("MainState"), QString::number(windowState(*main)));
    } catch (...) {
        SetErrorLog(QStringLiteral("SaveAsLayout"), QStringLiteral("Mod_MenuCommands"));
    }
}

void SwitchToLayout(int slot) {
    try {
        frmMain* main = MainWindow();
        if (!main)
            return;
        const QString path = LayoutFilePath(slot);
        if (!PathExists(path)) {
            platform::MsgBox(QStringLiteral("Layout ") + QString::number(slot) +
                                 QStringLiteral(" is not created yet or is incorrect UI version !"),
                             platform::vbOKOnly | platform::vbExclamation);
            return;
        }
        // A damaged slot changes nothing: the layout and the documents stay as they are.
        const std::optional<dock::LayoutData> layout = dock::readSavedLayout(path);
        if (!layout)
            return;
        keepQuickHelpLine(*main);
        const KeptSessionState session(*main->DS);
        FrozenMainWindow frozen(*main, true);
        main->DS->applyLayout(*layout);
        main->AdditionalUISetup();
        main->AddDockForms(false);
        showSessionState(*main, session);
        const WindowPlacement placement = ReadSlotPlacement(LayoutSectionName(slot));
        if (placement.state == 2)
            main->setWindowState(Qt::WindowMaximized);
        else
            ApplyPlacement(*main, placement);
        QApplication::processEvents();
    } catch (...) {
        SetErrorLog(QStringLiteral("SwitchToLayout"), QStringLiteral("Mod_MenuCommands"));
    }
}

void ResetLayout() {
    try {
        frmMain* main = MainWindow();
        if (!main)
            return;
        const int answer = platform::MsgBox(
            QStringLiteral("Are you sure you want to revert to the default layout settings ? \r"
                           "All menus, commands and hotkeys will also be reverted to their default state !"),
            platform::vbYesNo | platform::vbQuestion, QStringLiteral("Korvo - Reset Layout"));
        if (answer != platform::vbYes)
            return;
        keepQuickHelpLine(*main);
        const KeptSessionState session(*main->DS);
        {
            FrozenMainWindow frozen(*main, false);
            if (!main->DS->loadLayout(DefaultLayoutPath()))
                main->DS->loadLayout(BuiltInLayoutPath());
            main->AdditionalUISetup();
        }
        main->setWindowState(Qt::WindowNoState);
        main->AddDockForms(true);
        showSessionState(*main, session);
    } catch (...) {
        SetErrorLog(QStringLiteral("ResetLayout"), QStringLiteral("Mod_MenuCommands"));
    }
}
