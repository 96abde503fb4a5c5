/*
 * Drives the loaded main window through its startup state, the quick help line, saving and
 * restoring window placement, exit prompts, document activation, layout repair and the host
 * interface that the docking layer answers. Most tests act on the fixture's main window. They read
 * results back through the settings store, the status pane globals, and the docking layer's
 * command and document lookups. Prompts are answered by scriptButton in the order scripted, and
 * savePrompts returns what was asked.
 */
#include "shell/MainWindowFixture.h"
#include "editor/frmDoc.h"
#include "language/complete/QuickHelp.h"
#include "platform/Host.h"
#include "platform/KorvoError.h"
#include "platform/SettingsStore.h"
#include "vocabulary/SettingsValues.h"
#include "shell/DocumentActivation.h"
#include "shell/StatusObjects.h"
#include "shell/WindowPlacement.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileInfo>
#include <QWindow>

#include <limits>

namespace {
// Reads a stored setting by section and key; the minimised close test reads a key that was never
// saved as an empty string.
QString setting(const char* section, const char* key) {
    return platform::GetSetting(QLatin1String(section), QLatin1String(key));
}
}

// Expects the five dock panels in this order, each caption matching its form's title, and the
// quick help line hosted in the Edit1 pane. While the window is open, Instance/Handle holds this
// process's id; the close tests later expect that value to be reset or kept.
TEST_F(MainWindowTest, LoadingBuildsTheBarsPanesAndDockPanels) {
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Korvo"));
    QStringList captions;
    for (const dock::DockWindow* window : main->DS->dockWindows())
        captions.append(window->caption() + QLatin1Char('=') + window->form()->windowTitle());
    EXPECT_EQ(captions, (QStringList{"Projects=Projects", "File Explorer=File Explorer", "Code Explorer=Code Explorer",
                                     "Snippets Manager=Snippets Manager", "Output window=Output window"}));
    ASSERT_TRUE(gStatusMain && gStatusBar && gPositionPane && gStatusProgressBar && gEdit1Pane);
    EXPECT_EQ(gEdit1Pane->hostedWidget(), main->Rtb);
    EXPECT_FALSE(gStatusProgressBar->visible());
    EXPECT_TRUE(main->DS->command(QStringLiteral("Next File Tab")).autoRepeat());
    EXPECT_EQ(setting("Instance", "Handle"), QString::number(QCoreApplication::applicationPid()));

    // The selection 6,1 covers the 'a'; colouring it must leave the text as set, and a longer
    // string must measure wider.
    main->Rtb->setText(QStringLiteral("Print a, b"));
    main->Rtb->setSelection(6, 1);
    main->Rtb->setSelectionColour(255);
    EXPECT_EQ(main->Rtb->Text(), QStringLiteral("Print a, b"));
    EXPECT_GT(main->TextWidth(QStringLiteral("Print a, b")), main->TextWidth(QStringLiteral("Print")));
}

TEST_F(MainWindowTest, AnUnchangedQuickHelpIsNotRedrawnYetComesBackAfterTheLineWasCleared) {
    int redraws = 0;
    // Redraws are counted through textChanged, so a show that changes nothing in the line must
    // emit no change at all.
    QObject::connect(main->Rtb, &QTextEdit::textChanged, main->Rtb, [&redraws] { ++redraws; });
    quickHelp().show(QStringLiteral("Foo (a, b)"), 5, 1, QuickHelp::kArgumentColour);
    EXPECT_EQ(main->Rtb->Text(), "Foo (a, b)");
    const int first = redraws;
    EXPECT_GT(first, 0);
    // Same text, same argument start 5, same colour: the second call is expected to draw nothing.
    quickHelp().show(QStringLiteral("Foo (a, b)"), 5, 1, QuickHelp::kArgumentColour);
    EXPECT_EQ(redraws, first) << "the same help again draws nothing";
    quickHelp().show(QStringLiteral("Foo (a, b)"), 8, 1, QuickHelp::kArgumentColour);
    EXPECT_GT(redraws, first) << "the next argument coloured";

    // What the progress pane does when it takes the place of the position pane.
    main->Rtb->setText(QString());
    // This call matches the one just before the line was emptied, yet it must draw again. So the
    // check for an unchanged help cannot rest on the previous call's arguments alone.
    quickHelp().show(QStringLiteral("Foo (a, b)"), 8, 1, QuickHelp::kArgumentColour);
    EXPECT_EQ(main->Rtb->Text(), "Foo (a, b)");
    quickHelp().clear();
    EXPECT_TRUE(main->Rtb->Text().isEmpty());
}

