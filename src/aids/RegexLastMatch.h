#pragma once

#include "aids/RegexLine.h"

#include <optional>

// The component's backward search of one line. It finds the line's first
// match, then searches again from one past that match's start, the line now
// counted as starting there, and keeps each match found that ends by limit,
// the search's own start, for as long as the one kept ends within the line
// (or the line ends the document) and at most 1000 times. Only a pattern
// starting with `^` keeps its first match. The end of every candidate is
// worked out in one pass from the line's end backwards, so no repeated
// search is needed, and the work stays linear in the line and the pattern.
std::optional<RegexMatch> LastRegexMatch(const RegexPattern& pattern, const RegexLine& line, long limit,
                                         long documentEnd);
