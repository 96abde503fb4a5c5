#include "aids/RegexPattern.h"

#include <optional>

namespace {

// The component compiles into a program of 4096 bytes and refuses the
// pattern when, before any pattern character, the program passes this many.
// Its instructions' sizes decide where a long pattern fails, so they are
// counted here as it counts them.
constexpr int kProgramLimit = 4054;
constexpr int kOpSize = 1;      // any byte, line start or end, word start or end
constexpr int kCharSize = 2;    // one byte, a group's start or end
constexpr int kSetSize = 33;    // a byte set
constexpr int kRepeatSize = 2;  // the wrapping of a repeated step
constexpr int kMaxGroups = 9;

// What the instruction before a quantifier is, which decides what the quantifier does.
enum class Previous {
    Nothing,
    Bytes,
    Repeated,      // `*` or `+`: a further quantifier is ignored
    Optional,      // `?`: a further quantifier nests it, which never matches
    WordStart,     // `\<`: `\>` right after it is refused
    GroupStart,    // `\(`: `\)` right after it is refused
    Unrepeatable,  // any other test or group end: a quantifier is refused
};

// A backslash sequence: one byte, or a set (\d \D \s \S \w \W).
struct Escape {
    bool isByte = true;
    unsigned char byte = 0;
    std::bitset<256> set;
};

int hexDigit(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isSpace(int c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

}

class RegexCompiler {
public:
    RegexCompiler(RegexPattern& result, const QByteArray& pattern, bool matchCase)
        : result_(result), pattern_(pattern), matchCase_(matchCase) {}

    RegexPattern::Outcome compile();

private:
    // The pattern's byte, NUL past its end as the component reads it.
    unsigned char at(qsizetype index) const { return index < pattern_.size() ? static_cast<unsigned char>(pattern_[index]) : 0; }
    Escape escape(qsizetype& index) const;
    std::optional<std::bitset<256>> byteClass();
    void addCaseFolded(std::bitset<256>& set, unsigned char c) const;
    void addBytes(const std::bitset<256>& set, int size);
    void addByte(unsigned char c);
    void addTest(RegexStep::Kind kind, Previous previous);
    // False when the component refuses the quantifier, or it makes the pattern never match.
    bool quantifier(unsigned char quantifier);

    RegexPattern& result_;
    const QByteArray& pattern_;
    const bool matchCase_;
    qsizetype i_ = 0;
    int size_ = 0;
    int lastStepSize_ = 0;
    Previous previous_ = Previous::Nothing;
    // Nothing but steps since the last repeated one: a lazy repetition that
    // ends the program takes as much as it can.
    bool lastIsStep_ = false;
    int groups_ = 0;
    int openGroups_ = 0;
};

void RegexCompiler::addCaseFolded(std::bitset<256>& set, unsigned char c) const {
    set.set(c);
    if (matchCase_)
        return;
    if (c >= 'a' && c <= 'z')
        set.set(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
        set.set(c - 'A' + 'a');
}

// Reads the sequence after a backslash at index, leaving index on its last character.
Escape RegexCompiler::escape(qsizetype& index) const {
    Escape result;
    const unsigned char c = at(index);
    const auto setWhere = [&](auto test) {
        result.isByte = false;
        for (int b = 0; b < 256; ++b)
            if (test(b))
                result.set.set(b);
    };
    const std::bitset<256>& word = result_.wordChars_;
    switch (c) {
    case 0:
        result.byte = '\\';
        break;
    case 'a':
        result.byte = '\a';
        break;
    case 'b':
        result.byte = '\b';
        break;
    case 'f':
        result.byte = '\f';
        break;
    case 'n':
        result.byte = '\n';
        break;
    case 'r':
        result.byte = '\r';
        break;
    case 't':
        result.byte = '\t';
        break;
    case 'v':
        result.byte = '\v';
        break;
    case 'x': {
        const int high = hexDigit(at(index + 1));
        const int low = high < 0 ? -1 : hexDigit(at(index + 2));
        if (low < 0) {
            result.byte = 'x';
        } else {
            result.byte = static_cast<unsigned char>(high * 16 + low);
            index += 2;
        }
        break;
    }
    case 'd':
        setWhere([](int b) { return b >= '0' && b <= '9'; });
        break;
    case 'D':
        setWhere([](int b) { return b < '0' || b > '9'; });
        break;
    case 's':
        setWhere([](int b) { return isSpace(b); });
        break;
    case 'S':
        setWhere([](int b) { return !isSpace(b); });
        break;
    case 'w':
        setWhere([&](int b) { return word.test(b); });
        break;
    case 'W':
        setWhere([&](int b) { return !word.test(b); });
        break;
    default:
        result.byte = c;
    }
    return result;
}

// Reads `[...]` from its opening bracket, leaving i_ on the closing one;
// nothing when the bracket is never closed.
std::optional<std::bitset<256>> RegexCompiler::byteClass() {
    std::bitset<256> set;
    // The last single byte, from which a `-` ranges; -1 after a set such as \d.
    int previous = 0;
    ++i_;
    const bool negated = at(i_) == '^';
    if (negated)
        ++i_;
    if (at(i_) == '-') {
        previous = '-';
        set.set('-');
        ++i_;
    }
    if (at(i_) == ']') {
        previous = ']';
        set.set(']');
        ++i_;
    }
    for (; at(i_) && at(i_) != ']'; ++i_) {
        const unsigned char c = at(i_);
        if (c == '-' && previous >= 0 && at(i_ + 1) != ']') {
            if (!at(i_ + 1))
                return std::nullopt;
            const int first = previous + 1;
            int last = at(++i_);
            if (last == '\\') {
                if (!at(i_ + 1))
                    return std::nullopt;
                ++i_;
                const Escape bound = escape(i_);
                if (bound.isByte) {
                    set.set(bound.byte);
                    previous = last = bound.byte;
                } else {
                    // A set cannot end a range: the dash stands for itself.
                    set |= bound.set;
                    set.set('-');
                    previous = -1;
                    continue;
                }
            }
            for (int b = first; b <= last; ++b)
                addCaseFolded(set, static_cast<unsigned char>(b));
        } else if (c == '-') {
            previous = '-';
            set.set('-');
        } else if (c == '\\' && at(i_ + 1)) {
            ++i_;
            const Escape escaped = escape(i_);
            if (escaped.isByte) {
                // An escaped byte keeps its case, whatever the option.
                set.set(escaped.byte);
                previous = escaped.byte;
            } else {
                set |= escaped.set;
                previous = -1;
            }
        } else {
            previous = c;
            addCaseFolded(set, c);
        }
    }
    if (!at(i_))
        return std::nullopt;
    return negated ? ~set : set;
}

void RegexCompiler::addBytes(const std::bitset<256>& set, int size) {
    RegexStep step;
    step.bytes = set;
    result_.steps_.push_back(step);
    size_ += size;
    lastStepSize_ = size;
    previous_ = Previous::Bytes;
    lastIsStep_ = true;
}

// A byte compared as it is: the component's single-byte instruction, the
// only one that reads past the end of the line.
void RegexCompiler::addByte(unsigned char c) {
    std::bitset<256> set;
    set.set(c);
    addBytes(set, kCharSize);
    result_.steps_.back().readsPastEnd = c == 0;
}

void RegexCompiler::addTest(RegexStep::Kind kind, Previous previous) {
    RegexStep step;
    step.kind = kind;
    result_.steps_.push_back(step);
    size_ += kOpSize;
    previous_ = previous;
    lastIsStep_ = true;
}

bool RegexCompiler::quantifier(unsigned char quantifier) {
    if (i_ == 0)
        return false;
    if (previous_ == Previous::Repeated)
        return true;
    if (previous_ != Previous::Bytes)
        return false;
    if (quantifier == '+') {
        result_.steps_.push_back(result_.steps_.back());
        size_ += lastStepSize_;
    }
    RegexStep& step = result_.steps_.back();
    step.readsPastEnd = false;
    size_ += kRepeatSize;
    lastIsStep_ = true;
    if (quantifier == '?') {
        // The component takes `?` after a byte set as `*`.
        step.repeat = lastStepSize_ == kSetSize ? RegexStep::Greedy : RegexStep::Optional;
        previous_ = Previous::Optional;
    } else {
        step.repeat = at(i_ + 1) == '?' ? RegexStep::Lazy : RegexStep::Greedy;
        previous_ = Previous::Repeated;
    }
    return true;
}

RegexPattern::Outcome RegexCompiler::compile() {
    if (pattern_.contains('\0'))
        return RegexPattern::ForComponent;
    std::bitset<256> any;
    any.set();
    for (i_ = 0; i_ < pattern_.size(); ++i_) {
        if (size_ > kProgramLimit)
            return RegexPattern::NeverMatches;
        const unsigned char c = at(i_);
        switch (c) {
        case '.':
            addBytes(any, kOpSize);
            break;
        case '^':
            if (i_ == 0)
                addTest(RegexStep::LineStart, Previous::Unrepeatable);
            else
                addByte(c);
            break;
        case '$':
            if (!at(i_ + 1))
                addTest(RegexStep::LineEnd, Previous::Unrepeatable);
            else
                addByte(c);
            break;
        case '[': {
            const auto set = byteClass();
            if (!set)
                return RegexPattern::NeverMatches;
            addBytes(*set, kSetSize);
            break;
        }
        case '*':
        case '+':
        case '?':
            if (!quantifier(c))
                return RegexPattern::NeverMatches;
            break;
        case '\\': {
            const unsigned char next = at(++i_);
            if (next >= '1' && next <= '9')
                return RegexPattern::ForComponent;
            if (next == '<') {
                addTest(RegexStep::WordStart, Previous::WordStart);
            } else if (next == '>') {
                if (previous_ == Previous::WordStart)
                    return RegexPattern::NeverMatches;
                addTest(RegexStep::WordEnd, Previous::Unrepeatable);
            } else if (next == '(') {
                if (groups_ == kMaxGroups)
                    return RegexPattern::NeverMatches;
                ++groups_;
                ++openGroups_;
                size_ += kCharSize;
                previous_ = Previous::GroupStart;
                lastIsStep_ = false;
            } else if (next == ')') {
                if (previous_ == Previous::GroupStart || openGroups_ == 0)
                    return RegexPattern::NeverMatches;
                --openGroups_;
                size_ += kCharSize;
                previous_ = Previous::Unrepeatable;
                lastIsStep_ = false;
            } else {
                const Escape escaped = escape(i_);
                if (escaped.isByte)
                    addByte(escaped.byte);
                else
                    addBytes(escaped.set, kSetSize);
            }
            break;
        }
        default:
            if (matchCase_ || !result_.wordChars_.test(c)) {
                addByte(c);
            } else {
                std::bitset<256> set;
                addCaseFolded(set, c);
                addBytes(set, kSetSize);
            }
        }
    }
    if (openGroups_ > 0)
        return RegexPattern::NeverMatches;
    // The component gives up a lazy repetition's shortness when nothing at
    // all follows it in the program.
    if (lastIsStep_ && result_.steps_.back().repeat == RegexStep::Lazy)
        result_.steps_.back().repeat = RegexStep::Greedy;
    return RegexPattern::Ready;
}

RegexPattern::RegexPattern(const QByteArray& pattern, bool matchCase, const std::bitset<256>& wordChars)
    : wordChars_(wordChars) {
    const qsizetype length = pattern.size();
    startsWithCaret_ = length > 0 && pattern[0] == '^';
    endsWithDollar_ = length > 0 && pattern[length - 1] == '$' && (length == 1 || pattern[length - 2] != '\\');
    outcome_ = length == 0 ? NeverMatches : RegexCompiler(*this, pattern, matchCase).compile();
    if (outcome_ != Ready)
        steps_.clear();
}
