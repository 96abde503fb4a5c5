/*
 * Carries a case-only respelling of one word on a parsed line into the records the parser made
 * from that line. FollowRespelling tokenizes the line again and reads its declarations and its
 * function and type headers. It hands each one to a Respelling, with the count of earlier
 * same-kind namesakes, so the right record is picked when the line holds several. Respelling finds
 * that record in the project tables and updates its name, its custom type name and its bracketed
 * size wherever the respelled word starts at their token. For a header it also updates the
 * function's parameter text and its parameters, and MarkChangedInPlace flags each record that
 * actually changed.
 */
#include "language/parser/Respelling.h"

#include "editor/CurrentView.h"
#include "editor/SciWrappers.h"
#include "editor/frmDoc.h"
#include "language/colour/ExpressionColouring.h"
#include "language/lexer/Lexer.h"
#include "language/lexer/SavedTokenizerState.h"
#include "language/model/CodeModel.h"
#include "language/model/DeclarationKinds.h"
#include "language/model/DeclarationRecords.h"
#include "language/parser/LineStatements.h"
#include "language/parser/Parser.h"
#include "platform/scintilla/SciDirectCalls.h"
#include "vocabulary/Markers.h"

#include <algorithm>
#include <iterator>

namespace {

// Goes by the line the record's marker handle stands on now, not the line it was added on.
bool onLine(const CodeRecord& record, int line) {
    return SciMarkerLineFromHandle(record.SciWndData, record.Handle) == line;
}

// Letter case is ignored, so "Point" and "POINT" count as one name.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// How many items before `index` of the list are named as it is: a line may
// declare one name more than once, and each declaration has its own record.
template <typename Item, typename Name>
std::size_t namesakesBefore(const std::vector<Item>& items, std::size_t index, Name name) {
    // For the names a, b, A at indexes 0 to 2, index 2 counts 1 and index 1 counts 0.
    std::size_t earlier = 0;
    for (std::size_t k = 0; k < index; ++k)
        earlier += sameName(name(items[k]), name(items[index])) ? 1 : 0;
    return earlier;
}

// An empty pointer when the line holds fewer records than the occurrence asks for; callers then
// update nothing.
CodeRecordPtr nth(const std::vector<CodeRecordPtr>& records, std::size_t n) {
    return n < records.size() ? records[n] : CodeRecordPtr();
}

// Records of one line kept in several tables: each has its own marker, and
// a parse of the line adds the markers from left to right.
CodeRecordPtr nthByMarker(std::vector<CodeRecordPtr> records, std::size_t n) {
    // The vector is taken by value and only that copy is sorted by ascending handle; stable_sort
    // keeps records with equal handles in the order they were gathered.
    std::stable_sort(records.begin(), records.end(),
                     [](const CodeRecordPtr& a, const CodeRecordPtr& b) { return a->Handle < b->Handle; });
    return nth(records, n);
}

class Respelling {
public:
    Respelling(int line, int startPos, const QString& spelling, CodeModel& project, frmDoc& doc)
        : line_(line), startPos_(startPos), spelling_(spelling), project_(project), doc_(doc) {}

    void declaration(const LineDeclaration& declaration, std::size_t occurrence) {
        if (const CodeRecordPtr record = recordOf(declaration, occurrence))
            follow(*record, declaration.at);
    }

    void header(const BoundaryStatement& header, std::size_t occurrence, const std::vector<HeaderParameter>& parameters,
                std::size_t index) {
        // Function headers are looked up among the functions and every other header among the
        // types; FollowRespelling passes only Function and Type headers.
        clsHash& table = header.kind == Boundary::Function ? project_.Funkcii : project_.Types;
        const CodeRecordPtr record = nth(table.ItemsOnLine(header.name, line_, gSciWndData), occurrence);
        if (!record)
            return;
        follow(*record, header.at);
        const auto function = std::dynamic_pointer_cast<ClsFunkcija>(record);
        if (!function)
            return;
        const int open = afterSuffix(header.at);
        // Help holds the header's text from just past the '(' on, so that position is its offset
        // origin.
        if (gTokens[open].Kind == '(')
            patch(function->Help, gTokens[open].StartPos + 1);
        // Only the parameters read from this header are kept, picked by the header's index among
        // the line's boundaries.
        std::vector<HeaderParameter> own;
        std::copy_if(parameters.begin(), parameters.end(), std::back_inserter(own),
                     [&](const HeaderParameter& parameter) { return parameter.header == index; });
        const auto name = [](const HeaderParameter& parameter) { return gTokens[parameter.at].Text(); };
        for (std::size_t k = 0; k < own.size(); ++k) {
            std::vector<CodeRecordPtr> locals = function->Locals->ItemsOnLine(name(own[k]), line_, gSciWndData);
            // Parameters share the function's marker handle; locals declared further along the
            // line carry their own handle and are handled as declarations.
            std::erase_if(locals, [&](const CodeRecordPtr& local) { return local->Handle != function->Handle; });
            // The k-th parameter takes the record whose rank among same-named parameters matches,
            // so a second parameter x takes the second record named x.
            if (const CodeRecordPtr local = nth(locals, namesakesBefore(own, k, name)))
                follow(*local, own[k].at);
        }
    }

private:
    // The token after a name's type suffix or custom type.
    static int afterSuffix(int name) {
        // For "n $" the token after the suffix is two past the name; for "p . Point (" it is three
        // past, the '('.
        const int next = TokenKindAt(name + 1);
        if (next == '#' || next == '$' || next == '%')
            return name + 2;
        if (next == '.' && TokenKindAt(name + 2) == tkIdent)
            return name + 3;
        return name + 1;
    }

