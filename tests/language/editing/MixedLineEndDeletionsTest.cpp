#include "editor/EditorFixture.h"
#include "editor/SciWrappers.h"
#include "files/DocumentFilesFixture.h"
#include "files/SaveDocuments.h"
#include "platform/CommandProcedures.h"
#include "vocabulary/SettingsValues.h"

#include <QApplication>
#include <QWindow>

#include <optional>

// A deletion in a file that mixes line ends, on a shown view as the user
// makes it: a lone CR and an LF that the deleted text parted must stay two
// line ends, so that exactly the deleted lines go. Read from the saved file,
// which one Undo gives back as it was and Redo as edited.
namespace {

class MixedLineEndDeletions : public DocumentFilesTest {
protected:
    struct Deletion {
        QByteArray text;
        const char* road;
        int line, column;  // the caret, or where the selection starts
        int toLine, toColumn;
        QByteArray saved;
    };

    // A key or a command's name; the file saved after it.
    std::string afterEach(const QString& road) {
        if (road == QLatin1String("Backspace") || road == QLatin1String("Delete"))
            typeKey(doc->Sci, road == QLatin1String("Delete") ? Qt::Key_Delete : Qt::Key_Backspace, Qt::NoModifier);
        else
            platform::FindCommandProcedure(road)->run({road, std::nullopt});
        doc->Sci->viewport()->repaint();
        EXPECT_TRUE(SaveDocument(doc));
        return readAll(homeFile(QStringLiteral("mixed.bb"))).toStdString();
    }

    void expectDeleted(const Deletion& deletion) {
        SCOPED_TRACE(deletion.road);
        SaveCompilerCommandLine = 0;
        doc = open(QStringLiteral("mixed.bb"), deletion.text);
        ASSERT_TRUE(doc);
        doc->resize(640, 480);
        doc->show();
        for (int i = 0; i < 100 && !(doc->windowHandle() && doc->windowHandle()->isExposed()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        doc->Sci->viewport()->repaint();
        SciSetSel(SciPositionFromLine(deletion.line) + deletion.column,
                  SciPositionFromLine(deletion.toLine) + deletion.toColumn);
        EXPECT_EQ(afterEach(deletion.road), deletion.saved.toStdString());
        EXPECT_EQ(afterEach("Undo"), deletion.text.toStdString());
        EXPECT_EQ(afterEach("Redo"), deletion.saved.toStdString());
        close(doc);
    }

    frmDoc* doc = nullptr;
};

}

TEST_F(MixedLineEndDeletions, ExactlyTheDeletedLinesGoBesideEachKindOfLineEnd) {
    // The emptied line's LF, and those of the empty lines after it, take the
    // kind of the lone CR they meet.
    const QByteArray emptied = "Print 1\rX\n\nPrint 2\r\n";
    const QByteArray emptiedSaved = "Print 1\r\r\rPrint 2\r\n";
    const QByteArray wholeLine = "Print 1\rGlobal g\r\n\nPrint 2\n";
    const QByteArray wholeLineSaved = "Print 1\r\rPrint 2\n";
    const QByteArray lines = "Print 1\rA\rB\nPrint 2\n";
    const Deletion deletions[] = {
        {emptied, "Backspace", 1, 1, 1, 1, emptiedSaved},
        {emptied, "Delete", 1, 0, 1, 0, emptiedSaved},
        {emptied, "Cut", 1, 0, 1, 1, emptiedSaved},
        {wholeLine, "Delete Current Line", 1, 3, 1, 3, wholeLineSaved},
        {wholeLine, "Cut Current Line", 1, 3, 1, 3, wholeLineSaved},
        {wholeLine, "Cut", 1, 0, 2, 0, wholeLineSaved},
        {lines, "Delete", 1, 0, 2, 1, "Print 1\r\rPrint 2\n"},
        {lines, "Cut", 2, 1, 1, 0, "Print 1\r\rPrint 2\n"},
        {"Print 1\r\nA\rB\r\n\nC\n", "Delete", 2, 0, 3, 0, "Print 1\r\nA\r\rC\n"},
    };
    for (const Deletion& deletion : deletions)
        expectDeleted(deletion);
}
