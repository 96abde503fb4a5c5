/*
 * Tests the frmColors colour-style dialog against style files in the test home's Styles folder.
 * SetUp writes a Default style from the built-in style with the description Plain, plus a Dark
 * style. It stores Default as the applied name and loads it, so each test starts with gColorStyle
 * equal to the built-in style. TearDown closes the opened documents and puts gColorStyle and
 * gStyleDescription back. Helpers find child widgets by object name, click them, read the style
 * list and queue scripted answers, so the dialog's prompts run without a user.
 */
#include "settings/frmColors.h"

#include "editor/ActiveDocument.h"
#include "platform/SettingsStore.h"
#include "settings/BuiltInColorStyle.h"
#include "settings/ColourBox.h"
#include "settings/DarkStyle.h"
#include "settings/StyleFile.h"
#include "settings/StyleStore.h"
#include "support/FakeHost.h"
#include "OpenedDocument.h"
#include "support/TestEnvironment.h"
#include "platform/scintilla/SciView.h"
#include "vocabulary/SettingsValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Styles "Default" (the built-in style) and "Dark", "Default" applied.
class FrmColorsTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        // The Styles folder must exist before the style files are written into it.
        QDir(home()).mkpath(QStringLiteral("Styles"));
        gColorStyle = BuiltInColorStyle();
        writeAll(stylePath("Default"), FormatStyle(BuiltInColorStyle(), QStringLiteral("Plain")));
        writeAll(stylePath("Dark"), DarkStyleBytes());
        // Stores Default as the applied style name, then reads the edit options and loads the
        // style named by SciStyleName.
        platform::SaveSetting(QStringLiteral("OptionsEdit"), QStringLiteral("SciStyleName"), QStringLiteral("Default"));
        GetEditOptions();
        LoadStyle(SciStyleName);
    }
    void TearDown() override {
        // Closes the opened documents before the style globals are put back to the built-in ones
        // for the next test.
        documents.clear();
        gColorStyle = BuiltInColorStyle();
        gStyleDescription = BuiltInStyleDescription();
        KorvoTest::TearDown();
    }

    QString stylePath(const char* name) const { return homeFile(QStringLiteral("Styles/%1.style").arg(QLatin1String(name))); }
    static QString storedStyleName() { return platform::GetSetting(QStringLiteral("OptionsEdit"), QStringLiteral("SciStyleName")); }
    frmDoc& open(const char* name) {
        documents.push_back(OpenSourceText(homeFile(QLatin1String(name)), "Print 1\n"));
        return *documents.back();
    }
    // Sends a style query straight to the document's editor, e.g. SCI_STYLEGETFORE for style 2
    // returns that style's foreground colour.
    static long styleOf(const frmDoc& doc, unsigned message, long style) {
        return long(SciDirect(doc.SciEdi_WndData, message, uptr_t(style)));
    }

    // Each lookup also fails the test if no child has that object name, and returns null then.
    template <typename W>
    static W* widget(frmColors& form, const QString& name) {
        W* found = form.findChild<W*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    static void click(frmColors& form, const char* name) { widget<QAbstractButton>(form, QLatin1String(name))->click(); }
    static void click(frmColors& form, const QString& name) { widget<QAbstractButton>(form, name)->click(); }
    // Labels are named lblText(n) after the style slot they show, e.g. lblText(2) for Keywords.
    static void clickLabel(frmColors& form, int index) { click(form, QStringLiteral("lblText(%1)").arg(index)); }
    // Each row reads as text:user data, e.g. "Default:checked" for the applied style and
    // "Dark:style" for another.
    static QStringList listed(frmColors& form) {
        QStringList all;
        auto* list = widget<QListWidget>(form, QStringLiteral("lvStyles"));
        for (int row = 0; row < list->count(); ++row)
            all.append(list->item(row)->text() + QLatin1Char(':') + list->item(row)->data(Qt::UserRole).toString());
        return all;
    }
    static QString selected(frmColors& form) {
        const QListWidgetItem* item = widget<QListWidget>(form, QStringLiteral("lvStyles"))->currentItem();
        return item ? item->text() : QString();
    }
    static void select(frmColors& form, const QString& name) {
        auto* list = widget<QListWidget>(form, QStringLiteral("lvStyles"));
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found[0]);
    }
    // answerText, answerColour and cancelNext each queue one scripted answer for the next prompt,
    // and cancelNext answers as if Cancel were pressed.
    void answerText(const QString& text) {
        platform::PromptAnswer answer;
        answer.text = text;
        scriptAnswer(answer);
    }
    void answerColour(unsigned colour) {
        platform::PromptAnswer answer;
        answer.colour = colour;
        scriptAnswer(answer);
    }
    void cancelNext() {
        platform::PromptAnswer answer;
        answer.accepted = false;
        answer.button = platform::vbCancel;
        scriptAnswer(answer);
    }
    QString lastPromptText() const { return prompts.isEmpty() ? QString() : prompts.back().text; }

    FakeHost host;
    std::vector<OpenedDocument> documents;
};

}

