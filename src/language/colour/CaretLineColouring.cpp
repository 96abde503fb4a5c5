/*
 * Colours the line holding the caret token by token, and respells names and opens completion lists
 * as it goes. ColorCurrentLine ends any light colouring walk, resets the shared flags, empties the
 * bracket stack and runs CaretLinePass. It styles brackets left open afterwards and logs any
 * exception instead of passing it on. The pass reads the line through ColouredLine and works
 * through gTokens with one member index, i_. A step that takes in following tokens moves i_
 * forward, so the loop in run resumes after them. Names are looked up as a function, then as a
 * keyword, then as a variable with globals first; a name found nowhere may open a completion list.
 */
#include "language/colour/Colouring.h"

#include "editor/CurrentWord.h"
#include "editor/SciWrappers.h"
#include "language/model/CodeModel.h"
#include "foundation/errors/ErrorLog.h"
#include "language/colour/BracketStack.h"
#include "language/colour/CaseCorrection.h"
#include "language/colour/ColouredLine.h"
#include "language/colour/ColouringFlags.h"
#include "language/colour/ExpressionColouring.h"
#include "language/colour/NameContexts.h"
#include "language/colour/NameLookup.h"
#include "vocabulary/StyleNumbers.h"
#include "language/colour/StyleRun.h"
#include "language/colour/VariableColouring.h"
#include "language/complete/Autocomplete.h"
#include "language/complete/CompletionFlags.h"
#include "language/lexer/CharTables.h"
#include "language/lexer/Lexer.h"
#include "language/model/ScopeQueries.h"
#include "language/parser/OwnEdits.h"
#include "language/parser/ParseState.h"
#include "vocabulary/SettingsValues.h"

namespace {

// The full pass over the caret line. i is the current token; a step that
// consumed tokens leaves i on the last of them.
class CaretLinePass {
public:
    // The caret position is read once, here; every caret test of the pass compares against this
    // value.
    explicit CaretLinePass(int line) : l_(line), caret_(SciGetCurrentPos()) {}

    void run();

private:
    void token();
    void identifier();
    void keyword(const ClsBBFunkcija& keyword);
    void declaredContext(clsHash& table, int styleNumber, void (*complete)());
    void objectContext();
    void unknownName();
    void dot();
    void typeAfterDot(int dot);
    void style(int startPos, int length, int styleNumber) const { StyleRun(l_.lineBase + startPos, length, styleNumber); }
    void styleToken(int styleNumber) const {
        style(gTokens[i_].StartPos, gTokens[i_].EndPos - gTokens[i_].StartPos, styleNumber);
    }
    // The caret stands one character after token k.
    bool caretAfter(int k) const { return caret_ == l_.lineBase + gTokens[k].EndPos + 1; }
    // The caret stands right after the one-character token k.
    bool caretRightAfterChar(int k) const { return caret_ == l_.lineBase + gTokens[k].StartPos + 1; }
    bool nextIsIdentifier() const { return TokenKindAt(i_ + 1) == tkIdent; }

