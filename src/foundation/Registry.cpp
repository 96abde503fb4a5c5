/*
 * Registers a file extension with the desktop for the current user. It writes a shared MIME-info
 * package declaring a type with the extension's glob, and a desktop entry opening that type with
 * the given command, both under the XDG data folder. It then refreshes the desktop's caches when
 * their tools are installed. The extension's New template is named after the description read back
 * from the package, so AssociateFileType takes the template's old name before rewriting the
 * package and moves the template afterwards. Each public function first reduces the extension to a
 * plain lower-cased form and returns an empty result or false on an unusable one.
 */
#include "foundation/Registry.h"

#include "platform/AnsiText.h"
#include "platform/AtomicFileWrite.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString AssociationDataFolder() {
    // Follows the XDG base directory rule: the variable when set, otherwise ~/.local/share.
    const QString dir = qEnvironmentVariable("XDG_DATA_HOME");
    return dir.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : dir;
}

QString TemplatesFolder() {
    const QString dir = qEnvironmentVariable("XDG_TEMPLATES_DIR");
    return dir.isEmpty() ? QDir::homePath() + QStringLiteral("/Templates") : dir;
}

namespace {

// The extension without its point, lower-cased; empty when it is unusable.
QString plainExtension(QString ext) {
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_+-]+$"));
    // .TXT gives txt; tar.gz, an empty text or a lone point give empty, because a point is not
    // allowed and the pattern needs one character.
    return allowed.match(ext).hasMatch() ? ext.toLower() : QString();
}

QString mimePackagePath(const QString& ext) {
    return AssociationDataFolder() + QStringLiteral("/mime/packages/korvo-") + ext + QStringLiteral(".xml");
}

QString desktopEntryPath(const QString& ext) {
    return AssociationDataFolder() + QStringLiteral("/applications/korvo-") + ext + QStringLiteral(".desktop");
}

QString mimeTypeName(const QString& className, const QString& ext) {
    QString subtype = className.toLower();
    // My Class gives application/x-my-class; only an empty class name falls back to a subtype made
    // from the extension.
    subtype.replace(QRegularExpression(QStringLiteral("[^a-z0-9.+-]")), QStringLiteral("-"));
    return QStringLiteral("application/x-") + (subtype.isEmpty() ? QStringLiteral("korvo-") + ext : subtype);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // Creates missing parent folders first, ignoring the result; only the atomic write decides
    // what is returned.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return platform::writeFileBytesAtomically(path, bytes);
}

QByteArray mimePackage(const QString& mimeType, const QString& description, const QString& ext) {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("mime-info"));
    writer.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), mimeType);
    writer.writeTextElement(QStringLiteral("comment"), description);
    writer.writeEmptyElement(QStringLiteral("glob"));
    writer.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + ext);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// The description that the extension's package holds, if there is one.
QString associatedDescription(const QString& ext) {
    QFile file(mimePackagePath(ext));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("comment"))
            return reader.readElementText();
    return QString();
}

QString templateNamed(QString name, const QString& ext) {
    // Slashes, backslashes and control characters become dashes, so the name stays one file inside
    // the templates folder; a blank description gives TXT File.txt for txt.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\\\x00-\\x1f]")), QStringLiteral("-"));
    if (name.trimmed().isEmpty())
        name = ext.toUpper() + QStringLiteral(" File");
    return TemplatesFolder() + QLatin1Char('/') + name + QLatin1Char('.') + ext;
}

QString templatePath(const QString& ext) {
    return templateNamed(associatedDescription(ext), ext);
}

