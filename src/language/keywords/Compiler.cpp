/*
 * Reads a compiler's keyword listing into tables chosen by each keyword's table code, then marks
 * the block keywords. The constructor makes the tables once; later loads only empty and refill
 * them. SetDefaultKeywords hands those same tables to gKeywords, so the active keywords see every
 * reload. A load runs clearTables, then readListing line by line, then markBlockKeywords. The
 * first error raised stops it and keeps the keywords read so far; loadListing then tells the user
 * the file and line, or writes to the error log for a listing given as text.
 */
#include "language/keywords/Compiler.h"

#include "foundation/errors/ErrorLog.h"
#include "foundation/FileHelpers.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/keywords/KeywordLine.h"
#include "platform/AnsiText.h"
#include "platform/KorvoError.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompt.h"

#include <QFileInfo>
#include <QStringTokenizer>

namespace {

// One row of kBlockKeywords: a keyword that opens a block, closes one, or both, as Case, Default
// and ElseIf do; Field does neither and is only marked as a scope word.
struct BlockKeyword {
    const char* name;
    bool start;
    bool end;
};

// Every block keyword is a scope word; these open or close a block.
constexpr BlockKeyword kBlockKeywords[] = {
    {"Field", false, false}, {"For", true, false},     {"Next", false, true},   {"While", true, false},
    {"Wend", false, true},   {"Repeat", true, false},  {"Until", false, true},  {"Forever", false, true},
    {"Type", true, false},   {"Function", true, false}, {"End", false, true},   {"Select", true, false},
    {"Case", true, true},    {"Default", true, true},  {"If", true, false},     {"Then", false, true},
    {"Else", false, true},   {"ElseIf", true, true},   {"EndIf", false, true},
};

// Both overloads of bbFunkcija pass through here, so an index outside
// kFirstKeywordCode..kLastKeywordCode raises an error instead of reading past tables_.
void checkIndex(int Index) {
    if (Index < kFirstKeywordCode || Index > kLastKeywordCode)
        RaiseError(ErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

}

QString KeywordFilePath(const QString& compilerName) {
    return FixDoubleBackslash(platform::programSubfolder(QStringLiteral("conf")) + QLatin1Char('/') + compilerName + QStringLiteral(".lng"));
}

// Each slot gets its own table here; later loads empty and refill these same objects and never
// replace them.
ClsCompiler::ClsCompiler() {
    for (auto& table : tables_)
        table = std::make_shared<KeywordTable>();
}

KeywordTable& ClsCompiler::bbFunkcija(int Index) {
    checkIndex(Index);
    return *tables_[Index - kFirstKeywordCode];
}

// The name is copied before Record is moved into Add, since reading Record->Ime in the same call
// as the move would depend on the order in which arguments are evaluated.
void ClsCompiler::bbFunkcija(int Index, KeywordPtr Record) {
    const QString name = Record->Ime;
    bbFunkcija(Index).Add(name, std::move(Record));
}

// Loads only while no load has succeeded, then hands each table to gKeywords whether or not
// loading worked, in which case those tables are empty or partly filled.
bool ClsCompiler::SetDefaultKeywords() {
    const bool loaded = KeywordsLoaded || LoadKeywords();
    for (int code = kFirstKeywordCode; code <= kLastKeywordCode; ++code)
        gKeywords.Set(code, tables_[code - kFirstKeywordCode]);
    return loaded;
}

bool ClsCompiler::LoadKeywords() {
    return LoadKeywordsFrom(KeywordFilePath(Name));
}

void ClsCompiler::clearTables() {
    for (auto& table : tables_)
        table->RemoveAll();
}

bool ClsCompiler::LoadKeywordsFrom(const QString& path) {
    // Emptied first, so a missing, too small or unreadable file leaves none of an earlier load's
    // keywords behind.
    clearTables();

    const QFileInfo file(path);
    if (!file.isFile()) {
        platform::MsgBox(QStringLiteral("Cannot load keywords file for compiler ") + Name + QStringLiteral(" !\r\n  Please Refresh Definitions for this compiler..."),
                         platform::vbExclamation | platform::vbOKOnly);
        return false;
    }
    if (file.size() <= kSmallestInvalidKeywordFile) {
        platform::MsgBox(QStringLiteral("Invalid Keywords file for this compiler!"), platform::vbExclamation | platform::vbOKOnly);
        return false;
    }

    QByteArray bytes;
    if (!platform::readFileBytes(path, bytes)) {
        reportDamagedFile(path, 0, platform::fileReadFailure(path));
        return false;
    }
    return loadListing(bytes, path);
}

bool ClsCompiler::LoadKeywordsFromText(const QByteArray& listing) {
    clearTables();
    return loadListing(listing, QString());
}

bool ClsCompiler::loadListing(const QByteArray& bytes, const QString& path) {
    int line = 0;
    try {
        readListing(bytes, line);
        // A fault markBlockKeywords finds belongs to no one line, so the line count is reset
        // before it runs.
        line = 0;
        markBlockKeywords();
        // Set only once the whole listing and the block marks went through.
        KeywordsLoaded = true;
        // Float's record is in the table of its first character 'F'; a listing without it is left
        // as read.
        if (KeywordPtr floatKeyword = bbFunkcija('F').Item(QStringLiteral("Float")))
            floatKeyword->Tip = 2;
        return true;
    } catch (const KorvoError& error) {
        // An empty path means a listing given as text, which has no file to name to the user.
        if (path.isEmpty()) {
            SetErrorLog(QStringLiteral("LoadKeywords"), QStringLiteral("ClsCompiler"));
            return false;
        }
        // A damaged file is no fault of Korvo's: its user is told which file and where.
        LogErrorQuietly(QStringLiteral("LoadKeywords"), QStringLiteral("ClsCompiler"));
        reportDamagedFile(path, line, error.description);
        return false;
    } catch (...) {
        SetErrorLog(QStringLiteral("LoadKeywords"), QStringLiteral("ClsCompiler"));
        return false;
    }
}

void ClsCompiler::reportDamagedFile(const QString& path, int line, const QString& reason) const {
    const QString where = line > 0 ? QStringLiteral("Line ") + QString::number(line) + QStringLiteral(": ") : QString();
    platform::MsgBox(QStringLiteral("The keywords file ") + path + QStringLiteral(" of compiler ") + Name +
                         QStringLiteral(" is damaged.\r\n") + where + reason +
                         QStringLiteral("\r\n\r\nKorvo goes on with the keywords it could read and keeps the file as it is. "
                                        "Refresh Definitions for this compiler (Settings, Preferences, Compilers) to make it again."),
                     platform::vbExclamation | platform::vbOKOnly);
}

void ClsCompiler::readListing(const QByteArray& bytes, int& line) {
    const QString text = platform::fromAnsi(bytes);
    for (const QStringView raw : QStringTokenizer(text, QLatin1Char('\n'))) {
        ++line;
        QString rawLine = raw.toString();
        if (rawLine.endsWith(QLatin1Char('\r')))
            rawLine.chop(1);
        // A blank line holds no keyword; the lines after it still count.
        if (TrimBlanks(rawLine).isEmpty())
            continue;
        KeywordPtr record = ReadKeywordLine(rawLine);
        // A name with no table code, or one already in its table, raises an error that stops the
        // load at this line, keeping the keywords of the lines before it.
        const int code = KeywordTableCode(record->Ime);
        if (code < 0)
            RaiseError(ErrInvalidProcedureCall, QStringLiteral("Keyword without a table: ") + record->Ime);
        if (bbFunkcija(code).Exists(record->Ime))
            RaiseError(ErrKeyAlreadyAssociated, QStringLiteral("Keyword listed twice: ") + record->Ime);
        bbFunkcija(code, record);
    }
}

void ClsCompiler::markBlockKeywords() {
    // Each listed block keyword must be in the listing, and the first missing one raises an error;
    // the flags are only ever set here, never cleared.
    for (const BlockKeyword& block : kBlockKeywords) {
        const QString name = QString::fromLatin1(block.name);
        KeywordPtr keyword = bbFunkcija(KeywordTableCode(name)).Item(name);
        if (!keyword)
            RaiseError(ErrInvalidProcedureCall, QStringLiteral("Block keyword missing: ") + name);
        keyword->IsScope = true;
        if (block.start)
            keyword->IsStartScope = true;
        if (block.end)
            keyword->IsEndScope = true;
    }
}
