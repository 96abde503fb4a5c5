/*
 * Edits the shared style record gColorStyle in place. Each control writes one field of the
 * selected slot, then redraws that label's preview. MarkChanged then sets changed_ and, while See
 * changes is ticked, pushes the record to the editors. editedStyle_ names the style the record
 * holds; choosing another style first offers to save a changed one, then loads the new file into
 * the record. New, Rename, Delete, Save and Apply work on the style files and on SciStyleName, the
 * applied style. On close the record is reloaded from the applied style if it holds another style
 * or edits.
 */
#include "settings/frmColors.h"

#include "editor/ActiveDocument.h"
#include "editor/EditorStyles.h"
#include "editor/InstalledFace.h"
#include "foundation/Twips.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/KorvoError.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"
#include "settings/ColourBox.h"
#include "settings/EditorOptionsApply.h"
#include "settings/StyleFolder.h"
#include "settings/StyleIcons.h"
#include "settings/StyleStore.h"
#include "vocabulary/SettingsValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <optional>

using namespace platform;

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kCrLf = QStringLiteral("\r\n");

// Style names match without regard to case, so "default" is the same style as kDefault.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Runs body under the shared error reporter, tagged with the procedure name and this form's name.
template <typename Body>
void guarded(const char* procedure, Body body) {
    RunReportingErrors(QLatin1String(procedure), QStringLiteral("frmColors"), body);
}

// As the editor shows the slot: its face resolved to an installed one.
QFont slotFont(const ColorStyle& style, int slot) {
    QFont font(InstalledFace(style.FontName[slot]));
    // A stored size of 0 leaves the installed face's own point size.
    if (style.FontSize[slot] > 0)
        font.setPointSize(style.FontSize[slot]);
    // Flags are stored as shorts; any non-zero value counts as set.
    font.setBold(style.Bold[slot] != 0);
    font.setItalic(style.Italic[slot] != 0);
    font.setUnderline(style.Underline[slot] != 0);
    return font;
}

// Sets the palette's Window role, which the preview frame paints because it fills its background.
void showBackground(QWidget& widget, long colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColorOfBgr(colour));
    widget.setPalette(palette);
}

// Keeps the in-memory applied name and the stored setting in step; rename, delete and apply all go
// through here.
void storeSciStyleName(const QString& name) {
    SciStyleName = name;
    SaveSetting(QStringLiteral("OptionsEdit"), QStringLiteral("SciStyleName"), name);
}

void warn(const QString& text) {
    MsgBox(text, vbExclamation);
}

}

frmColors::frmColors(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmColors"));
    setWindowTitle(QStringLiteral("Color Styles"));
    buildControls();
    connectControls();
    // Controls are built and wired before the load, so the load's updates reach real widgets.
    guarded("Form_Load", [this] {
        FillStyleList();
        MarkListed(SciStyleName, SciStyleName);
        // No file is read here: the record is shown as it stands, under the applied style's name,
        // which is both marked and selected.
        editedStyle_ = SciStyleName;
        changed_ = false;
        txtOpis->setText(gStyleDescription);
        ColorControls();
        lblText_Click(0);
        seeChangesEnabled();
        SSTab1->setCurrentIndex(0);
        // Only the first tab's container is enabled, as the tab-change handler does on each later
        // switch.
        for (std::size_t page = 0; page < PicPomosna.size(); ++page)
            PicPomosna[page]->setEnabled(page == 0);
    });
}

// A box that has the focus when the dialog goes finishes its editing as the
// widgets are taken down, after this dialog's own part is gone.
frmColors::~frmColors() {
    for (QComboBox* box : {cboFontList, cboSize})
        box->lineEdit()->disconnect(this);
}

