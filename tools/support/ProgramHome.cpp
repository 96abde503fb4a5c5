/*
 * Redirects the settings and the program folder to temporary copies. Each prepare reads the user's
 * location first, then points the environment variable at the copy, so every later lookup finds
 * the copy. Each copy lasts as long as the object that owns its temporary folder.
 */
#include "ProgramHome.h"

#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What Korvo keeps in its program folder beside its programs.
const QStringList kProgramFiles = {QStringLiteral("conf"), QStringLiteral("Styles"), QStringLiteral("Snippets"),
                                   QStringLiteral("Layouts"), QStringLiteral("Layout.mp")};

// Copies a file, or a folder recursively with hidden entries. It stops at the first failure, which
// includes a target file that already exists.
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

}

bool PrivateSettings::prepare() {
    const QString users = platform::settingsFilePath();
    if (!folder_.isValid())
        return false;
    // settingsFilePath depends on XDG_CONFIG_HOME, so it gives the user's path before this line
    // and the copy's path after it.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    const QString copy = platform::settingsFilePath();
    return !QFileInfo::exists(users) || (QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(users, copy));
}

bool RunFolders::prepare() {
    const QString users = platform::programFolder();
    home = std::make_unique<QTemporaryDir>();
    if (!home->isValid())
        return false;
    // Names the user's folder lacks are skipped rather than treated as failures.
    for (const QString& name : kProgramFiles)
        if (QFileInfo::exists(users + QLatin1Char('/') + name) &&
            !copyEntry(users + QLatin1Char('/') + name, home->filePath(name)))
            return false;
    qputenv("KORVO_HOME", QFile::encodeName(home->path()));
    return true;
}
