/*
 * Tracks, for the whole process, the canonical paths of list files that failed to load fully.
 * ReportDamagedListFile warns the user and marks the file. ForgetDamagedListFile unmarks it after
 * a clean load. MayReplaceListFile guards each save, letting only unmarked files through freely.
 */
#include "foundation/DamagedListFiles.h"

#include "foundation/FileHelpers.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/Prompt.h"

#include <QSet>

namespace {

const QString kTitle = QStringLiteral("Damaged List File");

// Built on first use. Keys are canonical paths, so two spellings of one file count as the same
// file.
QSet<QString>& damagedFiles() {
    static QSet<QString> files;
    return files;
}

bool keepDamagedCopy(const QString& path) {
    QByteArray bytes;
    // The copy counts only when both the read and the atomic write succeed; a failed read writes
    // nothing.
    return platform::readFileBytes(path, bytes) &&
           platform::writeFileBytesAtomically(path + QStringLiteral(".damaged"), bytes);
}

}

void ReportDamagedListFile(const QString& path, int line, const QString& reason, const QString& instead) {
    damagedFiles().insert(CanonicalPath(path));
    // A line of 0 or less leaves the "Line N: " prefix out.
    const QString where = line > 0 ? QStringLiteral("Line ") + QString::number(line) + QStringLiteral(": ") : QString();
    platform::MsgBox(QStringLiteral("The file ") + path + QStringLiteral(" did not load whole.\r\n") + where + reason +
                         QStringLiteral("\r\n\r\n") + (instead.isEmpty() ? QString() : instead + QStringLiteral("\r\n")) +
                         QStringLiteral("Korvo keeps the file as it is and asks before it writes the list back."),
                     platform::vbExclamation, kTitle);
}

void ForgetDamagedListFile(const QString& path) {
    damagedFiles().remove(CanonicalPath(path));
}

bool MayReplaceListFile(const QString& path) {
    const QString key = CanonicalPath(path);
    if (!damagedFiles().contains(key))
        return true;
    const int answer = platform::MsgBox(
        QStringLiteral("The file ") + path +
            QStringLiteral(" did not load whole: saving the list replaces it with only the entries that loaded.\r\n\r\n") +
            QStringLiteral("Replace it? The damaged file is kept as ") + path + QStringLiteral(".damaged."),
        platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2, kTitle);
    // Any answer but Yes, including closing the box, keeps the file.
    if (answer != platform::vbYes)
        return false;
    if (!keepDamagedCopy(path)) {
        platform::MsgBox(QStringLiteral("Could not keep the damaged file as ") + path +
                             QStringLiteral(".damaged; the file stays as it is.\r\n") + platform::lastWriteFailure(),
                         platform::vbCritical, kTitle);
        return false;
    }
    // Once the copy is kept, the file stops counting as damaged, so later saves do not ask again.
    damagedFiles().remove(key);
    return true;
}
