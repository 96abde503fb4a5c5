/*
 * Keeps a project's member files and categories in upper-cased name order and maps a member's
 * stored "\" path to a path on disk. compareUpperCased defines the order; DodajFileSorted,
 * DodajFolderSorted and RenameMember insert through insertSorted so Files and Folders stay in it.
 * MembersInFileOrder merges UnheldFiles into Files by the same comparison, so saving puts each
 * unheld member beside the names it sorts with. MemberDiskPath joins the project folder with the
 * member path, and only when that path does not exist does it walk the levels below the folder,
 * taking for each missing level the single entry that matches it without regard to case.
 */
#include "files/Project.h"

#include "editor/ActiveDocument.h"
#include "foundation/FileHelpers.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/KorvoError.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// Null when no project is active.
CodeModel* ActiveCodeModel() {
    return gActiveProject ? &gActiveProject->Model : nullptr;
}

namespace {

// Orders as an ordinal comparison of the upper-cased texts does, without
// upper-casing the ASCII part they begin with.
int compareUpperCased(const QString& a, const QString& b) {
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // A non-ASCII character at i leaves the rest, from i on, to QString upper-casing;
        // everything before i was already equal once ASCII case was folded.
        if (x >= 0x80 || y >= 0x80)
            return QString::compare(a.mid(i).toUpper(), b.mid(i).toUpper(), Qt::CaseSensitive);
        // Only a to z are folded, by subtracting 32, so 'a' (0x61) becomes 'A' (0x41) while '_'
        // (0x5F) stays, and "a_" therefore sorts after "AZ", as the upper-cased ordinal order
        // requires.
        const char16_t upperX = (x >= u'a' && x <= u'z') ? char16_t(x - 32) : x;
        const char16_t upperY = (y >= u'a' && y <= u'z') ? char16_t(y - 32) : y;
        if (upperX != upperY)
            return upperX < upperY ? -1 : 1;
    }
    // With the common part equal, the shorter text sorts first: "AB" comes before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Adds before the first member whose upper-cased sort text follows the
// new one's, else at the end; the members are in that order already.
template <typename T, typename SortText>
void insertSorted(CollectionTools<std::shared_ptr<T>>& members, const std::shared_ptr<T>& record, const QString& key,
                  SortText sortText) {
    const QString& mine = sortText(*record);
    // The predicate is true for members that sort after the new record, so a record equal to a
    // member, ignoring case, goes after it.
    members.AddInOrder(record, key, [&](const std::shared_ptr<T>& member) {
        return compareUpperCased(sortText(*member), mine) > 0;
    });
}

}

void DodajFileSorted(const FilePtr& file, ClsProject& project) {
    // A failure is logged to the error log rather than passed to the caller.
    try {
        insertSorted(project.Files, file, file->Name, [](const clsFile& f) -> const QString& { return f.Name; });
    } catch (...) {
        SetErrorLog(QStringLiteral("DodajFileSorted"), QStringLiteral("Mod_File"));
    }
}

QList<FilePtr> MembersInFileOrder(const ClsProject& project) {
    QList<FilePtr> unheld = project.UnheldFiles;
    // stable_sort keeps unheld members with equal names in the order they were read.
    std::stable_sort(unheld.begin(), unheld.end(),
                     [](const FilePtr& a, const FilePtr& b) { return compareUpperCased(a->Name, b->Name) < 0; });
    QList<FilePtr> members;
    auto next = unheld.cbegin();
    for (const FilePtr& member : project.Files.NewEnum()) {
        // Only unheld members sorting strictly before the held one go first. With Files A.bb, C.bb
        // and unheld a.bb, B.bb the result is A.bb, a.bb, B.bb, C.bb.
        for (; next != unheld.cend() && compareUpperCased((*next)->Name, member->Name) < 0; ++next)
            members.append(*next);
        members.append(member);
    }
    for (; next != unheld.cend(); ++next)
        members.append(*next);
    return members;
}

