/*
 * Builds the table of declaration kinds, indexed by DeclarationKindId, and maps a record or a
 * keyword back to its row. Each row's newRecord makes a record of that kind from a pool allocator.
 * KindOf tells a record's kind by testing its class in the enum's order. FindDeclarationList
 * searches only the rows whose keyword starts a list of names.
 */
#include "language/model/DeclarationKinds.h"

#include "platform/BlockPool.h"
#include "language/model/DeclarationRecords.h"

namespace {

// allocate_shared puts the control block and the record together in one block from PoolAllocator,
// handed back as the base CodeRecordPtr.
template <typename Record>
CodeRecordPtr make() {
    return std::allocate_shared<Record>(PoolAllocator<Record>());
}

template <typename Record>
bool is(const CodeRecord& record) {
    return dynamic_cast<const Record*>(&record) != nullptr;
}

using Id = DeclarationKindId;
using M = CodeModel;

}

// Rows must stay in the enum's order, because declarationKind indexes this array by the id's
// value.
const std::array<DeclarationKind, kDeclarationKindCount> kDeclarationKinds = {{
    {Id::Function, "Function", false, make<ClsFunkcija>, MARKER_FUNCTION, &M::Funkcii, &M::FunctionsDirty},
    {Id::Type, "Type", false, make<ClsType>, MARKER_TYPE, &M::Types, &M::TypesDirty},
    {Id::Field, "Field", true, make<ClsField>, MARKER_DECLARATION, nullptr, &M::FieldsDirty},
    {Id::Array, "Dim", true, make<ClsArrayVar>, MARKER_DECLARATION, &M::Arrays, &M::ArraysDirty},
    {Id::Global, "Global", true, make<ClsGlobalVar>, MARKER_DECLARATION, &M::Globals, &M::GlobalsDirty},
    {Id::Local, "Local", true, make<ClsLocalVar>, MARKER_LOCAL, nullptr, &M::LocalsDirty},
    {Id::Constant, "Const", true, make<clsConstant>, MARKER_DECLARATION, &M::Constants, &M::ConstantsDirty},
    {Id::Label, "", false, make<clsLabel>, MARKER_DECLARATION, &M::Labels, &M::LabelsDirty},
    {Id::Include, "Include", false, make<clsInclude>, MARKER_DECLARATION, &M::Includes, &M::IncludesDirty},
}};

DeclarationKindId KindOf(const CodeRecord& record) {
    if (is<ClsFunkcija>(record))
        return Id::Function;
    if (is<ClsType>(record))
        return Id::Type;
    if (is<ClsField>(record))
        return Id::Field;
    if (is<ClsArrayVar>(record))
        return Id::Array;
    if (is<ClsGlobalVar>(record))
        return Id::Global;
    if (is<ClsLocalVar>(record))
        return Id::Local;
    if (is<clsConstant>(record))
        return Id::Constant;
    if (is<clsLabel>(record))
        return Id::Label;
    // A record that is none of the classes tested above is taken as an Include.
    return Id::Include;
}

// The compare is case-sensitive, so "dim" finds nothing, and "Function" gives null because its row
// has no list.
const DeclarationKind* FindDeclarationList(const QString& keyword) {
    for (const DeclarationKind& kind : kDeclarationKinds)
        if (kind.list && keyword == QLatin1String(kind.keyword))
            return &kind;
    return nullptr;
}