// A section with nothing stored reads as the default frame 1000,1000,8000,7000 with state 2. The
// stored values then go through out-of-range and unreadable cases against a 19200 by 12000 screen.
TEST_F(MainWindowTest, PlacementComesBackOnScreen) {
    const QString section = QStringLiteral("Layout0.8_0");
    const QSize screen(19200, 12000);
    WindowPlacement placement = ReadStartPlacement(section, screen);
    EXPECT_EQ(placement.frame, (FrameTwips{1000, 1000, 8000, 7000}));
    EXPECT_EQ(placement.state, 2);
    platform::SaveSetting(section, QStringLiteral("MainTop"), QStringLiteral("99999"));
    platform::SaveSetting(section, QStringLiteral("MainLeft"), QStringLiteral("18901"));
    platform::SaveSetting(section, QStringLiteral("MainWidth"), QStringLiteral("30000"));
    placement = ReadStartPlacement(section, screen);
    // With top 99999 far below a 12000-high screen and left 18901, the frame falls back to the
    // default left and top but keeps the stored width. stored keeps the raw numbers.
    EXPECT_EQ(placement.frame, (FrameTwips{1000, 1000, 30000, 7000}));
    EXPECT_EQ(placement.stored, (FrameTwips{18901, 99999, 30000, 7000}));
    platform::SaveSetting(section, QStringLiteral("MainLeft"), QStringLiteral("18900"));
    // Left 18900 is kept where 18901 was not, so on this 19200-wide screen the limit for the left
    // edge lies between the two.
    EXPECT_EQ(ReadStartPlacement(section, screen).frame.left, 18900);
    // Sizes that are no number or not positive read as the defaults.
    platform::SaveSetting(section, QStringLiteral("MainWidth"), QStringLiteral("-30"));
    platform::SaveSetting(section, QStringLiteral("MainHeight"), QStringLiteral("7e3"));
    EXPECT_EQ(ReadStartPlacement(section, screen).stored, (FrameTwips{18900, 99999, 8000, 7000}));
    // The slot placement reads the same section, but its defaults for width and height are 7000
    // and 6500 rather than 8000 and 7000.
    EXPECT_EQ(ReadSlotPlacement(section).stored, (FrameTwips{18900, 99999, 7000, 6500}));
}

