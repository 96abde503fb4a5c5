#include "shell/MainWindowFixture.h"

#include "aids/HotCodeStore.h"
#include "aids/frmSnippets.h"
#include "aids/SnippetsTree.h"
#include "build/CompilerList.h"
#include "editor/ActiveDocument.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "language/keywords/KeywordFiles.h"
#include "platform/dock/DockLayer.h"
#include "platform/dock/DockWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <QWindow>

#include <functional>

// A file keeps its own kind of line end through every command that adds a
// line break, and its save: no CR LF in an LF file, no bare LF in a CR LF one.
namespace {

class LineEndsInMainWindow : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        const auto blitz = gCompilers.Item(QStringLiteral("Blitz"));
        ASSERT_TRUE(blitz->LoadKeywordsFromText(keywordFileText({}, 0)));
        blitz->SetDefaultKeywords();
    }

    void click(const char* key) { main->DS->click(main->DS->command(QLatin1String(key))); }
    void caretAtEndOf(long line) { SciGotoPos(SciGetLineEndPosition(line)); }

    // The line end of the file under test, and the other kind.
    QByteArray own() const { return GetParam(); }
    QByteArray other() const { return own() == "\n" ? "\r\n" : "\n"; }
    QByteArray lines(const QList<QByteArray>& texts) const { return texts.join(own()) + own(); }

    static bool oneKind(const QByteArray& bytes, const QByteArray& lineEnd) {
        if (lineEnd == "\n")
            return !bytes.contains('\r');
        if (lineEnd == "\r")
            return !bytes.contains('\n');
        return bytes.count('\n') == bytes.count("\r\n") && bytes.count('\r') == bytes.count("\r\n");
    }
};

}