TEST_F(FrmColorsTest, OpensOnTheAppliedStyleWithEveryLabelInItsSlotsLook) {
    frmColors form;
    EXPECT_EQ(form.windowTitle(), "Color Styles");
    // Styles are listed by name, with the applied one marked checked and selected.
    EXPECT_EQ(listed(form), QStringList({"Dark:style", "Default:checked"}));
    EXPECT_EQ(selected(form), "Default");
    EXPECT_EQ(widget<QLabel>(form, QStringLiteral("lblSelected"))->text(), "Normal Text");
    EXPECT_EQ(widget<QLineEdit>(form, QStringLiteral("txtOpis"))->text(), "Plain");
    auto* sizes = widget<QComboBox>(form, QStringLiteral("cboSize"));
    // The size box lists 11 sizes, from 6 to 16.
    ASSERT_EQ(sizes->count(), 11);
    EXPECT_EQ(sizes->itemText(0), "6");
    EXPECT_EQ(sizes->itemText(10), "16");
    // With no document open the preview box is disabled, and opening one enables it.
    EXPECT_FALSE(widget<QCheckBox>(form, QStringLiteral("chkSeeChanges"))->isEnabled());
    EXPECT_EQ(widget<QAbstractButton>(form, QStringLiteral("lblText(20)"))->text(), "Matched Braces");
    EXPECT_TRUE(widget<QWidget>(form, QStringLiteral("lblText(2)"))->font().bold());
    EXPECT_FALSE(widget<QWidget>(form, QStringLiteral("lblText(0)"))->font().bold());
    // Colour boxes show fixed slots, e.g. picMarginColor(0) shows slot 33's background and
    // picOtherColor(2) slot 26's foreground.
    EXPECT_EQ(widget<ColourBox>(form, QStringLiteral("picMarginColor(0)"))->colour(), gColorStyle.BackColor[33]);
    EXPECT_EQ(widget<ColourBox>(form, QStringLiteral("picOtherColor(2)"))->colour(), gColorStyle.ForeColor[26]);
    EXPECT_TRUE(widget<QWidget>(form, QStringLiteral("PicPomosna(0)"))->isEnabled());
    EXPECT_FALSE(widget<QWidget>(form, QStringLiteral("PicPomosna(1)"))->isEnabled());

    open("a.bb");
    EXPECT_TRUE(widget<QCheckBox>(form, QStringLiteral("chkSeeChanges"))->isEnabled());
}

