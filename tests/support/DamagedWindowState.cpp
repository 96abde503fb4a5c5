/*
 * Decodes the base64 "windowState" text of a JSON layout, sets one byte of it and writes the file
 * back. A plain layout file is that JSON itself. In a .kws file the layout sits inside base64 JSON
 * held in the Windows="..." attribute, so that attribute is decoded, its "layout" replaced and the
 * result re-encoded in its place.
 */
#include "support/DamagedWindowState.h"

#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject damaged(QJsonObject layout, int offset, char value) {
    QByteArray state = QByteArray::fromBase64(layout.value(QStringLiteral("windowState")).toString().toLatin1());
    // An offset past the end records a test failure and leaves the layout's state as it was.
    if (offset >= state.size()) {
        ADD_FAILURE() << "the window state holds " << state.size() << " bytes";
        return layout;
    }
    state[offset] = value;
    layout.insert(QStringLiteral("windowState"), QString::fromLatin1(state.toBase64()));
    return layout;
}

}

void DamageWindowState(const QString& path, int offset, char value) {
    QByteArray bytes = readAll(path);
    if (!path.endsWith(QLatin1String(".kws"))) {
        writeAll(path, QJsonDocument(damaged(QJsonDocument::fromJson(bytes).object(), offset, value)).toJson());
        return;
    }
    // Windows="base64 of {"layout": ..., "documents": ...}"
    const qsizetype start = bytes.indexOf(" Windows=\"") + 10;
    const qsizetype length = bytes.indexOf('"', start) - start;
    QJsonObject all = QJsonDocument::fromJson(QByteArray::fromBase64(bytes.mid(start, length))).object();
    all.insert(QStringLiteral("layout"), damaged(all.value(QStringLiteral("layout")).toObject(), offset, value));
    writeAll(path, bytes.replace(start, length, QJsonDocument(all).toJson(QJsonDocument::Compact).toBase64()));
}
