#pragma once

#include "platform/scintilla/SciTypes.h"

#include <vector>

// For as long as it lives, Korvo changes letters of the current view in
// place (a respelling, which moves no position): the user's selections,
// which the component would move or collapse around the changed word, are
// put back as they were when it ends.
class KeptSelection {
public:
    KeptSelection();
    ~KeptSelection();
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;

private:
    struct Ends {
        sptr_t anchor;
        sptr_t caret;
    };
    std::vector<Ends> kept_;
};
