/*
 * Reads a saved layout file; when its bytes hold no whole layout, it moves the file aside and
 * tells the user.
 */
#include "platform/dock/SavedLayout.h"

#include "platform/AnsiText.h"
#include "platform/Prompt.h"
#include "platform/dock/LayoutFile.h"

#include <QFile>

namespace dock {

std::optional<LayoutData> readSavedLayout(const QString& path) {
    QByteArray bytes;
    if (!platform::readFileBytes(path, bytes))
        return std::nullopt;
    std::optional<LayoutData> layout = layoutFromJson(bytes);
    if (layout)
        return layout;
    const QString aside = path + QStringLiteral(".damaged");
    // QFile::rename does not overwrite, so an older damaged copy is removed first; the message
    // names the kept copy only if the move worked.
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    platform::MsgBox(QStringLiteral("The saved layout ") + path + QStringLiteral(" is damaged and was not used.") +
                         (moved ? QStringLiteral("\r\nIt is kept as ") + aside + QStringLiteral(".") : QString()),
                     platform::vbExclamation);
    return std::nullopt;
}

}
