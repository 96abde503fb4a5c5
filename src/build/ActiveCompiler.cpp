#include "build/ActiveCompiler.h"

#include "build/CompilerList.h"
#include "files/ProjectCompiler.h"
#include "foundation/errors/ErrorLog.h"
#include "platform/KorvoError.h"

CompilerPtr gActiveCompiler;

namespace {

// The compiler last asked for whose keywords did not load, and the one that
// stands in for it: the same document activated again (as its opening and
// its window's activation both do) finds nothing to change and warns no
// second time.
struct StandIn {
    QString askedFor;
    QString active;
};
StandIn gStandIn;

bool activate(const QString& name) {
    CompilerPtr compiler = gCompilers.Item(name);
    if (!compiler)
        RaiseError(ErrInvalidProcedureCall, QStringLiteral("No compiler named ") + name);
    gActiveCompiler = compiler;
    return compiler->SetDefaultKeywords();
}

bool alreadyActive(const QString& name) {
    if (!gActiveCompiler)
        return false;
    if (gActiveCompiler->Name == name) {
        // Asked for itself, it is no stand-in any more: the one it stood in for is tried again when asked for.
        gStandIn = {};
        return true;
    }
    return gStandIn.askedFor == name && gStandIn.active == gActiveCompiler->Name;
}

}

void SetActiveCompiler(const QString& CompilerName) {
    try {
        // A name the list does not hold stands for the default compiler.
        const QString name = gCompilers.Exist_Key(CompilerName) ? CompilerName : DefaultCompiler;
        if (alreadyActive(name))
            return;
        gStandIn = {};
        if (!activate(name) && name != DefaultCompiler) {
            activate(DefaultCompiler);
            gStandIn = {name, DefaultCompiler};
        }
    } catch (...) {
        SetErrorLog(QStringLiteral("SetActiveCompiler"), QStringLiteral("Mod_Main"));
    }
}

QString DefaultCompilerName() {
    return DefaultCompiler;
}

// Headless, with no compiler list loaded, the keywords in use stay.
void ActivateCompiler(const QString& name) {
    if (gCompilers.Count() > 0)
        SetActiveCompiler(name);
}