QString desktopValue(QString value) {
    // Backslashes are escaped first; escaping them after the others would double the backslashes
    // those add.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

QString execLine(const QString& command) {
    static const QRegularExpression placeholder(QStringLiteral("\"%1\"|%1"));
    QString exec;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(command)) {
        // Literal percent signs are doubled, since a desktop entry's Exec line reads % as the
        // start of a field code.
        exec += command.mid(done, match.capturedStart() - done).replace(QLatin1Char('%'), QStringLiteral("%%"));
        exec += QStringLiteral("%f");
        done = match.capturedEnd();
    }
    const bool namesTheFile = done > 0;
    exec += command.mid(done).replace(QLatin1Char('%'), QStringLiteral("%%"));
    // editor "%1" -x gives editor %f -x; a command with no placeholder gets the file appended, so
    // run 50% becomes run 50%% %f.
    return namesTheFile ? exec : exec + QStringLiteral(" %f");
}

QByteArray desktopEntry(const QString& mimeType, const QString& description, const QString& iconPath,
                        const QString& command) {
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + desktopValue(platform::applicationTitle()) +
                         QStringLiteral("\nComment=") + desktopValue(description) +
                         QStringLiteral("\nExec=") + desktopValue(execLine(command)) +
                         QStringLiteral("\nIcon=") + desktopValue(iconPath) +
                         QStringLiteral("\nMimeType=") + mimeType +
                         QStringLiteral(";\nNoDisplay=true\nTerminal=false\n");
    return text.toUtf8();
}

void runIfInstalled(const QString& tool, const QString& folder) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {folder});
    // Waits at most 30 seconds and ignores the tool's exit status, so a failed refresh never fails
    // the association.
    process.waitForFinished(30000);
}

bool isEmptyFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.size() == 0;
}

}

bool AssociateFileType(const QString& ext, const QString& description, const QString& className,
                       const QString& iconPath, const QString& command, std::optional<bool> shellNew) {
    const QString plain = plainExtension(ext);
    if (plain.isEmpty())
        return false;
    // Taken before the package is rewritten: templatePath reads the description from the package,
    // so afterwards it yields the new name.
    const QString oldTemplate = templatePath(plain);
    const QString mimeType = mimeTypeName(className, plain);
    // The desktop entry is written only when the package write succeeded.
    bool ok = writeFile(mimePackagePath(plain), mimePackage(mimeType, description, plain)) &&
              writeFile(desktopEntryPath(plain), desktopEntry(mimeType, description, iconPath, command));

    // The "New" entry follows the type's new description.
    const QString newTemplate = templatePath(plain);
    // Moved only when the new description changed the name and no file holds the new name yet, so
    // nothing is overwritten.
    if (oldTemplate != newTemplate && QFileInfo::exists(oldTemplate) && !QFileInfo::exists(newTemplate))
        QFile::rename(oldTemplate, newTemplate);
    // Unset leaves the template alone; SetShellNew is called before ok is read, so it runs even
    // when the writes failed.
    if (shellNew)
        ok = SetShellNew(plain, *shellNew) && ok;

    runIfInstalled(QStringLiteral("update-mime-database"), AssociationDataFolder() + QStringLiteral("/mime"));
    runIfInstalled(QStringLiteral("update-desktop-database"), AssociationDataFolder() + QStringLiteral("/applications"));
    return ok;
}

QStringList TemplatesOfAssociation(const QString& ext, const QString& description) {
    const QString plain = plainExtension(ext);
    if (plain.isEmpty())
        return {};
    // The template's present path comes first, then the one the given description would produce;
    // they coincide when that description matches the package's.
    return {templatePath(plain), templateNamed(description, plain)};
}

bool SetShellNew(const QString& ext, bool flag) {
    const QString plain = plainExtension(ext);
    if (plain.isEmpty())
        return false;
    const QString path = templatePath(plain);
    // Turning it off succeeds at once when there is no template or it holds text; only an empty
    // template is removed.
    if (!flag) {
        // A template the user has filled is theirs now: it stays.
        return !isEmptyFile(path) || QFile::remove(path);
    }
    // Turning it on keeps any existing template, filled or not, and otherwise creates an empty
    // one.
    return QFileInfo::exists(path) || writeFile(path, QByteArray());
}