TEST(WindowPlacement, AFrameIsFittedIntoTheAreaWhateverTheStoredNumbers) {
    const QRect area(0, 30, 800, 570);
    const QSize perPixel(15, 15);
    // The expected pixels match dividing by perPixel: 1500/15 = 100, 1200/15 = 80, 6000/15 = 400,
    // 4500/15 = 300. The area runs from y 30 down to 600.
    EXPECT_EQ(FitFrame({1500, 1200, 6000, 4500}, perPixel, area), QRect(100, 80, 400, 300)) << "a frame that fits stays";
    EXPECT_EQ(FitFrame({1500, 1200, 21000, 13500}, perPixel, area), QRect(0, 30, 800, 570));
    // 9000/15 = 600 and 6000/15 = 400 would end at 1000 and 700, past the area's right edge 800
    // and bottom 600. So the frame moves back to 400,300 and keeps its 400 by 300 size.
    EXPECT_EQ(FitFrame({9000, 6000, 6000, 4500}, perPixel, area), QRect(400, 300, 400, 300)) << "moved in from the far edges";
    EXPECT_EQ(FitFrame({-30000000, -30000000, 6000, 4500}, perPixel, area), QRect(0, 30, 400, 300));
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // Extreme int values must not overflow in the conversion or the edge arithmetic. A frame of
    // most in every field clamps to the whole area, as does least for the origin with most for the
    // size.
    EXPECT_EQ(FitFrame({most, most, most, most}, perPixel, area), area);
    EXPECT_EQ(FitFrame({least, least, most, most}, {1, 1}, area), area);
    // A one-pixel frame at x most and y least lands in the last column, 799, and on the first row,
    // 30.
    EXPECT_EQ(FitFrame({most, least, 1, 1}, {1, 1}, area), QRect(799, 30, 1, 1));
}

TEST_F(MainWindowTest, ClosingInNormalStateSavesPlacementAndLayout) {
    main->setWindowState(Qt::WindowNoState);
    main->show();
    // resize sets the client size, so the decoration is subtracted to make the outer frame exactly
    // 800 by 600.
    const QSize decoration = main->frameGeometry().size() - main->size();
    main->move(100, 80);
    main->resize(QSize(800, 600) - decoration);
    ASSERT_EQ(main->frameGeometry(), QRect(100, 80, 800, 600));
    EXPECT_TRUE(main->close());
    // The saved numbers are the pixel frame times 15: 80 becomes 1200, 100 becomes 1500, 800
    // becomes 12000 and 600 becomes 9000. Closing also writes the layout file and sets
    // Instance/Handle to 0.
    EXPECT_EQ(setting("Layout0.8_0", "MainTop"), QStringLiteral("1200"));
    EXPECT_EQ(setting("Layout0.8_0", "MainLeft"), QStringLiteral("1500"));
    EXPECT_EQ(setting("Layout0.8_0", "MainWidth"), QStringLiteral("12000"));
    EXPECT_EQ(setting("Layout0.8_0", "MainHeight"), QStringLiteral("9000"));
    EXPECT_EQ(setting("Layout0.8_0", "MainState"), QStringLiteral("0"));
    EXPECT_TRUE(QFileInfo::exists(homeFile(QStringLiteral("Layouts/Layout0.8_0.mp"))));
    EXPECT_EQ(setting("Instance", "Handle"), QStringLiteral("0"));
}

TEST_F(MainWindowTest, ClosingMinimisedSavesNeitherLayoutNorPlacement) {
    main->show();
    // The platform reports the states of the show and of the minimising
    // later; both are in before the close, which must see the window minimised.
    QApplication::processEvents();
    main->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    ASSERT_TRUE(main->isMinimized());
    ASSERT_EQ(main->windowHandle()->windowStates(), Qt::WindowMinimized);
    platform::SaveSetting(QStringLiteral("Instance"), QStringLiteral("Handle"), QStringLiteral("4242"));
    EXPECT_TRUE(main->close());
    // A minimised close writes neither MainTop nor MainState, so both read back empty, and it
    // leaves no layout file under Layouts.
    EXPECT_TRUE(setting("Layout0.8_0", "MainTop").isEmpty());
    EXPECT_TRUE(setting("Layout0.8_0", "MainState").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(homeFile(QStringLiteral("Layouts/Layout0.8_0.mp"))));
    // Another instance has the hand-off now: its claim stays.
    EXPECT_EQ(setting("Instance", "Handle"), QStringLiteral("4242"));
}

