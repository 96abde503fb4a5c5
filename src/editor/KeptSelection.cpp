/*
 * Records each selection's anchor and caret when it is built, and puts them back by index when it
 * is destroyed. Only as many selections as both the record and the view still have are restored.
 * Each end is clamped to the document's length.
 */
#include "editor/KeptSelection.h"

#include "editor/SciWrappers.h"

#include <algorithm>

KeptSelection::KeptSelection() {
    const sptr_t count = SciGetSelections();
    kept_.reserve(static_cast<std::size_t>(count));
    for (sptr_t n = 0; n < count; ++n)
        kept_.push_back({SciGetSelectionNAnchor(n), SciGetSelectionNCaret(n)});
}

KeptSelection::~KeptSelection() {
    const sptr_t count = std::min(SciGetSelections(), static_cast<sptr_t>(kept_.size()));
    const sptr_t length = SciGetLength();
    for (sptr_t n = 0; n < count; ++n) {
        // A kept end beyond a shortened document lands on its end: a caret kept at 120 in a text
        // now 100 long goes to 100.
        const sptr_t anchor = std::clamp<sptr_t>(kept_[static_cast<std::size_t>(n)].anchor, 0, length);
        const sptr_t caret = std::clamp<sptr_t>(kept_[static_cast<std::size_t>(n)].caret, 0, length);
        // Setting an end the selection already has would only redraw it.
        if (SciGetSelectionNAnchor(n) != anchor)
            SciSetSelectionNAnchor(n, anchor);
        if (SciGetSelectionNCaret(n) != caret)
            SciSetSelectionNCaret(n, caret);
    }
}
