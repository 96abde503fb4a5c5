/*
 * Runs a find and replace dialog laid out in twips, whose replace part opens only on the first
 * press of Replace. Every action button first copies the controls into engine_.Options through
 * SyncOptions, then calls the engine; the engine reports back through two callbacks, which change
 * the Find caption and move the dialog off a shown match. Form_Load restores the options and
 * recent-text lists from settings, and Form_Unload saves them. The frmFind functions keep a single
 * dialog, made on first use and deleted only by Unload.
 */
#include "aids/FindDialog.h"

#include "aids/RecentFindTexts.h"
#include "editor/CurrentView.h"
#include "editor/CurrentWord.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "foundation/Twips.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/AnsiText.h"
#include "platform/Host.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

const QString kSection = QStringLiteral("FindOptions");
const QString kFindCaption = QStringLiteral("&Find");
const QString kFindNextCaption = QStringLiteral("&Find Next");
// The caption of cmdReplace also records whether the replace part is open (see ReplacePartOpen),
// so the two captions must stay different.
const QString kReplaceClosed = QStringLiteral("&Replace...");
const QString kReplaceOpen = QStringLiteral("&Replace");

// Twips of the two layouts: the lower part's top and the form's height.
constexpr int kPicBoxTopClosed = 420;
constexpr int kFormHeightClosed = 2430;
constexpr int kPicBoxTopOpen = 860;
constexpr int kFormHeightOpen = 2800;
constexpr int kFormWidth = 7200;
constexpr int kPicBoxHeight = 1560;
// What the title bar and borders take of the form's height.
constexpr int kFrameHeight = 360;
// A selection is proposed as the find text only if it spans 1 to 299 positions.
constexpr int kLongestProposedText = 300;

// A QPointer becomes null when the dialog it points to is deleted, so Loaded reports false after a
// deletion by any route.
QPointer<FrmFind>& loadedDialog() {
    static QPointer<FrmFind> dialog;
    return dialog;
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips::toPixels(widget, QRect(left, top, width, height)));
}

// Enter on a button that has the focus presses it, as on a desktop dialog;
// elsewhere Enter presses "&Find".
QPushButton* button(QWidget* parent, const QString& caption) {
    auto* made = new QPushButton(caption, parent);
    made->setAutoDefault(true);
    return made;
}

// A text box with its recent texts. No completion: a completer would put the
// letter case of a recent text over what the user typed.
QComboBox* textBox(QWidget* parent) {
    auto* made = new QComboBox(parent);
    made->setEditable(true);
    made->setInsertPolicy(QComboBox::NoInsert);
    made->setCompleter(nullptr);
    return made;
}

// Settings are stored as text; a stored value that is not a number reads as 0.
int settingValue(const char* key, int defaultValue) {
    return platform::GetSetting(kSection, QLatin1String(key), QString::number(defaultValue)).toInt();
}

// Returns the index of the first checked option, or 0 when none is checked.
int checkedIndex(const auto& options) {
    for (int index = 0; index < int(options.size()); ++index)
        if (options[index]->isChecked())
            return index;
    return 0;
}

}

// BuildControls must run before Form_Load, which sets the controls it makes.
FrmFind::FrmFind(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral(" Find"));
    BuildControls();
    engine_.SequenceChanged = [this] { ShowSequence(); };
    // Only an interactive match moves the dialog; any match brings a visible dialog to the front.
    engine_.MatchShown = [this](long start, long end, bool interactive) {
        if (isVisible())
            activateWindow();
        if (interactive)
            RepositionDialog(start, end);
    };
    Form_Load();
}

