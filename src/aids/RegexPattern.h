#pragma once

#include <QByteArray>

#include <bitset>
#include <vector>

// One step of a compiled find pattern: a byte out of a set, taken once or
// repeated, or a test of the position that takes nothing.
struct RegexStep {
    enum Kind : unsigned char { Bytes, LineStart, LineEnd, WordStart, WordEnd };
    // Greedy and Lazy take any number of bytes (`*`, `*?`), Optional one or none (`?`).
    enum Repeat : unsigned char { Once, Greedy, Lazy, Optional };

    Kind kind = Bytes;
    Repeat repeat = Once;
    // An escaped NUL taken once: the component reads every position past the
    // end of the line as a NUL byte, and only this step of all compares that.
    bool readsPastEnd = false;
    std::bitset<256> bytes;
};

// A find pattern compiled as the editing component compiles its own regular
// expressions (its default dialect, not the POSIX one), so that Korvo can run
// it in linear time where the component backtracks. Whatever the component
// refuses, and what can never match there, is NeverMatches; back references,
// which no linear matcher takes, and a pattern holding a NUL byte are left to
// the component.
class RegexPattern {
public:
    enum Outcome { Ready, NeverMatches, ForComponent };

    // The word characters are the view's: they decide \w, \< and \> and, when
    // the case is ignored, which literal characters the component compiles as
    // a set (larger, so a long pattern is refused sooner).
    RegexPattern(const QByteArray& pattern, bool matchCase, const std::bitset<256>& wordChars);

    Outcome outcome() const { return outcome_; }
    const std::vector<RegexStep>& steps() const { return steps_; }
    const std::bitset<256>& wordChars() const { return wordChars_; }

    // Read from the pattern's text, not from its steps, as the component's
    // line loop reads them: a first `^`, and a last `$` after anything but a
    // backslash.
    bool startsWithCaret() const { return startsWithCaret_; }
    bool endsWithDollar() const { return endsWithDollar_; }
    // The component tries such a pattern only where the search starts.
    bool anchored() const { return !steps_.empty() && steps_.front().kind == RegexStep::LineStart; }
    // `$` alone, which the component matches at the end of the range without trying any other position.
    bool onlyLineEnd() const { return steps_.size() == 1 && steps_.front().kind == RegexStep::LineEnd; }

private:
    friend class RegexCompiler;

    Outcome outcome_ = Ready;
    std::vector<RegexStep> steps_;
    std::bitset<256> wordChars_;
    bool startsWithCaret_ = false;
    bool endsWithDollar_ = false;
};
