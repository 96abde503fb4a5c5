#pragma once

#include <QString>

struct CodeRecord;

// A word of a parsed line of the current view was respelled in place, its
// letter case only, starting at 1-based position StartPos: what the parser
// made of that word (a declared name, a parameter, a custom type name, the
// text of a size or of a function's parameters) takes the new spelling, as
// a parse of the line now would make it.
void FollowRespelling(int Line, int StartPos, const QString& Spelling);

// A record of the active project changed where it stands, neither added nor
// removed (a respelled name, a custom type taken in the declared spelling):
// the code explorer shows it anew, as it does a parsed declaration.
void MarkChangedInPlace(const CodeRecord& record);
