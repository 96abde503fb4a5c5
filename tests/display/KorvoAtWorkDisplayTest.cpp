#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/WindowManagerInput.h"

#include "aids/FindDialog.h"
#include "editor/EditorStyles.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "settings/StyleStore.h"
#include "platform/SettingsStore.h"
#include "support/StandIn.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>

#include <optional>
#include <tuple>

// The korvo program edits a file as a user does, keys and clicks arriving
// with nothing in between: what it shows is read from the screen, what it
// did from the saved file.
namespace {

class KorvoAtWorkDisplay : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        PrepareProgramFolder(home());
        writeAll(homeFile(QStringLiteral("conf/compilers.dat")),
                 "1\r\n1\r\n\"Blitz\"\r\n\"" + installation_.path().toUtf8() + "\"\r\n\"\"\r\n#FALSE#\r\n");
    }

    void start(const QByteArray& text) {
        writeAll(file(), text);
        start(QStringList{file()});
    }
    // Korvo with the files opened in that order, the last one active.
    void start(const QStringList& files) {
        if (korvo_) {
            ASSERT_TRUE(korvo_->closeAndWait()) << korvo_->report().toStdString();
        }
        korvo_.emplace(home(), files);
        ASSERT_TRUE(korvo_->waitForMainWindow()) << korvo_->report().toStdString();
        ASSERT_TRUE(display::waitFor([this] { return korvo_->isMaximised(); }));
        clickEditor();
    }
    QString file() const { return homeFile(QStringLiteral("game.bb")); }

    // At a first start the editor lies between the Projects and Code
    // Explorer panels, above the Output window; the Find dialog and the
    // boxes come up over the middle. This strip of it, the line numbers and
    // the start of the lines, stays clear of them.
    QRect editorStrip() const {
        const QRect client = korvo_->clientGeometry();
        return {client.left() + client.width() * 12 / 100, client.top() + client.height() * 12 / 100,
                client.width() * 21 / 100, client.height() * 61 / 100};
    }
    void clickEditor() { display::clickAt(editorStrip().center()); }
    // The status bar, and the code explorer's list at the right.
    QRect statusBar() const {
        const QRect client = korvo_->clientGeometry();
        return {client.left(), client.bottom() - client.height() * 4 / 100, client.width(), client.height() * 4 / 100};
    }
    QRect explorerList() const {
        const QRect client = korvo_->clientGeometry();
        return {client.left() + client.width() * 80 / 100, client.top() + client.height() * 12 / 100,
                client.width() * 20 / 100, client.height() * 48 / 100};
    }
    // Waits until the caret's pane reads "L: 12 C: 5" for line 12, column 5.
    bool caretShownAt(int line, int column) const {
        return display::waitFor([&] { return showsText(statusBar(), QStringLiteral("L: %1 C: %2").arg(line).arg(column)); }, 10000);
    }
    // Window -> New Horizontal or New Vertical Tab Group, from the keys.
    static void newTabGroup(bool vertical) {
        keys(vertical ? QStringLiteral("alt+w Down Down Down Return") : QStringLiteral("alt+w Down Down Return"));
    }
    static QImage grab(const QRect& area) {
        return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }
    // Whether the text shows in the area as Korvo's labels and lists draw it:
    // in the desktop's font, black on the colour most of the area has.
    static bool showsText(const QRect& area, const QString& text) {
        const QImage screen = grab(area).convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> colours;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                ++colours[screen.pixel(x, y)];
        QRgb background = 0;
        for (auto colour = colours.cbegin(); colour != colours.cend(); ++colour)
            if (colour.value() > colours.value(background))
                background = colour.key();
        // Blanks after the text, so that a longer number does not show it.
        const QFontMetrics metrics(QApplication::font());
        QImage drawn(metrics.horizontalAdvance(text + QStringLiteral("  ")), metrics.height(), QImage::Format_RGB32);
        drawn.fill(background);
        {
            QPainter painter(&drawn);
            painter.setFont(QApplication::font());
            painter.setPen(Qt::black);
            painter.drawText(0, metrics.ascent(), text);
        }
        const auto differs = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 48;
        };
        const int allowed = drawn.width() * drawn.height() / 100;
        for (int top = 0; top + drawn.height() <= screen.height(); ++top)
            for (int left = 0; left + drawn.width() <= screen.width(); ++left) {
                int wrong = 0;
                for (int y = 0; y < drawn.height() && wrong <= allowed; ++y)
                    for (int x = 0; x < drawn.width() && wrong <= allowed; ++x)
                        wrong += differs(drawn.pixel(x, y), screen.pixel(left + x, top + y)) ? 1 : 0;
                if (wrong <= allowed)
                    return true;
            }
        return false;
    }

    static void keys(const QString& chords) {
        display::xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + chords.split(QLatin1Char(' ')));
    }
    static void type(const QString& text) { display::xdotool({QStringLiteral("type"), QStringLiteral("--"), text}); }
    // Waits until a window of that title is the active one; its X window.
    QString activeWindowNamed(const QString& title) const {
        QString window;
        display::waitFor([&] {
            window = korvo_->shownWindowNamed(title);
            return !window.isEmpty() && display::activeWindow() == window.toULongLong();
        });
        return window;
    }
    // Ctrl+F or Ctrl+H, the find text typed over the proposed one, the replacement after Tab.
    QString openFind(const QString& chord, const QString& find, const QString& with = QString()) {
        keys(chord);
        const QString dialog = activeWindowNamed(QStringLiteral("^ Find$"));
        if (dialog.isEmpty())
            return dialog;
        type(find);
        if (!with.isEmpty()) {
            keys(QStringLiteral("Tab"));
            type(with);
        }
        return dialog;
    }
    // Clicks a control of the dialog, replace part open, where the dialog's own layout puts it in its window.
    static void clickOn(const QString& dialog, QWidget* (*control)(const FrmFind&)) {
        FrmFind layout(nullptr);
        layout.cmdReplace_Click();
        const QWidget* widget = control(layout);
        display::clickAt(KorvoProcess::clientGeometryOf(dialog).topLeft() + widget->mapTo(&layout, widget->rect().center()));
    }
    static void clickReplace(const QString& dialog) {
        clickOn(dialog, [](const FrmFind& find) -> QWidget* { return find.cmdReplace; });
    }
    // Enter on the box of that title, once it has the keys.
    bool answer(const QString& title) {
        if (activeWindowNamed(title).isEmpty())
            return false;
        keys(QStringLiteral("Return"));
        return display::waitFor([&] { return korvo_->shownWindowNamed(title).isEmpty(); });
    }
    // Ctrl+S in the editor; the bytes saved.
    QByteArray save() {
        const QByteArray before = readAll(file());
        clickEditor();
        keys(QStringLiteral("ctrl+s"));
        display::waitFor([&] { return readAll(file()) != before; });
        return readAll(file());
    }
    static QString shotName(const QString& name) {
        return QLatin1String(::testing::UnitTest::GetInstance()->current_test_info()->name()) + QLatin1Char('-') + name;
    }
    static void shot(const QString& name) { display::saveShot(shotName(name)); }

    StandInInstallation installation_;
    std::optional<KorvoProcess> korvo_;
};