    // The text taken from the line from `from` on, when the respelled word lies inside it.
    void patch(QString& text, int from) const {
        // Positions are 1-based on the line; with from 10, start 13 and a three-letter spelling,
        // characters 3 to 5 of text are replaced, and only when text reaches that far.
        if (startPos_ >= from && startPos_ - from + spelling_.size() <= text.size())
            text.replace(startPos_ - from, spelling_.size(), spelling_);
    }

    void follow(CodeRecord& record, int name) const {
        // The name is respelled only when the respelled word begins exactly at the name token.
        if (gTokens[name].StartPos == startPos_)
            respell(record.Ime, record);
        auto* typed = dynamic_cast<TypedRecord*>(&record);
        if (!typed)
            return;
        // In "name . Type" the word must start at the type token, two past the name.
        if (typed->Tip == TipCustom && TokenKindAt(name + 1) == '.' && gTokens[name + 2].StartPos == startPos_)
            respell(typed->Tajp, record);
        const int open = afterSuffix(name);
        if (!typed->ArraySize().isEmpty() && (TokenKindAt(open) == '[' || TokenKindAt(open) == '(')) {
            QString brackets = typed->ArraySize();
            // The size text starts at the bracket itself, so the bracket's own position is the
            // offset origin.
            patch(brackets, gTokens[open].StartPos);
            // Comparing before storing keeps a respelling outside the size from flagging the
            // record.
            if (brackets != typed->ArraySize()) {
                typed->SetArraySize(brackets);
                MarkChangedInPlace(record);
            }
        }
    }

    void respell(QString& word, const CodeRecord& record) const {
        if (word == spelling_)
            return;
        word = spelling_;
        MarkChangedInPlace(record);
    }

    CodeRecordPtr recordOf(const LineDeclaration& declaration, std::size_t occurrence) const {
        const QString& name = declaration.name;
        switch (declaration.kind) {
        case DeclarationKindId::Local: {
            // The main program is among the functions.
            std::vector<CodeRecordPtr> locals;
            // Locals are gathered from every function because the line does not say which scope
            // holds it; parameters, which share their function's handle, are skipped.
            for (const CodeRecordPtr& item : project_.Funkcii.Items())
                if (const auto function = std::dynamic_pointer_cast<ClsFunkcija>(item))
                    for (const CodeRecordPtr& local : function->Locals->ItemsOnLine(name, line_, gSciWndData))
                        if (local->Handle != function->Handle)
                            locals.push_back(local);
            return nthByMarker(std::move(locals), occurrence);
        }
        case DeclarationKindId::Field: {
            std::vector<CodeRecordPtr> fields;
            for (const CodeRecordPtr& item : project_.Types.Items())
                if (const auto type = std::dynamic_pointer_cast<ClsType>(item))
                    for (const CodeRecordPtr& field : type->Fields->ItemsOnLine(name, line_, gSciWndData))
                        fields.push_back(field);
            // Fields outside any type wait in the document's tmpFields and are matched by name and
            // by the current line of their marker.
            for (const CodeRecordPtr& field : doc_.tmpFields)
                if (field && sameName(field->Ime, name) && onLine(*field, line_))
                    fields.push_back(field);
            return nthByMarker(std::move(fields), occurrence);
        }
        default:
            // Each other kind has a single table in the model, reached through the member pointer
            // that declarationKind gives.
            return nth((project_.*declarationKind(declaration.kind).table).ItemsOnLine(name, line_, gSciWndData),
                       occurrence);
        }
    }

    const int line_;
    const int startPos_;
    // A reference to the caller's spelling, so the object must not outlive that string;
    // FollowRespelling keeps both within one call.
    const QString& spelling_;
    CodeModel& project_;
    frmDoc& doc_;
};

}

void MarkChangedInPlace(const CodeRecord& record) {
    if (CodeModel* model = ActiveCodeModel()) {
        // Sets the dirty flag for the record's kind along with the global change flag; with no
        // active model, nothing is flagged.
        model->*declarationKind(KindOf(record)).dirty = true;
        gConstructsChanged = true;
    }
}

void FollowRespelling(int Line, int StartPos, const QString& Spelling) {
    const int markers = SciMarkerGet(Line);
    // A line that is not parsed, or carries no record marker, has no records to follow.
    if (!(markers & markerMask(MARKER_PARSED)) || !(markers & kRecordMarkers))
        return;
    frmDoc* doc = gActiveDoc.data();
    CodeModel* project = ActiveCodeModel();
    if (!doc || !project)
        return;
    const QByteArray text = SciGetLineText(Line);
    const SavedTokenizerState saved(static_cast<int>(text.size()));
    const LineStatements statements = ReadLineStatements(TokenizeLine(text));
    Respelling respelling(Line, StartPos, Spelling, *project, *doc);
    const auto& declarations = statements.declarations;
    for (std::size_t k = 0; k < declarations.size(); ++k) {
        // Other kinds map to an empty name so only same-kind namesakes count; a Local x and a
        // Field x on one line do not shift each other's occurrence.
        const auto sameKind = [&](const LineDeclaration& other) {
            return other.kind == declarations[k].kind ? other.name : QString();
        };
        respelling.declaration(declarations[k], namesakesBefore(declarations, k, sameKind));
    }
    const auto& boundaries = statements.boundaries;
    for (std::size_t k = 0; k < boundaries.size(); ++k) {
        const auto sameKind = [&](const BoundaryStatement& other) {
            return other.kind == boundaries[k].kind ? other.name : QString();
        };
        // EndFunction and EndType carry no name to respell.
        if (boundaries[k].kind == Boundary::Function || boundaries[k].kind == Boundary::Type)
            respelling.header(boundaries[k], namesakesBefore(boundaries, k, sameKind), statements.parameters, k);
    }
}
