#include "build/CompilerList.h"

#include "platform/AnsiText.h"
#include "platform/Prompt.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QStringList>

CompilerList gCompilers;
QString DefaultCompiler;

namespace {

// Compiled in, so that a start always has a compiler.
const QString kShippedList = QStringLiteral(":/conf/compilers.dat");

// Fills the empty list from the one Korvo comes with; says what it holds.
QString useShippedList() {
    QByteArray bytes;
    if (platform::readFileBytes(kShippedList, bytes))
        ReadCompilerList(bytes, gCompilers);
    QStringList named;
    for (const CompilerPtr& compiler : gCompilers.NewEnum())
        named.append(QLatin1Char('"') + compiler->Name + QStringLiteral("\" in ") + compiler->Path);
    return QStringLiteral("No compiler could be read from it, so Korvo uses the list it comes with: ") +
           named.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void readCompilers(const QString& path) {
    QByteArray bytes;
    std::optional<ListFileFault> fault =
        platform::readFileBytes(path, bytes)
            ? ReadCompilerList(bytes, gCompilers)
            : ListFileFault{0, platform::fileReadFailure(path)};
    // Korvo never writes a list without a compiler: the count on line 2 was changed by hand.
    if (!fault && gCompilers.Count() == 0)
        fault = ListFileFault{2, QStringLiteral("No compiler is listed")};
    if (!fault) {
        ForgetDamagedListFile(path);
        return;
    }
    ReportDamagedListFile(path, fault->line, fault->reason, gCompilers.Count() == 0 ? useShippedList() : QString());
}

// The stored default when it is listed, else the first compiler.
void chooseDefaultCompiler() {
    DefaultCompiler = platform::GetSetting(QStringLiteral("Options"), QStringLiteral("DefaultCompiler"));
    if (!DefaultCompiler.isEmpty() && gCompilers.Exist_Key(DefaultCompiler)) {
        // Spelled as the compiler is, since activation compares names exactly.
        DefaultCompiler = gCompilers.Item(DefaultCompiler)->Name;
        return;
    }
    if (gCompilers.Count() > 0)
        DefaultCompiler = gCompilers.Item(1)->Name;
}

}

bool LoadCompilers() {
    const QString path = CompilerListPath();
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(QStringLiteral("File 'Compilers.dat' is missing or invalid !"), platform::vbCritical | platform::vbOKOnly);
        return false;
    }
    readCompilers(path);
    chooseDefaultCompiler();
    return true;
}
