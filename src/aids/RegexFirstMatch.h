#pragma once

#include "aids/RegexLine.h"

#include <optional>

// The component's forward search of one line: the leftmost position from
// the line's first at which the pattern matches, with the extent the
// component's backtracking gives that match (each repetition as long, each
// lazy one as short, as lets the rest match). Every candidate runs at once,
// in priority order, so the work is linear in the line and the pattern.
std::optional<RegexMatch> FirstRegexMatch(const RegexPattern& pattern, const RegexLine& line);