void frmColors::connectControls() {
    // Buttons are found by object name, so these names must match those given when the controls
    // were built.
    const auto clicked = [this](const char* name, void (frmColors::*slot)()) {
        connect(findChild<QPushButton*>(QLatin1String(name)), &QPushButton::clicked, this, slot);
    };
    clicked("cmdAddNew", &frmColors::NewStyle);
    clicked("cmdRenameStyle", &frmColors::cmdRenameStyle_Click);
    clicked("cmdDeleteStyle", &frmColors::cmdDeleteStyle_Click);
    clicked("cmdSaveStyle", &frmColors::cmdSaveStyle_Click);
    clicked("cmdApplyStyle", &frmColors::cmdApplyStyle_Click);
    clicked("cmdApplyFontToAll", &frmColors::cmdApplyFontToAll_Click);
    connect(findChild<QPushButton*>(QStringLiteral("cmdClose")), &QPushButton::clicked, this, &QDialog::reject);
    // listing_ suppresses this while MarkListed moves the selection, and a null item arrives when
    // the list is emptied.
    connect(lvStyles, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!listing_ && item)
            lvStyles_ItemClick(item);
    });
    for (int i = 0; i < int(lblText.size()); ++i)
        connect(lblText[i], &StyleLabel::clicked, this, [this, i] { guarded("lblText_Click", [this, i] { lblText_Click(i); }); });
    connect(cboFontList, &QComboBox::activated, this, [this](int index) { fontChosen(cboFontList->itemText(index)); });
    // When typing ends, the box shows the selected slot's stored face again; only activated writes
    // a face into the record.
    connect(cboFontList->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { cboFontList->setEditText(gColorStyle.FontName[selectedSlot()]); });
    connect(cboSize, &QComboBox::activated, this, [this](int index) { sizeChosen(cboSize->itemText(index)); });
    connect(cboSize->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // A typed size is taken only when it differs from the stored one, such as 12 over 10; the
        // same text sets no change mark.
        if (cboSize->currentText() != QString::number(gColorStyle.FontSize[selectedSlot()]))
            sizeChosen(cboSize->currentText());
    });
    for (QCheckBox* flag : {chkBold, chkItalic, chkUnderline})
        connect(flag, &QCheckBox::clicked, this, [this, flag] { flagClicked(flag); });
    connect(PicFore, &ColourBox::clicked, this, &frmColors::PicFore_Click);
    // The background colour lives in BackColor of the backgrounds slot, and the function
    // background in ForeColor of that same slot.
    connect(picBackground, &ColourBox::clicked, this,
            [this] { colourBox_Click(picBackground, &gColorStyle.BackColor[kSlotBackgrounds], QStringLiteral("Background color:")); });
    connect(picFunBackground, &ColourBox::clicked, this,
            [this] { colourBox_Click(picFunBackground, &gColorStyle.ForeColor[kSlotBackgrounds], QStringLiteral("Background in Functions:")); });
    for (auto* boxes : {&picMarginColor, &picOtherColor})
        for (const TaggedBox& tagged : *boxes)
            connect(tagged.box, &ColourBox::clicked, this, [this, tagged] {
                // A tag with no matching field gives null, and the click is ignored.
                if (long* colour = ColourOfTag(gColorStyle, tagged.tag))
                    colourBox_Click(tagged.box, colour, tagged.caption);
            });
    // Ticking pushes the current record at once; unticking leaves the editor as it is until the
    // close restores it.
    connect(chkSeeChanges, &QCheckBox::clicked, this, [](bool checked) {
        if (checked)
            ApplyEditorStyles();
    });
    // Typing a description marks the style changed without touching the editors.
    connect(txtOpis, &QLineEdit::textEdited, this, [this] { changed_ = true; });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int shown) {
        for (int page = 0; page < int(PicPomosna.size()); ++page)
            PicPomosna[page]->setEnabled(page == shown);
    });
    // The live-preview box is enabled only while an editor is active, and is checked again at each
    // change of document.
    connect(&activeDocumentNotifier(), &ActiveDocumentNotifier::activeDocumentChanged, this, &frmColors::seeChangesEnabled);
}

void frmColors::seeChangesEnabled() {
    chkSeeChanges->setEnabled(IsEditorActive());
}

int frmColors::selectedSlot() const {
    // selectedLabel_ is a label index; the tag table maps it to the record's slot.
    return TextStyleTags()[selectedLabel_].slot;
}

// The list.

void frmColors::FillStyleList() {
    guarded("ListViewRecurseScan", [this] {
        // Blocked so that clearing and refilling the list don't reach lvStyles_ItemClick through
        // currentItemChanged.
        const QSignalBlocker blocked(lvStyles);
        lvStyles->clear();
        for (const QString& name : StyleNames()) {
            auto* item = new QListWidgetItem(StyleListIcon(QStringLiteral("style")), name, lvStyles);
            item->setData(Qt::UserRole, QStringLiteral("style"));
        }
    });
}

