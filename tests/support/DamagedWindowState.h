#pragma once

#include <QString>

// Sets one byte of the main window's state that a layout file, or the
// layout text of a workspace file (.kws), keeps; every other byte of the
// file stays as it is.
void DamageWindowState(const QString& path, int offset, char value);
