#include "language/colour/CaseCorrection.h"

#include "editor/KeptSelection.h"
#include "editor/SciWrappers.h"
#include "language/colour/ColouringFlags.h"
#include "language/colour/LineStyles.h"
#include "language/lexer/Lexer.h"
#include "language/parser/OwnEdits.h"
#include "language/parser/Respelling.h"
#include "platform/scintilla/PaintGuard.h"
#include "vocabulary/SettingsValues.h"

void FixTokenCase(const QString& Text, int i, int LineBase) {
    if (FixVariableCase == 0 || gFindingUsesOnly || i < 1 || i > kMaxTokens)
        return;
    const TokenRecord& token = gTokens[i];
    const long caret = SciGetCurrentPos() - LineBase;
    if (caret >= token.StartPos && caret <= token.EndPos)
        return;
    // Only a respelling of the same length: no position on the line moves.
    if (Text.size() != token.EndPos - token.StartPos)
        return;
    // A notification outside a paint comes from inside an edit of the
    // component, whose own undo group is open.
    if (platform::paintWouldReenter() && !platform::insidePaint())
        return;
    const OwnTextChangeScope change;
    if (!change.allowed())
        return;
    const OwnEdits ownEdits;
    const KeptSelection kept;
    // The new spelling goes in before the old goes out: a word alone
    // between a lone CR and an LF, taken out first, would join the two into
    // one line end, and its line would come back without its markers. Both
    // go through the target: an insertion of SCI_INSERTTEXT would take away
    // the user's selection.
    ReplaceRange(LineBase + token.EndPos, Text, 0);
    ReplaceRange(LineBase + token.StartPos, QString(), token.EndPos - token.StartPos);
    FollowRespelling(int(SciLineFromPosition(LineBase + token.StartPos)), token.StartPos, Text);
}