// Columns between the first and the last in which the pictures differ.
int changedWidth(const QImage& a, const QImage& b) {
    int first = a.width();
    int last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last < 0 ? 0 : last - first + 1;
}

// Rows of the picture that are for the most part drawn in one of the colours.
int rowsMostlyIn(const QImage& image, const QList<QRgb>& colours) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int in = 0;
        for (int x = 0; x < image.width(); ++x)
            in += colours.contains(image.pixel(x, y) & RGB_MASK) ? 1 : 0;
        rows += 2 * in > image.width() ? 1 : 0;
    }
    return rows;
}

QRgb fromBgr(long colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) & RGB_MASK;
}

// Names declared in one case and written in another above the line with
// the match: Korvo re-cases them when it first draws them, which is when a
// search shows the match.
QByteArray recasedProgram(const QByteArray& value) {
    QByteArray text = "Global TextTimer=0\r\nGlobal BonusTextTimer=0\r\nGlobal Endgame=0\r\n";
    for (int line = 1; line <= 280; ++line)
        text += "Print " + QByteArray::number(line) + "\r\n";
    return text + "texttimer=100\r\nIf endgame=0 Then Print 1\r\n;!error Column one\r\nBonusTextTimer=" + value + "\r\nPrint 2\r\n";
}

}

