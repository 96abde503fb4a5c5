/*
 * Checks readSavedLayout on one slot file. A file never written reads as nothing and raises no
 * prompt, and a saved layout reads back equal. A file with a damaged window state is renamed with
 * a .damaged suffix and reported in exactly one prompt.
 */
#include "platform/dock/DockLayer.h"
#include "platform/dock/SavedLayout.h"
#include "support/DamagedWindowState.h"
#include "support/TestEnvironment.h"

#include <QFile>

using namespace dock;

class SavedLayouts : public KorvoTest {};

TEST_F(SavedLayouts, ADamagedLayoutIsSetAsideOnceAndTheUserToldWhich) {
    const QString path = homeFile(QStringLiteral("Layouts/Layout0.8_1.mp"));
    EXPECT_FALSE(readSavedLayout(path));
    EXPECT_TRUE(prompts.isEmpty()) << "a slot never saved is no fault";

    QMainWindow window;
    DockLayer* layer = new DockLayer(window);
    ASSERT_TRUE(layer->loadLayout(QStringLiteral(":/Layout.mp")));
    ASSERT_TRUE(layer->saveLayout(path));
    EXPECT_EQ(readSavedLayout(path), layer->layout());

    // Damages the window state at offset 15, and the renamed copy must keep exactly those damaged
    // bytes.
    DamageWindowState(path, 15, '\x7f');
    const QByteArray damaged = readAll(path);
    EXPECT_FALSE(readSavedLayout(path));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].text.contains(path)) << prompts[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readAll(path + QStringLiteral(".damaged")), damaged);
    // The slot file is gone now, so reading it again is the silent missing case.
    EXPECT_FALSE(readSavedLayout(path));
    EXPECT_EQ(prompts.size(), 1);
}
