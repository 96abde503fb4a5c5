/*
 * Builds the Color Styles dialog's widgets: a styles column on the left and three tabs on the
 * right. Every control gets an object name, and array-like controls are named "name(index)". The
 * dialog's wiring finds its buttons by name, and each tab is enabled through its PicPomosna
 * container, whose index must equal the tab's. The text tab places one clickable label per text
 * style, in two columns on a preview frame. Each colour tab sets a colour box and a caption per
 * tag in a grid, recording box, tag and caption for the click handlers.
 */
#include "settings/frmColors.h"

#include "settings/ColorStyleTags.h"
#include "settings/ColourBox.h"
#include "settings/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using dialogcontrols::button;
using dialogcontrols::check;

namespace {

// Label i goes to column i / 11 and row i % 11, so label 13 sits in column 1, row 2.
constexpr int kLabelRows = 11;
constexpr int kColumnWidth = 170;
constexpr int kRowPitch = 26;
constexpr int kMargin = 22;

// indexed("lblText", 3) gives "lblText(3)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

ColourBox* colourBox(QWidget* parent, const QString& name) {
    auto* made = new ColourBox(parent);
    made->setObjectName(name);
    return made;
}

// The marker beside the selected text label: a small filled circle.
QLabel* marker(QWidget* parent) {
    auto* made = new QLabel(QStringLiteral("\u25CF"), parent);
    made->setObjectName(QStringLiteral("Krugce"));
    QPalette palette = made->palette();
    palette.setColor(QPalette::WindowText, QColor(220, 0, 0));
    made->setPalette(palette);
    return made;
}

QStringList fontFamilies() {
    QStringList names;
    // Names are trimmed, and blank ones dropped, so the face list has no empty entries.
    for (const QString& family : QFontDatabase::families()) {
        const QString name = family.trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

}

void frmColors::buildControls() {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildStylesColumn());
    // Tabs are added in the order their containers are pushed, so tab n is enabled through
    // PicPomosna(n).
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildTextTab(), QStringLiteral("&Text"));
    SSTab1->addTab(buildColourTab("picMarginColor", MarginColourTags(), picMarginColor, false), QStringLiteral("&Margins"));
    SSTab1->addTab(buildColourTab("picOtherColor", OtherColourTags(), picOtherColor, true), QStringLiteral("&Other"));
    layout->addWidget(SSTab1, 1);
}

QWidget* frmColors::buildStylesColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Available styles:"), column));
    lvStyles = new QListWidget(column);
    lvStyles->setObjectName(QStringLiteral("lvStyles"));
    // The list keeps a fixed width; the stretch in buildControls goes to the tabs instead.
    lvStyles->setFixedWidth(190);
    layout->addWidget(lvStyles, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(button(column, "cmdAddNew", QStringLiteral("Add &New"), QStringLiteral("Add new style")), 0, 0);
    buttons->addWidget(button(column, "cmdRenameStyle", QStringLiteral("&Rename"), QStringLiteral("Rename selected style")), 0, 1);
    buttons->addWidget(button(column, "cmdDeleteStyle", QStringLiteral("&Delete"), QStringLiteral("Delete selected style")), 1, 0);
    buttons->addWidget(button(column, "cmdSaveStyle", QStringLiteral("&Save Style"), QStringLiteral("Save selected style")), 1, 1);
    buttons->addWidget(button(column, "cmdApplyStyle", QStringLiteral("&Apply this style"),
                              QStringLiteral("Save and Apply this Style to Editor")), 2, 0, 1, 2);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("Style Description :"), column));
    txtOpis = new QLineEdit(column);
    txtOpis->setObjectName(QStringLiteral("txtOpis"));
    txtOpis->setMaxLength(254);
    layout->addWidget(txtOpis);
    chkSeeChanges = check(column, "chkSeeChanges", QStringLiteral("See style changes in the &editor"));
    // Starts disabled; seeChangesEnabled turns it on while an editor is active.
    chkSeeChanges->setEnabled(false);
    layout->addWidget(chkSeeChanges);
    layout->addWidget(button(column, "cmdClose", QStringLiteral("Close")), 0, Qt::AlignRight);
    return column;
}

