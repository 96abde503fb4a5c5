#include "display/DisplayInput.h"
#include "display/EditedWindowFixture.h"

#include "fuzz/HandlerEditsLineEnds.h"
#include "platform/Host.h"

// Line ends as the user meets them in the window: a file whose editor block
// follows an indented line opens as it was written, and in a file that
// mixes LF lines with lone CRs Enter adds one line, with the caret at its
// start, and Backspace or Delete Current Line takes no more than its own.
namespace {

class LineEndsDisplay : public EditedWindowTest {
protected:
    static bool changed() { return platform::host().documentWindowCaption(gActiveDoc->FullFilename).contains(QLatin1Char('*')); }
    static QString caret() {
        const long position = send(QsciScintillaBase::SCI_GETCURRENTPOS);
        const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
        return QStringLiteral("%1:%2").arg(line).arg(position - send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    }
    void clickIntoText() {
        QWidget* view = editorViewport();
        ASSERT_TRUE(display::click(*view, QPoint(view->width() / 2, 4)));
    }
};

TEST_F(LineEndsDisplay, AFileWhoseBlockFollowsAnIndentedLineOpensUnchanged) {
    int file = 0;
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::LoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray shown = WithLineEnds("Print 1\r\n\tPrint a\r\n", kind);
        openDocument(QStringLiteral("block%1.bb").arg(++file),
                     shown + WithLineEnds("\r\n;~Korvo Editor Parameters:\r\n;~C#Blitz3D", kind));
        clickIntoText();
        display::keyChord(QStringLiteral("ctrl+End"));
        ASSERT_TRUE(display::waitFor([] { return caret() == QLatin1String("2:0"); })) << caret().toStdString();
        EXPECT_EQ(editorText(), shown);
        EXPECT_FALSE(changed());
    }
    shot(QStringLiteral("opened"));
}

TEST_F(LineEndsDisplay, EnterBesideTheOtherKindOfLineEndAddsOneLine) {
    struct Case {
        QByteArray text;
        const char* toPlace;
        QByteArray entered;
        const char* caretAfter;
    };
    const Case cases[] = {
        {"Print 1\nPrint 2\nPrint 3\r", "End", "Print 1\n\nPrint 2\nPrint 3\r", "1:0"},
        {"Print 1\rPrint 2\nPrint 3\n", "Down", "Print 1\r\rPrint 2\nPrint 3\n", "2:0"},
    };
    int file = 0;
    for (const Case& mixed : cases) {
        openDocument(QStringLiteral("mixed%1.bb").arg(++file), mixed.text);
        clickIntoText();
        display::keyChord(QStringLiteral("ctrl+Home"));
        display::keyChord(QLatin1String(mixed.toPlace));
        display::keyChord(QStringLiteral("Return"));
        ASSERT_TRUE(display::waitFor([&] { return editorText() == mixed.entered; })) << editorText().toStdString();
        EXPECT_EQ(send(QsciScintillaBase::SCI_GETLINECOUNT), 5);
        EXPECT_EQ(caret(), QLatin1String(mixed.caretAfter));
        if (file == 1)
            shot(QStringLiteral("entered"));
        display::keyChord(QStringLiteral("ctrl+z"));
        display::waitFor([&] { return editorText() == mixed.text; }, 5000);
        EXPECT_EQ(editorText(), mixed.text);
    }
}

// The lone CR above and the LF below what goes would make one line end:
// Backspace empties the line, Ctrl+Shift+L takes it, and the file is saved
// with every other line, Ctrl+Z giving back what was opened.
TEST_F(LineEndsDisplay, BackspaceOrDeleteLineBetweenALoneCrAndAnLfTakesNoOtherLine) {
    struct Case {
        QByteArray text;
        const char* keys;
        QByteArray saved;
    };
    const Case cases[] = {
        {"Print 1\rX\nPrint 2\n", "End BackSpace", "Print 1\r\rPrint 2\n"},
        {"Print 1\rGlobal g\r\n\nPrint 2\n", "ctrl+shift+l", "Print 1\r\rPrint 2\n"},
    };
    int file = 0;
    for (const Case& mixed : cases) {
        const QString name = QStringLiteral("deleted%1.bb").arg(++file);
        openDocument(name, mixed.text);
        clickIntoText();
        display::keyChord(QStringLiteral("ctrl+Home"));
        display::keyChord(QStringLiteral("Down"));
        for (const QString& key : QString::fromLatin1(mixed.keys).split(QLatin1Char(' ')))
            display::keyChord(key);
        ASSERT_TRUE(display::waitFor([&] { return editorText() == mixed.saved; })) << editorText().toStdString();
        EXPECT_EQ(caret(), QLatin1String("1:0"));
        shot(QStringLiteral("deleted%1").arg(file));
        display::keyChord(QStringLiteral("ctrl+s"));
        ASSERT_TRUE(display::waitFor([] { return !changed(); }));
        EXPECT_TRUE(readAll(homeFile(name)).startsWith(mixed.saved)) << readAll(homeFile(name)).toStdString();
        display::keyChord(QStringLiteral("ctrl+z"));
        display::waitFor([&] { return editorText() == mixed.text; }, 5000);
        EXPECT_EQ(editorText(), mixed.text);
    }
}

}
