/*
 * Checks Korvo's regular expression search against the component's SCI_SEARCHINTARGET on one view,
 * with the component's result as the reference. Each search is reduced to an Outcome: the position
 * it returns and the target it leaves. component() runs the component's search, and korvo()
 * compiles the pattern with RegexPattern and runs RegexSearchInTarget unless the pattern is left
 * to the component. compare() loads a text and runs both searches in each case mode. One test pins
 * listed odd behaviours; the other puts up to 6000 generated texts and patterns through compare().
 */
#include "aids/RegexTargetSearch.h"
#include "editor/CurrentView.h"
#include "platform/scintilla/SciDirectCalls.h"

#include <gtest/gtest.h>

#include <random>

// Korvo's regular expression search beside the component's own
// SCI_SEARCHINTARGET on the same view: the component is the reference.
namespace {

using S = QsciScintillaBase;

// Search flag bits that component() ORs together for SCI_SETSEARCHFLAGS.
constexpr long kRegex = S::SCFIND_REGEXP;
constexpr long kMatchCase = S::SCFIND_MATCHCASE;

// A search's return and the target it leaves.
struct Outcome {
    // The position the search returns; the expected cases use -1 for no match, and the target then
    // stays where it was set, as in {-1, 0, 5} for a target of 0..5.
    long found;
    long start;
    long end;
    // Defaulted equality compares all three fields, so a difference in any one of them counts as a
    // mismatch in EXPECT_EQ and in compare().
    bool operator==(const Outcome&) const = default;
};

// Keeps printable ASCII from 0x20 to 0x7E as it is and writes every other byte as two lowercase
// hex digits in angle brackets, so NULs, line ends and high bytes show in failure messages; "a\n"
// becomes "a<0a>".
QString shown(const QByteArray& bytes) {
    QString text;
    for (const char c : bytes) {
        // The cast makes bytes above 0x7F compare as 0x80 to 0xFF instead of as negative chars.
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x20 && byte < 0x7F ? QString(QChar(byte)) : QStringLiteral("<%1>").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return text;
}

class RegexSearchTest : public ::testing::Test {
protected:
    // view_ is declared before current_, so it already exists when current_ is built from its
    // handle.
    RegexSearchTest() : current_(SciHandle(&view_)) {}

    void load(const QByteArray& text) { SciLoadText(SciHandle(&view_), text); }
    // nullptr gives the view the component's default word characters again.
    void useWordChars(const char* chars) {
        if (chars)
            send(S::SCI_SETWORDCHARS, 0, reinterpret_cast<sptr_t>(chars));
        else
            send(S::SCI_SETCHARSDEFAULT);
    }

    // Runs the component's search over start..end and returns its result with the target read back
    // afterwards, which a successful search moves onto the match, as in {1, 1, 2} for a target of
    // 1..3.
    Outcome component(const QByteArray& pattern, long start, long end, bool matchCase) {
        // A byte set the component fails to compile stays in the next set it
        // compiles: one well-formed set first leaves it clean.
        send(S::SCI_SETSEARCHFLAGS, kRegex);
        send(S::SCI_SEARCHINTARGET, 3, reinterpret_cast<sptr_t>("[a]"));
        // The flags are set again after the cleaning search, and match case is added only when it
        // is asked for.
        send(S::SCI_SETSEARCHFLAGS, kRegex | (matchCase ? kMatchCase : 0));
        // The target is set after the cleaning search because that search can move it.
        send(S::SCI_SETTARGETSTART, start);
        send(S::SCI_SETTARGETEND, end);
        // The pattern's length is passed explicitly, so the search does not rely on a terminating
        // NUL.
        const long found = send(S::SCI_SEARCHINTARGET, pattern.size(), reinterpret_cast<sptr_t>(pattern.constData()));
        return {found, send(S::SCI_GETTARGETSTART), send(S::SCI_GETTARGETEND)};
    }

    // Nothing when the pattern is left to the component.
    std::optional<Outcome> korvo(const QByteArray& pattern, long start, long end, bool matchCase) {
        // The current view's word characters go into the compiled pattern, so useWordChars()
        // reaches Korvo's matcher as well as the component.
        const RegexPattern compiled(pattern, matchCase, CurrentWordChars());
        if (compiled.outcome() == RegexPattern::ForComponent)
            return std::nullopt;
        const long found = RegexSearchInTarget(compiled, start, end);
        // The target is read back from the view in the same way as in component(), so the two
        // Outcomes compare like for like.
        return Outcome{found, send(S::SCI_GETTARGETSTART), send(S::SCI_GETTARGETEND)};
    }

    // Both searches of the text, in each case mode, to a description of the
    // first difference; empty when they agree.
    QString compare(const QByteArray& pattern, const QByteArray& text, long start, long end) {
        load(text);
        // Match case first, then ignoring case; each mode searches the same loaded text.
        for (const bool matchCase : {true, false}) {
            const auto ours = korvo(pattern, start, end, matchCase);
            const Outcome theirs = component(pattern, start, end, matchCase);
            // A pattern left to the component gives an empty optional and counts as agreement.
            if (ours && !(*ours == theirs))
                return QStringLiteral("/%1/ in \"%2\" %3..%4%5: Korvo %6 %7-%8, component %9 %10-%11")
                    .arg(shown(pattern), shown(text)).arg(start).arg(end)
                    .arg(matchCase ? QString() : QStringLiteral(" ignoring case"))
                    .arg(ours->found).arg(ours->start).arg(ours->end)
                    .arg(theirs.found).arg(theirs.start).arg(theirs.end);
        }
        return QString();
    }

private:
    // Casts wParam to uptr_t for the view's send() and narrows the result to long.
    long send(unsigned int message, long wParam = 0, sptr_t lParam = 0) {
        return long(view_.send(message, static_cast<uptr_t>(wParam), lParam));
    }

    SciView view_;
    // Keeps view_ as the current view for the life of the fixture.
    ScopedCurrentView current_;
};

// The component's odd ways, which Korvo keeps.
TEST_F(RegexSearchTest, OddBehavioursOfTheComponentAreKept) {
    // why is streamed with each failure; expected is the outcome that both searches must give.
    struct Case {
        const char* why;
        QByteArray pattern;
        QByteArray text;
        long start;
        long end;
        bool matchCase;
        Outcome expected;
    };
    // 124 bytes of 'a' serve as both pattern and text; the cases below expect no match when
    // ignoring case and a full match with match case.
    const QByteArray letters(124, 'a');
    const Case cases[] = {
        {"? after a byte set repeats", "a?", "aaa", 0, 3, false, {0, 0, 3}},
        {"? after a single byte does not", "a?", "aaa", 0, 3, true, {0, 0, 1}},
        {"nothing matches a line end", ".*b\\n", "ab\ncd", 0, 5, true, {-1, 0, 5}},
        {"an escaped NUL reads past the line end", "b\\x00", "ab\ncd", 0, 5, true, {1, 1, 3}},
        {"a word starts where the target does", "\\<b", "abc", 1, 3, true, {1, 1, 2}},
        {"and ends where it ends", "b\\>", "abc", 0, 2, true, {1, 1, 2}},
        {"$ passes over a line the target ends in", "b$", "ab\nab", 0, 4, true, {1, 1, 2}},
        {"unless a backslash comes before it", "b\\\\$", "ab\\c", 0, 3, true, {1, 1, 3}},
        {"a target end between CR and LF moves past the LF", "$", "ab\r\ncd", 0, 3, true, {2, 2, 2}},
        {"an empty match is not tried at the target's end", "x*", "abc", 3, 3, true, {-1, 3, 3}},
        {"a lazy repetition ending the pattern takes all", "a*?", "aab", 0, 3, true, {0, 0, 2}},
        {"bytes above 0x7F keep their case", "\xE9", "\xC9", 0, 1, false, {-1, 0, 1}},
        {"so does an escaped letter", "\\x41", "a", 0, 1, false, {-1, 0, 1}},
        {"a trailing backslash stands for itself", "a\\", "a\\", 0, 2, true, {0, 0, 2}},
        {"two quantifiers after ? never match", "a?*", "aa", 0, 2, true, {-1, 0, 2}},
        {"124 letters ignoring case are too long", letters, letters, 0, 124, false, {-1, 0, 124}},
        {"but not with match case", letters, letters, 0, 124, true, {0, 0, 124}},
    };
    // The component is held to the expected outcome as well as Korvo, so a case fails if either
    // one drifts. korvo() must not leave any of these patterns to the component, because an empty
    // optional never equals the expected Outcome.
    for (const Case& c : cases) {
        load(c.text);
        EXPECT_EQ(component(c.pattern, c.start, c.end, c.matchCase), c.expected) << c.why;
        EXPECT_EQ(korvo(c.pattern, c.start, c.end, c.matchCase), c.expected) << c.why;
    }
}

// Short lines of a few characters that the patterns' pieces name, word and
// not, of both cases, above 0x7F and NUL, under every kind of line end.
QByteArray randomText(std::mt19937& random) {
    // The NUL is appended separately because a char literal passed to QByteArray ends at its first
    // NUL.
    static const QByteArray alphabet = QByteArray("aAbBab1_ .-\t^$[]\\\xE9\xC9\xFF") + QByteArray(1, '\0');
    static const char* const lineEnds[] = {"\n", "\r\n", "\r"};
    QByteArray text;
    // One to three lines of zero to eight bytes each, joined by LF, CRLF or CR chosen at random,
    // so the text can be empty.
    const int lines = int(random() % 3) + 1;
    for (int line = 0; line < lines; ++line) {
        if (line > 0)
            text += lineEnds[random() % 3];
        const int length = int(random() % 9);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
    }
    return text;
}

// Patterns of the dialect's pieces, now and then ill-formed.
QByteArray randomPattern(std::mt19937& random) {
    // Some atoms are ill-formed on purpose, such as a lone '[', a lone backslash or "\\x4" with a
    // single hex digit.
    static const char* const atoms[] = {
        "a", "b", "A", "B", "1", "_", " ", ".", "\xE9", "\xC9", "-", "^", "$", "]",
        "[ab]", "[^a]", "[a-b]", "[A-Z]", "[]a]", "[-a]", "[a-]", "[^]b]", "[\\d]", "[\\w-]", "[a-\\x62]", "[^\\s]", "[A-\\d]", "[b-a-c]", "[\xC0-\xEF]",
        "\\w", "\\W", "\\d", "\\D", "\\s", "\\S", "\\t", "\\x41", "\\x00", "\\.", "\\\\", "\\*", "\\q", "\\$", "\\x4",
        "\\<", "\\>", "\\(", "\\)", "\\1", "[", "\\",
    };
    // "**" puts two quantifiers on one atom, which the odd-behaviour cases expect never to match.
    static const char* const quantifiers[] = {"*", "+", "?", "*?", "+?", "??", "**"};
    QByteArray pattern;
    // On average one pattern in five gets a leading '^' and one in five a trailing '$'.
    if (random() % 5 == 0)
        pattern += '^';
    // One to four pieces, each followed by a quantifier one time in three on average.
    const int pieces = int(random() % 4) + 1;
    for (int i = 0; i < pieces; ++i) {
        pattern += atoms[random() % std::size(atoms)];
        if (random() % 3 == 0)
            pattern += quantifiers[random() % std::size(quantifiers)];
    }
    if (random() % 5 == 0)
        pattern += '$';
    return pattern;
}

TEST_F(RegexSearchTest, GeneratedPatternsFindWhatTheComponentFinds) {
    // A fixed seed makes every run produce the same rounds, so a failure can be repeated.
    std::mt19937 random(20240611);
    int differences = 0;
    // The loop stops after 10 differing rounds, which caps how many failures a broad break
    // reports.
    for (int round = 0; round < 6000 && differences < 10; ++round) {
        const QByteArray text = randomText(random);
        const QByteArray pattern = randomPattern(random);
        // Both bounds lie in 0..size, and equal bounds give an empty target.
        long low = long(random() % (text.size() + 1));
        long high = long(random() % (text.size() + 1));
        if (low > high)
            std::swap(low, high);
        // Even rounds override the random bounds and search the whole text.
        if (round % 2 == 0) {
            low = 0;
            high = text.size();
        }
        // Every third round uses its own word characters and the others use the default set; round
        // 0 is both even and custom.
        useWordChars(round % 3 == 0 ? "ab-\xE9" : nullptr);
        const QString difference = compare(pattern, text, low, high);
        EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
        differences += !difference.isEmpty();
    }
}

}
