#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"

#include "aids/frmSnippets.h"
#include "editor/ActiveDocument.h"
#include "fuzz/HandlerEditsLineEnds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTreeWidget>

// One Ctrl+Z takes back the last thing the user did, no more, when the keys
// come as a user gives them: in a korvo program of its own, each key held
// down a while and none waiting for the window to show what the one before
// did, so that the window paints while a key is still down.
namespace {

class UndoStepsDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
        QDir(home()).mkpath(QStringLiteral("work"));
    }

    // The text of the file as saved, without the editor block Korvo adds.
    static QByteArray savedText(const QString& path) {
        QByteArray text = readAll(path);
        const qsizetype block = text.indexOf(";~Korvo");
        if (block < 0)
            return text;
        text.truncate(block);
        text.chop(text.endsWith("\r\n") ? 2 : 1);
        return text;
    }

    // Opens the text in korvo and gives it the keys in one xdotool call,
    // then Ctrl+End, ";" and Ctrl+S. Before them the last line becomes ";"
    // and is saved, until that shows that the editor takes keys. The text
    // saved after the keys, without the two ";" of its last line.
    QByteArray savedAfter(const QByteArray& opened, const QString& keys, const QString& shotName) {
        const QString path = homeFile(QStringLiteral("work/undo.bb"));
        writeAll(path, opened);
        KorvoProcess korvo(homeFile(QStringLiteral("work")), {path});
        if (!korvo.waitForMainWindow()) {
            ADD_FAILURE() << korvo.report().toStdString();
            return {};
        }
        QElapsedTimer sinceProbe;
        const bool takesKeys = display::waitFor(
            [&] {
                if (!sinceProbe.isValid() || sinceProbe.elapsed() > 3000) {
                    display::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+End"), QStringLiteral("shift+Home"),
                                      QStringLiteral("semicolon"), QStringLiteral("ctrl+s")});
                    sinceProbe.start();
                }
                return savedText(path) == opened + ";";
            },
            60000);
        if (!takesKeys) {
            ADD_FAILURE() << "the editor took no keys: " << savedText(path).toStdString();
            return {};
        }
        QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("160")};
        arguments << keys.split(QLatin1Char(' '), Qt::SkipEmptyParts) << QStringLiteral("ctrl+End")
                  << QStringLiteral("semicolon") << QStringLiteral("ctrl+s");
        display::xdotool(arguments);
        EXPECT_TRUE(display::waitFor([&] { return savedText(path).endsWith(";;"); }, 60000)) << savedText(path).toStdString();
        if (!shotName.isEmpty())
            display::saveShot(shotName);
        const QByteArray saved = savedText(path);
        return saved.endsWith(";;") ? saved.chopped(2) : saved;
    }
};

// Korvo in this process, where the pointer reaches the snippets panel.
class SnippetUndoDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        QDir().mkpath(homeFile(QStringLiteral("Snippets")));
        writeAll(homeFile(QStringLiteral("Snippets/nine.bb")), "Print 9");
    }

    // The keys in one xdotool call, each held down a while, with the window
    // painting as it will meanwhile.
    static void keys(const QString& keys) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("160")} +
                                                     keys.split(QLatin1Char(' ')));
        EXPECT_TRUE(display::waitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, 60000));
    }
};

// The line ends of the text, line by line.
QList<QByteArray> lineEndsOf(const QByteArray& text) {
    QList<QByteArray> ends;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const qsizetype length = platform::lineBreakLengthAt(text, i)) {
            ends.append(text.mid(i, length));
            i += length - 1;
        }
    return ends;
}

}

// Korvo splits the CR and the LF that a deletion brings together at the
// next update, which comes while the key is still down; the split is part
// of the deletion's step, so one Ctrl+Z after each way of deleting gives
// back the text opened.
TEST_F(UndoStepsDisplay, OneCtrlZAfterADeletionBesideALoneCrGivesBackTheOpenedText) {
    const QByteArray opened = "A 1\rX\nB 2\rY\nC 3\n";
    const QString selectThreeLines = QStringLiteral("ctrl+Home Down Home shift+Down shift+Down shift+End ");
    const QString keys = QStringLiteral("ctrl+Home Down End BackSpace ctrl+z ") +
                         QStringLiteral("ctrl+Home Down Home Delete ctrl+z ") +
                         QStringLiteral("ctrl+Home Down Home shift+End Delete ctrl+z ") + selectThreeLines +
                         QStringLiteral("Delete ctrl+z ") + selectThreeLines + QStringLiteral("ctrl+x ctrl+z ") +
                         QStringLiteral("ctrl+Home Down Down Down End BackSpace ctrl+z");
    EXPECT_EQ(savedAfter(opened, keys, QStringLiteral("UndoStepsDisplay-deletions")).toStdString(), opened.toStdString());
}