// The Replace that replaced the last match asks whether to go on from the
// top and says the file has been searched, the main window frozen meanwhile.
// With the dialog left open, each key typed into the editor is drawn.
TEST_F(KorvoAtWorkDisplay, AfterAReplaceThatEndedTheSearchEveryKeyTypedIntoTheEditorIsDrawn) {
    QByteArray text;
    for (int line = 1; line <= 301; ++line)
        text += "Print " + QByteArray::number(line) + "\r\n";
    start(text);
    const QString dialog = openFind(QStringLiteral("ctrl+h"), QStringLiteral("Print 150"), QStringLiteral("Print 999"));
    ASSERT_FALSE(dialog.isEmpty());
    clickReplace(dialog);
    clickReplace(dialog);
    ASSERT_TRUE(answer(QStringLiteral("^Korvo - Find$")));
    ASSERT_TRUE(answer(QStringLiteral("^Korvo - Search in Current File$")));

    clickEditor();
    const QRect strip = editorStrip();
    const QImage clicked = grab(strip);
    keys(QStringLiteral("ctrl+End"));
    const bool scrolled = display::waitFor([&] { return changedWidth(clicked, grab(strip)) > strip.width() / 2; });
    shot(QStringLiteral("at-end"));
    ASSERT_TRUE(scrolled) << "Ctrl+End was not drawn";
    const QImage atEnd = grab(strip);
    // A blink of the caret changes its own columns, never more.
    constexpr int kCaretColumns = 3;
    int drawn = kCaretColumns;
    for (const QString& digit : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        type(digit);
        ASSERT_TRUE(display::waitFor([&] { return changedWidth(atEnd, grab(strip)) > drawn + kCaretColumns; }))
            << "the key " << digit.toStdString() << " was not drawn";
        drawn = changedWidth(atEnd, grab(strip));
    }
    shot(QStringLiteral("typed"));
    const QByteArray saved = save();
    EXPECT_TRUE(saved.contains("\r\nPrint 149\r\nPrint 999\r\nPrint 151\r\n"));
    EXPECT_TRUE(saved.contains("\r\nPrint 301\r\n123")) << saved.right(80).toStdString();
}

