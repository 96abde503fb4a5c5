#pragma once

#include "aids/RegexPattern.h"

#include <bitset>

// The current view's word characters, as a pattern takes them.
std::bitset<256> CurrentWordChars();

// SCI_SEARCHINTARGET forwards for a regular expression, run by Korvo's own
// matcher on the current view: the target from start to end (both within
// the document) is searched line by line as the component searches it, and
// left on the match, or as set when there is none. Returns the match's
// start or -1, also for a target whose start is past its end.
long RegexSearchInTarget(const RegexPattern& pattern, long start, long end);
