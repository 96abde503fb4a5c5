/*
 * Drives FindTest's search engine through whole user actions: Find Next and Find Previous,
 * Replace, Replace All and Mark All over one file, a selection, a project or every open window.
 * find() sets the text, scope and start and calls OptionsChanged(). The tests then set RegExp,
 * MatchCase, WholeWord and ReplaceText on engine.Options directly. Prompt answers come from
 * scriptButton(), and every prompt shown is recorded in prompts. Results are read through the
 * fixture's selection(), text(), bookmarks() and messages() helpers; selections are written
 * line:column-line:column and messages as title|text.
 */
#include "aids/FindFixture.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "platform/Prompt.h"
#include "shell/DocumentActivation.h"

namespace {

// Opening line of the messages that end a search region, with CR LF before what follows.
const QString kRegionSearched = QStringLiteral("The specified region has been searched.\r\n");
const QString kWrapQuestion = kRegionSearched + QStringLiteral("Would you like to continue searching from the top?");

class SearchEngineTest : public FindTest {
protected:
    // The fields are written before OptionsChanged() so that the engine sees all three together;
    // by default the search covers the current file from the cursor.
    void find(const QString& text, int scope = FindOptions::CurrentFile, int start = FindOptions::Cursor) {
        engine.Options.FindText = text;
        engine.Options.SearchIn = scope;
        engine.Options.StartAt = start;
        engine.OptionsChanged();
    }
    // The selection after each interactive Find Next that found something.
    QStringList findAll() {
        QStringList found;
        // The guard of 20 lets an engine that never stops finding fail the expectation instead of
        // hanging the test.
        for (int guard = 0; guard < 20 && engine.FindNext(true); ++guard)
            found.append(selection());
        return found;
    }
};

TEST_F(SearchEngineTest, CursorWrapsOnlyWhenTheUserAgreesAndTopNeverAsks) {
    open(QStringLiteral("a.bb"), "ab ab ab");
    setCaret(0, 3);
    find(QStringLiteral("ab"));
    // Yes answers the wrap question. The walk then finds the two matches before the caret and ends
    // with a second, informational prompt, as prompts[0] and messages()[1] check.
    scriptButton(platform::vbYes);
    EXPECT_EQ(findAll(), (QStringList{"0:6-0:8", "0:0-0:2", "0:3-0:5"}));
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_EQ(prompts[0].title, QStringLiteral("Korvo - Find"));
    EXPECT_EQ(prompts[0].text, kWrapQuestion);
    EXPECT_EQ(prompts[0].buttons, platform::vbYesNo);
    EXPECT_EQ(prompts[0].icon, platform::vbInformation);
    EXPECT_EQ(prompts[0].defaultButton, 1);
    EXPECT_EQ(messages()[1], QStringLiteral("Korvo - Search in Current File|Current file has been searched."));
    // Once the search has ended, no search sequence is left open.
    EXPECT_FALSE(engine.SequenceOpen());

    prompts.clear();
    setCaret(0, 3);
    // Starting from the top, the search never asks about wrapping; its only prompt is the closing
    // message.
    find(QStringLiteral("ab"), FindOptions::CurrentFile, FindOptions::Top);
    EXPECT_EQ(findAll(), (QStringList{"0:0-0:2", "0:3-0:5", "0:6-0:8"}));
    EXPECT_EQ(messages(), QStringList{"Korvo - Search in Current File|Current file has been searched."});

    prompts.clear();
    setCaret(0, 3);
    find(QStringLiteral("ab"));
    // With the caret at 0:3, only the match at 0:6 lies ahead before the wrap question comes.
    EXPECT_EQ(findAll(), QStringList{"0:6-0:8"});
    EXPECT_EQ(prompts.size(), 2) << "No to the wrap question ends the search";
}

TEST_F(SearchEngineTest, ProjectScopeWalksTheProjectsOpenDocumentsOnce) {
    frmDoc* a = open(QStringLiteral("a.bb"), "Print\r\n");
    frmDoc* b = open(QStringLiteral("b.bb"), "Print\r\n");
    frmDoc* c = open(QStringLiteral("c.bb"), "Print\r\n");
    // This caret lands in c, the document opened last, which the checks at the end read as
    // 0:2-0:2.
    setCaret(0, 2);
    joinProject(QStringLiteral("game.kpf"), {a, b});
    activate(a);
    setCaret(0, 0);
    find(QStringLiteral("Print"), FindOptions::CurrentProject);
    // With a's caret at 0:0, the first Find Next still moves on to b, and the second returns to
    // a's match.
    EXPECT_TRUE(engine.FindNext(true));
    EXPECT_EQ(gActiveDoc, b);
    EXPECT_EQ(selection(), QStringLiteral("0:0-0:5"));
    // Moving from a to b records a's filename as the previous window.
    EXPECT_EQ(gPreviousDocWindowKey, a->FullFilename);
    EXPECT_TRUE(engine.FindNext(true));
    EXPECT_EQ(gActiveDoc, a);
    EXPECT_EQ(selection(), QStringLiteral("0:0-0:5"));
    EXPECT_FALSE(engine.FindNext(true));
    EXPECT_EQ(messages(), QStringList{"Korvo - Search in Project|Current Project has been searched."});
    EXPECT_EQ(gActiveDoc, a);
    EXPECT_EQ(selection(), QStringLiteral("0:0-0:5"));
    {
        // selection() reads whichever view is current, so ScopedCurrentView points it at c for
        // this block without activating c. c lies outside the project and keeps its caret, and b
        // is left with an empty selection at its start.
        ScopedCurrentView other(*c);
        EXPECT_EQ(selection(), QStringLiteral("0:2-0:2"));
    }
    {
        ScopedCurrentView other(*b);
        EXPECT_EQ(selection(), QStringLiteral("0:0-0:0"));
    }

    prompts.clear();
    find(QStringLiteral("Print"), FindOptions::AllFiles);
    // All Files going backward from a wraps around to c, the last window.
    EXPECT_TRUE(engine.FindPrevious(true));
    EXPECT_EQ(gActiveDoc, c) << "backward from a, round to the last window";
}

TEST_F(SearchEngineTest, AWalkWhoseOriginClosedEndsAfterOnePass) {
    frmDoc* a = open(QStringLiteral("a.bb"), "ab");
    open(QStringLiteral("b.bb"), "ab");
    open(QStringLiteral("c.bb"), "ab");
    activate(a);
    setCaret(0, 0);
    find(QStringLiteral("ab"), FindOptions::AllFiles);
    ASSERT_TRUE(engine.FindNext(true));
    // Hides a, the walk's origin, after the first find. The walk must then end after one pass, and
    // the cap of 10 finds turns endless circling into a failure instead of a hang.
    main->DS->documents().setVisible(main->DS->documents().item(a->FullFilename), false);
    int found = 0;
    while (found < 10 && engine.FindNext(true))
        ++found;
    EXPECT_LT(found, 10);
}

TEST_F(SearchEngineTest, ReplaceAllReplacesEachMatchOnceAsOneUndoAction) {
    open(QStringLiteral("a.bb"), "xa xa xa xa");
    setCaret(0, 4);
    find(QStringLiteral("a"));
    engine.Options.ReplaceText = QStringLiteral("aa");
    // The caret sits at 0:4, yet all four matches are replaced, the first one after the wrap.
    engine.ReplaceAll();
    EXPECT_EQ(text(), "xaa xaa xaa xaa");
    EXPECT_EQ(messages(), QStringList{"Korvo - Replace All|" + kRegionSearched + "4 replacements were made"});
    // One undo restores the whole text because the four replacements form a single undo action.
    SciUndo();
    EXPECT_EQ(text(), "xa xa xa xa");

    prompts.clear();
    engine.Options.ReplaceText = QStringLiteral("a");
    // With the replacement equal to the found text, Replace All shows no prompt at all and the
    // text stays as it was.
    engine.ReplaceAll();
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(text(), "xa xa xa xa");
}

// A Find selects the first match before Replace All; neither it nor the
// text put in is replaced again, whatever the scope and start.
TEST_F(SearchEngineTest, ReplaceAllAfterAFindReplacesEachMatchOnce) {
    int file = 0;
    // Six rounds in all: each of three scopes, from the top and from the cursor.
    for (const int scope : {int(FindOptions::CurrentFile), int(FindOptions::CurrentProject), int(FindOptions::AllFiles)}) {
        for (const int start : {int(FindOptions::Top), int(FindOptions::Cursor)}) {
            // A word of its own, so that documents of earlier rounds hold no match.
            const QByteArray word = "Update" + QByteArray::number(++file) + "Rooms";
            const QByteArray rooms = word + "()\r\nx = 1\r\n" + word + "()\r\n" + word + "()\r\n";
            frmDoc* a = open(QStringLiteral("a%1.bb").arg(file), rooms);
            frmDoc* b = open(QStringLiteral("b%1.bb").arg(file), word + "\n");
            joinProject(QStringLiteral("p%1.kpf").arg(file), {a, b});
            activate(a);
            setCaret(0, 0);
            find(QString::fromLatin1(word), scope, start);
            // The replacement begins with the searched word, so a Replace All that searched its
            // own insertions would match each one again.
            engine.Options.ReplaceText = QString::fromLatin1(word + "X");
            ASSERT_TRUE(engine.FindNext(true));
            prompts.clear();
            engine.ReplaceAll();
            const QString tag = QStringLiteral("scope %1, start %2").arg(scope).arg(start);
            // b's single match adds one to a's three in the project and all-files scopes.
            const int count = scope == FindOptions::CurrentFile ? 3 : 4;
            EXPECT_EQ(messages(), QStringList{"Korvo - Replace All|" + kRegionSearched + QString::number(count) +
                                              " replacements were made"})
                << tag.toStdString();
            // a's text is read through its own view, since the walk may have activated b.
            ScopedCurrentView view(*a);
            EXPECT_EQ(text(), QByteArray(rooms).replace(word, word + "X")) << tag.toStdString();
        }
    }

    // From the cursor the wrapped pass stops short of what the first pass replaced.
    open(QStringLiteral("c.bb"), "aaa");
    setCaret(0, 0);
    prompts.clear();
    find(QStringLiteral("aa"));
    engine.Options.ReplaceText = QStringLiteral("a");
    // The match at 0..2 becomes "a", leaving "aa". That pair starts inside what was replaced, so
    // the wrapped pass skips it and the count stays at 1.
    engine.ReplaceAll();
    EXPECT_EQ(text(), "aa");
    EXPECT_EQ(messages(), QStringList{"Korvo - Replace All|" + kRegionSearched + "1 replacements were made"});
}

// A replacement's line breaks, typed or pasted in any kind, are saved as the file's own.
TEST_F(SearchEngineTest, ReplaceAndReplaceAllBreakLinesAsTheFileDoes) {
    int file = 0;
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        const QString name = QStringLiteral("breaks%1.bb").arg(++file);
        open(name, "a = x" + eol + "b = x" + eol + "c = x" + eol);
        setCaret(0, 0);
        find(QStringLiteral("x"));
        ASSERT_TRUE(engine.FindNext(true));
        // "s\nt\ru" mixes LF and CR, and the later "q\r\nr" uses CRLF; every break must be saved
        // as the file's eol.
        engine.Options.ReplaceText = QStringLiteral("s\nt\ru");
        engine.Replace();
        engine.Options.ReplaceText = QStringLiteral("q\r\nr");
        engine.ReplaceAll();
        main->DS->click(main->DS->command(QStringLiteral("Save File")));
        const QByteArray saved = readAll(homeFile(name));
        // The saved file must begin with the expected lines and must hold no lone CR or LF once
        // every eol is taken out.
        EXPECT_TRUE(saved.startsWith("a = s" + eol + "t" + eol + "u" + eol + "b = q" + eol + "r" + eol + "c = q" + eol + "r" + eol) &&
                    !QByteArray(saved).replace(eol, "").contains('\r') && !QByteArray(saved).replace(eol, "").contains('\n'))
            << "line end " << eol.toHex().toStdString() << ": " << saved.toHex(' ').toStdString();
    }
}