// The match is selected, so the second click replaces it, in every kind of line end.
TEST_F(KorvoAtWorkDisplay, AMatchInLinesKorvoReCasesIsReplaced) {
    for (const LineEnds kind : {LineEnds::CrLf, LineEnds::Lf, LineEnds::Mixed, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
        SCOPED_TRACE(LineEndsName(kind));
        start(WithLineEnds(recasedProgram("100"), kind));
        const QString dialog = openFind(QStringLiteral("ctrl+h"), QStringLiteral("BonusTextTimer=100"), QStringLiteral("BonusTextTimer=200"));
        ASSERT_FALSE(dialog.isEmpty());
        clickReplace(dialog);
        clickReplace(dialog);
        // There is no other match.
        ASSERT_TRUE(answer(QStringLiteral("^Korvo - Find$")));
        ASSERT_TRUE(answer(QStringLiteral("^Korvo - Search in Current File$")));
        if (kind == LineEnds::CrLf)
            shot(QStringLiteral("replaced"));
        const QByteArray recased = recasedProgram("200").replace("texttimer", "TextTimer").replace("endgame", "Endgame");
        const QByteArray saved = save();
        EXPECT_TRUE(saved.startsWith(WithLineEnds(recased, kind))) << saved.toStdString();
    }
}

// Closed by its button, Escape or the window manager's Close, the dialog
// comes back on Ctrl+H with an empty replacement box that lists the texts
// used: Replace All writes what the user typed or picked there.
TEST_F(KorvoAtWorkDisplay, CtrlHAfterTheDialogWasClosedOpensAnEmptyReplacementBox) {
    start("Print 1\r\nPrint 2\r\nPrint 3\r\nPrint 4\r\n");
    const auto replaceAll = [this](const QString& dialog) {
        clickOn(dialog, [](const FrmFind& find) -> QWidget* { return find.cmdReplaceAll; });
        return answer(QStringLiteral("^Korvo - Replace All$")) && !activeWindowNamed(QStringLiteral("^ Find$")).isEmpty();
    };
    QString dialog = openFind(QStringLiteral("ctrl+h"), QStringLiteral("Print 1"), QStringLiteral("One"));
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(replaceAll(dialog));
    clickOn(dialog, [](const FrmFind& find) -> QWidget* { return find.cmdCancel; });
    for (const auto& [find, with, close] : {std::tuple{"Print 2", "Two", "Escape"}, std::tuple{"Print 3", "Three", "alt+F4"}}) {
        ASSERT_TRUE(display::waitFor([this] { return korvo_->shownWindowNamed(QStringLiteral("^ Find$")).isEmpty(); }));
        dialog = openFind(QStringLiteral("ctrl+h"), QString::fromLatin1(find));
        ASSERT_FALSE(dialog.isEmpty());
        clickOn(dialog, [](const FrmFind& find) -> QWidget* { return find.cboReplace; });
        type(QString::fromLatin1(with));
        ASSERT_TRUE(replaceAll(dialog));
        keys(QString::fromLatin1(close));
    }
    ASSERT_TRUE(display::waitFor([this] { return korvo_->shownWindowNamed(QStringLiteral("^ Find$")).isEmpty(); }));
    // Newest first: Three, Two, One.
    dialog = openFind(QStringLiteral("ctrl+h"), QStringLiteral("Print 4"));
    ASSERT_FALSE(dialog.isEmpty());
    display::xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down")});
    ASSERT_TRUE(replaceAll(dialog));
    shot(QStringLiteral("picked"));
    const QByteArray saved = save();
    EXPECT_TRUE(saved.startsWith("One\r\nTwo\r\nThree\r\nOne\r\n\r\n;~")) << saved.toStdString();
}

// Found with Ctrl+F and Enter, the dialog closed with Escape: a key typed takes the match's place.
TEST_F(KorvoAtWorkDisplay, AMatchFoundInLinesKorvoReCasesIsReplacedByAKeyTyped) {
    start(recasedProgram("100"));
    ASSERT_FALSE(openFind(QStringLiteral("ctrl+f"), QStringLiteral("BonusTextTimer=100")).isEmpty());
    keys(QStringLiteral("Return"));
    keys(QStringLiteral("Escape"));
    ASSERT_TRUE(display::waitFor([this] { return display::activeWindow() == korvo_->mainWindowId().toULongLong(); }));
    type(QStringLiteral("Z"));
    const QByteArray saved = save();
    EXPECT_TRUE(saved.contains("Then Print 1\r\n;!error Column one\r\nZ\r\nPrint 2\r\n")) << saved.toStdString();
}

// Check For Errors (F7) with the stand-in compiler, which names the line of
// ";!error" at column 1: while its box is up, that line is drawn selected.
TEST_F(KorvoAtWorkDisplay, TheFirstCheckForErrorsDrawsTheErrorLineSelectedInLinesKorvoReCases) {
    LoadStyle(QStringLiteral("Default"));
    const QList<QRgb> selected = {fromBgr(SelectionBackColour(true)), fromBgr(SelectionBackColour(false))};
    start(recasedProgram("100"));
    keys(QStringLiteral("F7"));
    ASSERT_FALSE(activeWindowNamed(QStringLiteral("Compiling Error$")).isEmpty());
    const QRect strip = editorStrip();
    const bool drawnSelected = display::waitFor([&] { return rowsMostlyIn(grab(strip), selected) >= 8; });
    shot(QStringLiteral("box"));
    EXPECT_TRUE(drawnSelected) << "no line is drawn selected behind the box";
    EXPECT_TRUE(answer(QStringLiteral("Compiling Error$")));
}

// Lines selected with Shift+Down, a blank one after a lone CR among them,
// then Tab: Korvo's re-indent of the blank line leaves the selection Tab
// made, so that the key typed next takes the lines' place as in an LF file.
// Shift+Tab, taking the blank line's blanks, keeps it a line of its own.
TEST_F(KorvoAtWorkDisplay, AKeyTypedAfterTabOnSelectedLinesReplacesThem) {
    for (const char* tab : {"Tab", "shift+Tab"})
        for (const LineEnds kind : {LineEnds::Lf, LineEnds::LoneCr, LineEnds::MixedLoneCr}) {
            SCOPED_TRACE(std::string(tab) + " in " + LineEndsName(kind));
            const QByteArray text = WithLineEnds("If a\r\n    \r\nx = 1\r\nEndIf\r\nPrint 1\r\n", kind);
            start(text);
            keys(QStringLiteral("ctrl+Home"));
            keys(QStringLiteral("Right"));
            keys(QStringLiteral("shift+Down"));
            keys(QStringLiteral("shift+Down"));
            keys(QString::fromLatin1(tab));
            type(QStringLiteral("z"));
            const QByteArray saved = save();
            if (kind == LineEnds::MixedLoneCr)
                shot(QStringLiteral("saved-") + QString::fromLatin1(tab).remove(QLatin1Char('+')));
            EXPECT_TRUE(saved.startsWith("z" + text.mid(text.indexOf("EndIf")))) << saved.toStdString();
        }
}

// Two tab groups, the Find dialog searching all files: whichever group the
// match is in, the caret's pane shows the active document's caret, after
// Find Next, Replace and Find & Mark All. The document split into a new
// group stays active, and the code explorer lists its functions.
TEST_F(KorvoAtWorkDisplay, WithTwoTabGroupsThePanesShowTheActiveDocument) {
    const QString main = homeFile(QStringLiteral("main.bb"));
    const QString gfx = homeFile(QStringLiteral("gfx.bb"));
    writeAll(main, "Function MainLoop()\r\n\tPrint 1\r\nEnd Function\r\nx = hit\r\n");
    writeAll(gfx, "Function DrawScreen()\r\n\tPrint 1\r\nEnd Function\r\n\r\ny = 1 + hit\r\nz = hit\r\n");
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        start({main, gfx});
        newTabGroup(vertical);
        EXPECT_TRUE(display::waitFor([this] { return showsText(explorerList(), QStringLiteral("DrawScreen%")); }));
        EXPECT_FALSE(showsText(explorerList(), QStringLiteral("MainLoop%")));
        EXPECT_TRUE(caretShownAt(7, 1));
    }

    // From main.bb in the left group, each match selected in turn.
    clickEditor();
    keys(QStringLiteral("ctrl+Home"));
    QString dialog = openFind(QStringLiteral("ctrl+f"), QStringLiteral("hit"));
    ASSERT_FALSE(dialog.isEmpty());
    keys(QStringLiteral("alt+a Return"));
    EXPECT_TRUE(caretShownAt(4, 8));
    keys(QStringLiteral("Return"));
    EXPECT_TRUE(caretShownAt(5, 12));
    // main.bb's caret, which leaves its match, is in MainLoop; gfx.bb's is not in a function.
    EXPECT_TRUE(display::waitFor([this] { return showsText(statusBar(), QStringLiteral("*Main Program*")); }));
    shot(QStringLiteral("found"));
    keys(QStringLiteral("Return Return"));
    EXPECT_TRUE(caretShownAt(4, 8)) << "back in main.bb";
    keys(QStringLiteral("Escape"));

    clickEditor();
    keys(QStringLiteral("ctrl+Home"));
    dialog = openFind(QStringLiteral("ctrl+h"), QStringLiteral("hit"), QStringLiteral("hot"));
    ASSERT_FALSE(dialog.isEmpty());
    clickReplace(dialog);
    EXPECT_TRUE(caretShownAt(4, 8));
    clickReplace(dialog);
    EXPECT_TRUE(caretShownAt(5, 12));
    shot(QStringLiteral("replaced"));
    keys(QStringLiteral("Escape"));

    clickEditor();
    keys(QStringLiteral("ctrl+End"));
    ASSERT_FALSE(openFind(QStringLiteral("ctrl+f"), QStringLiteral("hot")).isEmpty());
    keys(QStringLiteral("alt+m"));
    EXPECT_TRUE(answer(QStringLiteral("Mark All$")));
    EXPECT_TRUE(caretShownAt(5, 1));
    EXPECT_TRUE(showsText(statusBar(), QStringLiteral("*Main Program*")));
    shot(QStringLiteral("marked"));
}

