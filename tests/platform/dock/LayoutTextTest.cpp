/*
 * Tests the one-line layout text that a DockLayer writes and reads back. The fixture builds two
 * layers on two main windows from the same layout resource, so text written by the first layer can
 * be loaded into the second and the two compared. The shown helper flattens a layer's document
 * windows into key/caption/group strings, so a loaded arrangement can be checked in order. The
 * tests cover quoting of awkward characters, which parts of the layout a load leaves alone, and a
 * faulty text that must be refused with no side effects.
 */
#include "platform/dock/DockLayer.h"
#include "platform/dock/LayoutText.h"
#include "support/TestEnvironment.h"

#include <QMainWindow>

using namespace dock;

namespace {

class LayoutTextTest : public KorvoTest {
protected:
    void SetUp() override {
        KorvoTest::SetUp();
        // Both layers start from the same resource layout, and a failed load stops SetUp, so no
        // test body runs on a half-built pair.
        for (QMainWindow* window : {&first, &second}) {
            layers.append(new DockLayer(*window));
            ASSERT_TRUE(layers.last()->loadLayout(QStringLiteral(":/Layout.mp")));
        }
    }

    // Lists each document window as key/caption/group index in the order the area reports them,
    // e.g. "/x/b.bb/b.bb/1" for b in the second group.
    QStringList shown(const DockLayer& layer) const {
        QStringList keys;
        for (DocumentWindow* window : layer.documents().windows())
            keys.append(window->key() + QLatin1Char('/') + window->caption() + QLatin1Char('/') +
                        QString::number(layer.documents().groupIndexOf(*window)));
        return keys;
    }

    QMainWindow first;
    QMainWindow second;
    QList<DockLayer*> layers;
};

}

TEST_F(LayoutTextTest, CarriesTheLayoutAndTheDocumentWindowsInOneQuotableLine) {
    DocumentArea& area = layers[0]->documents();
    area.add(QStringLiteral("a \"1\".bb"), new QWidget, QStringLiteral("/x/a \"1\".bb"));
    DocumentWindow& b = area.add(QStringLiteral("b.bb"), new QWidget, QStringLiteral("/x/b.bb"));
    area.add(QStringLiteral("c.bb"), new QWidget, QStringLiteral("HELP WINDOW"));
    // Splitting b off beside the others puts it in group 1 while a and c stay in group 0, and the
    // load below must bring that split back.
    area.splitOff(b, TabGroupSide::Beside);
    // A caption holding CR and LF, together with the quotes in a's name, checks that the text
    // carries these characters escaped rather than raw.
    layers[0]->command(QStringLiteral("Save File")).setCaption(QStringLiteral("Keep\r\nit"));
    layers[0]->dockWindow(QStringLiteral("Output")).hide();
    const QString text = layers[0]->layoutText();
    EXPECT_FALSE(text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')));
    // Earlier versions load the whole layout from it.
    const std::optional<LayoutTextData> written = layoutFromText(text);
    ASSERT_TRUE(written);
    // The layout parsed from the text must hold the commands unchanged, edited caption included.
    EXPECT_EQ(written->layout.commands, layers[0]->layout().commands);

    ASSERT_TRUE(layers[1]->loadLayoutText(text));
    // The expected order runs group by group, with a and c in group 0 and then b in group 1; c's
    // key is its HELP WINDOW string rather than a path.
    EXPECT_EQ(shown(*layers[1]), (QStringList{"/x/a \"1\".bb/a \"1\".bb/0", "HELP WINDOW/c.bb/0", "/x/b.bb/b.bb/1"}));
    // The window made last by splitOff comes back active, and the restored window has no form of
    // its own, unlike the ones added to the first layer.
    EXPECT_EQ(layers[1]->documents().active()->key(), QStringLiteral("/x/b.bb"));
    EXPECT_FALSE(layers[1]->documents().active()->form());
    EXPECT_TRUE(layers[1]->dockWindow(QStringLiteral("Output")).isHidden());
}

TEST_F(LayoutTextTest, LoadingOneLeavesTheCommandsAndTheBarsAsTheyAre) {
    const QString text = layers[0]->layoutText();
    layers[1]->command(QStringLiteral("Export To HTML")).setShortcut(QStringLiteral("Ctrl+Shift+K"));
    layers[1]->command(QStringLiteral("FileRecentFiles")).addItem(QStringLiteral("a.bb"), QStringLiteral("/x/a.bb"));
    layers[1]->bar(QStringLiteral("Standard")).setVisible(false);
    // The second layer's commands and bars are changed before the load, and the load must keep
    // those changes.
    const LayoutData before = layers[1]->layout();

    ASSERT_TRUE(layers[1]->loadLayoutText(text));
    const LayoutData after = layers[1]->layout();
    EXPECT_EQ(after.commands, before.commands);
    EXPECT_EQ(after.bars, before.bars);
}

TEST_F(LayoutTextTest, AFaultyTextChangesNothing) {
    const QString before = layers[1]->layoutText();
    EXPECT_FALSE(layers[1]->loadLayoutText(QStringLiteral("not base64 at all!")));
    // Valid base64 whose JSON holds an empty layout object is also refused rather than taken as an
    // empty layout.
    EXPECT_FALSE(layers[1]->loadLayoutText(QString::fromLatin1(QByteArray("{\"layout\":{}}").toBase64())));
    // One window with group index 1 and nothing in group 0 is a text whose groups skip a number.
    LayoutTextData skipsAGroup{layers[0]->layout(), {{QStringLiteral("k"), QStringLiteral("k"), 1, true}}};
    EXPECT_FALSE(layers[1]->loadLayoutText(layoutToText(skipsAGroup)));
    // After the three refusals, the layer still writes the same text and holds no document
    // windows.
    EXPECT_EQ(layers[1]->layoutText(), before);
    EXPECT_EQ(layers[1]->documents().windowCount(), 0);
}
