#include "editor/JoinedLineBreaks.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "platform/scintilla/SciView.h"

#include <QObject>

#include <utility>
#include <vector>

using S = QsciScintillaBase;

namespace {

// Where a line end may meet one of the other kind: text put in after a lone
// CR or before an LF alone, or the place where a deletion brings a CR and
// an LF together (no text).
struct BesideLineEnd {
    long position;
    long length;
    bool crBefore;  // else an LF follows
};

// Edits kept in mind for one view, moved along with the text the view changes after them.
class EditsBesideLineEnds : public QObject {
public:
    static constexpr const char* kName = "EditsBesideLineEnds";

    explicit EditsBesideLineEnds(SciView& view) : QObject(&view), view_(view) {
        setObjectName(QLatin1String(kName));
        connect(&view, &S::SCN_MODIFIED, this, [this](int position, int modificationType, const char*, int length, int) {
            // Undo and Redo put back the bytes that were there, split already or not.
            if (modificationType & (S::SC_PERFORMED_UNDO | S::SC_PERFORMED_REDO))
                edits_.clear();
            else if (modificationType & S::SC_MOD_BEFOREINSERT)
                beforeInsertion(position, length);
            else if (modificationType & S::SC_MOD_BEFOREDELETE)
                beforeDeletion(position, length);
        });
    }

    std::vector<BesideLineEnd> take() { return std::exchange(edits_, {}); }

private:
    // More would come only from an edit that changes many places beside
    // such line ends before the update: the oldest go unsplit rather than
    // have every change move each one kept.
    static constexpr std::size_t kMost = 64;

    char byteAt(long position) const {
        return position < 0 ? '\0' : static_cast<char>(view_.send(S::SCI_GETCHARAT, static_cast<uptr_t>(position)));
    }

    void keep(const BesideLineEnd& edit) {
        if (edits_.size() == kMost)
            edits_.erase(edits_.begin());
        edits_.push_back(edit);
    }

    void beforeInsertion(long position, long length) {
        for (BesideLineEnd& kept : edits_)
            if (position <= kept.position)
                kept.position += length;
            else if (position < kept.position + kept.length)
                kept.length += length;
        const char before = byteAt(position - 1);
        const char after = byteAt(position);
        if (before == '\r' && after != '\n')
            keep({position, length, true});
        else if (after == '\n' && before != '\r')
            keep({position, length, false});
    }

    void beforeDeletion(long position, long length) {
        std::erase_if(edits_, [&](BesideLineEnd& kept) {
            if (position + length <= kept.position) {
                kept.position -= length;
                return false;
            }
            return position < kept.position + kept.length;
        });
        if (byteAt(position - 1) == '\r' && byteAt(position + length) == '\n')
            keep({position, 0, true});
    }

    SciView& view_;
    std::vector<BesideLineEnd> edits_;
};

// Found by name: the class has no meta-object of its own for a cast to tell it apart.
EditsBesideLineEnds* editsOf(SciView* view) {
    QObject* child =
        view ? view->findChild<QObject*>(QLatin1String(EditsBesideLineEnds::kName), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<EditsBesideLineEnds*>(child);
}

// The bytes from..to become `kind`: the new go in before the old go out, so
// that no line end in between joins or splits another.
void rewriteBreaks(long from, long to, char kind) {
    SciInsertText(to, QByteArray(to - from, kind));
    SciDeleteRange(from, to - from);
}

// Whether a CR and an LF met at the edit's edge, and were split: the LFs
// from there take the kind of the CR before them, or the CRs up to there
// that of the LF after them, all of them, since one left would join the
// new line end beside it in turn.
bool split(const BesideLineEnd& edit) {
    if (edit.crBefore) {
        const long start = edit.position;
        if (start == 0 || SciGetCharAt(start - 1) != '\r' || SciGetCharAt(start) != '\n')
            return false;
        const long length = long(SciGetLength());
        long run = start;
        while (run < length && SciGetCharAt(run) == '\n')
            ++run;
        rewriteBreaks(start, run, '\r');
    } else {
        const long end = edit.position + edit.length;
        if (end == 0 || SciGetCharAt(end) != '\n' || SciGetCharAt(end - 1) != '\r')
            return false;
        long run = end;
        while (run > 0 && SciGetCharAt(run - 1) == '\r')
            --run;
        rewriteBreaks(run, end, '\n');
    }
    return true;
}

}

void WatchJoinedLineBreaks(SciView& view) {
    new EditsBesideLineEnds(view);
}

void SplitJoinedLineBreaks() {
    EditsBesideLineEnds* edits = editsOf(gSciWndData.view());
    if (!edits)
        return;
    const std::vector<BesideLineEnd> joined = edits->take();
    if (joined.empty())
        return;
    const long anchor = long(SciGetAnchor());
    const long caret = long(SciGetCurrentPos());
    bool splitAny = false;
    for (const BesideLineEnd& edit : joined)
        splitAny = split(edit) || splitAny;
    edits->take();  // the splits' own edits
    if (splitAny)
        SciSetSel(anchor, caret);
}