// Bookmarks on line 10 of Items.bb, 20 of Menu.bb and 30 of Difficulty.bb,
// opened in that order: F2 and Shift+F2 from Items.bb visit each in tab
// order and come round, in one tab group and with Items.bb split off into
// a second one, after the others.
TEST_F(KorvoAtWorkDisplay, NextAndPreviousBookmarkVisitEveryDocumentInTabOrder) {
    QByteArray text;
    for (int line = 1; line <= 40; ++line)
        text += "Print " + QByteArray::number(line) + "\r\n";
    QStringList files;
    for (const char* name : {"Items.bb", "Menu.bb", "Difficulty.bb"}) {
        files.append(homeFile(QLatin1String(name)));
        writeAll(files.last(), text);
    }
    start(files);
    const auto bookmarkLine = [](int line) { return QStringLiteral("ctrl+Home ") + QStringLiteral("Down ").repeated(line - 1) + QStringLiteral("ctrl+F2"); };
    keys(bookmarkLine(30) + QStringLiteral(" ctrl+shift+Tab"));
    keys(bookmarkLine(20) + QStringLiteral(" ctrl+shift+Tab"));
    keys(bookmarkLine(10));
    ASSERT_TRUE(caretShownAt(10, 1));
    for (const bool split : {false, true}) {
        if (split)
            newTabGroup(true);
        for (const char* step : {"F2", "shift+F2"})
            for (const int line : {20, 30, 10, 20, 30, 10}) {
                keys(QLatin1String(step));
                EXPECT_TRUE(caretShownAt(line, 1)) << step << " to line " << line << (split ? " in two groups" : "");
            }
        shot(split ? QStringLiteral("two-groups") : QStringLiteral("one-group"));
    }
}