TEST_F(FrmColorsTest, EditsGoToTheSelectedSlotAndPreviewInTheEditorUntilClosedUnsaved) {
    frmDoc& doc = open("a.bb");
    const QByteArray defaultBytes = readAll(stylePath("Default"));
    {
        frmColors form;
        // Label 2 selects the Keywords slot, which is bold in the built-in style.
        clickLabel(form, 2);
        EXPECT_EQ(widget<QLabel>(form, QStringLiteral("lblSelected"))->text(), "Keywords");
        auto* bold = widget<QCheckBox>(form, QStringLiteral("chkBold"));
        EXPECT_TRUE(bold->isChecked());
        bold->click();
        // Unticking bold changes the slot in gColorStyle at once, but the open editor stays bold
        // until preview is ticked.
        EXPECT_EQ(gColorStyle.Bold[2], 0);
        EXPECT_EQ(styleOf(doc, QsciScintillaBase::SCI_STYLEGETBOLD, 2), 1) << "no preview unless asked";

        // With preview on, ticking bold again stores -1, and the chosen colour reaches the editor
        // too.
        widget<QCheckBox>(form, QStringLiteral("chkSeeChanges"))->click();
        bold->click();
        // The scripted colour answers the chooser that PicFore opens.
        answerColour(0x0000FF);
        click(form, QStringLiteral("PicFore"));
        EXPECT_EQ(gColorStyle.Bold[2], -1);
        EXPECT_EQ(gColorStyle.ForeColor[2], 0x0000FF);
        EXPECT_EQ(styleOf(doc, QsciScintillaBase::SCI_STYLEGETFORE, 2), 0x0000FF);

        // A cancelled chooser for picOtherColor(2) leaves slot 26's foreground as built in.
        cancelNext();
        click(form, QStringLiteral("picOtherColor(2)"));
        EXPECT_EQ(prompts.back().kind, platform::PromptKind::Colour);
        EXPECT_EQ(gColorStyle.ForeColor[26], BuiltInColorStyle().ForeColor[26]);

        auto* size = widget<QComboBox>(form, QStringLiteral("cboSize"));
        // A size of 300 is refused and the box shows the slot's size again, while 20 is taken and
        // also resizes the label's font.
        size->setEditText(QStringLiteral("300"));
        emit size->lineEdit()->editingFinished();
        EXPECT_EQ(gColorStyle.FontSize[2], BuiltInColorStyle().FontSize[2]);
        EXPECT_EQ(size->currentText(), QString::number(BuiltInColorStyle().FontSize[2]));
        size->setEditText(QStringLiteral("20"));
        emit size->lineEdit()->editingFinished();
        EXPECT_EQ(gColorStyle.FontSize[2], 20);
        EXPECT_EQ(widget<QWidget>(form, QStringLiteral("lblText(2)"))->font().pointSize(), 20);

        // Answering No to the save prompt on close leaves the file untouched; once the dialog is
        // destroyed at the end of the block, the style and the editor are back to the built-in
        // values.
        scriptButton(platform::vbNo);
        prompts.clear();
        click(form, "cmdClose");
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].title, "Save Style");
        EXPECT_EQ(prompts[0].text, "Style Default has changed.\r\nDo you want to save changes to this style?");
    }
    EXPECT_EQ(readAll(stylePath("Default")), defaultBytes);
    EXPECT_EQ(gColorStyle.ForeColor[2], BuiltInColorStyle().ForeColor[2]);
    EXPECT_EQ(styleOf(doc, QsciScintillaBase::SCI_STYLEGETFORE, 2), BuiltInColorStyle().ForeColor[2]);
    EXPECT_EQ(styleOf(doc, QsciScintillaBase::SCI_STYLEGETSIZE, 2), BuiltInColorStyle().FontSize[2]);
}

TEST_F(FrmColorsTest, ACancelledChooserLeavesTheStyleUnchanged) {
    frmColors form;
    // A cancelled background chooser changes nothing, so closing asks nothing.
    cancelNext();
    click(form, QStringLiteral("picBackground"));
    prompts.clear();
    click(form, "cmdClose");
    EXPECT_TRUE(prompts.isEmpty()) << "nothing changed, nothing to save";
}