void frmColors::MarkListed(const QString& appliedName, const QString& selectName) {
    // Set across the loop so that moving the selection here doesn't load a style; every item is
    // re-iconed, with only the applied name checked.
    listing_ = true;
    for (int row = 0; row < lvStyles->count(); ++row) {
        QListWidgetItem* item = lvStyles->item(row);
        const QString icon = sameName(item->text(), appliedName) ? QStringLiteral("checked") : QStringLiteral("style");
        item->setIcon(StyleListIcon(icon));
        item->setData(Qt::UserRole, icon);
        if (sameName(item->text(), selectName))
            lvStyles->setCurrentItem(item);
    }
    listing_ = false;
}

QString frmColors::selectedStyleName() const {
    const QListWidgetItem* item = lvStyles->currentItem();
    return item ? item->text() : QString();
}

void frmColors::lvStyles_ItemClick(QListWidgetItem* item) {
    guarded("lvStyles_ItemClick", [this, item] {
        // Clicking the style the record already holds does nothing, so no save is offered.
        if (sameName(item->text(), editedStyle_))
            return;
        // The save is offered before the load overwrites the record.
        AskToSave();
        loadIntoEditor(item->text());
    });
}

void frmColors::loadIntoEditor(const QString& styleName) {
    // The edited name is the one LoadStyle returns, not necessarily the text clicked.
    editedStyle_ = LoadStyle(styleName);
    txtOpis->setText(gStyleDescription);
    ColorControls();
    lblText_Click(0);
    // MarkChanged pushes the freshly loaded style to the editors when See changes is on; changed_
    // is cleared after it, so a load isn't an unsaved edit.
    MarkChanged();
    changed_ = false;
}

// Showing the record.

void frmColors::ColorControls() {
    guarded("ColorControls", [this] {
        for (int i = 0; i < int(lblText.size()); ++i)
            showTextLabel(i);
        // The preview frame and the background box both show the same field.
        showBackground(*picBack, gColorStyle.BackColor[kSlotBackgrounds]);
        picBackground->setColour(gColorStyle.BackColor[kSlotBackgrounds]);
        picFunBackground->setColour(gColorStyle.ForeColor[kSlotBackgrounds]);
        for (auto* boxes : {&picMarginColor, &picOtherColor})
            for (const TaggedBox& tagged : *boxes)
                if (const long* colour = ColourOfTag(gColorStyle, tagged.tag))
                    tagged.box->setColour(*colour);
    });
}

void frmColors::showTextLabel(int index) {
    StyleLabel* label = lblText[index];
    const int slot = TextStyleTags()[index].slot;
    label->setFont(slotFont(gColorStyle, slot));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColorOfBgr(gColorStyle.ForeColor[slot]));
    label->setPalette(palette);
    label->adjustSize();
}

void frmColors::lblText_Click(int index) {
    for (StyleLabel* label : lblText)
        label->setSelected(false);
    StyleLabel* label = lblText[index];
    label->setSelected(true);
    Krugce->adjustSize();
    // The marker sits left of the label with a 2-pixel gap; its top is 80 divided by twips per
    // pixel below the label's top, raised by a quarter of its own height.
    Krugce->move(label->x() - Krugce->width() - 2, label->y() + 80 / twips::perPixelY(this) - Krugce->height() / 4);
    selectedLabel_ = index;
    lblSelected->setText(label->text());
    lblSelected->setFont(label->font());
    const int slot = selectedSlot();
    // setEditText and setChecked emit neither activated nor clicked, so filling the controls
    // writes nothing back to the record.
    cboFontList->setEditText(gColorStyle.FontName[slot]);
    cboSize->setEditText(QString::number(gColorStyle.FontSize[slot]));
    chkBold->setChecked(gColorStyle.Bold[slot] != 0);
    chkItalic->setChecked(gColorStyle.Italic[slot] != 0);
    chkUnderline->setChecked(gColorStyle.Underline[slot] != 0);
    PicFore->setColour(gColorStyle.ForeColor[slot]);
}

// Editing.

void frmColors::UpdateSelected() {
    guarded("UpdateSelected", [this] {
        showTextLabel(selectedLabel_);
        // The large sample copies the font just given to the selected label.
        lblSelected->setFont(lblText[selectedLabel_]->font());
        MarkChanged();
    });
}

void frmColors::fontChosen(const QString& name) {
    gColorStyle.FontName[selectedSlot()] = name;
    UpdateSelected();
}

