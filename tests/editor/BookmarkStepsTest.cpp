/*
 * Checks how stepping to the next or previous bookmark moves across documents held by a fake host.
 * The search leaves the active document and goes through the others in the host's window order,
 * wrapping round. A setting keeps the search inside one document. Each fixture document holds the
 * same ten lines. Bookmarks are set on the current view or directly on a document's editor, and
 * the tests read back the active document, the host's active key and the caret line.
 */
#include "editor/EditorFixture.h"

#include "editor/ActiveDocument.h"
#include "editor/BookmarkSteps.h"
#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "support/FakeHost.h"
#include "vocabulary/Markers.h"
#include "vocabulary/SettingsValues.h"

namespace {

const QByteArray kTenLines = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n";

long caretLine() {
    return SciLineFromPosition(SciGetCurrentPos());
}

// Reads the marker bits of one line straight from that document's editor, so it works whether or
// not the document is active.
bool hasBookmark(const frmDoc& doc, long line) {
    return SciDirect(doc.SciEdi_WndData, QsciScintillaBase::SCI_MARKERGET, uptr_t(line)) & markerMask(MARKER_BOOKMARK);
}

// Documents A, B and C in the host's order; A has a bookmark on line 5 with
// the caret there and is active, B has one on line 3.
class BookmarkStepsTest : public EditorTest {
protected:
    // Each hosted() call makes its document current, so every SciMarkerAdd goes to the document
    // created just before it. The windows are appended as C, B, A, and swapping the first and last
    // gives the order A, B, C.
    void SetUp() override {
        EditorTest::SetUp();
        c = hosted("C");
        b = hosted("B");
        SciMarkerAdd(3, MARKER_BOOKMARK);
        a = hosted("A");
        SciMarkerAdd(5, MARKER_BOOKMARK);
        SciGotoLine(5);
        std::swap(host.windows[0], host.windows[2]);
        host.activeKey = "A";
    }

    // Keyed by the document's name, with an ID of its own, as the main window's windows are.
    std::unique_ptr<frmDoc> hosted(const QString& key) {
        // The key, caption and ID follow the main window's scheme, so the bookmark steps can find
        // the document and activate it through the host.
        auto doc = openDocument(kTenLines, key);
        doc->m_strDocumentWindowID = "{ID-" + key + "}";
        host.windows.append({key, doc.get(), key, doc->m_strDocumentWindowID});
        return doc;
    }

    FakeHost host;
    std::unique_ptr<frmDoc> a, b, c;
};

}

TEST_F(BookmarkStepsTest, NextBookmarkGoesOnToTheNextDocumentThatHasOne) {
    GotoNextBookmark();
    EXPECT_EQ(gActiveDoc, b.get());
    EXPECT_EQ(host.activeKey, "B");
    EXPECT_EQ(caretLine(), 3);
    EXPECT_TRUE(host.redraw);

    // On from the window after the active one, round to the first.
    SciDirect(c->SciEdi_WndData, QsciScintillaBase::SCI_MARKERADD, 7, MARKER_BOOKMARK);
    GotoNextBookmark();
    EXPECT_EQ(gActiveDoc, c.get());
    EXPECT_EQ(caretLine(), 7);
    GotoNextBookmark();
    EXPECT_EQ(gActiveDoc, a.get());
    EXPECT_EQ(caretLine(), 5);
}

TEST_F(BookmarkStepsTest, PreviousBookmarkSearchesTheOtherDocumentsFromTheirEnds) {
    SciDirect(b->SciEdi_WndData, QsciScintillaBase::SCI_MARKERADD, 8, MARKER_BOOKMARK);
    GotoPrevBookmark();
    EXPECT_EQ(gActiveDoc, b.get()) << "C has none, B comes round after it";
    EXPECT_EQ(caretLine(), 8);
    GotoPrevBookmark();
    EXPECT_EQ(caretLine(), 3);
}

TEST_F(BookmarkStepsTest, SingleFileBookmarksStayInTheDocument) {
    BookMarksSingleFileBased = 1;
    GotoNextBookmark();
    EXPECT_EQ(gActiveDoc, a.get());
    EXPECT_EQ(caretLine(), 5);

    BookMarksSingleFileBased = 0;
    // With B cleared, no other document has a bookmark, so the step stays in A and the host is not
    // switched.
    SciDirect(b->SciEdi_WndData, QsciScintillaBase::SCI_MARKERDELETEALL, MARKER_BOOKMARK);
    GotoNextBookmark();
    EXPECT_EQ(gActiveDoc, a.get()) << "no bookmark outside A";
    EXPECT_EQ(host.activeKey, "A");
    SciGotoLine(9);
    GotoPrevBookmark();
    EXPECT_EQ(caretLine(), 5);
}

TEST_F(BookmarkStepsTest, ClearingAllBookmarksKeepsTheActiveDocument) {
    // Clearing removes the bookmarks in every document, including the inactive B, and does not
    // change which document is active.
    ClearAllBookmarks();
    EXPECT_FALSE(hasBookmark(*a, 5));
    EXPECT_FALSE(hasBookmark(*b, 3));
    EXPECT_EQ(gActiveDoc, a.get());
    EXPECT_EQ(host.activeKey, "A");
}
