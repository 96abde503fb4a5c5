/*
 * Works out which command or user function the caret's argument list belongs to and shows its
 * signature in the quick-help line and, when enabled, as the editor component's call tip with the
 * current argument highlighted. ZemiHelp scans the caret's line backwards to find the name and the
 * argument number. ShowHelp turns them into tip text, decides whether to show, move or cancel the
 * tip, and records what is displayed in gShownCallTip. ShowCalltip raises a per-document request
 * flag that ShowHelp lowers when it finishes.
 */
#include "language/complete/CallTips.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "foundation/errors/ErrorLog.h"
#include "language/complete/CallTipText.h"
#include "language/complete/QuickHelp.h"
#include "language/complete/ScopeDisplay.h"
#include "language/editing/NotificationHandler.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/lexer/Lexer.h"
#include "language/model/CodeModel.h"
#include "language/model/DeclarationRecords.h"
#include "language/parser/Parser.h"
#include "vocabulary/SettingsValues.h"

namespace {

// Text and highlight range of the tip on screen; emptied when the tip is cancelled or found no
// longer active.
ShownCallTip gShownCallTip;

bool isCommand(const ClsBBFunkcija& keyword) {
    // A keyword counts as a command when it takes parentheses or at least one input.
    return keyword.ImaZagradi || keyword.VlezNum > 0;
}

std::shared_ptr<ClsFunkcija> userFunction(const QString& name) {
    CodeModel* model = ActiveCodeModel();
    if (!model || !model->Funkcii.ExistsHash(name))
        return nullptr;
    // The record is read from gFoundItem right after the ExistsHash lookup; the cast gives null
    // for a record that is no user function.
    return std::dynamic_pointer_cast<ClsFunkcija>(gFoundItem);
}

bool& showCallTipRequested() {
    static bool none = false;
    // Without an active document the flag is a private static, so a request then reaches no
    // document.
    return gActiveDoc && gActiveDoc->m_oSubclass ? gActiveDoc->m_oSubclass->mShowCallTip : none;
}

void showCallTip(long anchor, const CallTipText& tip) {
    const QString text = tip.whole();
    // Example: a head 'Foo(' and a current argument 'x' highlight characters 4 to 5 of the tip.
    const long start = tip.Head.size();
    const long end = start + tip.Current.size();
    SciCallTipShow(anchor, text);
    SciCallTipSetHlt(start, end);
    gShownCallTip = {text, start, end};
}

}

