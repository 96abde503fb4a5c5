#pragma once

#include <QByteArray>
#include <QString>

// Find Next, each press with its paint, from the top of the text opened and
// shown and from near its end: the cost may not grow with the position.
void PrintFindNextTimes(const QString& path, const QByteArray& text);

// Replace All with a longer replacement, its Undo and Mark All, each with
// the paint that follows, on generated programs of 5,000 and 50,000 lines
// with a match on every fifth line; the time per match of each. Then the
// declaration lines below.
void PrintFindReplaceTimes(const QString& folder);
// Replace All over 10,000, 30,000 and 100,000 declaration lines, a match on each.
void PrintDeclarationReplaceTimes(const QString& folder);
