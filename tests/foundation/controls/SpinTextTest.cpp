/*
 * Drives a SpinText through key and focus events sent to its text box and through actions on its
 * "VScroll1" scroll bar. The tests check how the text is held to Min and Max, which Change and
 * Scroll signals fire, and what property storage keeps. Each test gets a new spin parented to a
 * shown host, and every signal is appended to events in firing order.
 */
#include "foundation/controls/SpinText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class SpinTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        spin = new SpinText(&host);
        spin->setGeometry(0, 0, 60, 20);
        QObject::connect(spin, &SpinText::Change, [this] { events << "Change"; });
        QObject::connect(spin, &SpinText::Scroll, [this] { events << "Scroll"; });
        host.show();
    }

    // Sends a press and then a release to the text box, as a real keystroke would.
    void key(Qt::Key code, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(spin->TextBox(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QApplication::sendEvent(spin->TextBox(), &release);
    }
    // For digits the character's code equals Qt::Key_0 to Qt::Key_9, so the key code matches the
    // text.
    void type(const QString& digits) {
        for (const QChar c : digits)
            key(Qt::Key(c.unicode()), QString(c));
    }
    void backspace() { key(Qt::Key_Backspace, "\b"); }
    // Sends FocusOut only; the spin's handling of it ends the edit without focus actually moving.
    void leave() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin->TextBox(), &out);
    }
    QScrollBar* arrows() const { return spin->findChild<QScrollBar*>("VScroll1"); }

    QWidget host;
    SpinText* spin = nullptr;
    QStringList events;
};

}

TEST_F(SpinTextTest, TypedNumbersArePulledIntoTheRangeWhenEditingEnds) {
    spin->readProperties({{"Min", 1}, {"Max", 30}, {"Text", "0"}});
    // Stored text is held to the range on load: "0" with Min 1 reads "1".
    EXPECT_EQ(spin->Text(), "1");
    spin->TextBox()->end(false);
    backspace();
    EXPECT_EQ(spin->Text(), "");
    type("4");
    EXPECT_EQ(spin->Text(), "4");
    // While editing, the text stays unclamped: "45" is kept above Max 30 until Return.
    type("5");
    EXPECT_EQ(spin->Text(), "45");
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(spin->Text(), "30");
    EXPECT_EQ(spin->Value(), 30);

    // The arrows run inverted (value -800 for 800 below), so StepSub raises the number; at Max 30
    // it stays, and StepAdd lowers it to 29.
    arrows()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(spin->Text(), "30");
    arrows()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(spin->Text(), "29");

    spin->TextBox()->selectAll();
    backspace();
    type("0");
    EXPECT_EQ(spin->Text(), "0");
    leave();
    EXPECT_EQ(spin->Text(), "1");

    // An emptied box also becomes Min when focus leaves.
    spin->TextBox()->selectAll();
    backspace();
    leave();
    EXPECT_EQ(spin->Text(), "1");

    // A number passing below Min on its way is kept, and the arrows follow it once it is in range.
    spin->setMin(100);
    spin->setMax(2000);
    spin->setText("500");
    // Typing over the selection passes through 8 and 80, both below Min 100, without being raised;
    // the arrows reach -800 once the number is 800.
    spin->TextBox()->selectAll();
    type("800");
    EXPECT_EQ(spin->Text(), "800");
    EXPECT_EQ(arrows()->value(), -800);
    spin->finishEditing();
    EXPECT_EQ(spin->Text(), "800");
    // Finishing "8000" clamps it to Max 2000.
    type("0");
    EXPECT_EQ(spin->Text(), "8000");
    spin->finishEditing();
    EXPECT_EQ(spin->Text(), "2000");
}

TEST_F(SpinTextTest, OnlyDigitsAndBackspaceCanBeTyped) {
    spin->setText("");
    // Letters, '-', '.', Return and Space leave an empty box empty.
    type("a-.");
    key(Qt::Key_Return, "\r");
    key(Qt::Key_Space, " ");
    EXPECT_EQ(spin->Text(), "");
    type("12");
    backspace();
    type("9");
    EXPECT_EQ(spin->Text(), "19");

    // What a KeyPress handler leaves is what the box receives.
    QObject::connect(spin, &SpinText::KeyPress, [](int& keyAscii) { keyAscii = keyAscii == '5' ? '7' : keyAscii; });
    // The handler turns '5' into '7', so "19" becomes "197".
    type("5");
    EXPECT_EQ(spin->Text(), "197");
}

TEST_F(SpinTextTest, ArrowsAndTypingRaiseChangeAndScroll) {
    spin->setText("");
    // A lone "0" is replaced by the next digit: "0" then "7" reads "7".
    type("0");
    type("7");
    EXPECT_EQ(spin->Text(), "7");
    events.clear();
    arrows()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(spin->Text(), "8");
    EXPECT_EQ(events, QStringList({"Change", "Scroll"}));

    spin->setMin(100);
    spin->setText("150");
    spin->setText("");
    events.clear();
    // Typing raises Change only, and "5" stays below Min 100; setText from code clamps the same
    // "5" to 100.
    type("5");
    EXPECT_EQ(spin->Text(), "5");
    EXPECT_EQ(events, QStringList({"Change"}));
    spin->setText("5");
    EXPECT_EQ(spin->Text(), "100");

    // Lowering MaxLength to 3 keeps "100", which already fits.
    spin->setMaxLength(3);
    EXPECT_EQ(spin->Text(), "100");
    EXPECT_EQ(spin->MaxLength(), 3);
}

TEST_F(SpinTextTest, AStoredDisabledStateDisablesTheArrowsToo) {
    spin->readProperties({{"Enabled", false}, {"Min", 2}, {"Max", 9}, {"Text", "5"}, {"ToolTipText", "Tab width"}});
    EXPECT_FALSE(spin->TextBox()->isEnabled());
    EXPECT_FALSE(arrows()->isEnabled());
    EXPECT_EQ(spin->Text(), "5");

    // Twelve properties are written; a copy read from them gets back Enabled, Min, Max, Text and
    // ToolTipText.
    const QVariantMap stored = spin->writeProperties();
    EXPECT_EQ(stored.size(), 12);
    SpinText copy(&host);
    copy.readProperties(stored);
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.Min(), 2);
    EXPECT_EQ(copy.Max(), 9);
    EXPECT_EQ(copy.Text(), "5");
    EXPECT_EQ(copy.ToolTipText(), "Tab width");

    // Enabling the spin enables both the arrows and the text box again.
    copy.setEnabled(true);
    EXPECT_TRUE(copy.findChild<QScrollBar*>("VScroll1")->isEnabled());
    EXPECT_TRUE(copy.TextBox()->isEnabled());
}

TEST_F(SpinTextTest, AnInvertedRangeSettlesInsteadOfBouncing) {
    spin->setMin(10);
    spin->setMax(5);
    // With Min 10 above Max 5, setText yields Min (10) and leaving yields Max (5).
    spin->setText("7");
    EXPECT_EQ(spin->Text(), "10");
    leave();
    EXPECT_EQ(spin->Text(), "5");
}
