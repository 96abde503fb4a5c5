/*
 * Colours a use of a declared name together with what follows it: a suffix matching its type, a
 * ".Type" part, an index in brackets and "\field" chains through custom types. colourUse turns the
 * record into a TypedRecord and runs NameUse, a small state machine whose steps each return the
 * next one. Every step moves the caller's index by reference, so the line's pass resumes after the
 * chain. A style run starts at the name and is written once by styleRun; after an index it
 * restarts for a field that follows. ColorBadVar styles a name no table knows together with the
 * identifiers and suffix characters glued to it.
 */
#include "language/colour/VariableColouring.h"

#include "editor/SciWrappers.h"
#include "language/model/CodeModel.h"
#include "foundation/errors/ErrorLog.h"
#include "language/colour/BracketStack.h"
#include "language/colour/CaseCorrection.h"
#include "language/colour/ExpressionColouring.h"
#include "language/colour/NameLookup.h"
#include "language/colour/StyleRun.h"
#include "language/complete/Autocomplete.h"
#include "language/complete/CompletionFlags.h"
#include "language/lexer/CharTables.h"
#include "language/lexer/Lexer.h"
#include "language/model/DeclarationRecords.h"
#include "language/parser/Respelling.h"

namespace {

const QString kModule = QStringLiteral("Mod_Parse");

// Where a run that ends on token i ends.
int tokenEnd(int i) {
    const TokenRecord& t = gTokens[i];
    // An identifier ends at EndPos and any other token is one character: a "\" at StartPos 7 ends
    // at 8.
    return t.Kind == tkIdent ? t.EndPos : t.StartPos + 1;
}

void respell(const QString& spelling, int i, int LineBase) {
    if (gTokens[i].Text() != spelling)
        FixTokenCase(spelling, i, LineBase);
}

// The tables keep their records while a line is coloured (respelling
// changes no table), so a use of a name holds no share of them.
const ClsType* knownType(const QString& name) {
    // Null when no type of that name exists or the found record is no ClsType.
    return ExistsName(ActiveCodeModel()->Types, name) ? dynamic_cast<const ClsType*>(gFoundItem.get()) : nullptr;
}

// Declared ahead because field() calls it again for a field followed by "[".
void colourUse(CodeRecord* Record, int& i, int N, int LineBase, int Style, bool dimArray, const char* procedure);

// One use of a name, walked from the name to the end of its chain.
class NameUse {
public:
    // i_ refers to the caller's index; the run starts at the name token.
    NameUse(TypedRecord* record, int& i, int N, int LineBase, int Style, bool dimArray)
        : record_(record), i_(i), n_(N), lineBase_(LineBase), style_(Style), dimArray_(dimArray),
          runStart_(gTokens[i].StartPos) {}

    void colour();

private:
    enum class Step { Follow, Finish, Index, Field, Done };

    Step follow();
    Step typePart();
    Step index();
    Step field();
    // A Dim array or a BB array goes on to its index; anything else writes the run and ends.
    Step finish() { return dimArray_ || record_->IsBBArray ? Step::Index : (styleRun(), Step::Done); }
    void styleRun();
    long caret() const { return SciGetCurrentPos(); }

