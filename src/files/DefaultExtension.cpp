/*
 * Adds the default extension to a save dialog's chosen name and, only when it was added, asks
 * before replacing an existing file of the completed name.
 */
#include "files/DefaultExtension.h"

#include "foundation/FileHelpers.h"
#include "platform/Prompt.h"

#include <QFileInfo>

QString WithDefaultExtension(const QString& chosen, const QString& extension) {
    return GetExtension(chosen).isEmpty() ? chosen + extension : chosen;
}

bool MayReplaceNamedFile(const QString& chosen, const QString& path) {
    // A typed extension means the dialog itself already asked.
    if (!GetExtension(chosen).isEmpty() || !QFileInfo::exists(path))
        return true;
    return platform::MsgBox(path + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                            platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2,
                            QStringLiteral("Confirm Save As")) == platform::vbYes;
}