void FrmFind::BuildControls() {
    lblFind = new QLabel(QStringLiteral("Find :"), this);
    place(lblFind, 120, 165, 1260, 255);
    cboFind = textBox(this);
    place(cboFind, 1440, 120, 3300, 315);
    cmdInsertWordUnderCursor = button(this, QStringLiteral(">>"));
    cmdInsertWordUnderCursor->setToolTip(QStringLiteral("Insert word under cursor"));
    place(cmdInsertWordUnderCursor, 4800, 120, 420, 315);
    cmdFind = button(this, kFindCaption);
    cmdFind->setDefault(true);
    place(cmdFind, 5400, 120, 1680, 315);

    lblReplace = new QLabel(QStringLiteral("Replace &with"), this);
    place(lblReplace, 120, 585, 1260, 255);
    cboReplace = textBox(this);
    lblReplace->setBuddy(cboReplace);
    place(cboReplace, 1440, 540, 3300, 315);
    cmdReplaceAll = button(this, QStringLiteral("Replace All"));
    place(cmdReplaceAll, 5400, 540, 1680, 315);

    PicBox = new QWidget(this);
    Frame2 = new QGroupBox(QStringLiteral("Start at"), PicBox);
    place(Frame2, 120, 60, 1380, 900);
    // Index 0 is Top and index 1 is Cursor; the index is what is saved as SearchArea.
    optStartAt = {new QRadioButton(QStringLiteral("&Top"), Frame2), new QRadioButton(QStringLiteral("Cu&rsor"), Frame2)};
    for (int index = 0; index < 2; ++index)
        place(optStartAt[index], 120, 240 + 300 * index, 1260, 255);
    Frame3 = new QGroupBox(QStringLiteral("Search In"), PicBox);
    place(Frame3, 1620, 60, 3600, 900);
    optSearchIn = {new QRadioButton(QStringLiteral("&Current File"), Frame3),
                   new QRadioButton(QStringLiteral("Current &Project"), Frame3),
                   new QRadioButton(QStringLiteral("&All Files"), Frame3), new QRadioButton(QStringLiteral("&Selection"), Frame3)};
    // Two columns of two: index / 2 picks the column and index % 2 the row. For example, index 3
    // sits at left 1980 and top 540.
    for (int index = 0; index < 4; ++index)
        place(optSearchIn[index], 120 + 1860 * (index / 2), 240 + 300 * (index % 2), 1740, 255);
    chkMatchCase = new QCheckBox(QStringLiteral("Match case"), PicBox);
    place(chkMatchCase, 120, 1020, 2400, 255);
    chkWholeWord = new QCheckBox(QStringLiteral("Whole word only"), PicBox);
    place(chkWholeWord, 120, 1290, 2400, 255);
    chkWordStart = new QCheckBox(QStringLiteral("Match word start"), PicBox);
    place(chkWordStart, 2640, 1020, 2400, 255);
    chkRegExp = new QCheckBox(QStringLiteral("Use regular e&xp."), PicBox);
    place(chkRegExp, 2640, 1290, 2400, 255);
    cmdFindPrev = button(PicBox, QStringLiteral("<<"));
    cmdFindPrev->setToolTip(QStringLiteral("Find Previous from cursor"));
    place(cmdFindPrev, 5400, 0, 1680, 315);
    cmdMarkAll = button(PicBox, QStringLiteral("Find && &Mark All"));
    place(cmdMarkAll, 5400, 390, 1680, 315);
    cmdReplace = button(PicBox, kReplaceClosed);
    place(cmdReplace, 5400, 780, 1680, 315);
    cmdCancel = button(PicBox, QStringLiteral("Close"));
    place(cmdCancel, 5400, 1170, 1680, 315);

    connect(cmdFind, &QPushButton::clicked, this, &FrmFind::cmdFind_Click);
    connect(cmdFindPrev, &QPushButton::clicked, this, &FrmFind::cmdFindPrev_Click);
    connect(cmdMarkAll, &QPushButton::clicked, this, &FrmFind::cmdMarkAll_Click);
    connect(cmdReplace, &QPushButton::clicked, this, &FrmFind::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &FrmFind::cmdReplaceAll_Click);
    connect(cmdInsertWordUnderCursor, &QPushButton::clicked, this, &FrmFind::cmdInsertWordUnderCursor_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmFind::cmdCancel_Click);
    // Every edit of the find text reaches the engine at once; the event filter also does this when
    // the text box loses the focus.
    connect(cboFind, &QComboBox::editTextChanged, this, &FrmFind::OptionChanged);
    cboFind->lineEdit()->installEventFilter(this);
    for (QRadioButton* option : optStartAt)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OptionChanged();
        });
    for (int index = 0; index < 4; ++index)
        connect(optSearchIn[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                optSearchIn_Click(index);
        });
    for (QCheckBox* check : {chkMatchCase, chkWholeWord, chkWordStart})
        connect(check, &QCheckBox::toggled, this, &FrmFind::OptionChanged);
    // Use regular expression has its own handler, because it enables or disables other controls.
    connect(chkRegExp, &QCheckBox::toggled, this, &FrmFind::chkRegExp_Click);

    // Tab walks the dialog in reading order: the two texts, the options, then the buttons.
    const QList<QWidget*> order = {cboFind,         cboReplace,     optStartAt[0],  optStartAt[1],  optSearchIn[0],
                                   optSearchIn[1],  optSearchIn[2], optSearchIn[3], chkMatchCase,   chkWordStart,
                                   chkWholeWord,    chkRegExp,      cmdInsertWordUnderCursor,       cmdFind,
                                   cmdReplaceAll,   cmdFindPrev,    cmdMarkAll,     cmdReplace,     cmdCancel};
    // Each call chains one widget after the one before it.
    for (int index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);
}