namespace {

class AltKeysDisplay : public KorvoAtWorkDisplay {
protected:
    // Alt and each menu's letter: the left edge of each menu that opened, -1 where none did.
    QList<int> menusOpened() {
        QList<int> lefts;
        // The top menus' access keys, in the order of the menu bar.
        for (const QChar letter : QStringLiteral("fevicpswh"))
            lefts.append(korvo_->menuOpenedBy(QStringLiteral("alt+") + letter,
                                              letter == u'f' ? shotName(QStringLiteral("file-menu-%1").arg(++filesShown_)) : QString()));
        return lefts;
    }
    // View, then the panel's command, the menu's items passed with Down:
    // a panel behind another's tab comes up with the focus, one that shows goes.
    void viewPanel(int downs) {
        QStringList chords{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+v")};
        for (int i = 0; i < downs; ++i)
            chords.append(QStringLiteral("Down"));
        display::xdotool(chords << QStringLiteral("Return"));
        EXPECT_TRUE(display::waitFor([this] { return korvo_->shownMenu().isEmpty(); }));
    }

    int filesShown_ = 0;
};

}

// Each top menu opens from its Alt key from the editor and from every
// panel; the File Explorer's own access keys act only inside it and never
// over a menu's, so its tabs stay as they were, at exit too. No Alt key
// that opens nothing types into the document.
TEST_F(AltKeysDisplay, EveryMenuOpensFromItsAltKeyAndNoAltKeyTypes) {
    platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("LastSelectedTabDirs"), QStringLiteral("1"));
    platform::SaveSetting(QStringLiteral("Options"), QStringLiteral("LastSelectedTabFiles"), QStringLiteral("1"));
    const QByteArray text = "Print 1\r\nPrint 2\r\n";
    start(text);
    const QList<int> lefts = menusOpened();
    ASSERT_EQ(lefts.count(-1), 0) << "menus' left edges from the editor: " << ::testing::PrintToString(lefts);
    // Each opened a menu of its own.
    EXPECT_EQ(QSet<int>(lefts.begin(), lefts.end()).size(), lefts.size()) << ::testing::PrintToString(lefts);

