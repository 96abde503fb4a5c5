#include "PrivateUserState.h"

#include "foundation/Registry.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "settings/FileAssociations.h"
#include "vocabulary/SettingsValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What Korvo keeps in its program folder beside its programs. Backup/ and
// Temp/ are left out: nothing reads a backup back, and Temp/ gets only the
// untitled source a build writes before its compiler reads it; Korvo makes
// both anew.
const QStringList kProgramFiles = {QStringLiteral("conf"),    QStringLiteral("Styles"),    QStringLiteral("Snippets"),
                                   QStringLiteral("Layouts"), QStringLiteral("Layout.mp"), QStringLiteral("icons"),
                                   QStringLiteral("error.log")};

bool copyEntry(const QString& from, const QString& to) {
    const QFileInfo entry(from);
    if (!entry.isDir())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    const QDir folder(from);
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!copyEntry(folder.filePath(name), to + QLatin1Char('/') + name))
            return false;
    return true;
}

// Copies the entries of the folder that the patterns name, files only.
bool copyFiles(const QString& from, const QStringList& patterns, const QString& to) {
    const QDir folder(from);
    const QStringList names = folder.entryList(patterns, QDir::Files | QDir::Hidden);
    if (!QDir().mkpath(to))
        return false;
    for (const QString& name : names)
        if (!QFile::copy(folder.filePath(name), to + QLatin1Char('/') + name))
            return false;
    return true;
}

bool isInside(const QString& path, const QString& folder) {
    const QString clean = QDir::cleanPath(path);
    return clean == folder || clean.startsWith(folder + QLatin1Char('/'));
}

}

bool PrivateUserState::prepare() {
    return folder_.isValid() && copySettings() && copyProgramFolder() && copyDesktopFiles();
}

bool PrivateUserState::copySettings() {
    const QString users = platform::settingsFilePath();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("config"))));
    const QString copy = platform::settingsFilePath();
    return !QFileInfo::exists(users) || (QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(users, copy));
}

bool PrivateUserState::copyProgramFolder() {
    const QString users = QDir::cleanPath(platform::programFolder());
    const QString copy = folder_.filePath(QStringLiteral("program"));
    if (!QDir().mkpath(copy))
        return false;
    for (const QString& name : kProgramFiles)
        if (QFileInfo::exists(users + QLatin1Char('/') + name) && !copyEntry(users + QLatin1Char('/') + name, copy + QLatin1Char('/') + name))
            return false;
    qputenv("KORVO_HOME", QFile::encodeName(copy));
    // Saved options name the backup folder by its full path, which is the
    // user's program folder unless they chose another.
    const QString backups = platform::GetSetting(kOptionsSection, QStringLiteral("gBackupStoreFolder"));
    if (isInside(backups, users))
        platform::SaveSetting(kOptionsSection, QStringLiteral("gBackupStoreFolder"),
                              copy + QDir::cleanPath(backups).mid(users.size()));
    return true;
}

bool PrivateUserState::copyDesktopFiles() {
    const QString data = AssociationDataFolder();
    const QString dataCopy = folder_.filePath(QStringLiteral("data"));
    const QString templatesCopy = folder_.filePath(QStringLiteral("templates"));
    if (!copyFiles(data + QStringLiteral("/mime/packages"), {QStringLiteral("korvo-*.xml")}, dataCopy + QStringLiteral("/mime/packages")) ||
        !copyFiles(data + QStringLiteral("/applications"), {QStringLiteral("korvo-*.desktop")}, dataCopy + QStringLiteral("/applications")) ||
        !QDir().mkpath(templatesCopy))
        return false;
    // The templates folder is the user's for any file: only Korvo's types' "New" entries are copied.
    for (const QString& path : TemplatesAssociatingMayWrite())
        if (QFileInfo(path).isFile() && !QFile::copy(path, templatesCopy + QLatin1Char('/') + QFileInfo(path).fileName()))
            return false;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataCopy));
    qputenv("XDG_TEMPLATES_DIR", QFile::encodeName(templatesCopy));
    return true;
}