void FrmFind::FocusFindText() {
    cboFind->setFocus();
    // Typing replaces the proposed text, as in a desktop combo box given the focus.
    cboFind->lineEdit()->selectAll();
}

bool FrmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboFind->lineEdit() && event->type() == QEvent::FocusOut)
        OptionChanged();
    return QDialog::eventFilter(watched, event);
}

// Closed, the lower part sits at 420 twips and the window is 2430 twips high; open, these are 860
// and 2800.
void FrmFind::SetLayout(bool replaceOpen) {
    place(PicBox, 0, replaceOpen ? kPicBoxTopOpen : kPicBoxTopClosed, kFormWidth, kPicBoxHeight);
    // setFixedSize sizes the inside of the window, while the layout heights include the title bar
    // and borders. For example, closed: 2430 - 360 = 2070 twips.
    setFixedSize(twips::toPixels(this, QRect(0, 0, kFormWidth, (replaceOpen ? kFormHeightOpen : kFormHeightClosed) - kFrameHeight)).size());
    cmdReplace->setText(replaceOpen ? kReplaceOpen : kReplaceClosed);
    lblReplace->setVisible(replaceOpen);
    cboReplace->setVisible(replaceOpen);
    cmdReplaceAll->setVisible(replaceOpen);
}

bool FrmFind::ReplacePartOpen() const {
    return cmdReplace->text() == kReplaceOpen;
}

// The find list holds 5 recent texts and the replace list holds 10. qBound keeps stored indices in
// range: SearchArea is 0 to 1 (default 1, Cursor), and SearchIn is 0 to 3.
void FrmFind::Form_Load() {
    gMRUFind.setNumber(5);
    gMRUFind.Load();
    gMRUReplace.setNumber(10);
    gMRUReplace.Load();
    SetLayout(false);
    optStartAt[qBound(0, settingValue("SearchArea", 1), 1)]->setChecked(true);
    optSearchIn[qBound(0, settingValue("SearchIn", 0), 3)]->setChecked(true);
    chkMatchCase->setChecked(settingValue("MatchCase", 0) == 1);
    chkWordStart->setChecked(settingValue("WordStart", 0) == 1);
    chkWholeWord->setChecked(settingValue("WholeWord", 0) == 1);
    chkRegExp->setChecked(settingValue("RegEx", 0) == 1);
    // setChecked emits toggled only when the state changes, so a stored 0 on an unchecked box
    // calls nothing; calling both handlers here sets the enabled states either way.
    chkRegExp_Click();
    optSearchIn_Click(checkedIndex(optSearchIn));
}

void FrmFind::Form_Unload() {
    // Options are saved as option indices and as 0 or 1, the forms Form_Load reads back.
    platform::SaveSetting(kSection, QStringLiteral("SearchArea"), QString::number(checkedIndex(optStartAt)));
    platform::SaveSetting(kSection, QStringLiteral("SearchIn"), QString::number(checkedIndex(optSearchIn)));
    platform::SaveSetting(kSection, QStringLiteral("MatchCase"), QString::number(int(chkMatchCase->isChecked())));
    platform::SaveSetting(kSection, QStringLiteral("WordStart"), QString::number(int(chkWordStart->isChecked())));
    platform::SaveSetting(kSection, QStringLiteral("WholeWord"), QString::number(int(chkWholeWord->isChecked())));
    platform::SaveSetting(kSection, QStringLiteral("RegEx"), QString::number(int(chkRegExp->isChecked())));
    gMRUFind.Save();
    gMRUReplace.Save();
}