    ColouredLine l_;
    const long caret_;
    // Tokens are numbered from 1, as the loop in run counts them.
    int i_ = 1;
    // The line declares names: they keep the spelling they are given.
    bool declares_ = false;
};

void CaretLinePass::run() {
    // The line's own scope, before any name of it is looked up.
    gCurrentFunction = CurrentFunction(l_.line);
    // An open list is cancelled when no character was just added and the caret stands on no word.
    if (!gCharAdded && SciAutoCActive() && GetCurrentWord().isEmpty())
        SciAutoCCancel();
    if (!gAutoCCommand && !SciAutoCActive())
        gAutoCForced = false;
    // The loop index is the member i_, so a step that consumes tokens moves the loop along with
    // it.
    for (i_ = 1; i_ <= l_.count; ++i_)
        token();
    // gAutoCShown is cleared before the pass; a list still marked as not shown is closed under
    // ACCloseListOnMatch.
    if (!gAutoCShown && ACCloseListOnMatch)
        SciAutoCCancel();
}

void CaretLinePass::token() {
    const TokenRecord& t = gTokens[i_];
    // Token positions are 1-based on the line: a comment at StartPos 4 on a line of length 10
    // styles 7 characters, positions 4 to 10.
    const int restOfLine = l_.length - t.StartPos + 1;
    switch (t.Kind) {
    case tkIdent:
        identifier();
        break;
    case tkComment:
        // Either way the style runs to the line end; an EndPos of -100 selects STYLE_Comment2.
        style(t.StartPos, restOfLine, t.EndPos == -100 ? STYLE_Comment2 : STYLE_Comment);
        break;
    case tkBlockOpen:
    case tkBlockClose:
        style(t.StartPos, restOfLine, STYLE_Block);
        break;
    case '.':
        dot();
        break;
    case tkNone:
        style(t.StartPos, t.EndPos - t.StartPos, STYLE_Text);
        break;
    case '(':
    case '[':
        // Brackets are pushed and popped at their absolute positions; those still open after the
        // pass are styled by StyleUnclosedBrackets.
        OpenBracket(l_.lineBase + t.StartPos, static_cast<char>(t.Kind));
        break;
    case ')':
    case ']':
        CloseBracket(l_.lineBase + t.StartPos, static_cast<char>(t.Kind));
        break;
    case '\\':
    case '%':
    case '$':
    case '#':
        // A lone suffix character, with any identifiers and suffix characters glued to it, is
        // styled as text; ColorBadVar leaves i_ on the last of them.
        ColorBadVar(i_, l_.count, l_.lineBase, STYLE_Text);
        break;
    default:
        // Any operator ends the declaration context that a keyword such as Local or Field opened.
        if (gIsOperator[t.Kind])
            gInDeclaration = false;
        // Tokens that StyleLiteralToken does not handle are left unstyled.
        StyleLiteralToken(i_, l_.lineBase);
        break;
    }
}

void CaretLinePass::identifier() {
    const PreparedName& name = PrepareName(gTokens[i_].Text());
    if (FindFunction(name)) {
        // FindFunction leaves the match in gFoundItem; on a declaring line the name keeps its
        // spelling.
        if (!declares_ && gTokens[i_].Text() != gFoundItem->Ime)
            FixTokenCase(gFoundItem->Ime, i_, l_.lineBase);
        styleToken(STYLE_Function);
        return;
    }
    if (const ClsBBFunkcija* found = FindKeyword(name)) {
        keyword(*found);
        return;
    }
    // A negative result means no variable of that name is in scope.
    const int styleNumber = FindVariable(name, ScopeOrder::GlobalsFirst);
    if (styleNumber >= 0) {
        ColourDeclaredName(gFoundItem, styleNumber, i_, l_.count, l_.lineBase, !declares_);
        return;
    }
    unknownName();
}

void CaretLinePass::keyword(const ClsBBFunkcija& keyword) {
    // A keyword is respelled even on a declaring line.
    if (gTokens[i_].Text() != keyword.Ime)
        FixTokenCase(keyword.Ime, i_, l_.lineBase);
    styleToken(STYLE_Keyword);
    const QString& word = keyword.Ime;
    // The tests compare the table's spelling, keyword.Ime, so a keyword written in any case opens
    // its context.
    if (TypeFollows(word)) {
        declaredContext(ActiveCodeModel()->Types, STYLE_Type, AutocompleteType);
    } else if (LabelFollows(word)) {
        declaredContext(ActiveCodeModel()->Labels, STYLE_Label, AutocompleteLabel);
    } else if (word == QLatin1String("Object") && TokenKindAt(i_ + 1) == '.') {
        objectContext();
    } else if (word == QLatin1String("Type") || word == QLatin1String("Function") || word == QLatin1String("Global") ||
               word == QLatin1String("Local") || word == QLatin1String("Const")) {
        // declares_ stays set for the rest of the line, while the next operator clears
        // gInDeclaration.
        declares_ = true;
        gInDeclaration = true;
    } else if (word == QLatin1String("Field")) {
        gInDeclaration = true;
    } else if (word == QLatin1String("Dim")) {
        declares_ = true;
    } else {
        const TokenRecord& next = gTokens[i_ + 1];
        // A suffix character written right against the keyword whose type code equals the
        // keyword's Tip takes the keyword style; i_ moves onto it so it is not met as a stray
        // suffix.
        if (i_ < l_.count && next.StartPos == gTokens[i_].EndPos && gSuffixTip[next.Kind] != 0 && gSuffixTip[next.Kind] == keyword.Tip) {
            ++i_;
            style(next.StartPos, 1, STYLE_Keyword);
        }
    }
}

// After New, Each, Last or First a type, after Goto, Gosub or Restore a
// label: the next word in its style, or a list of what it may be.
void CaretLinePass::declaredContext(clsHash& table, int styleNumber, void (*complete)()) {
    // With lineBase 99, "New" has StartPos 1 and EndPos 4, so caretAfter holds at 104, just after
    // the space typed behind it; the list opens instead of colouring.
    if (caretAfter(i_) && gCharAdded) {
        complete();
        return;
    }
    if (!nextIsIdentifier())
        return;
    // A word the table holds is taken into the pass; a word it does not hold may open a list at
    // its end.
    if (table.ExistsHash(gTokens[i_ + 1].Text())) {
        ++i_;
        // A type after New keeps its spelling here; the light pass corrects it.
        if (styleNumber == STYLE_Label && gTokens[i_].Text() != gFoundItem->Ime)
            FixTokenCase(gFoundItem->Ime, i_, l_.lineBase);
        styleToken(styleNumber);
    } else if (CompletionDueAt(l_.lineBase + gTokens[i_ + 1].EndPos)) {
        complete();
    }
}

void CaretLinePass::objectContext() {
    // i_ moves onto the "." that the caller found after Object.
    ++i_;
    style(gTokens[i_].StartPos, 1, STYLE_Separator);
    // The type list may open here, and colouring of a following type name still goes on.
    if (caretRightAfterChar(i_) && gCharAdded)
        AutocompleteType();
    if (nextIsIdentifier() && ActiveCodeModel()->Types.ExistsHash(gTokens[i_ + 1].Text())) {
        ++i_;
        // gFoundItem, read right after the table lookup, gives the declared spelling.
        if (gTokens[i_].Text() != gFoundItem->Ime)
            FixTokenCase(gFoundItem->Ime, i_, l_.lineBase);
        styleToken(STYLE_Type);
    }
}

void CaretLinePass::unknownName() {
    const TokenRecord& t = gTokens[i_];
    if (i_ == 2 && gTokens[1].Kind == '.') {
        // A label definition that no table holds.
        style(gTokens[1].StartPos, static_cast<int>(t.Text().size()) + 1, STYLE_Text);
        return;
    }
    if (CompletionDueAt(l_.lineBase + t.EndPos))
        Autocomplete();
    else if (TokenKindAt(i_ + 1) == '.' && gTokens[i_ + 1].StartPos == t.EndPos)
        // The run coloured below takes in the "." and the type after it.
        typeAfterDot(i_ + 1);
    // Whether or not a list opened, the name is styled as text, and i_ ends on the last token
    // joined to it.
    ColorBadVar(i_, l_.count, l_.lineBase, STYLE_Text);
}

// A "." after a name that no variable's colouring took: a type follows.
void CaretLinePass::dot() {
    // A "." reached as a token of its own after an identifier may start a type completion.
    if (i_ > 1 && gTokens[i_ - 1].Kind == tkIdent)
        typeAfterDot(i_);
}

void CaretLinePass::typeAfterDot(int dot) {
    // A list opens either with the caret right after the dot and a character just added, or where
    // completion is due at the end of the word after the dot.
    if (caretRightAfterChar(dot) && gCharAdded)
        AutocompleteType();
    else if (TokenKindAt(dot + 1) == tkIdent && CompletionDueAt(l_.lineBase + gTokens[dot + 1].EndPos))
        AutocompleteType();
}

}

void ColorCurrentLine(int Line, bool Sequential) {
    if (Sequential)
        SetStopErrorLog(12923);
    // Without a code model nothing is coloured and no flag is touched.
    if (!ActiveCodeModel())
        return;
    // Any line the light walk still has open is closed before the caret line is styled.
    EndLightColouringWalk();
    // Set for the whole pass and cleared at the end on both the normal and the exception path.
    gColoringCaretLine = true;
    gInDeclaration = false;
    gAutoCShown = false;
    try {
        // Lives to the end of the try block, around every respelling the pass makes.
        OwnEdits ownEdits;
        // Emptied so that brackets of an earlier line cannot pair with this line's brackets.
        EmptyBracketStack();
        CaretLinePass(Line).run();
        StyleUnclosedBrackets();
    } catch (...) {
        // The exception is logged and swallowed, so the flag reset below still runs.
        SetErrorLog(QStringLiteral("ColorCurrentLine"), QStringLiteral("Mod_Parse"));
    }
    gColoringCaretLine = false;
}
