/*
 * Logs a failed write as a path/file access error whose text joins the path with the platform's
 * last write-failure reason. ReportWriteFailure logs the same record and then shows the user a
 * message for that path.
 */
#include "foundation/errors/WriteFailure.h"

#include "foundation/errors/LogNewError.h"
#include "platform/AtomicFileWrite.h"
#include "platform/KorvoError.h"

void LogWriteFailure(const QString& path, const QString& procedure, const QString& module) {
    LogNewErrorQuietly(ErrPathFileAccess,
                       QStringLiteral("Path/File access error: ") + path + QStringLiteral(": ") + platform::lastWriteFailure(),
                       procedure, module);
}

void ReportWriteFailure(const QString& path, const QString& procedure, const QString& module) {
    LogWriteFailure(path, procedure, module);
    platform::ShowWriteFailure(path);
}
