/*
 * Tests the layout file format: LayoutData converted to JSON and back, rejection of malformed
 * input with a reason, an older form with one shortcut, writing files, and the default layout kept
 * with the sources. smallLayout builds a layout with a plain, a list and a popup command, a menu
 * bar, a dock and a window state, so a round trip compares each kind of record.
 */
#include "platform/dock/LayoutFile.h"
#include "support/TestEnvironment.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSize>

using namespace dock;

namespace {

// A main window's state with no dock window placed and no tool bar, as Qt writes it.
QByteArray emptyWindowState() {
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, so the byte offsets used later follow from this
    // order of writes.
    out << qint32(0xff) << qint32(0) << quint8(0xfd) << qint32(0) << QSize(800, 600);
    for (const qint32 side : {4, 4, 8, 8})
        out << side;
    out << quint8(0xfc) << qint32(0);
    return state;
}

LayoutData smallLayout() {
    LayoutData layout;
    CommandData save;
    save.key = QStringLiteral("Save File");
    save.caption = QStringLiteral("Save File");
    save.category = QStringLiteral("Sci");
    save.shortcuts = {QStringLiteral("Ctrl+S"), QStringLiteral("F12")};
    save.checked = 1;
    CommandData recent;
    recent.kind = CommandKind::List;
    recent.key = QStringLiteral("FileRecentFiles");
    recent.items = {{QStringLiteral("a.bb"), QStringLiteral("/x/a.bb")}};
    recent.maxItems = 10;
    CommandData file;
    file.kind = CommandKind::Popup;
    file.key = QStringLiteral("File");
    // The second control starts a group, and the flag must survive the round trip.
    file.controls = {{QStringLiteral("Save File"), false}, {QStringLiteral("FileRecentFiles"), true}};
    layout.commands = {save, recent, file};
    layout.bars = {{BarKind::MenuBar, QStringLiteral("MainMenu"), QStringLiteral("Menu"), true, {{QStringLiteral("File"), false}}}};
    layout.docks = {{QStringLiteral("Output"), QStringLiteral("Output window"), DockArea::Bottom, false}};
    layout.windowState = emptyWindowState();
    return layout;
}

}

TEST(LayoutFile, RoundTripKeepsEveryValue) {
    const LayoutData layout = smallLayout();
    const std::optional<LayoutData> back = layoutFromJson(layoutToJson(layout));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, layout);
}

TEST(LayoutFile, AnyFaultGivesNoLayout) {
    QByteArray json = layoutToJson(smallLayout());
    // Each pair swaps one piece of the written JSON. The swaps give an unknown kind, a duplicate
    // command key, a popup renamed so the menu bar's "File" control points nowhere (the newline
    // keeps the match off FileRecentFiles), a numeric dock area, and an unknown format version.
    const QList<QPair<QByteArray, QByteArray>> faults = {
        {"\"kind\": \"popup\"", "\"kind\": \"balloon\""},
        {"\"key\": \"FileRecentFiles\"", "\"key\": \"Save File\""},
        {"\"key\": \"File\"\n", "\"key\": \"Files\"\n"},
        {"\"area\": \"bottom\"", "\"area\": 3"},
        {"Korvo layout 1", "Korvo layout 9"},
    };
    for (const auto& [from, to] : faults) {
        QByteArray broken = json;
        // Checks that the piece is present, so a change in how the file is written cannot let the
        // test pass without replacing anything.
        ASSERT_TRUE(broken.contains(from)) << from.constData();
        broken.replace(from, to);
        QString reason;
        EXPECT_FALSE(layoutFromJson(broken, &reason)) << to.constData();
        EXPECT_FALSE(reason.isEmpty());
    }
    // A file cut in half and a top-level array give no layout either.
    EXPECT_FALSE(layoutFromJson(json.left(json.size() / 2)));
    EXPECT_FALSE(layoutFromJson("[]"));
    LayoutData fiveDockAreas = smallLayout();
    // Bytes 9 to 12 hold the qint32 written after 0xfd, and byte 12 is its low byte, so that count
    // now reads 5. The reader checks the state and names it at the start of the reason.
    fiveDockAreas.windowState[12] = 5;
    QString reason;
    EXPECT_FALSE(layoutFromJson(layoutToJson(fiveDockAreas), &reason));
    EXPECT_TRUE(reason.startsWith(QLatin1String("The window state"))) << reason.toStdString();
}

