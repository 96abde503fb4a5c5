#include "editor/InsertedLineBreaks.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "platform/scintilla/SciView.h"

#include <QObject>

#include <utility>
#include <vector>

using S = QsciScintillaBase;

namespace {

// An insertion beside a lone CR before it or an LF alone after it.
struct BesideLineEnd {
    long position;
    long length;
    bool loneCrBefore;  // else an LF alone follows
};

// Insertions kept in mind for one view, moved along with the text the view changes after them.
class InsertionsBesideLineEnds : public QObject {
public:
    static constexpr const char* kName = "InsertionsBesideLineEnds";

    explicit InsertionsBesideLineEnds(SciView& view) : QObject(&view), view_(view) {
        setObjectName(QLatin1String(kName));
        connect(&view, &S::SCN_MODIFIED, this, [this](int position, int modificationType, const char*, int length, int) {
            // Undo and Redo put back the bytes that were there, split already or not.
            if (modificationType & (S::SC_PERFORMED_UNDO | S::SC_PERFORMED_REDO))
                insertions_.clear();
            else if (modificationType & S::SC_MOD_BEFOREINSERT)
                beforeInsertion(position, length);
            else if (modificationType & S::SC_MOD_BEFOREDELETE)
                beforeDeletion(position, length);
        });
    }

    std::vector<BesideLineEnd> take() { return std::exchange(insertions_, {}); }

private:
    // More would come only from an edit that puts many pieces of text beside
    // such line ends before the update: the oldest go unsplit rather than
    // have every piece move each one kept.
    static constexpr std::size_t kMost = 64;

    char byteAt(long position) const {
        return position < 0 ? '\0' : static_cast<char>(view_.send(S::SCI_GETCHARAT, static_cast<uptr_t>(position)));
    }

    void beforeInsertion(long position, long length) {
        for (BesideLineEnd& kept : insertions_)
            if (position <= kept.position)
                kept.position += length;
            else if (position < kept.position + kept.length)
                kept.length += length;
        const char before = byteAt(position - 1);
        const char after = byteAt(position);
        const bool loneCrBefore = before == '\r' && after != '\n';
        const bool lfAlone = after == '\n' && before != '\r';
        if (!loneCrBefore && !lfAlone)
            return;
        if (insertions_.size() == kMost)
            insertions_.erase(insertions_.begin());
        insertions_.push_back({position, length, loneCrBefore});
    }

    void beforeDeletion(long position, long length) {
        std::erase_if(insertions_, [&](BesideLineEnd& kept) {
            if (position + length <= kept.position) {
                kept.position -= length;
                return false;
            }
            return position < kept.position + kept.length;
        });
    }

    SciView& view_;
    std::vector<BesideLineEnd> insertions_;
};

// Found by name: the class has no meta-object of its own for a cast to tell it apart.
InsertionsBesideLineEnds* insertionsOf(SciView* view) {
    QObject* child =
        view ? view->findChild<QObject*>(QLatin1String(InsertionsBesideLineEnds::kName), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<InsertionsBesideLineEnds*>(child);
}

// The bytes from..to become `kind`: the new go in before the old go out, so
// that no line end in between joins or splits another.
void rewriteBreaks(long from, long to, char kind) {
    SciInsertText(to, QByteArray(to - from, kind));
    SciDeleteRange(from, to - from);
}

// Whether the insertion's first LFs joined the CR before them, or its last
// CRs the LF after them: they then take the kind of that line end, all of
// them, since one CR left before a new LF would join it in turn.
bool split(const BesideLineEnd& insertion) {
    const long start = insertion.position;
    const long end = insertion.position + insertion.length;
    if (insertion.loneCrBefore) {
        if (start == 0 || SciGetCharAt(start - 1) != '\r' || SciGetCharAt(start) != '\n')
            return false;
        long run = start;
        while (run < end && SciGetCharAt(run) == '\n')
            ++run;
        rewriteBreaks(start, run, '\r');
    } else {
        if (SciGetCharAt(end) != '\n' || SciGetCharAt(end - 1) != '\r')
            return false;
        long run = end;
        while (run > start && SciGetCharAt(run - 1) == '\r')
            --run;
        rewriteBreaks(run, end, '\n');
    }
    return true;
}

}

void WatchInsertedLineBreaks(SciView& view) {
    new InsertionsBesideLineEnds(view);
}

void SplitJoinedLineBreaks() {
    InsertionsBesideLineEnds* insertions = insertionsOf(gSciWndData.view());
    if (!insertions)
        return;
    const std::vector<BesideLineEnd> joined = insertions->take();
    if (joined.empty())
        return;
    const long anchor = long(SciGetAnchor());
    const long caret = long(SciGetCurrentPos());
    bool splitAny = false;
    for (const BesideLineEnd& insertion : joined)
        splitAny = split(insertion) || splitAny;
    insertions->take();  // the splits' own insertions
    if (splitAny)
        SciSetSel(anchor, caret);
}