    TypedRecord* record_;
    int& i_;
    const int n_;
    const int lineBase_;
    const int style_;
    const bool dimArray_;
    int runStart_;
    // True while the run is unwritten; styleRun writes it at most once until index() sets it again
    // for a field.
    bool pending_ = true;
};

void NameUse::colour() {
    Step step = Step::Follow;
    while (step != Step::Done)
        step = step == Step::Follow ? follow() : step == Step::Finish ? finish() : step == Step::Index ? index() : field();
}

void NameUse::styleRun() {
    // The run reaches from runStart_ to the end of the token i_ stands on.
    if (pending_)
        StyleRun(lineBase_ + runStart_, tokenEnd(i_) - runStart_, style_);
    pending_ = false;
}

NameUse::Step NameUse::follow() {
    // A name that is the line's last token has nothing after it.
    if (i_ == n_)
        return Step::Done;
    const unsigned char next = TokenKindAt(i_ + 1);
    // Only the kind of the next token is tested; a suffix whose type code equals the record's Tip
    // joins the run.
    if (gSuffixTip[next] != 0 && gSuffixTip[next] == record_->Tip) {
        ++i_;
        return Step::Finish;
    }
    if (record_->Tip == TipCustom && next == '\\')
        return !dimArray_ && record_->IsBBArray ? Step::Index : Step::Field;
    if (record_->Tip == TipCustom && next == '.')
        return typePart();
    return Step::Finish;
}

// ".Type" after a name: the type joins the run when it is the declared one.
NameUse::Step NameUse::typePart() {
    ++i_;
    if (TokenKindAt(i_ + 1) != tkIdent) {
        if (caret() == lineBase_ + gTokens[i_].StartPos + 1 && gCharAdded)
            AutocompleteType();
        return Step::Finish;
    }
    const ClsType* type = knownType(record_->Tajp);
    // When the table spells the type differently, the record takes that spelling and is marked as
    // changed in place.
    if (type && type->Ime != record_->Tajp) {
        record_->Tajp = type->Ime;
        MarkChangedInPlace(*record_);
    }
    // The compare ignores case; another word after the dot ends the run on the dot itself.
    const bool declaredType = gTokens[i_ + 1].Text().compare(record_->Tajp, Qt::CaseInsensitive) == 0;
    // A declaration parsed while its type was still being typed names a type that no table holds.
    if ((!declaredType || !type) && CompletionDueAt(lineBase_ + gTokens[i_ + 1].EndPos))
        AutocompleteType();
    if (!declaredType)
        return Step::Finish;
    ++i_;
    if (type)
        respell(type->Ime, i_, lineBase_);
    const bool fieldNext = TokenKindAt(i_ + 1) == '\\';
    // A Dim array goes to a field or to its bounds; a BB array always to its index; anything else
    // to a field or the end.
    if (dimArray_)
        return fieldNext ? Step::Field : Step::Index;
    if (record_->IsBBArray)
        return Step::Index;
    return fieldNext ? Step::Field : Step::Finish;
}

NameUse::Step NameUse::index() {
    // Dim declarations take round brackets, while uses of a BB array take square ones.
    const unsigned char open = dimArray_ ? '(' : '[';
    const unsigned char close = dimArray_ ? ')' : ']';
    styleRun();
    if (TokenKindAt(i_ + 1) != open)
        return Step::Done;
    ++i_;
    OpenBracket(lineBase_ + gTokens[i_].StartPos, static_cast<char>(open));
    // Tokens inside the brackets are coloured one by one until the close bracket or the last token
    // n_.
    while (TokenKindAt(i_ + 1) != close && i_ < n_) {
        ++i_;
        ColorTokenLight(i_, n_, lineBase_);
    }
    // The close bracket is styled only when it comes before n_.
    if (TokenKindAt(i_ + 1) == close && i_ < n_) {
        ++i_;
        CloseBracket(lineBase_ + gTokens[i_].StartPos, static_cast<char>(close));
    }
    // A "\" after the index starts a fresh run at the backslash for the field.
    if (record_->Tip == TipCustom && TokenKindAt(i_ + 1) == '\\') {
        runStart_ = gTokens[i_ + 1].StartPos;
        pending_ = true;
        return Step::Field;
    }
    return Step::Done;
}

// "\field" after a name of a custom type; chains go on from the field.
NameUse::Step NameUse::field() {
    // i_ moves onto the "\".
    ++i_;
    if (TokenKindAt(i_ + 1) != tkIdent) {
        // With the caret right after the "\" and a character just added, the known type offers its
        // fields with an empty prefix.
        if (caret() == lineBase_ + gTokens[i_].StartPos + 1 && gCharAdded)
            if (const ClsType* type = knownType(record_->Tajp))
                AutocompleteBackSlash(*type, QString());
        return Step::Finish;
    }
    ++i_;
    const ClsType* type = knownType(record_->Tajp);
    if (!type) {
        // The caller meets the "\" as a stray suffix.
        i_ -= 2;
        if (!dimArray_)
            styleRun();
        return Step::Done;
    }
    const TokenRecord& name = gTokens[i_];
    if (!ExistsName(*type->Fields, name.Text())) {
        // For an unknown field the list may open at its end; i_ goes back onto the "\", so the run
        // ends there.
        if (caret() == lineBase_ + name.EndPos && gCharAdded)
            AutocompleteBackSlash(*type, name.Text());
        --i_;
        return Step::Finish;
    }
    TypedRecord* fieldRecord = gFoundItem ? gFoundItem->AsTyped() : nullptr;
    if (!fieldRecord)
        return Step::Finish;
    respell(fieldRecord->Ime, i_, lineBase_);
    // On a Dim line, a field followed by "[" ends the run before the field name, and the field is
    // coloured as a plain use of its own.
    if (dimArray_ && TokenKindAt(i_ + 1) == '[') {
        StyleRun(lineBase_ + runStart_, name.StartPos - runStart_, style_);
        colourUse(fieldRecord, i_, n_, lineBase_, style_, false, "ColorVar");
        return Step::Done;
    }
    // The chain goes on from the field's record when the next token may follow a name.
    record_ = fieldRecord;
    return gIsNameFollower[TokenKindAt(i_ + 1)] ? Step::Follow : Step::Finish;
}

void colourUse(CodeRecord* Record, int& i, int N, int LineBase, int Style, bool dimArray, const char* procedure) {
    try {
        // A record that is not typed colours the name token alone.
        TypedRecord* record = Record ? Record->AsTyped() : nullptr;
        if (!record) {
            StyleRun(LineBase + gTokens[i].StartPos, gTokens[i].EndPos - gTokens[i].StartPos, Style);
            return;
        }
        NameUse(record, i, N, LineBase, Style, dimArray).colour();
    } catch (...) {
        // The error is logged under the caller's procedure name and swallowed.
        SetErrorLog(QLatin1String(procedure), kModule);
    }
}

}

void ColorVar(const CodeRecordPtr& Record, int& i, int N, int LineBase, int Style) {
    colourUse(Record.get(), i, N, LineBase, Style, false, "ColorVar");
}

void ColorArrayVar(const CodeRecordPtr& Record, int& i, int N, int LineBase, int Style) {
    colourUse(Record.get(), i, N, LineBase, Style, true, "ColorArrayVar");
}

void ColorBadVar(int& i, int N, int LineBase, int Style) {
    try {
        const int start = gTokens[i].StartPos;
        int end = tokenEnd(i);
        // A token joins only when it starts exactly where the run ends: after a token ending at 8,
        // an identifier at 8 joins and one at 9 does not.
        while (i < N) {
            const TokenRecord& next = gTokens[i + 1];
            if (next.StartPos != end || (next.Kind != tkIdent && !gIsSuffixChar[next.Kind]))
                break;
            ++i;
            end = tokenEnd(i);
        }
        StyleRun(LineBase + start, end - start, Style);
    } catch (...) {
        SetErrorLog(QStringLiteral("ColorBadVar"), kModule);
    }
}
