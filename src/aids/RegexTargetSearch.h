#pragma once

#include "aids/RegexPattern.h"

#include <bitset>

// The current view's word characters, as a pattern takes them.
std::bitset<256> CurrentWordChars();

// SCI_SEARCHINTARGET for a regular expression, run by Korvo's own matcher on
// the current view: the target from start to end (backwards when start is
// past end; both within the document) is searched line by line as the
// component searches it, and left on the match, or as set when there is
// none. Returns the match's start or -1.
long RegexSearchInTarget(const RegexPattern& pattern, long start, long end);
