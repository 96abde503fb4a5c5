#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

#include "files/Project.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "language/model/ModelDump.h"
#include "shell/frmMain.h"

// Lines holding a Type converted to upper case with Ctrl+Shift+U, a Local of
// that type elsewhere: the code model is what a fresh open of the saved
// file makes, in every kind of line end.
namespace {

class TypeCaseDisplay : public EditedWindowTest {
protected:
    static std::string model() {
        QStringList dump = DumpModel(gActiveProject->Model, *gActiveDoc, ModelDumpDetail::Full);
        dump.sort();
        return dump.join(QLatin1Char('\n')).toStdString();
    }
};

const QByteArray kProgram = "Function Spawn()\r\n    Local p.Particles = New Particles\r\nEnd Function\r\n"
                            "Global n\r\nType Particles\r\n    Field x#, y#\r\nEnd Type\r\n\r\nGlobal list\r\nPrint 1\r\n";

TEST_F(TypeCaseDisplay, ATypeConvertedToUpperCaseLeavesTheModelOfAFreshOpen) {
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::LoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QString name = QStringLiteral("%1.bb").arg(QString::fromStdString(LineEndsName(kind)));
        openDocument(name, WithLineEnds(kProgram, kind));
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
        const std::string edited = model();
        display::keyChord(QStringLiteral("ctrl+s"));
        ASSERT_TRUE(display::waitFor([] { return !gActiveDoc->Sci->send(QsciScintillaBase::SCI_GETMODIFY); }));
        restart();
        main->Text1_Change(homeFile(name));
        ASSERT_TRUE(display::waitFor(settled));
        EXPECT_EQ(edited, model());
    }
}

}