TEST(LayoutFile, ALayoutOfOneShortcutPerCommandStillReads) {
    QByteArray json = layoutToJson(smallLayout());
    // The match follows the writer's indentation exactly, and the assert confirms the writer still
    // produces it.
    const QByteArray shortcuts = "\"shortcuts\": [\n                \"Ctrl+S\",\n                \"F12\"\n            ]";
    ASSERT_TRUE(json.contains(shortcuts));
    // A single "shortcut" string reads as a list of one, while a number inside "shortcuts" is
    // rejected.
    json.replace(shortcuts, "\"shortcut\": \"Ctrl+S\"");
    const std::optional<LayoutData> layout = layoutFromJson(json);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->commands[0].shortcuts, QStringList{QStringLiteral("Ctrl+S")});
    EXPECT_FALSE(layoutFromJson(layoutToJson(smallLayout()).replace("\"F12\"", "12")));
}

class LayoutFiles : public KorvoTest {};

TEST_F(LayoutFiles, WritingCreatesTheFolderAndReplacesWhole) {
    const QString path = homeFile(QStringLiteral("Layouts/Layout0.8_0.mp"));
    // Writing into Layouts creates the folder, which afterwards holds only the final file, with no
    // temporary left beside it.
    ASSERT_TRUE(writeLayoutFile(path, smallLayout()));
    EXPECT_EQ(readLayoutFile(path), smallLayout());
    EXPECT_EQ(QDir(homeFile(QStringLiteral("Layouts"))).entryList(QDir::Files), QStringList{QStringLiteral("Layout0.8_0.mp")});
    EXPECT_FALSE(readLayoutFile(homeFile(QStringLiteral("missing.mp"))));
}

TEST(DefaultLayout, HoldsTheCommandsBarsPanesAndDocksTheShellNeeds) {
    const std::optional<LayoutData> layout = readLayoutFile(QStringLiteral(KORVO_SOURCE_DIR "/data/Layout.mp"));
    ASSERT_TRUE(layout);
    QSet<QString> keys;
    for (const CommandData& c : layout->commands)
        keys.insert(c.key);
    // Ten keys are checked: three must be absent and the other seven present.
    for (const char* key : {"New Line", "Exit", "Review Declarations", "Save All Files", "Strict Mode", "WindowList",
                            "FileRecentFiles", "Set As Main File", "Edit As File", "New Vertical Tab Group"})
        EXPECT_EQ(keys.contains(QLatin1String(key)),
                  QByteArray(key) != "Review Declarations" && QByteArray(key) != "Save All Files" && QByteArray(key) != "Strict Mode")
            << key;
    for (const char* popup : {"File", "Edit", "View", "Insert", "Compile", "Project", "Settings", "Window", "Help",
                              "PopupMenu1", "TabsContextMenu", "ProjectManagerPopupMenu", "SnippetsPopupMenu"})
        EXPECT_TRUE(keys.contains(QLatin1String(popup))) << popup;

    QStringList bars;
    for (const BarData& bar : layout->bars)
        bars.append(bar.key);
    EXPECT_EQ(bars, (QStringList{"MainMenu", "Standard", "CompilerToolBar", "Command Line", "StatusBar"}));
    QStringList panes;
    for (const ControlData& control : layout->bars.last().controls)
        panes.append(control.key);
    EXPECT_EQ(panes, (QStringList{"StatusMain", "Edit1", "Position", "StatusProgressBar", "StatusTime"}));
    for (const CommandData& c : layout->commands) {
        if (c.key == QLatin1String("StatusProgressBar")) {
            // The progress pane is part of the layout but starts hidden.
            EXPECT_FALSE(c.visible);
        }
    }
    QStringList docks;
    for (const DockData& d : layout->docks)
        docks.append(d.key);
    EXPECT_EQ(docks, (QStringList{"Projects", "FileExplorer", "CodeExplorer", "Snippets", "Output"}));
    // The default layout stores no window state, which is what the fresh-start test in
    // DockLayerTest relies on.
    EXPECT_TRUE(layout->windowState.isEmpty());

    // The built-in copy is the same file.
    EXPECT_EQ(readLayoutFile(QStringLiteral(":/Layout.mp")), layout);
}