TEST_F(SearchEngineTest, ReplaceAllInTheSelectionFollowsItsEnd) {
    open(QStringLiteral("a.bb"), "abc  abc  abc  abc");
    // Selects 0..13, which covers the "abc" at 0, 5 and 10 but not the one at 15.
    select(0, 0, 0, 13);
    find(QStringLiteral("abc"), FindOptions::Selection);
    engine.Options.ReplaceText = QStringLiteral("x");
    engine.ReplaceAll();
    // Each "x" shortens the text by 2, so the selection's end moves from 13 to 11, 9 and then 7.
    // The last "abc", which now starts at 9, falls outside.
    EXPECT_EQ(text(), "x  x  x  abc");
    EXPECT_EQ(messages(), QStringList{"Korvo - Replace All|" + kRegionSearched + "3 replacements were made"});
    EXPECT_EQ(selection(), QStringLiteral("0:0-0:0"));

    open(QStringLiteral("b.bb"), "ab ab ab");
    // Growing replacements push the end from 5 to 7 and then 9, while the search resumes after
    // each insertion, so the third "ab", now at 10, stays out.
    select(0, 0, 0, 5);
    find(QStringLiteral("ab"), FindOptions::Selection);
    engine.Options.ReplaceText = QStringLiteral("abab");
    engine.ReplaceAll();
    EXPECT_EQ(text(), "abab abab ab") << "inserted text is not searched again";
}

