/*
 * Styles single tokens of gTokens by their kind, walks expressions to their end, and replaces a
 * token's text in the document. ColorToken styles keywords and hands every other non-identifier
 * token to StyleLiteralToken. ColorExprDoZapirka and SkipExprToComma share one rule for where an
 * expression ends, kept by a bracket depth counter: the first styles the tokens as it goes and the
 * second only moves the index. ReplaceToken is the edit path that ColorToken uses to respell
 * keywords.
 */
#include "language/colour/ExpressionColouring.h"

#include "editor/KeptSelection.h"
#include "editor/SciWrappers.h"
#include "foundation/errors/ErrorLog.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/lexer/CharTables.h"
#include "language/lexer/Lexer.h"
#include "language/parser/OwnEdits.h"
#include "language/colour/LineStyles.h"
#include "language/parser/Respelling.h"
#include "vocabulary/StyleNumbers.h"
#include "language/colour/StyleRun.h"

#include <optional>

unsigned char TokenKindAt(int i) {
    // Outside 0 to kMaxTokens the kind is tkNone, so a look at i + 1 past the array gives a
    // harmless kind.
    return i >= 0 && i <= kMaxTokens ? gTokens[i].Kind : static_cast<unsigned char>(tkNone);
}

bool StyleLiteralToken(int i, int LineBase) {
    const TokenRecord& token = gTokens[i];
    const int start = LineBase + token.StartPos;
    switch (token.Kind) {
    case tkNumber:
        StyleRun(start, token.EndPos - token.StartPos, STYLE_Number);
        return true;
    case tkString:
        // A string's run is one character longer than EndPos - StartPos, unlike a number's.
        StyleRun(start, token.EndPos - token.StartPos + 1, STYLE_String);
        return true;
    case ',':
    case ':':
        StyleRun(start, 1, STYLE_Separator);
        return true;
    default:
        // Any other token is left unstyled and reported with false.
        if (!gIsOperator[token.Kind])
            return false;
        StyleRun(start, 1, STYLE_Operator);
        return true;
    }
}

void ColorToken(int i, int LineBase) {
    if (i < 1 || i > kMaxTokens)
        return;
    try {
        const TokenRecord& token = gTokens[i];
        if (token.Kind != tkIdent) {
            StyleLiteralToken(i, LineBase);
            return;
        }
        // An identifier missing from the keyword table gets no style here.
        if (const KeywordPtr keyword = gKeywords.Find(token.Text())) {
            if (keyword->Ime != token.Text())
                ReplaceToken(keyword->Ime, i, LineBase);
            StyleRun(LineBase + token.StartPos, static_cast<int>(token.Text().size()), STYLE_Keyword);
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("ColorToken"), QStringLiteral("Mod_Parse"));
    }
}

void ColorExprDoZapirka(int& i, int Limit, int LineBase) {
    try {
        // depth counts the brackets opened since the expression began.
        int depth = 0;
        while (i <= kMaxTokens) {
            const unsigned char kind = TokenKindAt(i);
            const int start = LineBase + gTokens[i].StartPos;
            if (kind == '(') {
                ++depth;
                StyleRun(start, 1, STYLE_Separator);
            } else if (kind == ')') {
                --depth;
                StyleRun(start, 1, STYLE_Separator);
                // A ")" that takes depth to -1 closes a bracket opened before i; it is styled and
                // i stays on it.
                if (depth < 0)
                    return;
            } else if ((kind == ',' || kind == ':') && depth == 0) {
                return;
            } else if (kind == ',') {
                StyleRun(start, 1, STYLE_Separator);
            } else {
                ColorToken(i, LineBase);
            }
            // Checked after styling, so the token at Limit is coloured and i stays on it.
            if (i >= Limit)
                return;
            ++i;
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("ColorExprDoZapirka"), QStringLiteral("Mod_Parse"));
    }
}

void SkipExprToComma(int& i, int Limit) {
    int depth = 0;
    // Unlike ColorExprDoZapirka, a walk that finds no end leaves i at Limit + 1.
    while (i <= Limit) {
        const unsigned char kind = TokenKindAt(i);
        if (kind == '(') {
            ++depth;
        } else if (kind == ')') {
            if (--depth < 0)
                return;
        } else if ((kind == ',' || kind == ':') && depth == 0) {
            return;
        }
        ++i;
    }
}

bool ReplaceToken(const QString& Text, int i, int LineBase) {
    const OwnTextChangeScope change;
    if (!change.allowed())
        return false;
    const OwnEdits own;
    const TokenRecord& token = gTokens[i];
    const int length = token.EndPos - token.StartPos;
    // The light line styles are told before the text changes.
    LightLineStyles().textWillChange();
    std::optional<KeptSelection> kept;
    // Only a same-length replacement keeps the selection and is followed by FollowRespelling; a
    // different length would shift later positions.
    if (Text.size() == length)
        kept.emplace();
    ReplaceRange(LineBase + token.StartPos, Text, length);
    if (Text.size() == length)
        FollowRespelling(int(SciLineFromPosition(LineBase + token.StartPos)), token.StartPos, Text);
    return true;
}