TEST_F(MainWindowTest, ExitAsksForEachChangedFileAndStopsAtCancel) {
    openFiles({QStringLiteral("a.bb"), QStringLiteral("b.bb"), QStringLiteral("c.bb")});
    dock::DocumentArea& area = main->DS->documents();
    ASSERT_EQ(area.windowCount(), 3);
    for (dock::DocumentWindow* window : area.windows())
        qobject_cast<frmDoc*>(window->form())->setDirty(true);
    // All three documents are dirty. The scripted answers are used in order: No for a.bb, then
    // Cancel for b.bb.
    scriptButton(platform::vbNo);
    scriptButton(platform::vbCancel);

    main->DS->command(QStringLiteral("Exit")).action()->trigger();
    const QList<platform::PromptRequest> asked = savePrompts();
    // Only two prompts are expected. a.bb closes without saving, and the Cancel on b.bb ends the
    // exit before c.bb is asked, so b.bb and c.bb stay open.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text, QStringLiteral("The text in the file 'a.bb' has changed.\r\n\r\nDo you want to save the changes ?"));
    EXPECT_EQ(asked[0].buttons, platform::vbYesNoCancel);
    EXPECT_EQ(asked[0].icon, platform::vbQuestion);
    EXPECT_EQ(asked[0].title, QStringLiteral("Korvo"));
    EXPECT_FALSE(area.find(homeFile(QStringLiteral("a.bb"))));
    EXPECT_TRUE(area.find(homeFile(QStringLiteral("b.bb"))));
    EXPECT_TRUE(area.find(homeFile(QStringLiteral("c.bb"))));
    // The exit was cancelled: later starts still hand over to this instance.
    EXPECT_EQ(setting("Instance", "Handle"), QString::number(QCoreApplication::applicationPid()));
}

TEST_F(MainWindowTest, ActivationMovesTheKeysAndShowsTheFunction) {
    openFiles({QStringLiteral("a.bb"), QStringLiteral("b.bb")});
    dock::DocumentArea& area = main->DS->documents();
    // Activating a.bb and then b.bb moves the active key into the previous key. The status pane,
    // the compiler box and the active document follow b.bb.
    area.activate(area.item(homeFile(QStringLiteral("a.bb"))));
    area.activate(area.item(homeFile(QStringLiteral("b.bb"))));
    EXPECT_EQ(gPreviousDocWindowKey, homeFile(QStringLiteral("a.bb")));
    EXPECT_EQ(gActiveDocWindowKey, homeFile(QStringLiteral("b.bb")));
    EXPECT_EQ(gStatusMain->text(), QStringLiteral("*Main Program*"));
    EXPECT_EQ(main->DS->command(QStringLiteral("cboCompilers")).text(), QStringLiteral("Blitz"));
    EXPECT_EQ(main->ActiveDocument(), area.item(homeFile(QStringLiteral("b.bb"))).form());
    EXPECT_TRUE(main->DS->command(QStringLiteral("Save File")).enabled());
    EXPECT_TRUE(main->DS->command(QStringLiteral("Close File")).enabled());

    // Hiding both document windows leaves none counted, no active document, and the commands that
    // need a document disabled.
    area.setVisible(area.item(homeFile(QStringLiteral("b.bb"))), false);
    area.setVisible(area.item(homeFile(QStringLiteral("a.bb"))), false);
    EXPECT_EQ(area.windowCount(), 0);
    EXPECT_EQ(main->ActiveDocument(), nullptr);
    EXPECT_FALSE(main->DS->command(QStringLiteral("Save File")).enabled());
    EXPECT_FALSE(main->DS->command(QStringLiteral("Toggle Bookmark")).enabled());
}