TEST_F(SearchEngineTest, RegularExpressionsAndEmptyMatchesEnd) {
    open(QStringLiteral("a.bb"), "abbc abc");
    find(QStringLiteral("b+"), FindOptions::CurrentFile, FindOptions::Top);
    engine.Options.RegExp = true;
    engine.Options.ReplaceText = QStringLiteral("B");
    engine.ReplaceAll();
    EXPECT_EQ(text(), "aBc aBc");
    EXPECT_EQ(messages().value(0), "Korvo - Replace All|" + kRegionSearched + "2 replacements were made");

    open(QStringLiteral("b.bb"), "x\r\n\r\ny\r\n");
    prompts.clear();
    find(QStringLiteral("^$"));
    engine.Options.RegExp = true;
    engine.MarkAll();
    EXPECT_EQ(bookmarks(), (QList<long>{1, 3}));
    EXPECT_EQ(messages().value(0), "Korvo - Find & Mark All|" + kRegionSearched + "2 occurrences found. \r\n2 new marks added.");

    prompts.clear();
    // "x*" matches empty text at every position; Mark All and Replace All must each still finish
    // with a single prompt.
    find(QStringLiteral("x*"));
    engine.Options.RegExp = true;
    engine.MarkAll();
    EXPECT_EQ(prompts.size(), 1);
    engine.Options.ReplaceText = QStringLiteral("-");
    engine.ReplaceAll();
    EXPECT_EQ(prompts.size(), 2);
}

