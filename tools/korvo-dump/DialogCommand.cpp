/*
 * Runs one registered dialog from the dump command line and prints what it shows and what it
 * stores. DumpDialog objects register a maker and an optional epilogue by name in dialogs().
 * dumpDialog starts the headless app, loads compilers and the current style, snapshots the
 * settings file, then builds and shows the dialog and feeds each argument to act, processing
 * events after each one. ScriptedPrompts catches every prompt the dialog raises, prints it and
 * answers from the queue that "answer:" arguments fill. At the end it prints each control's value,
 * runs the epilogue, destroys the dialog and prints the settings that changed.
 */
#include "DialogDriver.h"
#include "DumpCommand.h"
#include "../support/HeadlessKorvo.h"

#include "build/CompilerList.h"
#include "foundation/controls/SpinText.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "settings/StyleStore.h"
#include "vocabulary/SettingsValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QQueue>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <map>
#include <string>

namespace {

struct RegisteredDialog {
    DialogMaker make;
    DialogEpilogue epilogue;
};

// A function-local static is built on first use, so a DumpDialog defined at namespace scope in any
// file finds the map ready when it registers.
std::map<std::string, RegisteredDialog>& dialogs() {
    static std::map<std::string, RegisteredDialog> all;
    return all;
}

// Escapes CR and LF so a multi-line value stays on one printed line; a text of "a", CR, LF, "b"
// prints as a\r\nb.
QString escaped(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Answers prompts from the queue, printing each.
class ScriptedPrompts {
public:
    // Installs this object as the prompt handler for its lifetime, and the destructor removes it.
    // The lambda captures this, so the object must not move while it is installed.
    ScriptedPrompts() {
        platform::setPromptHandler([this](const platform::PromptRequest& request) { return answer(request); });
    }
    ~ScriptedPrompts() { platform::setPromptHandler({}); }

    void queue(const QString& value) { answers_.enqueue(value); }

private:
    // Every prompt is printed. With an empty queue the default answer is returned. "cancel", in
    // any case, cancels any kind of prompt. For a colour prompt, a hex value is taken and accepted
    // ("0x123456" gives 0x123456, which prints as 00123456); "ok" accepts the request's own
    // colour; any other word declines. A message box maps yes and no, and anything else to OK. Any
    // other prompt takes the value as its text and as its only path, while "ok" keeps the default
    // text.
    platform::PromptAnswer answer(const platform::PromptRequest& request) {
        printLine(QStringLiteral("prompt:%1|%2").arg(escaped(request.title), escaped(request.text)));
        platform::PromptAnswer a = platform::defaultAnswer(request);
        if (answers_.isEmpty())
            return a;
        const QString value = answers_.dequeue();
        const QString word = value.toLower();
        if (word == QLatin1String("cancel")) {
            a.accepted = false;
            a.button = platform::vbCancel;
            a.text.clear();
        } else if (request.kind == platform::PromptKind::Colour) {
            bool isColour = false;
            const unsigned colour = value.toUInt(&isColour, 16);
            a.accepted = isColour || word == QLatin1String("ok");
            a.colour = isColour ? colour : request.colour;
        } else if (request.kind == platform::PromptKind::MessageBox) {
            a.button = word == QLatin1String("yes") ? platform::vbYes
                       : word == QLatin1String("no") ? platform::vbNo
                                                     : platform::vbOK;
        } else if (word != QLatin1String("ok")) {
            a.accepted = true;
            a.text = value;
            a.paths = QStringList{value};
        } else {
            a.accepted = true;
            a.text = request.defaultText;
        }
        return a;
    }

    QQueue<QString> answers_;
};

// A control is a widget with a name that does not start with "qt_" and that is not inside a
// SpinText or a combo box, so the inner parts of those widgets are never listed on their own.
bool isControl(const QWidget* w) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const SpinText*>(up) || qobject_cast<const QComboBox*>(up))
            return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const SpinText*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

// The controls in the order the dialog lays them out, pages in page order.
void collectControls(QWidget* parent, QList<QWidget*>& controls) {
    // A tab widget contributes its pages in index order; any other widget contributes its direct
    // children. Each control comes before its descendants in the list.
    QList<QWidget*> children;
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        for (int i = 0; i < tabs->count(); ++i)
            children.append(tabs->widget(i));
    } else {
        children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    for (QWidget* child : children) {
        if (isControl(child))
            controls.append(child);
        collectControls(child, controls);
    }
}

// The controls are collected again on every call, so widgets created by earlier steps are found.
QList<QWidget*> controlsOf(QDialog& dialog) {
    QList<QWidget*> controls;
    collectControls(&dialog, controls);
    return controls;
}

// Returns the first control with that object name in layout order, or nullptr when there is none.
QWidget* control(QDialog& dialog, const QString& name) {
    for (QWidget* w : controlsOf(dialog))
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// A checkable button prints 1 or 0, and other buttons print their text. A list with no current
// item, and any widget of an unknown kind, print an empty value.
QString valueOf(const QWidget* w) {
    if (const auto* box = qobject_cast<const QAbstractButton*>(w))
        return box->isCheckable() ? QString::number(box->isChecked() ? 1 : 0) : box->text();
    if (const auto* spin = qobject_cast<const SpinText*>(w))
        return spin->Text();
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->toPlainText();
    if (const auto* list = qobject_cast<const QListWidget*>(w))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
        return QString::number(tabs->currentIndex());
    return QString();
}

// Enabled as far as its own page goes: a hidden page's container is off.
bool enabledOnItsPage(const QWidget* w, const QDialog& dialog) {
    // Walks up to the tab page that holds w and judges enablement only up to that page, so the
    // page's own state is ignored. A w that is itself a page counts as enabled. A control on no
    // tab page is judged up to the dialog.
    for (const QWidget* up = w; up && up != &dialog; up = up->parentWidget()) {
        const QWidget* stack = up->parentWidget();
        if (qobject_cast<const QStackedWidget*>(stack) && qobject_cast<const QTabWidget*>(stack->parentWidget()))
            return up == w ? true : w->isEnabledTo(up);
    }
    return w->isEnabledTo(&dialog);
}

// Focuses the field, selects all, then inserts, so the new text replaces all of the old through
// the field's editing path rather than through setText.
void typeInto(QLineEdit* line, const QString& text) {
    line->setFocus();
    line->selectAll();
    line->insert(text);
}

bool setValue(QWidget* w, const QString& value) {
    // "1" clicks the radio. Any other value unchecks a checked radio by turning auto-exclusivity
    // off for a moment, because an auto-exclusive radio ignores being unchecked directly.
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (value == QLatin1String("1"))
            radio->click();
        else if (radio->isChecked()) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        return true;
    }
    if (auto* box = qobject_cast<QAbstractButton*>(w)) {
        // Clicks only when the state differs, so the button's click handlers run as they would for
        // a user. A button that cannot be checked takes any value and still reports success.
        if (box->isCheckable() && box->isChecked() != (value == QLatin1String("1")))
            box->click();
        return true;
    }
    if (auto* spin = qobject_cast<SpinText*>(w)) {
        typeInto(spin->TextBox(), value);
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        typeInto(line, value);
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        text->setPlainText(value);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        // Needs an exact text match and takes the first match. itemClicked is emitted by hand so
        // the dialog's click handler runs.
        const QList<QListWidgetItem*> found = list->findItems(value, Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An unknown text fails. activated is emitted by hand because setCurrentIndex does not
        // emit it.
        const int index = combo->findText(value);
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        // A value that is not a number converts to 0, which selects the first tab.
        tabs->setCurrentIndex(value.toInt());
        return true;
    }
    return false;
}

bool sendKey(QDialog& dialog, const QString& key) {
    // Only Ctrl+Tab and Ctrl+Shift+Tab are accepted. The second is sent as Backtab with both
    // modifiers.
    QKeyEvent event = key == QLatin1String("Ctrl+Tab")
                          ? QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier)
                          : QKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    if (key != QLatin1String("Ctrl+Tab") && key != QLatin1String("Ctrl+Shift+Tab"))
        return false;
    // The key goes to the focused widget, or to the dialog itself when nothing has focus.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QApplication::sendEvent(target, &event);
    return true;
}

// Takes one ARG; false when it names nothing the dialog has, or a control
// the user could not reach (disabled, or on a page not shown).
bool act(QDialog& dialog, ScriptedPrompts& prompts, const QString& arg) {
    if (arg == QLatin1String("close")) {
        dialog.close();
        return true;
    }
    if (arg.startsWith(QLatin1String("answer:"))) {
        prompts.queue(arg.mid(7));
        return true;
    }
    if (arg.startsWith(QLatin1String("key:")))
        return sendKey(dialog, arg.mid(4));
    const qsizetype equals = arg.indexOf(QLatin1Char('='));
    // The text before "=" names the control; without "=", the whole argument does. A control that
    // is disabled, directly or through an ancestor, is refused.
    QWidget* w = control(dialog, equals < 0 ? arg : arg.left(equals));
    if (!w || !w->isEnabled())
        return false;
    if (equals >= 0)
        return setValue(w, arg.mid(equals + 1));
    // A name with no value clicks a button; naming any other kind of control fails.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return true;
    }
    return false;
}