QWidget* frmColors::buildTextTab() {
    auto* page = new QWidget;
    auto* container = new QWidget(page);
    container->setObjectName(indexed("PicPomosna", 0));
    // The text tab is built first, so its container is index 0, matching tab 0.
    PicPomosna.push_back(container);
    (new QVBoxLayout(page))->addWidget(container);

    picBack = new QFrame(container);
    picBack->setObjectName(QStringLiteral("picBack"));
    picBack->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Filling its background makes the frame paint its palette's Window colour, which
    // showBackground sets to the style's background.
    picBack->setAutoFillBackground(true);
    // Width is the margin plus two label columns, 22 + 2 × 170 = 362; height is 8 above and below
    // plus 11 rows, 16 + 11 × 26 = 302.
    picBack->setFixedSize(kMargin + 2 * kColumnWidth, 2 * 8 + kLabelRows * kRowPitch);
    const auto tags = TextStyleTags();
    for (int i = 0; i < int(tags.size()); ++i) {
        auto* label = new StyleLabel(QLatin1String(tags[i].caption), picBack);
        label->setObjectName(indexed("lblText", i));
        label->setProperty("Tag", QLatin1String(tags[i].tag));
        label->setCursor(Qt::PointingHandCursor);
        label->move(kMargin + (i / kLabelRows) * kColumnWidth, 8 + (i % kLabelRows) * kRowPitch);
        lblText.push_back(label);
    }
    // Made after the labels, so it stacks above them.
    Krugce = marker(picBack);

    lblSelected = new QLabel(container);
    lblSelected->setObjectName(QStringLiteral("lblSelected"));
    lblSelected->setMinimumHeight(32);

    auto* options = new QGroupBox(QStringLiteral("Text Options"), container);
    auto* grid = new QGridLayout(options);
    cboFontList = new QComboBox(options);
    cboFontList->setObjectName(QStringLiteral("cboFontList"));
    cboFontList->setEditable(true);
    cboFontList->setInsertPolicy(QComboBox::NoInsert);
    // No completion: a completer turns a typed size "1" into "10" and a typed
    // face into the letter case of a listed one.
    cboFontList->setCompleter(nullptr);
    cboFontList->addItems(fontFamilies());
    cboSize = new QComboBox(options);
    cboSize->setObjectName(QStringLiteral("cboSize"));
    cboSize->setEditable(true);
    cboSize->setInsertPolicy(QComboBox::NoInsert);
    cboSize->setCompleter(nullptr);
    // The validator keeps typing within the 0..255 that the record's size field holds; sizes 6 to
    // 16 are listed, and others can be typed.
    cboSize->setValidator(new QIntValidator(0, 255, cboSize));
    for (int size = 6; size <= 16; ++size)
        cboSize->addItem(QString::number(size));
    chkBold = check(options, "chkBold", QStringLiteral("&Bold"));
    chkItalic = check(options, "chkItalic", QStringLiteral("&Italic"));
    chkUnderline = check(options, "chkUnderline", QStringLiteral("&Underline"));
    PicFore = colourBox(options, QStringLiteral("PicFore"));
    grid->addWidget(cboFontList, 0, 0, 1, 2);
    grid->addWidget(cboSize, 0, 2);
    grid->addWidget(chkBold, 1, 0);
    grid->addWidget(chkItalic, 1, 1);
    grid->addWidget(chkUnderline, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Text Fore Color:"), options), 2, 0);
    grid->addWidget(PicFore, 2, 1);
    grid->addWidget(button(options, "cmdApplyFontToAll", QStringLiteral("Apply Font To All"),
                           QStringLiteral("Apply selected font to all types of text in this style")),
                    3, 0, 1, 3);

    picBackground = colourBox(container, QStringLiteral("picBackground"));
    picFunBackground = colourBox(container, QStringLiteral("picFunBackground"));
    auto* backgrounds = new QGridLayout;
    backgrounds->addWidget(new QLabel(QStringLiteral("Background color:"), container), 0, 0);
    backgrounds->addWidget(picBackground, 0, 1);
    backgrounds->addWidget(new QLabel(QStringLiteral("Background in Functions:"), container), 1, 0);
    backgrounds->addWidget(picFunBackground, 1, 1);
    backgrounds->setColumnStretch(2, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(lblSelected);
    side->addWidget(options);
    side->addLayout(backgrounds);
    side->addStretch(1);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picBack, 0, Qt::AlignTop);
    layout->addLayout(side, 1);
    return page;
}

QWidget* frmColors::buildColourTab(const char* arrayName, std::span<const ColourTag> tags, std::vector<TaggedBox>& boxes,
                                   bool twoColumns) {
    auto* page = new QWidget;
    auto* container = new QWidget(page);
    container->setObjectName(indexed("PicPomosna", int(PicPomosna.size())));
    PicPomosna.push_back(container);
    (new QVBoxLayout(page))->addWidget(container);
    auto* grid = new QGridLayout(container);
    // With two columns the rows are half the tags, rounded up: 7 tags give 4 rows.
    const int rows = twoColumns ? (int(tags.size()) + 1) / 2 : int(tags.size());
    for (int i = 0; i < int(tags.size()); ++i) {
        ColourBox* box = colourBox(container, indexed(arrayName, i));
        box->setProperty("Tag", QLatin1String(tags[i].tag));
        boxes.push_back({box, QLatin1String(tags[i].tag), QLatin1String(tags[i].caption)});
        // Each entry takes three grid columns, box, caption and a gap; with 4 rows, box 5 goes to
        // row 1, column 3.
        const int column = (i / rows) * 3;
        grid->addWidget(box, i % rows, column);
        grid->addWidget(new QLabel(QLatin1String(tags[i].caption), container), i % rows, column + 1);
    }
    // Column 2 is the gap between the two halves.
    grid->setColumnMinimumWidth(2, 24);
    // The stretch goes to the first unused column, 5 with two halves or 2 with one, keeping the
    // boxes packed left.
    grid->setColumnStretch(twoColumns ? 5 : 2, 1);
    // The row after the last takes the slack, keeping the rows at the top.
    grid->setRowStretch(rows, 1);
    return page;
}
