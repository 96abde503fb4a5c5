/*
 * Offers completions for the word at the caret from the active code model and the keyword table,
 * shown in the editor component's autocompletion list. Autocomplete gathers keywords, globals,
 * locals, arrays, functions and constants through a NameCollector, or hands off to type completion
 * when the word follows a dot. The type, label and field entry points each filter a single table
 * instead. Every path ends in show, which sorts the names, keeps them as the last list and skips
 * rebuilding a list already up for the same word.
 */
#include "language/complete/Autocomplete.h"

#include "editor/ActiveDocument.h"
#include "editor/CurrentView.h"
#include "editor/CurrentWord.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "language/model/CodeModel.h"
#include "foundation/errors/ErrorLog.h"
#include "language/colour/ColouringFlags.h"
#include "language/complete/CompletionFlags.h"
#include "language/complete/CompletionList.h"
#include "language/editing/NotificationHandler.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/model/DeclarationRecords.h"
#include "language/model/ScopeQueries.h"
#include "language/parser/ParseState.h"
#include "language/parser/Parser.h"
#include "vocabulary/SettingsValues.h"

#include <QGuiApplication>

namespace {

const QString kModule = QStringLiteral("Mod_SciFun");

// The sorted names of the latest non-empty completion, read back by LastCompletionList and
// compared with what the list shows.
QStringList& lastList() {
    static QStringList list;
    return list;
}

// What the component's list shows now, to tell a key that leaves it as it is.
struct ShownList {
    const SciView* view = nullptr;
    QStringList names;
    // -1 until a list has been shown.
    long wordStart = -1;
    QString stops;
};

ShownList& shownList() {
    static ShownList shown;
    return shown;
}

// Showing the list again builds the component's list window anew; a key that
// keeps the same names for the same word needs none of it.
bool alreadyShown(long wordStart, const QString& stops) {
    const ShownList& shown = shownList();
    // A forced request always rebuilds; otherwise every field must agree, and show has already put
    // the new names into lastList, so a key that leaves the names unchanged compares equal.
    return !gAutoCForced && SciAutoCActive() && shown.view == gSciWndData.view() && shown.wordStart == wordStart &&
           shown.stops == stops && shown.names == lastList();
}

bool matches(const QString& name, const QString& typed) {
    // Most names differ from the typed word in their first letter, told without comparing the rest.
    if (!name.isEmpty() && !typed.isEmpty()) {
        const QChar first = name.front();
        const QChar typedFirst = typed.front();
        // A surrogate half cannot be case-folded alone, so such names skip the quick test and go
        // to the full comparison.
        if (first != typedFirst && !first.isSurrogate() && !typedFirst.isSurrogate() &&
            first.toCaseFolded() != typedFirst.toCaseFolded())
            return false;
    }
    return name.startsWith(typed, Qt::CaseInsensitive);
}

// Scintilla places its list on the screen under the caret, and the
// component crashes when no screen is there.
bool caretOnScreen() {
    const SciView* view = gSciWndData.view();
    const long caret = SciGetCurrentPos();
    const QPoint point(static_cast<int>(SciPointXFromPosition(caret)), static_cast<int>(SciPointYFromPosition(caret)));
    // The caret point is in viewport coordinates and is mapped to global ones before asking which
    // screen holds it; with no view the answer is false.
    return view && QGuiApplication::screenAt(view->viewport()->mapToGlobal(point));
}

void show(const CompletionList& list, long lengthEntered, const QString& stops) {
    // The flags change even for an empty list, so CompletionDueAt reports nothing due until a
    // character is added again.
    gCharAdded = false;
    gAutoCShown = true;
    if (list.isEmpty())
        return;
    lastList() = list.sorted();
    // The typed part sits just before the caret: caret 120 with 3 letters typed gives word start
    // 117.
    const long wordStart = SciGetCurrentPos() - lengthEntered;
    if (alreadyShown(wordStart, stops) || !caretOnScreen())
        return;
    SciAutoCStops(stops);
    SciAutoCShow(lengthEntered, lastList().join(QLatin1Char(' ')));
    shownList() = {gSciWndData.view(), lastList(), wordStart, stops};
    // A single match is inserted at once only for a request made by command with the
    // complete-only-one setting on.
    if (list.size() == 1 && gAutoCForced && ACcompleteOnlyOne && gAutoCCommand)
        SciAutoCComplete();
}

void addMatching(CompletionList& list, const clsHash& table, const QString& typed) {
    // The table narrows to names starting with the text, matches rechecks each one, and the lambda
    // returns true so the walk never stops early.
    table.ForEachStartingWith(typed, [&](const CodeRecordPtr& record) {
        if (matches(record->Ime, typed))
            list.add(record->Ime);
        return true;
    });
}

// The names of the keyword-and-variable list, as far as they go.
class NameCollector {
public:
    // Whether the list is open is captured once, so a list already up may grow past the limit.
    NameCollector(const QString& word) : word_(word), listShown_(SciAutoCActive()) {}

