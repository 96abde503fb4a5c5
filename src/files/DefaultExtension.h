#pragma once

#include <QString>

// The path a save dialog chose, with the extension (".bb") added when it has none.
QString WithDefaultExtension(const QString& chosen, const QString& extension);

// The save dialog asked before replacing the file of the name as typed, not
// the one an added extension names: that one is asked about here, No by
// default. True when the extension was typed, when no file has the name, or
// when the user agrees to replace it.
bool MayReplaceNamedFile(const QString& chosen, const QString& path);