// Each setting as the settings file holds it, by "SECTION/KEY".
std::map<QString, QString> storedSettings() {
    // When the file is missing, the map is empty and every setting found afterwards prints as new.
    std::map<QString, QString> settings;
    QFile file(platform::settingsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A "[section]" line sets the section for the lines after it. A key that comes before any
        // section is stored under the key "/KEY", and a line whose "=" is its first character is
        // skipped.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (equals > 0)
            settings[section + QLatin1Char('/') + line.left(equals)] = line.mid(equals + 1);
    }
    return settings;
}

void printChangedSettings(const std::map<QString, QString>& before) {
    const std::map<QString, QString> after = storedSettings();
    // Prints new or changed keys in key order, then the keys that were removed.
    for (const auto& [key, value] : after)
        if (const auto old = before.find(key); old == before.end() || old->second != value)
            printLine(QStringLiteral("setting %1=%2").arg(key, value));
    for (const auto& [key, value] : before)
        if (!after.count(key))
            printLine(QStringLiteral("setting %1 removed").arg(key));
}

int dumpDialog(const QStringList& args) {
    if (args.isEmpty())
        return kWrongArguments;
    const auto found = dialogs().find(args.first().toStdString());
    if (found == dialogs().end())
        return kWrongArguments;
    StartHeadlessKorvo();
    // Compilers are loaded only when the compiler list file exists.
    if (QFileInfo::exists(CompilerListPath()))
        LoadCompilers();
    LoadStyle(SciStyleName);

    // The snapshot is taken before the dialog is built, so settings stored while building it print
    // as well.
    const std::map<QString, QString> settingsBefore = storedSettings();
    ScriptedPrompts prompts;
    std::unique_ptr<QDialog> dialog = found->second.make();
    bool closed = false;
    // finished fires however the dialog closes. From then on every remaining argument fails.
    QObject::connect(dialog.get(), &QDialog::finished, [&closed] { closed = true; });
    dialog->show();
    // Processing events here lets the dialog's pending show-time work run before the first
    // argument.
    QApplication::processEvents();
    int exitCode = 0;
    for (const QString& arg : args.mid(1)) {
        // A failing argument prints to standard error and sets the exit code to 1, but the
        // remaining arguments still run.
        if (closed || !act(*dialog, prompts, arg)) {
            std::fprintf(stderr, "cannot take %s\n", qPrintable(arg));
            exitCode = 1;
        }
        QApplication::processEvents();
    }
    if (closed)
        printLine(QStringLiteral("closed"));
    // The values are printed even after the dialog has closed. " disabled" marks a control that is
    // off as far as its own tab page goes.
    for (const QWidget* w : controlsOf(*dialog))
        printLine(QStringLiteral("%1=%2%3").arg(w->objectName(), escaped(valueOf(w)),
                                               enabledOnItsPage(w, *dialog) ? QString() : QStringLiteral(" disabled")));
    if (found->second.epilogue)
        found->second.epilogue();
    // The dialog is destroyed before the settings are read again, so anything stored while it is
    // torn down is counted.
    dialog.reset();
    printChangedSettings(settingsBefore);
    return exitCode;
}

// Registers the "--dialog" mode with its usage text when this namespace-scope object is built.
const DumpCommand dialogCommand("--dialog", "NAME [NAME=VALUE|NAME|close|key:KEYS|answer:VALUE]...", dumpDialog);

}

// Registering a name a second time replaces the earlier maker and epilogue.
DumpDialog::DumpDialog(const char* name, DialogMaker make, DialogEpilogue epilogue) {
    dialogs()[name] = {std::move(make), std::move(epilogue)};
}