    // False once the list has grown past what typing may show.
    bool add(const QString& name) {
        // Names no longer than the minimum length, or not matching, are skipped without stopping
        // the walk.
        if (name.size() <= ACshowOnlyLonger || !matches(name, word_))
            return true;
        // Example: with a limit of 20 and 20 names held, the 21st returns false and the whole
        // collection is abandoned, unless forced or a list is already open.
        if (!gAutoCForced && !listShown_ && list_.size() + 1 > ACshowWhenNoMore)
            return false;
        list_.add(name);
        return true;
    }
    // A key looks at the names that start with the word, not at every name of the program.
    bool addRecords(const clsHash& table) {
        return table.ForEachStartingWith(word_, [this](const CodeRecordPtr& record) { return add(record->Ime); });
    }
    bool addArrays(const clsHash& table) {
        // An array whose name is already listed, case ignored, is passed over with true so the
        // walk goes on.
        return table.ForEachStartingWith(word_,
            [this](const CodeRecordPtr& record) { return list_.containsNoCase(record->Ime) || add(record->Ime); });
    }
    const CompletionList& list() const { return list_; }

private:
    // Held by reference: the word must outlive the collector.
    const QString& word_;
    const bool listShown_;
    CompletionList list_;
};

// Returns false as soon as any source overflows the limit, and the caller then shows nothing;
// sources go in a fixed order, each behind its own setting.
bool collectNames(NameCollector& names, const QString& word) {
    CodeModel& project = *ActiveCodeModel();
    if (ACIncKeywords)
        for (const KeywordPtr& keyword : gKeywords(word.at(0).toUpper().unicode()).Items())
            if (!names.add(keyword->Ime))
                return false;
    if (ACIncVars) {
        if (!names.addRecords(project.Globals))
            return false;
        // The current function is worked out from the caret line only when not yet known, before
        // the locals table is read.
        if (gCurrentFunction.isEmpty())
            gCurrentFunction = CurrentFunction(static_cast<int>(SciLineFromPosition(SciGetCurrentPos())));
        if (!names.addRecords(CurrentLocalsTable()) || !names.addArrays(project.Arrays))
            return false;
    }
    if (ACIncFunctions && !names.addRecords(project.Funkcii))
        return false;
    return !ACIncConstants || names.addRecords(project.Constants);
}

void completeFrom(const clsHash& table, const char* procedure) {
    try {
        const QString word = GetCurrentWord();
        // Type and label lists open by themselves only with their setting on; a forced request
        // ignores it.
        if (!gAutoCForced && !ACTypesLabelsEnable)
            return;
        CompletionList list;
        addMatching(list, table, word);
        show(list, word.size(), ACStopChars);
    } catch (...) {
        SetErrorLog(QLatin1String(procedure), kModule);
    }
}

}

void Autocomplete() {
    try {
        if (gInDeclaration || !ActiveCodeModel())
            return;
        const long start = SciWordStartPosition(SciGetCurrentPos(), true);
        // A word directly after a dot is completed from the type names instead.
        if (start > 0 && SciGetCharAt(start - 1) == '.') {
            AutocompleteType();
            return;
        }
        const QString word = GetCurrentWord();
        // Only words starting with an ASCII letter, in either case, are completed.
        if (word.isEmpty() || word.at(0).toUpper() < QLatin1Char('A') || word.at(0).toUpper() > QLatin1Char('Z'))
            return;
        // Unforced, completion needs the automatic setting and, while no list is open, at least
        // the start-after count of letters: with a count of 3, 'ab' shows nothing while 'abc' may.
        if (!gAutoCForced && (!ACshowAuto || (!SciAutoCActive() && word.size() < ACstartAfter)))
            return;
        NameCollector names(word);
        if (collectNames(names, word))
            show(names.list(), word.size(), ACStopChars);
    } catch (...) {
        SetErrorLog(QStringLiteral("Autocomplete"), kModule);
    }
}

void AutocompleteType() {
    if (ActiveCodeModel())
        completeFrom(ActiveCodeModel()->Types, "AutocompleteType");
}

void AutocompleteLabel() {
    if (ActiveCodeModel())
        completeFrom(ActiveCodeModel()->Labels, "AutocompleteLabel");
}

void AutocompleteBackSlash(const ClsType& Type, const QString& Typed) {
    try {
        if (!gAutoCForced && !ACTypesLabelsEnable)
            return;
        CompletionList list;
        addMatching(list, *Type.Fields, Typed);
        // An open list is cancelled before the field list takes its place.
        if (SciAutoCActive())
            SciAutoCCancel();
        // A field name ends at a blank; the other lists keep the configured stops.
        show(list, Typed.size(), QStringLiteral(" "));
    } catch (...) {
        SetErrorLog(QStringLiteral("AutocompleteBackSlash"), kModule);
    }
}

void ShowAutocomplete() {
    if (!IsEditorActive())
        return;
    // The flags are up only while the caret line is recoloured, so code run inside that call sees
    // a forced request from a command; both are lowered again afterwards.
    gCharAdded = true;
    gAutoCForced = true;
    gAutoCCommand = true;
    gActiveDoc->m_oSubclass->ColourCaretLine(SciLineFromPosition(SciGetCurrentPos()));
    gAutoCCommand = false;
    gCharAdded = false;
}

bool CompletionDueAt(long Position) {
    // Due only until show runs again, with the caret still at the given position, and after a
    // typed character or while a list is open.
    return !gAutoCShown && SciGetCurrentPos() == Position && (gCharAdded || SciAutoCActive());
}

const QStringList& LastCompletionList() {
    return lastList();
}