void frmColors::sizeChosen(const QString& text) {
    bool isNumber = false;
    const int size = text.toInt(&isNumber);
    const int slot = selectedSlot();
    // Non-numbers and sizes outside 0..255 are refused; either way the box is reset to the stored
    // size, so typing 300 shows the old size again.
    if (isNumber && size >= 0 && size <= 255) {
        gColorStyle.FontSize[slot] = static_cast<unsigned char>(size);
        UpdateSelected();
    }
    cboSize->setEditText(QString::number(gColorStyle.FontSize[slot]));
}

void frmColors::flagClicked(QCheckBox* box) {
    // A set flag is stored as -1 and a clear one as 0, as slotFont reads them.
    const short value = box->isChecked() ? -1 : 0;
    const int slot = selectedSlot();
    (box == chkBold ? gColorStyle.Bold : box == chkItalic ? gColorStyle.Italic : gColorStyle.Underline)[slot] = value;
    UpdateSelected();
}

void frmColors::PicFore_Click() {
    const int slot = selectedSlot();
    // When no colour comes back, the record and the box are left unchanged.
    if (const std::optional<unsigned> chosen = chooseColour(QStringLiteral("Text Fore Color:"), gColorStyle.ForeColor[slot])) {
        gColorStyle.ForeColor[slot] = *chosen;
        PicFore->setColour(*chosen);
        UpdateSelected();
    }
}

void frmColors::colourBox_Click(ColourBox* box, long* colour, const QString& title) {
    const std::optional<unsigned> chosen = chooseColour(title, *colour);
    if (!chosen)
        return;
    *colour = *chosen;
    box->setColour(*chosen);
    // The preview background is redrawn after every box, since the box clicked may be the
    // background one.
    showBackground(*picBack, gColorStyle.BackColor[kSlotBackgrounds]);
    MarkChanged();
}

void frmColors::cmdApplyFontToAll_Click() {
    bool isNumber = false;
    const int size = cboSize->currentText().toInt(&isNumber);
    // A bad size stops the whole command before any slot is written.
    if (!isNumber || size < 0 || size > 255)
        return;
    // Every slot takes the face, size and flags shown, not only the selected one.
    for (int slot = 0; slot < kColorStyleSlots; ++slot) {
        gColorStyle.FontName[slot] = cboFontList->currentText();
        gColorStyle.FontSize[slot] = static_cast<unsigned char>(size);
        gColorStyle.Bold[slot] = chkBold->isChecked() ? -1 : 0;
        gColorStyle.Italic[slot] = chkItalic->isChecked() ? -1 : 0;
        gColorStyle.Underline[slot] = chkUnderline->isChecked() ? -1 : 0;
    }
    // ColorControls redraws every label, but not the large sample, which follows separately.
    ColorControls();
    lblSelected->setFont(lblText[selectedLabel_]->font());
    MarkChanged();
}

void frmColors::MarkChanged() {
    changed_ = true;
    if (chkSeeChanges->isChecked())
        ApplyEditorStyles();
}

// The style files.

void frmColors::AskToSave() {
    // Asks only when the record has changed; answering No leaves the edits in the record, where
    // the next load replaces them.
    if (changed_ && MsgBox(QStringLiteral("Style ") + editedStyle_ + QStringLiteral(" has changed.") + kCrLf +
                               QStringLiteral("Do you want to save changes to this style?"),
                           vbYesNo | vbQuestion, QStringLiteral("Save Style")) == vbYes)
        SaveStyle(editedStyle_);
}

bool frmColors::SaveStyle(const QString& styleName) {
    // A failed write leaves changed_ set, so a later AskToSave asks again.
    if (!::SaveStyle(styleName, txtOpis->text()))
        return false;
    changed_ = false;
    return true;
}

bool frmColors::refusedName(const QString& name) {
    // Rejects an empty name, or one that IsStyleName refuses, with a warning.
    if (name.isEmpty() || !IsStyleName(name)) {
        warn(QStringLiteral("\"") + name + QStringLiteral("\" can't be a style name !"));
        return true;
    }
    // A name is taken when the store knows it or when a file already sits at its path.
    if (!ExistingStyleName(name).isEmpty() || QFileInfo::exists(StylePath(name))) {
        warn(QStringLiteral("Style with this name already exists !"));
        return true;
    }
    return false;
}