// The component's own matcher took minutes over each of these.
TEST_F(SearchEngineTest, RunawayPatternsOnALongLineEnd) {
    const QByteArray line(5000, 'a');
    for (const QString& pattern : {QStringLiteral(".*.*z"), QStringLiteral("a*a*b")}) {
        // The pattern's last letter names both files and, appended to the line, forms the only
        // match, which spans all 5001 bytes.
        const QByteArray last = pattern.right(1).toLatin1();
        open(last + QStringLiteral("-none.bb"), line + "\r\n");
        find(pattern, FindOptions::CurrentFile, FindOptions::Top);
        engine.Options.RegExp = true;
        EXPECT_FALSE(engine.FindNext(true)) << pattern.toStdString();

        open(last + QStringLiteral("-end.bb"), line + last + "\r\n");
        find(pattern, FindOptions::CurrentFile, FindOptions::Top);
        engine.Options.RegExp = true;
        EXPECT_TRUE(engine.FindNext(true));
        EXPECT_EQ(selection(), QStringLiteral("0:0-0:5001"));
        engine.MarkAll();
        EXPECT_EQ(bookmarks(), QList<long>{0});
        setCaret(1, 0);
        EXPECT_TRUE(engine.FindPrevious(true));
        EXPECT_EQ(selection(), QStringLiteral("0:0-0:5001"));
    }
}

TEST_F(SearchEngineTest, MarkAllCountsEveryMatchAndMarksNewLines) {
    frmDoc* doc = open(QStringLiteral("a.bb"), "a a\r\nb\r\na\r\n");
    SciMarkerAdd(2, 4);
    doc->setDirty(false);
    select(1, 0, 1, 1);
    find(QStringLiteral("a"));
    engine.MarkAll();
    EXPECT_EQ(messages(), QStringList{"Korvo - Find & Mark All|" + kRegionSearched +
                                      "3 occurrences found. \r\n1 new marks added."});
    EXPECT_EQ(bookmarks(), (QList<long>{0, 2}));
    // Adding a mark dirties the document; the second Mark All adds none and leaves it clean.
    EXPECT_TRUE(doc->Dirty());
    EXPECT_EQ(selection(), QStringLiteral("1:0-1:1"));

    doc->setDirty(false);
    engine.MarkAll();
    EXPECT_FALSE(doc->Dirty()) << "every matching line had its mark";
}

