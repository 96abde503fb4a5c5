/*
 * Registers the program's three file types with the desktop, and lists the template files that
 * such registering may write. A fixed table gives each type its extension, description, class name
 * and icon file. AssociateChosenTypes walks the three types with the caller's choices and passes
 * each chosen one to AssociateFileType, all sharing one open command and one icon folder. It
 * collects the failures into a single message. TemplatesAssociatingMayWrite asks
 * TemplatesOfAssociation about every type in the table.
 */
#include "settings/FileAssociations.h"

#include "foundation/Registry.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct FileType {
    const char* extension;
    const char* description;
    const char* className;
    const char* icon;
};

const FileType kBlitzFile{"bb", "Blitz File", "Korvo.BB", "BBFile.png"};
const FileType kProjectFile{"kpf", "Korvo Project File", "Korvo.KPF", "KorvoProject.png"};
const FileType kWorkspaceFile{"kws", "Korvo Workspace File", "Korvo.KWS", "KorvoWorkspace.png"};
const FileType kFileTypes[] = {kBlitzFile, kProjectFile, kWorkspaceFile};

}

void AssociateChosenTypes(bool bbFiles, bool projectFiles, bool workspaceFiles, bool newBBFile) {
    // The second placeholder is filled with a literal "%1", so the finished command is the quoted
    // program path followed by a quoted "%1".
    const QString command = QStringLiteral("\"%1/korvo\" \"%2\"").arg(QCoreApplication::applicationDirPath(), QStringLiteral("%1"));
    const QString icons = platform::programSubfolder(QStringLiteral("icons")) + QLatin1Char('/');
    QStringList failed;
    // Only the Blitz type can get the New-menu entry; the project and workspace types always pass
    // false.
    for (const auto& [chosen, type, shellNew] :
         {std::tuple{bbFiles, kBlitzFile, newBBFile}, std::tuple{projectFiles, kProjectFile, false}, std::tuple{workspaceFiles, kWorkspaceFile, false}}) {
        if (chosen && !AssociateFileType(QLatin1String(type.extension), QLatin1String(type.description), QLatin1String(type.className),
                                         icons + QLatin1String(type.icon), command, shellNew))
            failed.append(QLatin1Char('.') + QLatin1String(type.extension));
    }
    // Unchosen types are skipped and never counted as failures, so choosing none reports success.
    if (failed.isEmpty())
        platform::MsgBox(QStringLiteral("Selected types of files are now associated with Korvo"), platform::vbInformation);
    else
        platform::MsgBox(QStringLiteral("Korvo could not associate: ") + failed.join(QStringLiteral(", ")), platform::vbExclamation);
}

QStringList TemplatesAssociatingMayWrite() {
    QStringList templates;
    for (const FileType& type : kFileTypes)
        templates += TemplatesOfAssociation(QLatin1String(type.extension), QLatin1String(type.description));
    return templates;
}
