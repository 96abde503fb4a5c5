/*
 * Shows a packed colour as a swatch and as two texts, "R,G,B" and "$RRGGBB", and inserts the
 * chosen form into the active editor or copies it to the clipboard. FillColors sets the swatch and
 * both text boxes from one colour; until it is called they stay empty. The radio buttons decide
 * which box ChosenText reads, for Insert and the clipboard alike. The chosen form is read from the
 * options settings when the dialog is built and written back in done.
 */
#include "aids/FrmInsertColor.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/SettingsStore.h"
#include "vocabulary/SettingsValues.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Settings key holding 0 for the R,G,B form or 1 for the hex form.
const QString kTypeKey = QStringLiteral("InsertColorType");

// Red is the lowest byte, green the next and blue the third: for 0x336699 these give 153, 102 and
// 51.
int red(unsigned colour) { return colour & 0xFF; }
int green(unsigned colour) { return (colour >> 8) & 0xFF; }
int blue(unsigned colour) { return (colour >> 16) & 0xFF; }

// Always two upper-case digits, zero-padded: 10 gives "0A".
QString hexByte(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

}

QString ColourAsRgbText(unsigned colour) {
    return QStringLiteral("%1,%2,%3").arg(red(colour)).arg(green(colour)).arg(blue(colour));
}

// Bytes are written red first, so 0x336699 gives "$996633", the reverse of the packed order.
QString ColourAsHexText(unsigned colour) {
    return QLatin1Char('$') + hexByte(red(colour)) + hexByte(green(colour)) + hexByte(blue(colour));
}

int StoredInsertColorType() {
    const int type = platform::GetSetting(kOptionsSection, kTypeKey, QStringLiteral("0")).trimmed().toInt();
    // Any stored value other than 1, including text that does not parse, falls back to 0, so the
    // result can index opInsertType directly.
    return type == 1 ? 1 : 0;
}

void StoreInsertColorType(int type) {
    platform::SaveSetting(kOptionsSection, kTypeKey, QString::number(type));
}

FrmInsertColor::FrmInsertColor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInsertColor"));
    setWindowTitle(QStringLiteral("Insert color as..."));

    opInsertType[0] = new QRadioButton(QStringLiteral("&R,G,B"), this);
    opInsertType[1] = new QRadioButton(QStringLiteral("&HEX"), this);
    picColor = new QLabel(this);
    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setMinimumSize(48, 48);
    // Needed for the label to paint its palette's Window colour, which FillColors sets as the
    // swatch.
    picColor->setAutoFillBackground(true);
    txtRGB = new QLineEdit(this);
    txtRGB->setObjectName(QStringLiteral("txtRGB"));
    txtHex = new QLineEdit(this);
    txtHex->setObjectName(QStringLiteral("txtHex"));
    auto* cmdInsert = new QPushButton(QStringLiteral("&Insert Color"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdInsert->setToolTip(QStringLiteral("Insert color into editor"));
    auto* cmdClipboard = new QPushButton(QStringLiteral("&To Clipboard"), this);
    cmdClipboard->setObjectName(QStringLiteral("cmdClipboard"));
    cmdClipboard->setToolTip(QStringLiteral("Copy color to Clipboard"));
    auto* cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The dialog has no default button: Enter in a text box presses none.
    for (QPushButton* b : {cmdInsert, cmdClipboard, cmdCancel})
        b->setAutoDefault(false);

    auto* forms = new QVBoxLayout;
    forms->addWidget(opInsertType[0]);
    forms->addWidget(txtRGB);
    forms->addWidget(opInsertType[1]);
    forms->addWidget(txtHex);
    auto* top = new QHBoxLayout;
    top->addWidget(picColor);
    top->addLayout(forms, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdClipboard);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    opInsertType[StoredInsertColorType()]->setChecked(true);
    connect(cmdInsert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
    connect(cmdClipboard, &QPushButton::clicked, this, [this] { cmdClipboard_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmInsertColor::FillColors(unsigned colour) {
    try {
        QPalette palette = picColor->palette();
        palette.setColor(QPalette::Window, QColor(red(colour), green(colour), blue(colour)));
        picColor->setPalette(palette);
        txtRGB->setText(ColourAsRgbText(colour));
        txtHex->setText(ColourAsHexText(colour));
    } catch (...) {
        SetErrorLog(QStringLiteral("FillColors"), QStringLiteral("frmInsertColor"));
        // A failure is logged and closes the dialog as rejected.
        reject();
    }
}

QString FrmInsertColor::ChosenText() const {
    return opInsertType[0]->isChecked() ? txtRGB->text() : txtHex->text();
}

void FrmInsertColor::cmdInsert_Click() {
    try {
        // With no active editor nothing is inserted, yet the dialog still closes as accepted, as
        // it does after a logged failure.
        if (IsEditorActive())
            SciReplaceSel(ChosenText());
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdInsert_Click"), QStringLiteral("frmInsertColor"));
    }
    accept();
}

void FrmInsertColor::cmdClipboard_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Unlike Insert, copying leaves the dialog open.
    clipboard->clear();
    clipboard->setText(ChosenText());
}

void FrmInsertColor::done(int result) {
    // Accept, reject and closing the window all pass through done, so the chosen form is saved
    // however the dialog ends.
    StoreInsertColorType(opInsertType[1]->isChecked() ? 1 : 0);
    QDialog::done(result);
}