TEST_F(MainWindowTest, ALayoutWithoutADockPanelGetsItBackAndKeepsTheQuickHelpLine) {
    // The Snippets dock and the saved window state are taken out of the current layout, which is
    // then applied, so the panel is gone.
    dock::LayoutData layout = main->DS->layout();
    layout.docks.removeIf([](const dock::DockData& d) { return d.key == QLatin1String("Snippets"); });
    layout.windowState.clear();
    main->DS->applyLayout(layout);
    EXPECT_FALSE(main->DS->findDockWindow(QStringLiteral("Snippets")));
    // Running the setup steps again must rebuild the missing panel with its caption and form
    // title, and must leave the quick help line in the Edit1 pane.
    main->AdditionalUISetup();
    main->AddDockForms(false);
    ASSERT_TRUE(main->DS->findDockWindow(QStringLiteral("Snippets")));
    EXPECT_EQ(main->DS->dockWindow(QStringLiteral("Snippets")).caption(), QStringLiteral("Snippets Manager"));
    EXPECT_EQ(main->DS->dockWindow(QStringLiteral("Snippets")).form()->windowTitle(), QStringLiteral("Snippets Manager"));
    EXPECT_EQ(gEdit1Pane->hostedWidget(), main->Rtb);
    EXPECT_EQ(main->Rtb->parentWidget()->objectName(), QStringLiteral("Edit1"));
}

TEST_F(MainWindowTest, TheQuickHelpLineKeepsSelectionsInsideItsText) {
    // The line end comes back as one space: 'Print a' plus CR LF, 9 characters, reads as 'Print a
    // ', 8. Selections past the end (50,10) and at negative positions (-3,-1) must be coloured
    // without changing the text.
    main->Rtb->setText(QStringLiteral("Print a\r\n"));
    EXPECT_EQ(main->Rtb->Text(), QStringLiteral("Print a "));
    main->Rtb->setSelection(50, 10);
    main->Rtb->setSelectionColour(0xFF0000);
    main->Rtb->setSelection(-3, -1);
    main->Rtb->setSelectionColour(255);
    EXPECT_EQ(main->Rtb->Text(), QStringLiteral("Print a "));
    main->Rtb->setWidthTwips(3000);
    EXPECT_EQ(main->Rtb->widthTwips(), 3000);
}

TEST_F(MainWindowTest, TheDockingLayerAnswersAsTheHost) {
    openFiles({QStringLiteral("a.bb"), QStringLiteral("b.bb")});
    platform::Host& host = platform::host();
    EXPECT_EQ(host.documentWindowCount(), 2);
    // Document keys come back in opening order, and activating by key updates gActiveDocWindowKey;
    // an unknown key throws KorvoError.
    EXPECT_EQ(host.documentWindowKeys(), (QStringList{homeFile(QStringLiteral("a.bb")), homeFile(QStringLiteral("b.bb"))}));
    host.activateDocumentWindow(homeFile(QStringLiteral("a.bb")));
    EXPECT_EQ(gActiveDocWindowKey, homeFile(QStringLiteral("a.bb")));
    EXPECT_THROW(host.activateDocumentWindow(QStringLiteral("nowhere.bb")), KorvoError);
    host.setDocumentWindowCaption(homeFile(QStringLiteral("a.bb")), QStringLiteral("a.bb *"));
    EXPECT_EQ(main->DS->documents().item(homeFile(QStringLiteral("a.bb"))).caption(), QStringLiteral("a.bb *"));

    host.setStatusPaneText(QStringLiteral("Position"), QStringLiteral("Ln 1"));
    EXPECT_EQ(gPositionPane->text(), QStringLiteral("Ln 1"));
    QList<platform::CommandListItem> many;
    for (int i = 0; i < 15; ++i)
        many.append({QString::number(i), QStringLiteral("/p/%1.bb").arg(i)});
    host.setCommandListItems(QStringLiteral("FileRecentFiles"), many);
    // Fifteen recent files are offered and the list keeps gRecentFiles of them. Disabling a
    // command that does not exist must not throw, or the test fails on the last line.
    EXPECT_EQ(host.commandListItems(QStringLiteral("FileRecentFiles")).size(), gRecentFiles);
    EXPECT_FALSE(host.hasCommand(QStringLiteral("Nothing")));
    host.setCommandEnabled(QStringLiteral("Nothing"), false);
}
