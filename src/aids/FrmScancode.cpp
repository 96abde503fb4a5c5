/*
 * Captures one key press, shows its scancode and key name, and inserts the value into the active
 * editor alone or wrapped as KeyHit(...) or KeyDown(...). In the waiting state waiting_ is set,
 * the controls are disabled and event hands each key press to Form_KeyDown; once a known key is
 * captured the controls work normally. cmdReset_Click enters the waiting state and also runs from
 * the constructor. The chosen wrapping is read from the options settings on construction and saved
 * in done.
 */
#include "aids/FrmScancode.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/SettingsStore.h"
#include "vocabulary/SettingsValues.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Settings key holding the index, 0 to 2, of the chosen insert option.
const QString kTypeKey = QStringLiteral("InsertScancodeType");

}

int StoredInsertScancodeType() {
    const int type = platform::GetSetting(kOptionsSection, kTypeKey, QStringLiteral("0")).trimmed().toInt();
    // Values outside 0..2, or text that does not parse, fall back to 0, keeping the optInsert
    // index in range.
    return type >= 0 && type <= 2 ? type : 0;
}

FrmScancode::FrmScancode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmScancode"));
    setWindowTitle(QStringLiteral("Insert ScanCode..."));

    lblKey = new QLabel(this);
    lblKey->setObjectName(QStringLiteral("lblKey"));
    lblScancode = new QLabel(QStringLiteral("Blitz Scancode :"), this);
    txtScancode = new QLineEdit(this);
    txtScancode->setObjectName(QStringLiteral("txtScancode"));
    txtScancode->setReadOnly(true);
    frmInsert = new QGroupBox(QStringLiteral("Insert:"), this);
    const char* options[] = {"Only value", "KeyHit ( value )", "KeyDown ( value )"};
    auto* optionsLayout = new QVBoxLayout(frmInsert);
    for (int i = 0; i < 3; ++i) {
        optInsert[i] = new QRadioButton(QLatin1String(options[i]), frmInsert);
        optionsLayout->addWidget(optInsert[i]);
    }
    cmdReset = new QPushButton(QStringLiteral("&Reset"), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdInsert = new QPushButton(QStringLiteral("&Insert"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // After a capture Enter presses the focused button, and Insert when the
    // focus is on an option; while waiting the dialog takes Enter first.
    for (QPushButton* b : {cmdReset, cmdInsert, cmdCancel})
        b->setAutoDefault(true);
    cmdInsert->setDefault(true);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(lblScancode);
    codeRow->addWidget(txtScancode);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblKey);
    layout->addLayout(codeRow);
    layout->addWidget(frmInsert);
    layout->addLayout(buttons);

    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdInsert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog opens waiting; the stored option is checked afterwards, and cmdReset_Click leaves
    // the options alone.
    cmdReset_Click();
    optInsert[StoredInsertScancodeType()]->setChecked(true);
}

void FrmScancode::enableControls(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{cmdReset, cmdInsert, cmdCancel, frmInsert, lblScancode})
        control->setEnabled(enabled);
    // The scancode box stays disabled in both states, as it only displays the value.
    txtScancode->setEnabled(false);
}

void FrmScancode::cmdReset_Click() {
    lblKey->setText(QStringLiteral("Press a key ..."));
    txtScancode->clear();
    enableControls(false);
    waiting_ = true;
    // The buttons that may hold the focus have just been disabled, so the dialog takes it itself.
    setFocus();
}

void FrmScancode::Form_KeyDown(const QKeyEvent& event) {
    try {
        const int scancode = table_.scancodeOf(event);
        // A scancode of 0 marks an unknown key: "?" is shown, but the controls stay disabled and
        // waiting_ stays set, so the next key press is tried.
        if (scancode == 0) {
            txtScancode->setText(QStringLiteral("?"));
            lblKey->setText(QStringLiteral("Pressed key: Unknown"));
            return;
        }
        txtScancode->setText(QString::number(scancode));
        lblKey->setText(QStringLiteral("Pressed key: ") + table_.names[scancode]);
        enableControls(true);
        waiting_ = false;
        // With the focus on Insert, a following Enter inserts the value.
        cmdInsert->setFocus();
    } catch (...) {
        SetErrorLog(QStringLiteral("Form_KeyDown"), QStringLiteral("frmScancode"));
    }
}

// While waiting, the keys Qt would take for itself (Tab for the focus,
// shortcuts) come here as well.
bool FrmScancode::event(QEvent* e) {
    if (waiting_ && e->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as a KeyPress instead of firing the
        // shortcut.
        e->accept();
        return true;
    }
    if (waiting_ && e->type() == QEvent::KeyPress) {
        // Returning before QDialog::event skips QDialog's own key handling, so Escape or Enter is
        // captured as a key rather than closing the dialog.
        Form_KeyDown(*static_cast<QKeyEvent*>(e));
        return true;
    }
    return QDialog::event(e);
}

QString FrmScancode::InsertText() const {
    const QString value = txtScancode->text();
    if (optInsert[1]->isChecked())
        return QStringLiteral("KeyHit(") + value + QLatin1Char(')');
    if (optInsert[2]->isChecked())
        return QStringLiteral("KeyDown(") + value + QLatin1Char(')');
    return value;
}

void FrmScancode::cmdInsert_Click() {
    try {
        if (IsEditorActive())
            SciReplaceSel(InsertText());
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdInsert_Click"), QStringLiteral("frmScancode"));
        // On a failure the dialog stays open.
        return;
    }
    accept();
}

void FrmScancode::done(int result) {
    int selected = 0;
    // The checked option's index is saved, 0 if none is checked.
    for (int i = 0; i < 3; ++i)
        if (optInsert[i]->isChecked())
            selected = i;
    platform::SaveSetting(kOptionsSection, kTypeKey, QString::number(selected));
    QDialog::done(result);
}