    keys(QStringLiteral("ctrl+Home"));
    QStringList unused{QStringLiteral("key"), QStringLiteral("--clearmodifiers")};
    for (const char* letter : {"a", "b", "d", "g", "j", "k", "l", "m", "n", "o", "q", "r", "t", "u", "x", "y", "z", "shift+a", "1"})
        unused.append(QStringLiteral("alt+") + QLatin1String(letter));
    display::xdotool(unused << QStringLiteral("Z"));
    // A German keyboard types "@" with AltGr and Q.
    const auto useLayout = [](const char* layout) {
        QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QLatin1String(layout)});
    };
    useLayout("de");
    display::xdotool({QStringLiteral("key"), QStringLiteral("ISO_Level3_Shift+q")});
    useLayout("us");
    const QByteArray saved = save();
    EXPECT_TRUE(saved.startsWith("Z@" + text + "\r\n;~")) << saved.toStdString();

    // The View menu's panel commands, by their place in it.
    const QList<QPair<const char*, int>> panels = {
        {"File Explorer", 1}, {"Projects", 0}, {"Snippets", 4}, {"Code Explorer", 2}, {"Output", 3}};
    for (const auto& [panel, place] : panels) {
        SCOPED_TRACE(panel);
        // The Output window shows from the start: it goes, then comes with the focus.
        if (place == 3)
            viewPanel(place);
        viewPanel(place);
        EXPECT_EQ(menusOpened(), lefts);
    }
    ASSERT_TRUE(korvo_->closeAndWait()) << korvo_->report().toStdString();
    const auto tab = [](const char* key) { return platform::GetSetting(QStringLiteral("Options"), QLatin1String(key)); };
    EXPECT_EQ(tab("LastSelectedTabDirs"), QStringLiteral("1"));
    EXPECT_EQ(tab("LastSelectedTabFiles"), QStringLiteral("1"));

    // At the next start the tabs come back so; inside the File Explorer its own key acts.
    start(text);
    viewPanel(1);
    keys(QStringLiteral("alt+d"));
    shot(QStringLiteral("dirs"));
    ASSERT_TRUE(korvo_->closeAndWait()) << korvo_->report().toStdString();
    korvo_.reset();
    EXPECT_EQ(tab("LastSelectedTabDirs"), QStringLiteral("0"));
    EXPECT_EQ(tab("LastSelectedTabFiles"), QStringLiteral("1"));
}
