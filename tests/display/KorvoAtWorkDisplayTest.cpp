#include "display/DisplayInput.h"
#include "display/KorvoProcess.h"
#include "display/KorvoWindowFixture.h"
#include "display/WindowManagerInput.h"

#include "aids/FindDialog.h"
#include "editor/EditorStyles.h"
#include "fuzz/HandlerEditsLineEnds.h"
#include "settings/StyleStore.h"
#include "support/StandIn.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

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
        if (korvo_) {
            ASSERT_TRUE(korvo_->closeAndWait()) << korvo_->report().toStdString();
        }
        writeAll(file(), text);
        korvo_.emplace(home(), QStringList{file()});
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
    static QImage grab(const QRect& area) {
        return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }

    static void keys(const QString& chord) { display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), chord}); }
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
    static void shot(const QString& name) {
        display::saveShot(QLatin1String(::testing::UnitTest::GetInstance()->current_test_info()->name()) + QLatin1Char('-') + name);
    }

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
