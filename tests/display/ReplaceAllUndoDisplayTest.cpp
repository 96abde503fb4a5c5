/*
 * Drives the Find/Replace dialog and the editor by real clicks and keys on the display. The
 * fixture's replaceAll runs a whole Replace All with Match case and From top ticked. The tests
 * then check that one Ctrl+Z restores the text, the code explorer's function list and the saved
 * bytes. They also check that Tab on top-level lines undoes and redoes as one step in each kind of
 * line end.
 */
#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

#include "aids/FindDialog.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "support/ParticlesProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// Replace All in the Find/Replace dialog re-cases a name throughout the
// file, then one Ctrl+Z: the file saves as it was opened, the code explorer
// lists what it listed, and a second file of the program opens without an
// error.
namespace {

class ReplaceAllUndoDisplay : public EditedWindowTest {
protected:
    // Only the first column of top-level items is read, so nested rows take no part in
    // comparisons.
    static QStringList rows(const QTreeWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0);
        return texts;
    }
    static FrmFind& dialog() { return frmFind::Instance(); }
    // Select-all before typing replaces whatever the combo kept from an earlier search; the wait
    // demands exactly the typed text. An ASSERT here only returns from this helper.
    static void typeInto(QComboBox* box, const QString& text) {
        ASSERT_TRUE(display::click(*box->lineEdit()));
        display::keyChord(QStringLiteral("ctrl+a"));
        display::typeText(text);
        ASSERT_TRUE(display::waitFor([box, text] { return box->currentText() == text; })) << box->currentText().toStdString();
    }
    // Ctrl+H, the two texts typed, Match case and From top ticked, Replace All clicked and the dialog closed.
    void replaceAll(const QString& find, const QString& with) {
        display::keyChord(QStringLiteral("ctrl+h"));
        ASSERT_TRUE(display::waitFor([] { return frmFind::Loaded() && dialog().isActiveWindow(); }));
        FrmFind& box = dialog();
        typeInto(box.cboFind, find);
        typeInto(box.cboReplace, with);
        // Match case is a toggle, so it is clicked only when off; a click when on would untick it.
        if (!box.chkMatchCase->isChecked()) {
            ASSERT_TRUE(display::click(*box.chkMatchCase));
        }
        // optStartAt[0] is a radio button, so a click leaves it checked whatever its state was.
        ASSERT_TRUE(display::click(*box.optStartAt[0]));
        ASSERT_TRUE(display::waitFor([&box] { return box.chkMatchCase->isChecked() && box.optStartAt[0]->isChecked(); }));
        // Emptied first, so the wait below is satisfied only by the prompt that this Replace All
        // brings up.
        prompts.clear();
        ASSERT_TRUE(display::click(*box.cmdReplaceAll));
        ASSERT_TRUE(display::waitFor([this] { return !prompts.isEmpty(); }));
        // The dialog stays open after Replace All; Cancel closes it so the keys that follow reach
        // the editor.
        ASSERT_TRUE(display::click(*box.cmdCancel));
        ASSERT_TRUE(display::waitFor([&box] { return !box.isVisible(); }));
    }
    // A missing log and an empty one both give "", which the test expects.
    std::string errorLog() const {
        QFile file(homeFile(QStringLiteral("error.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

}

TEST_F(ReplaceAllUndoDisplay, ANameReCasedThenOneCtrlZGivesBackTheFileAndItsListsAndNoErrorAfter) {
    KORVO_NEED_CORPUS(haveCorpusKeywords(), "no corpus keywords at " << corpusKeywords().toStdString());
    // Each replacement differs from its find text only in letter case.
    const std::pair<QString, QString> recasings[] = {{QStringLiteral("Particles"), QStringLiteral("pArticles")},
                                                     {QStringLiteral("CreateParticle"), QStringLiteral("createparticle")}};
    int n = 0;
    for (const auto& [find, with] : recasings) {
        SCOPED_TRACE(with.toStdString());
        const QString name = QStringLiteral("p%1.bb").arg(++n);
        // Each round opens a file of its own, p1.bb then p2.bb, so no undo history carries over
        // between rounds.
        openDocument(name, kParticlesProgram);
        QWidget* explorer = showPanel(QStringLiteral("CodeExplorer"));
        ASSERT_TRUE(explorer);
        chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Functions"));
        // The list fills after the panel shows; FreeParticles appearing marks it loaded before its
        // rows are kept as the opened list.
        auto* functions = explorer->findChild<QTreeWidget*>(QStringLiteral("lvFunctions"));
        ASSERT_TRUE(functions);
        ASSERT_TRUE(display::waitFor([functions] { return rows(functions).join(' ').contains(QLatin1String("FreeParticles")); }))
            << rows(functions).join(' ').toStdString();
        const QStringList opened = rows(functions);

        // A click in the text gives the editor the focus, so Ctrl+H goes to it.
        ASSERT_TRUE(display::click(*editorViewport(), QPoint(200, 60)));
        replaceAll(find, with);
        // A fatal failure inside replaceAll only left that helper; this ends the test body too.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(display::waitFor([this, &with] { return editorText().contains(with.toLatin1()); }));
        // The explorer lists the re-cased name once it has parsed the replaced text.
        ASSERT_TRUE(display::waitFor([functions, &with] { return rows(functions).join(' ').contains(with); }));
        shot(QStringLiteral("replaced%1").arg(n));

        display::keyChord(QStringLiteral("ctrl+z"));
        ASSERT_TRUE(display::waitFor([this] { return editorText() == kParticlesProgram; })) << editorText().toStdString();
        // After one Ctrl+Z nothing is left to undo: the whole Replace All was a single undo step.
        EXPECT_FALSE(send(QsciScintillaBase::SCI_CANUNDO));
        EXPECT_TRUE(display::waitFor([functions, &opened] { return rows(functions) == opened; }))
            << rows(functions).join(' ').toStdString();
        shot(QStringLiteral("undone%1").arg(n));
        display::keyChord(QStringLiteral("ctrl+s"));
        // The document's modify flag clears once the save has been written.
        ASSERT_TRUE(display::waitFor([] { return !gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETMODIFY); }));
        QFile saved(homeFile(name));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The text as opened, then the editor block that every save writes.
        const QByteArray bytes = saved.readAll();
        // The bytes after the text are checked only by how they begin, since the rest of the block
        // is not fixed here.
        EXPECT_TRUE(bytes.startsWith(kParticlesProgram) &&
                    bytes.mid(kParticlesProgram.size()).startsWith("\r\n;~Korvo Editor Parameters:"))
            << bytes.toStdString();

        // Replaced again and left unsaved, so the second file opens while this one holds the
        // replacement.
        replaceAll(find, with);
        if (HasFatalFailure())
            return;
        openDocument(QStringLiteral("other%1.bb").arg(n), kParticlesProgram);
        ASSERT_TRUE(display::waitFor(settled));
        EXPECT_EQ(errorLog(), "");
        const QString other = QStringLiteral("other%1.bb").arg(n);
        // The second file is the explorer's second top-level item, with the file name in column 1.
        EXPECT_TRUE(display::waitFor([functions, &other] {
            return functions->topLevelItemCount() > 1 && functions->topLevelItem(1)->text(1) == other;
        })) << "the code explorer lists " << functions->topLevelItem(1)->text(1).toStdString();
        shot(QStringLiteral("other%1").arg(n));
    }
}

// Tab on three lines at the top level, which the re-indent puts back at
// once: one Ctrl+Z gives back what was shown before, and Ctrl+Y what was
// shown after, in every kind of line end.
TEST_F(ReplaceAllUndoDisplay, TabOnLinesAtTheTopLevelTakesOneCtrlZAndCtrlYBringsItBack) {
    // Mixed is included here, next to the three uniform kinds.
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray opened = WithLineEnds("Print 1\r\nPrint 2\r\nPrint 3\r\nPrint 4\r\n", kind);
        openDocument(QStringLiteral("tab%1.bb").arg(QString::fromStdString(LineEndsName(kind))), opened);
        ASSERT_TRUE(display::click(*editorViewport(), QPoint(200, 100)));
        display::keyChord(QStringLiteral("ctrl+Home"));
        for (int line = 0; line < 3; ++line)
            display::keyChord(QStringLiteral("shift+Down"));
        // Shift let go first: Shift+Tab would unindent.
        ASSERT_TRUE(display::waitFor([] {
            return send(QsciScintillaBase::SCI_GETSELECTIONEND) == send(QsciScintillaBase::SCI_POSITIONFROMLINE, 3) &&
                   QGuiApplication::queryKeyboardModifiers() == Qt::NoModifier;
        }));
        display::keyChord(QStringLiteral("Tab"));
        // Waits for the Tab's own change, then settled waits for the re-indent, before the shown
        // text is taken.
        ASSERT_TRUE(display::waitFor([] { return send(QsciScintillaBase::SCI_CANUNDO) != 0; }));
        ASSERT_TRUE(display::waitFor(settled));
        const QByteArray shown = editorText();
        display::keyChord(QStringLiteral("ctrl+z"));
        EXPECT_TRUE(display::waitFor([this, &opened] { return editorText() == opened; })) << editorText().toStdString();
        // Tab and the re-indent it sets off are undone together, leaving nothing more to undo.
        EXPECT_FALSE(send(QsciScintillaBase::SCI_CANUNDO));
        display::keyChord(QStringLiteral("ctrl+y"));
        EXPECT_TRUE(display::waitFor([this, &shown] { return editorText() == shown; }))
            << editorText().toStdString() << " after Ctrl+Y, shown was " << shown.toStdString();
        // One Ctrl+Y redoes both, so nothing is left to redo.
        EXPECT_FALSE(send(QsciScintillaBase::SCI_CANREDO));
    }
    shot();
}