// Each button calls this first, so the engine gets the current text even when the find box never
// lost the focus.
void FrmFind::SyncOptions() {
    FindOptions& options = engine_.Options;
    options.SearchIn = checkedIndex(optSearchIn);
    options.StartAt = checkedIndex(optStartAt);
    options.MatchCase = chkMatchCase->isChecked();
    options.WholeWord = chkWholeWord->isChecked();
    options.WordStart = chkWordStart->isChecked();
    options.RegExp = chkRegExp->isChecked();
    options.FindText = cboFind->currentText();
    options.ReplaceText = cboReplace->currentText();
}

void FrmFind::ShowSequence() {
    cmdFind->setText(engine_.SequenceOpen() ? kFindNextCaption : kFindCaption);
}

void FrmFind::OptionChanged() {
    SyncOptions();
    engine_.OptionsChanged();
}

void FrmFind::optSearchIn_Click(int Index) {
    // While Selection is chosen, the Start at options are disabled; find previous is enabled only
    // when neither Selection nor a regular expression is chosen.
    const bool notSelection = Index != FindOptions::Selection;
    for (QRadioButton* option : optStartAt)
        option->setEnabled(notSelection);
    cmdFindPrev->setEnabled(notSelection && !chkRegExp->isChecked());
    OptionChanged();
}

void FrmFind::chkRegExp_Click() {
    const bool plain = !chkRegExp->isChecked();
    for (QCheckBox* check : {chkWholeWord, chkWordStart, chkMatchCase})
        check->setEnabled(plain);
    cmdFindPrev->setEnabled(plain);
    OptionChanged();
}

// The recent-text lists are indexed from 1 to Count.
void FrmFind::FillFromRecent(QComboBox* box, const ClsMRU& list) {
    for (int index = 1; index <= list.Count(); ++index)
        box->addItem(list.IndexItem(index));
}

// The proposed text comes from a selection of 1 to 299 positions, or else the word at the caret
// when nothing is selected. Failing both, it is the most recent find text: for example, a
// selection of 400 positions proposes recent item 1.
void FrmFind::StartFind(bool Replace) {
    try {
        cboFind->clear();
        cboFind->clearEditText();
        QString proposed;
        if (IsEditorActive()) {
            const long selected = long(SciGetSelectionEnd() - SciGetSelectionStart());
            if (selected > 0 && selected < kLongestProposedText)
                proposed = platform::fromAnsi(SciGetSelText());
            else if (selected == 0)
                proposed = GetCurrentWord();
        }
        if (proposed.isEmpty()) {
            if (gMRUFind.Count() > 0)
                proposed = gMRUFind.IndexItem(1);
        } else {
            // Only a text taken from the editor is added above the recent texts; a recent text is
            // already in that list.
            cboFind->addItem(proposed);
        }
        FillFromRecent(cboFind, gMRUFind);
        cboFind->setEditText(proposed);
        FocusFindText();
        // The button that had the focus when the dialog was hidden took it
        // back as the default on showing; Enter in the find box finds.
        cmdFind->setDefault(true);
        // Selection may still be checked from an earlier showing, so its disabled controls are set
        // again here.
        if (optSearchIn[FindOptions::Selection]->isChecked()) {
            for (QRadioButton* option : optStartAt)
                option->setEnabled(false);
            cmdFindPrev->setEnabled(false);
        }
        // With the replace part closed, this opens it.
        if (Replace)
            cmdReplace_Click();
    } catch (...) {
        SetErrorLog(QStringLiteral("StartFind"), QStringLiteral("frmFind"));
    }
}

void FrmFind::cmdFind_Click() {
    SyncOptions();
    engine_.FindNext(true);
}

void FrmFind::cmdFindPrev_Click() {
    SyncOptions();
    engine_.FindPrevious(true);
}

void FrmFind::cmdMarkAll_Click() {
    SyncOptions();
    engine_.MarkAll();
}

void FrmFind::cmdReplaceAll_Click() {
    SyncOptions();
    engine_.ReplaceAll();
}

// The first press only opens the replace part; later presses replace.
void FrmFind::cmdReplace_Click() {
    try {
        if (!ReplacePartOpen()) {
            SetLayout(true);
            FillFromRecent(cboReplace, gMRUReplace);
            // The first item put into an empty combo box becomes its text;
            // the part opens empty, the recent texts offered in the list.
            cboReplace->setCurrentIndex(-1);
            return;
        }
        SyncOptions();
        engine_.Replace();
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdReplace_Click"), QStringLiteral("frmFind"));
    }
}