TEST_F(SearchEngineTest, ASelectionQualifiesOnlyWhenTheSearchMatchesAllOfIt) {
    open(QStringLiteral("a.bb"), "Abc abc abcd");
    select(0, 0, 0, 3);
    find(QStringLiteral("abc"));
    engine.Options.MatchCase = true;
    engine.Options.ReplaceText = QStringLiteral("X");
    // "Abc" does not match "abc" with match case, so the first Replace only selects the next match
    // at 0:4-0:7, and the second Replace replaces it.
    engine.Replace();
    EXPECT_EQ(text(), "Abc abc abcd");
    EXPECT_EQ(selection(), QStringLiteral("0:4-0:7"));
    engine.Replace();
    EXPECT_EQ(text(), "Abc X abcd");

    engine.Options.MatchCase = false;
    engine.Options.WholeWord = true;
    // In "Abc X abcd", 6..9 covers the "abc" of "abcd", which Whole word rejects.
    select(0, 6, 0, 9);
    engine.Replace();
    EXPECT_EQ(text(), "Abc X abcd") << "part of a word under Whole word only";
}

TEST_F(SearchEngineTest, FindPreviousWrapsToTheBottomAndSkipsTheSelectionScope) {
    open(QStringLiteral("a.bb"), "ab ab");
    // The caret at 0:4 sits inside the second "ab", yet the first Find Previous selects the one at
    // 0:0-0:2.
    setCaret(0, 4);
    find(QStringLiteral("ab"));
    scriptButton(platform::vbYes);
    EXPECT_TRUE(engine.FindPrevious(true));
    EXPECT_EQ(selection(), QStringLiteral("0:0-0:2"));
    EXPECT_TRUE(engine.FindPrevious(true));
    EXPECT_EQ(selection(), QStringLiteral("0:3-0:5"));
    EXPECT_EQ(messages(), QStringList{"Korvo - Find|Reached top of file\r\nWould you like to continue searching from the bottom?"});

    // In the Selection scope Find Previous fails and leaves the selection as it was.
    find(QStringLiteral("ab"), FindOptions::Selection);
    EXPECT_FALSE(engine.FindPrevious(true));
    EXPECT_EQ(selection(), QStringLiteral("0:3-0:5"));
}

// Backwards a regular expression selects the matches Find Next selects, in
// the other order, never a shorter piece of the current one.
TEST_F(SearchEngineTest, FindPreviousWithARegularExpressionRetracesFindNext) {
    for (const QByteArray& eol : {QByteArray("\n"), QByteArray("\r\n")}) {
        // Naming each file after the eol's size gives one file for each kind of line end.
        open(QStringLiteral("f%1.bb").arg(eol.size()),
             "Function Alpha()" + eol + "End Function" + eol + "Function Bravo()" + eol + "End Function" + eol);
        find(QStringLiteral("Function\\s+\\w+"), FindOptions::CurrentFile, FindOptions::Top);
        engine.Options.RegExp = true;
        EXPECT_EQ(findAll(), (QStringList{"0:0-0:14", "2:0-2:14"}));
        select(2, 0, 2, 14);
        EXPECT_TRUE(engine.FindPrevious(true));
        EXPECT_EQ(selection(), QStringLiteral("0:0-0:14"));
        prompts.clear();
        EXPECT_FALSE(engine.FindPrevious(true)) << "No to the wrap question";
        EXPECT_EQ(prompts.size(), 2);

        // Each match of a line as Find Next walks it: "\w+" from the end of Bravo gives Function.
        find(QStringLiteral("\\w+"), FindOptions::CurrentFile, FindOptions::Cursor);
        engine.Options.RegExp = true;
        // Selects "Bravo", so Find Previous must step back to the line's previous match and not to
        // a piece of the current one.
        select(2, 9, 2, 14);
        EXPECT_TRUE(engine.FindPrevious(true));
        EXPECT_EQ(selection(), QStringLiteral("2:0-2:8"));
        setCaret(2, 3);
        EXPECT_TRUE(engine.FindPrevious(true));
        EXPECT_EQ(selection(), QStringLiteral("2:0-2:8")) << "the match the caret is in begins before it";
    }
}

TEST_F(SearchEngineTest, TextOutsideWindows1252FindsNothing) {
    open(QStringLiteral("a.bb"), "a?b");
    // Neither search finds anything in "a?b"; each ends in one prompt, two in all.
    find(QStringLiteral("a\u0416b"), FindOptions::CurrentFile, FindOptions::Top);
    EXPECT_FALSE(engine.FindNext(true));
    find(QStringLiteral("\u00e9"), FindOptions::CurrentFile, FindOptions::Top);
    EXPECT_FALSE(engine.FindNext(true));
    EXPECT_EQ(prompts.size(), 2);
}

}