// A paste after typing, after Backspace and after a line's deletion, Ctrl+L
// and Alt+Up after typing or Backspace, and a completion accepted with Tab
// are each a step of their own, while typed words and Backspaces undo as
// before: each Ctrl+Z gives back the text shown just before the last
// command, in every kind of line end.
TEST_F(UndoStepsDisplay, OneCtrlZAfterAPasteALineCommandOrACompletionGivesBackTheTextShownBeforeIt) {
    const QString keys = QStringLiteral(
        "ctrl+Home Down shift+End ctrl+c End space x ctrl+v ctrl+z "
        "ctrl+Home Down Down End BackSpace ctrl+v ctrl+z "
        "ctrl+Home Down Down Down Home shift+Down Delete ctrl+v ctrl+z "
        "ctrl+Home Down Down End y ctrl+l ctrl+z "
        "ctrl+Home Down Down Down End BackSpace alt+Up ctrl+z "
        "ctrl+End Up d numbersign space equal space D i s t x BackSpace Tab ctrl+z "
        "ctrl+End Up End space a b space c d ctrl+z BackSpace BackSpace ctrl+z");
    for (const LineEnds kind : {LineEnds::Lf, LineEnds::CrLf, LineEnds::LoneCr, LineEnds::Mixed, LineEnds::MixedLoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray opened = WithLineEnds("Global Distance# = 1\nPrint 1\nPrint 2\nPrint 3\nPrint 4\n\n", kind);
        // The line of "Print 3" went with its line end.
        const QList<QByteArray> ends = lineEndsOf(opened);
        const QByteArray shown = "Global Distance# = 1" + ends[0] + "Print 1 x" + ends[1] + "Print y" + ends[2] + "Print " +
                                 ends[4] + "d# = Dist ab" + ends[5];
        const QString shot = kind == LineEnds::Lf ? QStringLiteral("UndoStepsDisplay-commands") : QString();
        EXPECT_EQ(savedAfter(opened, keys, shot).toStdString(), shown.toStdString());
    }
}

// Words typed over the text in overtype undo as typed in insert mode: one
// Ctrl+Z takes back the last word with the blank before it, in every kind
// of line end.
TEST_F(UndoStepsDisplay, OneCtrlZAfterWordsTypedInOvertypeTakesBackTheLastWord) {
    const QString keys = QStringLiteral("ctrl+Home Down Insert h e l l o space w o r l d Insert ctrl+z");
    for (const LineEnds kind : {LineEnds::Lf, LineEnds::CrLf, LineEnds::LoneCr, LineEnds::Mixed, LineEnds::MixedLoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray opened = WithLineEnds("Print 1\nalpha = 1 + 2 + 3\nPrint 2\n\n", kind);
        const QString shot = kind == LineEnds::Lf ? QStringLiteral("UndoStepsDisplay-overtype") : QString();
        EXPECT_EQ(savedAfter(opened, keys, shot).toStdString(),
                  WithLineEnds("Print 1\nhello = 1 + 2 + 3\nPrint 2\n\n", kind).toStdString());
    }
}

// A snippet double-clicked in after typing, Backspace, a line's deletion or
// Ctrl+X is a step of its own: one Ctrl+Z gives back the text shown before it.
TEST_F(SnippetUndoDisplay, OneCtrlZAfterADoubleClickedSnippetGivesBackTheTextShownBeforeIt) {
    auto* panel = qobject_cast<frmSnippets*>(showPanel(QStringLiteral("Snippets")));
    ASSERT_TRUE(panel);
    const QString snippet = homeFile(QStringLiteral("Snippets/nine"));
    ASSERT_TRUE(display::waitFor([&] { return panel->node(snippet) != nullptr; }));
    int file = 0;
    for (const LineEnds kind : {LineEnds::Lf, LineEnds::CrLf, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        const QByteArray opened = WithLineEnds("Print 1\nPrint 2\nPrint 3\nPrint 4\n", kind);
        const QList<QByteArray> ends = lineEndsOf(opened);
        openDocument(QStringLiteral("snippet%1.bb").arg(++file), opened);
        ASSERT_TRUE(display::click(*editorViewport(), QPoint(editorViewport()->width() / 2, 4)));
        const struct {
            const char* keys;
            QByteArray shown;
        } roads[] = {
            {"ctrl+Home End space x", "Print 1 x" + ends[0] + "Print 2" + ends[1] + "Print 3" + ends[2] + "Print 4" + ends[3]},
            {"ctrl+Home Down End BackSpace", "Print 1 x" + ends[0] + "Print " + ends[1] + "Print 3" + ends[2] + "Print 4" + ends[3]},
            {"ctrl+Home Down Down Home shift+Down Delete", "Print 1 x" + ends[0] + "Print " + ends[1] + "Print 4" + ends[3]},
            {"ctrl+Home End shift+Home ctrl+x", ends[0] + "Print " + ends[1] + "Print 4" + ends[3]},
        };
        for (const auto& road : roads) {
            SCOPED_TRACE(road.keys);
            keys(QLatin1String(road.keys));
            ASSERT_TRUE(display::waitFor([&] { return editorText() == road.shown; })) << editorText().toStdString();
            const QRect row = panel->tvSnippets->visualItemRect(panel->node(snippet));
            ASSERT_TRUE(display::doubleClick(*panel->tvSnippets->viewport(), row.center()));
            ASSERT_TRUE(display::waitFor([&] { return editorText().contains("Print 9"); })) << editorText().toStdString();
            keys(QStringLiteral("ctrl+z"));
            EXPECT_TRUE(display::waitFor([&] { return editorText() == road.shown; })) << editorText().toStdString();
        }
        if (kind == LineEnds::Lf)
            shot();
    }
}
