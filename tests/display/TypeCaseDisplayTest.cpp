/*
 * Display tests of converting lines that hold a Type declaration to upper case while a Local and a
 * Global of that type are declared on other lines. model() dumps the active project's full code
 * model for the active document and sorts it, so two dumps compare equal whatever their order.
 * lineStart gives the point in the text area where a line begins, used for pointer drags, and row
 * and shows find entries of the code explorer's lists by their text. The first test checks that
 * the model after the edit equals the model of a fresh open of the saved file, for each kind of
 * line end. The second checks that the explorer's lists show the new spelling of the type.
 */
#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

#include "files/Project.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "language/model/ModelDump.h"
#include "shell/frmMain.h"

#include <QTreeWidget>

// Lines holding a Type converted to upper case with Ctrl+Shift+U, a Local of
// that type elsewhere: the code model is what a fresh open of the saved
// file makes, in every kind of line end.
namespace {

class TypeCaseDisplay : public EditedWindowTest {
protected:
    static std::string model() {
        QStringList dump = DumpModel(gActiveProject->Model, *gActiveDoc, ModelDumpDetail::Full);
        // Sorting removes any dependence on the order in which entries are dumped.
        dump.sort();
        return dump.join(QLatin1Char('\n')).toStdString();
    }
    // The point of the text area where the line starts, halfway down it.
    static QPoint lineStart(int line) {
        const long position = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        // One pixel right of the line's first position, so the point falls on the text; y is the
        // line's top plus half the line's height.
        return {int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position)) + 1,
                int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position) + send(QsciScintillaBase::SCI_TEXTHEIGHT, line) / 2)};
    }
    static QTreeWidgetItem* row(const QTreeWidget& list, const QString& start) {
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (list.topLevelItem(i)->text(0).startsWith(start))
                return list.topLevelItem(i);
        return nullptr;
    }
    static bool shows(const QTreeWidget* list, const QString& text) {
        // The row is found by the first two characters, then the whole text must match; with
        // "g.Particles" the row starting "g." is found, and a row still reading "g.PARTICLES"
        // gives false.
        const QTreeWidgetItem* item = row(*list, text.left(2));
        return item && item->text(0) == text;
    }
};

const QByteArray kProgram = "Function Spawn()\r\n    Local p.Particles = New Particles\r\nEnd Function\r\n"
                            "Global n\r\nType Particles\r\n    Field x#, y#\r\nEnd Type\r\n\r\nGlobal list\r\nPrint 1\r\n";

TEST_F(TypeCaseDisplay, ATypeConvertedToUpperCaseLeavesTheModelOfAFreshOpen) {
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::LoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QString name = QStringLiteral("%1.bb").arg(QString::fromStdString(LineEndsName(kind)));
        openDocument(name, WithLineEnds(kProgram, kind));
        // The click gives the editor focus before any keys are sent.
        ASSERT_TRUE(display::click(*editorViewport(), QPoint(200, 100)));
        display::keyChord(QStringLiteral("ctrl+Home"));
        for (int line = 0; line < 3; ++line)
            display::keyChord(QStringLiteral("Down"));
        for (int line = 3; line < 10; ++line)
            display::keyChord(QStringLiteral("shift+Down"));
        display::keyChord(QStringLiteral("ctrl+shift+u"));
        ASSERT_TRUE(display::waitFor([this] { return editorText().contains("PARTICLES"); }));
        display::keyChord(QStringLiteral("ctrl+Home"));
        ASSERT_TRUE(display::waitFor(settled));
        // The model is taken after the edit and before the save, for comparison with the reopened
        // file.
        const std::string edited = model();
        display::keyChord(QStringLiteral("ctrl+s"));
        // The document counts as saved once Scintilla no longer reports it modified.
        ASSERT_TRUE(display::waitFor([] { return !gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETMODIFY); }));
        restart();
        main->Text1_Change(homeFile(name));
        ASSERT_TRUE(display::waitFor(settled));
        // After restart the same file is opened again through Text1_Change, and its model must
        // equal the one taken after the edit.
        EXPECT_EQ(edited, model());
    }
}

// Taken in the Type's new spelling, the type of a Local and of a Global
// declared elsewhere shows so in the code explorer's lists; the lines
// converted hold another function, so that the Functions list changes while
// the Local's function stays selected.
TEST_F(TypeCaseDisplay, TheCodeExplorerShowsTheTypeOfDeclarationsElsewhereInTheTypesNewSpelling) {
    // The test needs the corpus keywords; the message names the path that was looked at.
    KORVO_NEED_CORPUS(haveCorpusKeywords(), "no corpus keywords at " << corpusKeywords().toStdString());
    openDocument(QStringLiteral("types.bb"), "Global g.Particles\r\nFunction Spawn()\r\n    Local p.Particles = New Particles\r\n"
                                             "End Function\r\nFunction Other()\r\nEnd Function\r\nType Particles\r\n    Field x#, y#\r\nEnd Type\r\n"
                                             "Print 1\r\n");
    QWidget* explorer = showPanel(QStringLiteral("CodeExplorer"));
    ASSERT_TRUE(explorer);
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Globals"));
    auto* globals = explorer->findChild<QTreeWidget*>(QStringLiteral("lvGlobals"));
    ASSERT_TRUE(globals);
    ASSERT_TRUE(display::waitFor([globals] { return shows(globals, QStringLiteral("g.Particles")); }));
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Functions"));
    auto* functions = explorer->findChild<QTreeWidget*>(QStringLiteral("lvFunctions"));
    auto* locals = explorer->findChild<QTreeWidget*>(QStringLiteral("lvLocals"));
    ASSERT_TRUE(functions && locals);
    ASSERT_TRUE(display::waitFor([functions] { return row(*functions, QStringLiteral("Spawn")); }));
    const QRect spawn = functions->visualItemRect(row(*functions, QStringLiteral("Spawn")));
    // A click 20 pixels in from the row's left edge, at its vertical centre, selects Spawn so that
    // the Locals list shows its Local.
    ASSERT_TRUE(display::click(*functions->viewport(), QPoint(spawn.left() + 20, spawn.center().y())));
    ASSERT_TRUE(display::waitFor([locals] { return shows(locals, QStringLiteral("p.Particles")); }));

    // A drag that selects: the button held from another function's line down to the line after End Type.
    display::movePointer(display::screenPoint(*editorViewport(), lineStart(4)));
    // The button is pressed and released through xdotool with a pointer move between, so the
    // selection comes from real pointer input.
    display::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    display::movePointer(display::screenPoint(*editorViewport(), lineStart(9)));
    display::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(display::waitFor([] {
        return send(QsciScintillaBase::SCI_GETSELECTIONSTART) == send(QsciScintillaBase::SCI_POSITIONFROMLINE, 4) &&
               send(QsciScintillaBase::SCI_GETSELECTIONEND) == send(QsciScintillaBase::SCI_POSITIONFROMLINE, 9);
    }));
    chooseFromMenuBar(QStringLiteral("Edit"), QStringLiteral("Convert To Upper Case"));
    // "X#, Y#" shows that the conversion reached the Field line.
    ASSERT_TRUE(display::waitFor([this] { return editorText().contains("X#, Y#"); }));
    // Spawn's Local was outside the selection, yet it must now list its type in the new spelling.
    EXPECT_TRUE(display::waitFor([locals] { return shows(locals, QStringLiteral("p.PARTICLES")); }));
    chooseFromMenuBar(QStringLiteral("View"), QStringLiteral("Globals"));
    EXPECT_TRUE(display::waitFor([globals] { return shows(globals, QStringLiteral("g.PARTICLES")); }));
    shot();
}

}