TEST_F(FrmColorsTest, ApplyFontToAllSetsEverySlotButRefusesABadSize) {
    frmColors form;
    auto* fonts = widget<QComboBox>(form, QStringLiteral("cboFontList"));
    // Face and size come from the boxes' edit text, and with the size abc, Apply Font To All
    // changes no slot.
    fonts->setEditText(QStringLiteral("No Such Face"));
    widget<QComboBox>(form, QStringLiteral("cboSize"))->setEditText(QStringLiteral("abc"));
    click(form, "cmdApplyFontToAll");
    EXPECT_EQ(gColorStyle.FontName[5], BuiltInColorStyle().FontName[5]);
    widget<QComboBox>(form, QStringLiteral("cboSize"))->setEditText(QStringLiteral("9"));
    widget<QCheckBox>(form, QStringLiteral("chkItalic"))->setChecked(true);
    // With size 9 and italic ticked, every slot gets the face, size 9 and italic -1, while colours
    // stay as they were.
    click(form, "cmdApplyFontToAll");
    for (int slot : {0, 5, 18, 40}) {
        EXPECT_EQ(gColorStyle.FontName[slot], "No Such Face");
        EXPECT_EQ(gColorStyle.FontSize[slot], 9);
        EXPECT_EQ(gColorStyle.Italic[slot], -1);
    }
    EXPECT_EQ(gColorStyle.ForeColor[5], BuiltInColorStyle().ForeColor[5]);
    clickLabel(form, 5);
    EXPECT_EQ(fonts->currentText(), "No Such Face") << "a face the system lacks still shows";

    // A size typed into the focused box is taken as typed, not completed to a listed one.
    form.show();
    // The form must be shown and active so the size box really has focus while keys are typed.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 60000));
    auto* size = widget<QComboBox>(form, QStringLiteral("cboSize"));
    size->setFocus();
    size->clearEditText();
    // Typing 1 into the focused box gives size 1, not a listed size starting with 1 such as 10.
    QTest::keyClicks(size->lineEdit(), QStringLiteral("1"));
    emit size->lineEdit()->editingFinished();
    EXPECT_EQ(gColorStyle.FontSize[5], 1);
}

TEST_F(FrmColorsTest, NewStylesCopyTheEditedOneAndRefuseTakenOrUnsafeNames) {
    frmColors form;
    // The new style Night copies the Default file byte for byte and becomes the selected row.
    answerText("Night");
    click(form, "cmdAddNew");
    EXPECT_EQ(readAll(stylePath("Night")), readAll(stylePath("Default")));
    EXPECT_EQ(listed(form), QStringList({"Dark:style", "Default:checked", "Night:style"}));
    EXPECT_EQ(selected(form), "Night");

    // Each refused name gives two prompts, the name request and a warning: night matches Night
    // when case is ignored, and a/b and .. are not plain file names.
    for (const char* name : {"night", "a/b", ".."}) {
        answerText(QLatin1String(name));
        prompts.clear();
        click(form, "cmdAddNew");
        ASSERT_EQ(prompts.size(), 2) << name;
        EXPECT_EQ(prompts[1].icon, platform::vbExclamation);
    }
    EXPECT_EQ(prompts[0].text, "Enter Name For The New Style");
    // Only Dark, Default and Night are on disk afterwards.
    EXPECT_EQ(QDir(homeFile(QStringLiteral("Styles"))).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(homeFile(QStringLiteral("Styles/a"))));

    // Selecting Dark loads it into gColorStyle.
    select(form, QStringLiteral("Dark"));
    EXPECT_EQ(gColorStyle.ForeColor[3], DarkStyle().ForeColor[3]);
    answerText("Dusk");
    // Answering No to the prompt after the name makes the new style copy Default rather than the
    // selected Dark, and loads Default.
    scriptButton(platform::vbNo);
    click(form, "cmdAddNew");
    EXPECT_EQ(gColorStyle.ForeColor[3], BuiltInColorStyle().ForeColor[3]) << "No starts from Default";
    EXPECT_EQ(readAll(stylePath("Dusk")), readAll(stylePath("Default")));
}

