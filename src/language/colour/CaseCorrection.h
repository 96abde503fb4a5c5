#pragma once

#include <QString>

// Respells the word of token i of gTokens as Text (the same word in other
// letter case) under setting FixVariableCase, when Korvo may change the
// text by itself (OwnTextChangeNow). The word under the caret is left alone.
void FixTokenCase(const QString& Text, int i, int LineBase);