TEST_P(LineEndsInMainWindow, EveryCommandThatBreaksALineAddsTheFilesOwnKind) {
    const QByteArray head = lines({"; untouched head", "Print 1"});
    const QByteArray tail = lines({"; untouched tail", "Print 2"});
    openText(head + lines({"x = 1", "y = 2"}) + tail);
    // Each insertion goes on a line of its own, made by New Line before the tail.
    const auto newLineBeforeTail = [this] {
        caretAtEndOf(SciLineFromPosition(long(text().indexOf("; untouched tail"))) - 1);
        click("New Line");
    };
    const auto caretAtTail = [this] { SciGotoPos(long(text().indexOf("; untouched tail"))); };

    newLineBeforeTail();
    SciReplaceSel("While a");
    click("Complete Scope");
    newLineBeforeTail();
    // A hot code's text and a snippet's file hold the other kind.
    AddHotCode(QStringLiteral("hc"), QString::fromLatin1("If b" + other() + "EndIf"));
    SciReplaceSel("hc");
    click("Apply HotCode");
    newLineBeforeTail();
    QDir(home()).mkpath(QStringLiteral("Snippets"));
    writeAll(homeFile(QStringLiteral("Snippets/pair.bb")), "a = 1" + other() + "b = 2" + other());
    auto* snippets = qobject_cast<frmSnippets*>(main->DS->findDockWindow(QStringLiteral("Snippets"))->form());
    ASSERT_TRUE(snippets);
    snippets->ListSnippets();
    QTreeWidgetItem* pair = snippets->tvSnippets->findItems(QStringLiteral("pair"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(pair);
    snippets->tvSnippets->setCurrentItem(pair);
    snippets->DoMenuCommand(QStringLiteral("Insert Snippet"));

    SciGotoLine(2);
    click("Copy Current Line");
    caretAtTail();
    click("Paste");
    SciGotoLine(3);
    click("Cut Current Line");
    caretAtTail();
    click("Paste");
    SciSetSel(SciPositionFromLine(2), SciPositionFromLine(3));
    click("Block From Selection");

    const QByteArray edited = text();
    EXPECT_TRUE(oneKind(edited, own())) << edited.toStdString();
    for (const QByteArray& inserted : {"Wend" + own(), "If b" + own() + "EndIf", "a = 1" + own() + "b = 2" + own(),
                                       ";[Block]" + own() + "x = 1" + own() + ";[End Block]" + own(),
                                       "x = 1" + own() + "y = 2" + own() + "; untouched tail"})
        EXPECT_TRUE(edited.contains(inserted)) << inserted.toStdString() << " not in\n" << edited.toStdString();

    click("Save File");
    const QByteArray saved = readAll(homeFile(QStringLiteral("a.bb")));
    EXPECT_TRUE(oneKind(saved, own())) << saved.toStdString();
    EXPECT_TRUE(saved.startsWith(head)) << saved.toStdString();
    EXPECT_TRUE(saved.contains(tail)) << saved.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LineEndsInMainWindow, ::testing::Values("\n", "\r\n", "\r"),
                         [](const auto& info) {
                             return std::string(info.param == std::string("\n") ? "Lf" : info.param[1] ? "CrLf" : "LoneCr");
                         });

// A file that mixes LF lines with lone CRs ends in one of them, which
// Korvo's own line end then is: a CR put before an LF, or an LF put after a
// lone CR, must not join the two into one line end. Each command that adds
// line breaks adds as many lines, where the caret or selection puts them.
namespace {

class MixedLineEndsInMainWindow : public LineEndsInMainWindow {
protected:
    // Where a break of the file's own kind would join the line end beside
    // it: before an LF in a file of lone CRs, after a lone CR in an LF file.
    QByteArray document() const { return own() == "\r" ? "While a\nPrint 2\n\nPrint 3\r" : "While a\rPrint 2\r\rPrint 3\n"; }
    long joinPlace(long line) const {
        return own() == "\r" ? SciGetLineEndPosition(line) : SciPositionFromLine(line + 1);
    }
    // The text with its breaks in the file's kind, at the edge where they would join.
    QByteArray atJoiningEdge(const QByteArray& text) const { return own() == "\r" ? text + own() : own() + text; }

    void expectLinesAdded(long added, const std::function<void()>& command) {
        const QString path = homeFile(QStringLiteral("mixed%1.bb").arg(++files_));
        writeAll(path, document());
        main->Text1_Change(path);
        ASSERT_TRUE(IsEditorActive());
        const long lines = SciGetLineCount();
        command();
        gActiveDoc->Sci->viewport()->repaint();
        const QByteArray edited = text();
        EXPECT_FALSE(edited.contains("\r\n")) << edited.toStdString();
        EXPECT_EQ(SciGetLineCount(), lines + added) << edited.toStdString();
        EXPECT_EQ(edited.count('\r') + edited.count('\n') + 1, SciGetLineCount()) << edited.toStdString();
    }

private:
    int files_ = 0;
};

}

TEST_P(MixedLineEndsInMainWindow, EachCommandThatBreaksLinesAddsOneLineForEachBreak) {
    // Shown, so that each repaint brings the view's update, as on the screen.
    main->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->windowHandle() && main->windowHandle()->isExposed(); }, 10000));
    expectLinesAdded(1, [this] {
        SciGotoPos(joinPlace(0));
        const long line = SciLineFromPosition(joinPlace(0));
        click("New Line");
        EXPECT_EQ(SciGetCurrentPos(), SciPositionFromLine(line + 1));
    });
    expectLinesAdded(own() == "\r" ? 2 : 1, [this] {
        SciGotoPos(joinPlace(0));
        click("Complete Scope");
    });
    expectLinesAdded(2, [this] {
        SciGotoPos(joinPlace(1));
        QApplication::clipboard()->setText(QString::fromLatin1(atJoiningEdge("x = 1\ny = 2")));
        click("Paste");
    });
    // Two breaks at the edge: the inner one must not join the outer one either.
    expectLinesAdded(2, [this] {
        SciGotoPos(joinPlace(1));
        QApplication::clipboard()->setText(QString::fromLatin1(atJoiningEdge(atJoiningEdge("x = 1"))));
        click("Paste");
    });
    expectLinesAdded(2, [this] {
        AddHotCode(QStringLiteral("hc"), QString::fromLatin1(atJoiningEdge("If b\r\nEndIf")));
        SciGotoPos(joinPlace(1));
        SciReplaceSel(" hc");
        click("Apply HotCode");
    });
    expectLinesAdded(2, [this] {
        QDir(home()).mkpath(QStringLiteral("Snippets"));
        writeAll(homeFile(QStringLiteral("Snippets/pair.bb")), atJoiningEdge("a = 1\nb = 2"));
        auto* snippets = qobject_cast<frmSnippets*>(main->DS->findDockWindow(QStringLiteral("Snippets"))->form());
        ASSERT_TRUE(snippets);
        snippets->ListSnippets();
        snippets->tvSnippets->setCurrentItem(snippets->tvSnippets->findItems(QStringLiteral("pair"), Qt::MatchExactly).value(0));
        SciGotoPos(joinPlace(1));
        snippets->DoMenuCommand(QStringLiteral("Insert Snippet"));
    });
    expectLinesAdded(2, [this] {
        SciSetSel(SciPositionFromLine(1), SciPositionFromLine(2));
        click("Block From Selection");
    });
}

INSTANTIATE_TEST_SUITE_P(LfAndLoneCr, MixedLineEndsInMainWindow, ::testing::Values("\n", "\r"),
                         [](const auto& info) { return std::string(info.param[0] == '\n' ? "Lf" : "LoneCr"); });
