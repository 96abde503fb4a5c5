#include "editor/SciWrappers.h"
#include "language/colour/Colouring.h"
#include "language/complete/Autocomplete.h"
#include "language/complete/CompletionFlags.h"
#include "language/parser/ParsedDocuments.h"

#include "support/CompletionListWindow.h"

#include <QListWidget>

class AutocompleteTest : public ParsedDocumentsTest {
protected:
    void TearDown() override {
        SciAutoCCancel();
        gCharAdded = gAutoCForced = gAutoCCommand = gAutoCShown = false;
        ParsedDocumentsTest::TearDown();
    }

    // Types a character at the caret as a key does, and lets the caret line's colouring run its completion.
    void typeAtCaret(const char* text) {
        SciReplaceSel(QByteArray(text));
        gCharAdded = true;
        gAutoCShown = false;
        ColorCurrentLine(static_cast<int>(SciLineFromPosition(SciGetCurrentPos())), false);
    }
};

TEST_F(AutocompleteTest, AKeyThatKeepsTheSameNamesKeepsTheListItShows) {
    frmDoc& doc = parse("Global scores\r\nGlobal scorer\r\nGlobal scorpion\r\nGlobal lives\r\n\r\n");
    doc.resize(600, 400);
    doc.show();
    SciGotoPos(SciPositionFromLine(4));
    typeAtCaret("sc");
    QListWidget* list = ShownCompletionList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    list->setProperty("seen", true);

    typeAtCaret("o");
    ASSERT_TRUE(SciAutoCActive());
    ASSERT_EQ(ShownCompletionList(), list);
    EXPECT_TRUE(list->property("seen").toBool());
    EXPECT_EQ(LastCompletionList(), QStringList({"scorer", "scores", "scorpion"}));

    // A name that no longer fits takes a list of its own.
    typeAtCaret("re");
    ASSERT_TRUE(SciAutoCActive());
    ASSERT_NE(ShownCompletionList(), nullptr);
    EXPECT_EQ(ShownCompletionList()->count(), 2);
    EXPECT_EQ(LastCompletionList(), QStringList({"scorer", "scores"}));
}

// The type of a declaration, or of a name first used with one, is chosen
// from a list right after its "." and while it is being typed.
TEST_F(AutocompleteTest, TheTypesAreListedAfterTheDotOfANameInEveryKindOfLineEnd) {
    const QList<std::pair<QByteArray, QStringList>> shapes = {
        {"Local w.", {"Point", "Vec"}}, {"Global g.", {"Point", "Vec"}}, {"Local v.Ve", {"Vec"}},
        {"Function fn.P", {"Point"}},   {"q2.P", {"Point"}},             {"Field f.", {"Point", "Vec"}}};
    int file = 0;
    for (const QByteArray eol : {"\r\n", "\n", "\r"}) {
        // Each in a project of its own, which holds its types alone.
        const auto name = [&file] { return QStringLiteral("types%1.bb").arg(++file); };
        const QByteArray types = "Type Vec" + eol + "End Type" + eol + "Type Point" + eol + "End Type" + eol;
        frmDoc& doc = parse(types + eol + "Print 1" + eol, name());
        doc.resize(600, 400);
        doc.show();
        for (const auto& [shape, listed] : shapes) {
            for (const bool forced : {false, true}) {
                SciSetSel(SciPositionFromLine(4), SciGetLineEndPosition(4));
                SciReplaceSel(QByteArray());
                if (forced) {
                    SciReplaceSel(shape);
                    ShowAutocomplete();
                } else {
                    typeAtCaret(shape.constData());
                }
                const std::string what = shape.toStdString() + (forced ? " on Ctrl+Space" : " typed");
                EXPECT_TRUE(SciAutoCActive()) << what;
                EXPECT_EQ(LastCompletionList(), listed) << what;
                SciAutoCCancel();
                gAutoCForced = false;
            }
        }
        // A declaration parsed while its type was still being typed.
        parse(types + "Local q.P" + eol + "Print 1" + eol, name()).show();
        SciGotoPos(SciGetLineEndPosition(4));
        ShowAutocomplete();
        EXPECT_TRUE(SciAutoCActive());
        EXPECT_EQ(LastCompletionList(), QStringList({"Point"}));
        SciAutoCCancel();
        gAutoCForced = false;
    }
}
