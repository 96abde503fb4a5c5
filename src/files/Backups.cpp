/*
 * Makes the copy a save takes before it overwrites a file: either one dated copy or a numbered
 * series rotated so that .bak1 is the newest. Every copy goes through replaceCopy, which reads the
 * whole file and writes it atomically, and any failure is shown in a message box naming the copy.
 * A numbered backup is first written under a .new name. The older copies then shift up, and the
 * new one is renamed into place.
 */
#include "files/Backups.h"

#include "foundation/FileHelpers.h"
#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/Prompt.h"
#include "vocabulary/SettingsValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

void showBackupFailure(const QString& source, const QString& target, const QString& reason) {
    platform::MsgBox(QStringLiteral("Could not back up ") + source + QStringLiteral(" as ") + target + QStringLiteral("\r\n") +
                         reason + QStringLiteral("\r\nThe file was not saved."),
                     platform::vbCritical, QStringLiteral("Backup failed"));
}

// The backup folder, ending in exactly one separator.
QString normalisedStoreFolder() {
    // Appending one separator before collapsing makes a folder end the same with or without its
    // own trailing slash: "C:\bak\" becomes "C:\bak\/", then "C:/bak//", then "C:/bak/".
    QString folder = gBackupStoreFolder + QLatin1Char('/');
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.contains(QLatin1String("//")))
        folder.replace(QLatin1String("//"), QLatin1String("/"));
    return folder;
}

// The copy is written as every file is, so a full disk never leaves a cut copy
// that passes for the backup. A failure names the backup as the user knows it.
bool replaceCopy(const QString& source, const QString& target, const QString& backupName) {
    QByteArray bytes;
    if (!platform::readFileBytes(source, bytes)) {
        showBackupFailure(source, backupName, platform::fileReadFailure(source));
        return false;
    }
    if (platform::writeFileBytesAtomically(target, bytes))
        return true;
    showBackupFailure(source, backupName, platform::lastWriteFailure());
    return false;
}

// With gBackupBakIncrement 3, .bak3 is deleted, then .bak2 becomes .bak3 and .bak1 becomes .bak2.
// Counting down means no rename lands on a name still in use, and .bak1 is left for the caller.
void rotateNumberedCopies(const QString& base) {
    QFile::remove(base + QString::number(gBackupBakIncrement));
    for (int n = gBackupBakIncrement - 1; n >= 1; --n)
        if (QFile::exists(base + QString::number(n)))
            QFile::rename(base + QString::number(n), base + QString::number(n + 1));
}

}

bool ShortDateIsMonthFirst() {
    // Formats a fixed date whose day cannot be read as a month, then checks whether the short form
    // starts with its month.
    return QLocale::system().toString(QDate(1993, 12, 25), QLocale::ShortFormat).startsWith(QLatin1String("12"));
}

QString DatedBackupName(const QString& fileName, const QDateTime& when, bool monthFirst) {
    // The date and time are joined with dots, never slashes or colons, which file names cannot
    // hold.
    const QString date = when.date().toString(monthFirst ? QStringLiteral("MM.dd.yyyy") : QStringLiteral("dd.MM.yyyy"));
    return fileName + QLatin1Char('_') + date + QLatin1Char('_') + when.time().toString(QStringLiteral("HH.mm")) +
           QStringLiteral(".bak");
}

bool BackupFile(const QString& path) {
    // A file not yet on disk has nothing to keep, so the save goes ahead.
    if (!QFileInfo::exists(path))
        return true;
    const QString fileName = GetFileName(path);
    const bool inStore = gBackupStoreType == 1;
    if (inStore) {
        // The normalised folder is written back to the setting and created, with any missing
        // parents, before use.
        gBackupStoreFolder = normalisedStoreFolder();
        QDir().mkpath(gBackupStoreFolder);
    }
    const QString folder = inStore ? gBackupStoreFolder : GetFolderOfPath(path, true);
    if (gBackupType == 1) {
        const QString dated = folder + DatedBackupName(fileName, QDateTime::currentDateTime(), ShortDateIsMonthFirst());
        return replaceCopy(path, dated, dated);
    }
    // In the store, numbered copies are named after the file alone, so files of the same name from
    // different folders share one series.
    const QString base = (inStore ? folder + fileName : path) + QStringLiteral(".bak");
    // The new copy is written whole before the older ones move up, so that a
    // copy the disk refuses costs none of them.
    const QString fresh = base + QStringLiteral(".new");
    const QString newest = base + QLatin1Char('1');
    if (!replaceCopy(path, fresh, newest))
        return false;
    rotateNumberedCopies(base);
    // QFile::rename will not overwrite, so any .bak1 still present after the rotation is removed
    // first.
    QFile::remove(newest);
    QFile copy(fresh);
    if (copy.rename(newest))
        return true;
    showBackupFailure(path, newest, copy.errorString());
    return false;
}