// The box is emptied first, so an empty word leaves it empty; a found word is added to the recent
// texts before the list is refilled.
void FrmFind::cmdInsertWordUnderCursor_Click() {
    cboFind->clear();
    cboFind->clearEditText();
    const QString word = IsEditorActive() ? GetCurrentWord() : QString();
    if (!word.isEmpty()) {
        gMRUFind.Add(word);
        FillFromRecent(cboFind, gMRUFind);
        cboFind->setEditText(word);
    }
    FocusFindText();
}

// Hiding also closes the replace part and turns Selection into Current Project, so the next
// showing starts in the closed layout.
void FrmFind::cmdCancel_Click() {
    try {
        hide();
        if (ReplacePartOpen()) {
            SetLayout(false);
            cboReplace->clear();
            cboReplace->clearEditText();
        }
        if (optSearchIn[FindOptions::Selection]->isChecked())
            optSearchIn[FindOptions::CurrentProject]->setChecked(true);
    } catch (...) {
        SetErrorLog(QStringLiteral("cmdCancel_Click"), QStringLiteral("frmFind"));
    }
}

// Escape and other rejections go through the same hiding and resetting as Close.
void FrmFind::reject() {
    cmdCancel_Click();
}

// A close from the title bar is ignored and turned into a hide, so the dialog and its state
// survive; a close made by code proceeds as usual.
void FrmFind::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous())
        return QDialog::closeEvent(event);
    event->ignore();
    cmdCancel_Click();
}

// All comparisons are in twips, both the match's screen point and the window frame. The dialog
// moves only when the match's start or end lies across its width and the match line lies between
// 240 twips above its top and its bottom.
void FrmFind::RepositionDialog(long SelStart, long SelEnd) {
    try {
        if (!IsEditorActive() || !gActiveDoc->Sci)
            return;
        const QPoint view = gActiveDoc->Sci->mapToGlobal(QPoint(0, 0));
        const int perX = twips::perPixelX(this);
        const int perY = twips::perPixelY(this);
        const long y = (long(SciPointYFromPosition(SelStart)) + view.y()) * perY;
        const long x1 = (long(SciPointXFromPosition(SelStart)) + view.x()) * perX;
        const long x2 = (long(SciPointXFromPosition(SelEnd)) + view.x()) * perX;
        const QRect frame = frameGeometry();
        const long left = long(frame.left()) * perX;
        const long width = long(frame.width()) * perX;
        const long top = long(frame.top()) * perY;
        const long height = long(frame.height()) * perY;
        const auto under = [&](long x) { return x > left && x < left + width; };
        if (!under(x1) && !under(x2))
            return;
        if (top - 240 >= y || top + height <= y)
            return;
        const QScreen* shown = screen();
        // Without a screen the height is 0, so any match below the top edge puts the dialog above
        // it.
        const long screenHeight = shown ? long(shown->geometry().height()) * perY : 0;
        // Below the match when it lies in the upper half of the screen, otherwise above it. For
        // example, with 15 twips a pixel and y = 3000 on a screen of 16200, the new top is 3560
        // twips, which becomes 237 pixels.
        const long newTop = y <= screenHeight / 2 ? y + 560 : y - 160 - height;
        move(frame.left(), int(newTop / perY));
    } catch (...) {
        SetErrorLog(QStringLiteral("RepositionDialog"), QStringLiteral("frmFind"));
    }
}

namespace frmFind {

bool Loaded() {
    return !loadedDialog().isNull();
}

// Made on first use, owned by the main window.
FrmFind& Instance() {
    if (!loadedDialog())
        loadedDialog() = new FrmFind(platform::host().mainWindow());
    return *loadedDialog();
}

void Hide() {
    if (Loaded())
        loadedDialog()->hide();
}

void Unload() {
    if (!Loaded())
        return;
    FrmFind* dialog = loadedDialog();
    // The pointer is cleared before Form_Unload and the deletion, so Loaded reports false from
    // then on.
    loadedDialog() = nullptr;
    dialog->Form_Unload();
    delete dialog;
}

}