void frmColors::NewStyle() {
    guarded("NewStyle", [this] {
        const QString name = InputBox(QStringLiteral("Enter Name For The New Style"), QStringLiteral("New Style Name"),
                                      QStringLiteral("New Style"));
        // Cancel gives an empty name and stops quietly; refusedName warns on its own.
        if (name.isEmpty() || refusedName(name))
            return;
        // When the record holds Default, the question is skipped; answering No first loads Default
        // into the record and the description box.
        if (!sameName(editedStyle_, kDefault) &&
            MsgBox(QStringLiteral("Do you want your new style to start with the current style properties ?") + kCrLf +
                       QStringLiteral("(If you choose 'No', style properties will be copied from the default style)"),
                   vbYesNo | vbQuestion) == vbNo) {
            LoadStyle(kDefault);
            txtOpis->setText(gStyleDescription);
        }
        // The new file is written from the record; when that fails, the list and editedStyle_ stay
        // as they were.
        if (!SaveStyle(name))
            return;
        FillStyleList();
        MarkListed(SciStyleName, name);
        ColorControls();
        // The record now matches the new file, so it counts as unchanged, under the new name.
        changed_ = false;
        editedStyle_ = name;
    });
}

void frmColors::cmdRenameStyle_Click() {
    guarded("cmdRenameStyle_Click", [this] {
        const QString selected = selectedStyleName();
        if (selected.isEmpty())
            return;
        const QString name = InputBox(QStringLiteral("Please enter the new name for this style"), QStringLiteral("Rename Style"), selected);
        // Needs a file to rename and a new, acceptable name; a change of case only, such as Dark
        // to dark, counts as the same name and stops.
        if (name.isEmpty() || sameName(name, selected) || !QFileInfo::exists(StylePath(selected)) || refusedName(name))
            return;
        if (!QFile::rename(StylePath(selected), StylePath(name)))
            RaiseError(ErrPathFileAccess, QStringLiteral("Path/File access error"));
        // When the renamed style is the applied one, the applied name follows the rename.
        if (sameName(selected, SciStyleName))
            storeSciStyleName(name);
        FillStyleList();
        editedStyle_ = name;
        MarkListed(SciStyleName, name);
    });
}

void frmColors::cmdDeleteStyle_Click() {
    guarded("cmdDeleteStyle_Click", [this] {
        const QString selected = selectedStyleName();
        if (selected.isEmpty())
            return;
        // Default is kept as the fallback that deleting the applied style switches to.
        if (sameName(selected, kDefault)) {
            warn(QStringLiteral("You can't delete default style !"));
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure you want to delete the style '") + selected + QStringLiteral("' ?"),
                   vbYesNo | vbQuestion) != vbYes ||
            !QFileInfo::exists(StylePath(selected)))
            return;
        if (!QFile::remove(StylePath(selected)))
            RaiseError(ErrPathFileAccess, QStringLiteral("Path/File access error"));
        if (sameName(selected, SciStyleName))
            storeSciStyleName(kDefault);
        FillStyleList();
        // Loading Default replaces the record without offering to save its edits.
        loadIntoEditor(kDefault);
        MarkListed(SciStyleName, kDefault);
    });
}

void frmColors::cmdSaveStyle_Click() {
    // Writes the record under the list's selected name.
    const QString selected = selectedStyleName();
    if (!selected.isEmpty())
        SaveStyle(selected);
}

void frmColors::cmdApplyStyle_Click() {
    guarded("cmdApplyStyle_Click", [this] {
        const QString selected = selectedStyleName();
        if (selected.isEmpty())
            return;
        // The record goes to every editor first; it is then written as the selected style, marked
        // checked and stored as the applied name.
        ApplyColourStyleToEveryEditor();
        SaveStyle(selected);
        MarkListed(selected, selected);
        storeSciStyleName(selected);
    });
}

void frmColors::done(int result) {
    // closed_ makes the save question and the restore run only on the first done().
    if (!closed_) {
        closed_ = true;
        guarded("Form_Unload", [this] {
            AskToSave();
            // The record is reloaded from the applied style when it holds another style or edits,
            // so the editors return to what was applied; they are refreshed either way.
            if (!sameName(editedStyle_, SciStyleName) || changed_)
                LoadStyle(SciStyleName);
            ApplyEditorStyles();
        });
    }
    QDialog::done(result);
}

void ShowColorStylesDialog(QWidget* owner) {
    // The QPointer turns null once the closed dialog is deleted, so the next call builds a fresh
    // one.
    static QPointer<frmColors> shown;
    if (!shown) {
        shown = new frmColors(owner);
        // A closed editor is gone: the next one starts from the applied style.
        QObject::connect(shown, &QDialog::finished, shown, &QObject::deleteLater);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}