bool RenameMember(ClsProject& project, const QString& oldName, const QString& newAbsPath) {
    const FilePtr member = project.Files.Item(oldName);
    if (!member)
        return false;
    // The member leaves the collection before renaming, because Files is keyed and ordered by
    // Name, and reinsertion then finds its new place.
    project.Files.RemoveKey(oldName);
    member->AbsPath = newAbsPath;
    // The name is the text after the last "\": "\src\b.bb" gives "b.bb", and a path with no "\" is
    // used whole.
    member->Name = newAbsPath.mid(newAbsPath.lastIndexOf(QLatin1Char('\\')) + 1);
    DodajFileSorted(member, project);
    // The main file is matched without regard to case.
    if (project.MainFile.compare(oldName, Qt::CaseInsensitive) == 0)
        project.MainFile = member->Name;
    project.Dirty = true;
    return true;
}

void DodajFolderSorted(const FolderPtr& folder, ClsProject& project) {
    try {
        insertSorted(project.Folders, folder, folder->FullPath, [](const clsFolder& f) -> const QString& { return f.FullPath; });
    } catch (...) {
        SetErrorLog(QStringLiteral("DodajFolderSorted"), QStringLiteral("Mod_File"));
    }
}

bool FitsProjectFile(const QString& name) {
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'));
}

void SetFolderPaths(clsFolder& folder, const ClsProject& project) {
    // "\src\gfx" gives FullPath project FullPath + "\src\gfx", TreeParent project FullPath +
    // "\src" and Name "gfx"; "\src" gives TreeParent the project FullPath itself.
    const qsizetype last = folder.AbsPath.lastIndexOf(QLatin1Char('\\'));
    if (last < 0)
        RaiseError(ErrInvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    folder.FullPath = project.FullPath + folder.AbsPath;
    folder.TreeParent = project.FullPath + folder.AbsPath.left(last);
    folder.Name = folder.AbsPath.mid(last + 1);
}

namespace {

// The one entry of the folder whose name matches without regard to case;
// the name as given when none or several do.
QString entryIgnoringCase(const QString& folder, const QString& name) {
    // Hidden and system entries are listed too, so that they can also match.
    const QStringList all = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QString found;
    for (const QString& entry : all)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            // A second match makes the choice ambiguous, so the name is kept as given.
            if (!found.isEmpty())
                return name;
            found = entry;
        }
    return found.isEmpty() ? name : found;
}

// Files written on Windows may spell a member's path in another letter case
// than the disk does: each level that does not exist as written takes the
// one entry that matches it.
QString resolveLetterCase(const QString& folder, const QString& relative) {
    QString path = folder;
    // SkipEmptyParts drops the empty levels that leading or doubled "/" would give.
    for (const QString& level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        // A level with no match keeps its spelling, and the levels under it are then looked up in
        // a folder that does not exist, so they keep theirs too.
        path += QFileInfo::exists(path + level) ? level : entryIgnoringCase(path, level);
    }
    return path;
}

}

QString MemberDiskPath(const ClsProject& project, const QString& absPath) {
    QString joined = project.Path + absPath;
    joined.replace(QLatin1Char('\\'), QLatin1Char('/'));
    joined = QDir::cleanPath(FixDoubleBackslash(joined));
    // Resolution runs only below the project folder, and only while the cleaned path still begins
    // with it; a ".." that climbs out of the folder leaves the path as joined. With Path
    // "/home/p/" and AbsPath "\Src\A.bb", a disk holding "src/a.bb" yields "/home/p/src/a.bb".
    if (QFileInfo::exists(joined) || project.Path.isEmpty() || !joined.startsWith(project.Path))
        return joined;
    return resolveLetterCase(project.Path, joined.mid(project.Path.size()));
}

QString DiskLetterCase(const QString& path) {
    // Relative paths are returned unchanged; an absolute one is resolved from the root down.
    if (QFileInfo::exists(path) || !QDir::isAbsolutePath(path))
        return path;
    return resolveLetterCase(QStringLiteral("/"), path);
}

QString MemberDiskPath(const ClsProject& project, const clsFile& file) {
    return MemberDiskPath(project, file.AbsPath);
}