TEST_F(FrmColorsTest, ApplyRestylesEveryDocumentAlsoWithNoneActive) {
    frmDoc& first = open("a.bb");
    frmDoc& second = open("b.bb");
    // With no active document, Apply must still restyle both open documents.
    ActivateDocument(nullptr);
    frmColors form;
    select(form, QStringLiteral("Dark"));
    click(form, "cmdApplyStyle");
    for (const frmDoc* doc : {&first, &second}) {
        // Dark gives slot 7 the foreground 7 and makes slot 1 italic.
        EXPECT_EQ(styleOf(*doc, QsciScintillaBase::SCI_STYLEGETFORE, 7), 7);
        EXPECT_EQ(styleOf(*doc, QsciScintillaBase::SCI_STYLEGETITALIC, 1), 1);
    }
    // Apply stores the name, sets SciStyleName and moves the check mark to Dark.
    EXPECT_EQ(storedStyleName(), "Dark");
    EXPECT_EQ(SciStyleName, "Dark");
    EXPECT_EQ(listed(form), QStringList({"Dark:checked", "Default:style"}));
}

TEST_F(FrmColorsTest, RenameMovesTheFileAndTheAppliedNameButNeverOverAnother) {
    frmColors form;
    answerText("Night");
    click(form, "cmdAddNew");
    // Night is applied so the rename must also move the stored applied name.
    click(form, "cmdApplyStyle");
    const QByteArray night = readAll(stylePath("Night"));
    answerText("Moon");
    click(form, "cmdRenameStyle");
    EXPECT_FALSE(QFileInfo::exists(stylePath("Night")));
    EXPECT_EQ(readAll(stylePath("Moon")), night);
    EXPECT_EQ(storedStyleName(), "Moon");
    EXPECT_EQ(listed(form), QStringList({"Dark:style", "Default:style", "Moon:checked"}));

    const QByteArray dark = readAll(stylePath("Dark"));
    // Renaming to Dark is refused with a warning, and neither file changes.
    answerText("Dark");
    prompts.clear();
    click(form, "cmdRenameStyle");
    EXPECT_EQ(lastPromptText(), "Style with this name already exists !");
    EXPECT_EQ(readAll(stylePath("Dark")), dark);
    EXPECT_EQ(readAll(stylePath("Moon")), night);

    // MOON differs from Moon only in case; it raises a single prompt and Moon stays on disk.
    answerText("MOON");
    prompts.clear();
    click(form, "cmdRenameStyle");
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(stylePath("Moon")));
}

TEST_F(FrmColorsTest, DeletingTheAppliedStyleStoresDefaultAtOnceAndDefaultStays) {
    frmColors form;
    select(form, QStringLiteral("Dark"));
    click(form, "cmdApplyStyle");
    // Yes confirms the deletion, and because Dark was applied, Default is stored and loaded at
    // once.
    scriptButton(platform::vbYes);
    click(form, "cmdDeleteStyle");
    EXPECT_EQ(prompts.back().text, "Are you sure you want to delete the style 'Dark' ?");
    EXPECT_FALSE(QFileInfo::exists(stylePath("Dark")));
    EXPECT_EQ(storedStyleName(), "Default");
    EXPECT_EQ(gColorStyle.ForeColor[3], BuiltInColorStyle().ForeColor[3]);
    EXPECT_EQ(listed(form), QStringList({"Default:checked"}));

    // Default itself cannot be deleted: a warning shows and the file stays.
    click(form, "cmdDeleteStyle");
    EXPECT_EQ(lastPromptText(), "You can't delete default style !");
    EXPECT_TRUE(QFileInfo::exists(stylePath("Default")));
}

TEST_F(FrmColorsTest, TheCommandShowsOneEditorAtATimeAndAClosedOneIsGone) {
    QWidget owner;
    // Shows the dialog as a child of owner, and a second call brings back the open one rather than
    // making another.
    ShowColorStylesDialog(&owner);
    auto* first = owner.findChild<frmColors*>();
    ASSERT_TRUE(first);
    ShowColorStylesDialog(&owner);
    EXPECT_EQ(owner.findChildren<frmColors*>().size(), 1);
    EXPECT_TRUE(first->isVisible());
    QPointer<frmColors> closed = first;
    // Closing schedules the dialog's deletion; once deferred deletes run, the pointer is null and
    // the next call makes a fresh dialog.
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
    ShowColorStylesDialog(&owner);
    EXPECT_EQ(owner.findChildren<frmColors*>().size(), 1);
}
