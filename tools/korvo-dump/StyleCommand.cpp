/*
 * Three modes for Korvo's style files. --style reads a .style file and prints it as text lines.
 * --write-style parses such text and saves it through Korvo's style writer. --load-style runs
 * Korvo's style loader against the program folder and prints its result, the resulting style name
 * setting and the loaded style as text lines.
 */
#include "DumpCommand.h"
#include "StyleText.h"
#include "../support/HeadlessKorvo.h"

#include "platform/AnsiText.h"
#include "platform/SettingsStore.h"
#include "settings/StyleFile.h"
#include "settings/StyleStore.h"
#include "vocabulary/ColorStyle.h"
#include "vocabulary/SettingsValues.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// FILE.style as its text form.
int dumpStyle(const QStringList& args) {
    // Any other argument count returns kWrongArguments, which main turns into the usage text.
    if (args.size() != 1)
        return kWrongArguments;
    const std::optional<StyleFileContent> content = ReadStyleFile(args[0]);
    if (!content)
        return 1;
    for (const QString& line : StyleTextLines(*content))
        printLine(line);
    return 0;
}

// A text form as --style prints it, written as Korvo's style writer writes it.
int writeStyle(const QStringList& args) {
    if (args.size() != 2)
        return kWrongArguments;
    QByteArray text;
    if (!platform::readFileBytes(args[0], text)) {
        std::fprintf(stderr, "korvo-dump --write-style: %s\n", platform::fileReadFailure(args[0]).toUtf8().constData());
        return 1;
    }
    QString problem;
    // On failure, ParseStyleText leaves its reason in problem, which is printed.
    const std::optional<StyleFileContent> content = ParseStyleText(QString::fromUtf8(text), problem);
    if (!content) {
        std::fprintf(stderr, "korvo-dump --write-style: %s\n", problem.toUtf8().constData());
        return 1;
    }
    StartHeadlessKorvo();
    // The parsed colours go into the global gColorStyle once Korvo is started, and only the
    // description is passed to SaveStyleTo.
    gColorStyle = content->style;
    // The output path is made absolute from the current folder; the exit code is 0 only when the
    // save succeeds.
    return SaveStyleTo(QFileInfo(args[1]).absoluteFilePath(), content->description) ? 0 : 1;
}

// Korvo's start-up load of the style NAME in the program folder.
int loadStyle(const QStringList& args) {
    if (args.size() != 1)
        return kWrongArguments;
    StartHeadlessKorvo();
    const QString result = LoadStyle(args[0]);
    printLine(QStringLiteral("result:") + result);
    // Shows the setting as it stands after the load.
    printLine(QStringLiteral("SciStyleName:") + platform::GetSetting(QStringLiteral("OptionsEdit"), QStringLiteral("SciStyleName")));
    for (const QString& line : StyleTextLines({gColorStyle, gStyleDescription}))
        printLine(line);
    return 0;
}

// Static registrations; the second argument is the usage text printed after the option.
const DumpCommand styleCommand("--style", "FILE.style", dumpStyle);
const DumpCommand writeStyleCommand("--write-style", "TEXT OUT.style", writeStyle);
const DumpCommand loadStyleCommand("--load-style", "NAME", loadStyle);

}