long ZemiHelp(bool& IsFunction, QString& CommandName, int& ArgIndex, long CaretPos, long Line, bool& ShowScope) {
    long start = 0;
    try {
        const long lineStart = SciPositionFromLine(Line);
        if (SciGetLineEndPosition(Line) == lineStart)
            return 0;
        // Only the text up to the end of the word at the caret is tokenized, so arguments after it
        // play no part.
        const long seen = SciWordEndPosition(CaretPos, true) - lineStart;
        const int count = TokenizeLine(SciGetLineText(Line).left(seen));
        const long caretColumn = CaretPos - lineStart;
        int depth = 0;
        bool skipName = false;
        // Tokens are walked from the caret back to the line start; depth drops at ')' and rises at
        // '(', so a positive depth means an unmatched '(' lies between the token and the caret.
        for (int i = count; i >= 1; --i) {
            const TokenRecord& token = gTokens[i];
            // A comma at depth zero separates arguments of the call being sought; one reached past
            // an unmatched '(' restarts the count at one and the depth at zero.
            if (token.Kind == ',') {
                skipName = false;
                if (depth > 0) {
                    ArgIndex = 1;
                    depth = 0;
                } else if (depth == 0) {
                    ++ArgIndex;
                }
            } else if (token.Kind == '(') {
                // A '(' that brings the depth back to zero ends an inner call seen whole, and the
                // name just before it is passed over.
                skipName = depth == -1;
                ++depth;
            } else if (token.Kind == ')') {
                --depth;
            } else if (token.Kind == ':' || token.Kind == tkComment) {
                // The walk stops at a ':' token or a comment; nothing to their left counts.
                break;
            } else if (token.Kind == tkIdent) {
                if (skipName) {
                    skipName = false;
                    continue;
                }
                if (depth < 0)
                    continue;
                CommandName = token.Text();
                const bool onName = caretColumn <= token.EndPos - 1;
                if (const KeywordPtr keyword = gKeywords.Find(CommandName)) {
                    gKeywordItem = keyword;
                    start = token.StartPos;
                    // An end-of-scope keyword opening the line, other than Case, shows its block's
                    // start instead of a tip.
                    if (i == 1 && keyword->IsEndScope && CommandName != QLatin1String("Case")) {
                        ShowScope = true;
                        return start;
                    }
                    if (isCommand(*keyword)) {
                        // The commas counted so far become a one-based argument number, unless the
                        // caret is on the name itself.
                        if (!onName)
                            ++ArgIndex;
                        return start;
                    }
                } else if (const auto function = userFunction(CommandName)) {
                    start = token.StartPos;
                    if (onName) {
                        IsFunction = true;
                        ArgIndex = 0;
                        return start;
                    }
                    // Taken while its input count is at least the commas counted; otherwise the
                    // walk goes on leftwards to an outer name.
                    if (function->VlezNum >= ArgIndex) {
                        ++ArgIndex;
                        IsFunction = true;
                        return start;
                    }
                } else if (depth > 0) {
                    // An unknown name before an unmatched '(' ends that group: the count and depth
                    // start over.
                    ArgIndex = 0;
                    depth = 0;
                }
            }
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("ZemiHelp"), QStringLiteral("Mod_SciFun"));
    }
    // Reaching here, by the loop ending or an error, means no tip: the name is cleared, though
    // start may hold a non-command keyword's column.
    CommandName.clear();
    return start;
}

void ShowHelp(long CaretPos, long Line) {
    try {
        bool isFunction = false;
        QString name;
        int argument = 0;
        bool showScope = false;
        const long start = ZemiHelp(isFunction, name, argument, CaretPos, Line, showScope);
        if (showScope) {
            ShowStartScope(Line);
            return;
        }
        if (name.isEmpty()) {
            if (!quickHelp().text().isEmpty())
                quickHelp().clear();
            CancelCallTip();
        } else {
            CallTipText tip;
            if (isFunction) {
                if (const auto function = userFunction(name))
                    tip = FunctionCallTip(*function, argument);
            } else if (const KeywordPtr keyword = gKeywords.Find(name)) {
                tip = KeywordCallTip(*keyword, argument);
            }
            // Quick help holds the text with this trailing blank, so the comparison below uses the
            // same string.
            const QString line = tip.whole() + QLatin1Char(' ');
            if (PopupCallTips != 0) {
                const long anchor = SciPositionFromLine(Line) + start;
                // A tip already up follows the caret within its own call only.
                const bool sameCall = SciCallTipActive() && quickHelp().text() == line;
                // Otherwise a tip appears only on request, and a tip for another call is
                // cancelled.
                if (showCallTipRequested() || sameCall)
                    showCallTip(anchor, tip);
                else if (SciCallTipActive())
                    CancelCallTip();
            }
            // With no current argument the colouring has zero length, starting at column 0.
            const int colourStart = tip.Current.isEmpty() ? 0 : int(tip.Head.size());
            quickHelp().show(line, colourStart, int(tip.Current.size()), QuickHelp::kArgumentColour);
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("ShowHelp"), QStringLiteral("Mod_SciFun"));
    }
    // Lowered after every call, error or not, so one request shows at most one tip.
    showCallTipRequested() = false;
}

void ShowCalltip() {
    if (!IsEditorActive())
        return;
    showCallTipRequested() = true;
    const long caret = SciGetCurrentPos();
    ShowHelp(caret, SciLineFromPosition(caret));
}

const ShownCallTip& LastCallTip() {
    // Checked on each read: with the editor inactive or no tip up, the stale record is dropped.
    if (!IsEditorActive() || !SciCallTipActive())
        gShownCallTip = {};
    return gShownCallTip;
}

void CancelCallTip() {
    SciCallTipCancel();
    gShownCallTip = {};
}
