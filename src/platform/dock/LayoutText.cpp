/*
 * Packs a layout and its document windows into one base64 text, and unpacks that text again. The
 * layout part is the same JSON that layoutToJson writes, nested as an object, so reading it back
 * goes through layoutFromJson and all of its checks.
 */
#include "platform/dock/LayoutText.h"

#include "platform/dock/LayoutFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace dock {

QString layoutToText(const LayoutTextData& data) {
    QJsonArray documents;
    for (const DocumentWindowData& window : data.documents) {
        QJsonObject entry{{"key", window.key}, {"caption", window.caption}, {"group", window.group}};
        if (window.active)
            entry.insert("active", true);
        documents.append(entry);
    }
    // layoutToJson's text is parsed back into an object, so it nests in the outer JSON as an
    // object rather than as a string.
    const QJsonObject all{{"layout", QJsonDocument::fromJson(layoutToJson(data.layout)).object()}, {"documents", documents}};
    return QString::fromLatin1(QJsonDocument(all).toJson(QJsonDocument::Compact).toBase64());
}

bool isKorvoLayoutText(const QString& text) {
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Only decodes the text and looks for a "layout" key; whether that layout reads whole is left
    // to layoutFromText.
    return decoded && QJsonDocument::fromJson(*decoded).object().contains(QLatin1String("layout"));
}

std::optional<LayoutTextData> layoutFromText(const QString& text) {
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QJsonObject all = QJsonDocument::fromJson(*decoded).object();
    // The layout object is written out again and read with layoutFromJson. A missing "layout"
    // gives an empty object, which has no format marker and fails.
    std::optional<LayoutData> layout = layoutFromJson(QJsonDocument(all.value("layout").toObject()).toJson());
    if (!layout || !all.value("documents").isArray())
        return std::nullopt;
    LayoutTextData data{*layout, {}};
    int group = 0;
    for (const QJsonValue& value : all.value("documents").toArray()) {
        const QJsonObject entry = value.toObject();
        // A missing group reads as -1 and so fails the check below.
        DocumentWindowData window{entry.value("key").toString(), entry.value("caption").toString(),
                                  entry.value("group").toInt(-1), entry.value("active").toBool()};
        // Groups come in window order, each at most one past the one before.
        const int furthest = data.documents.isEmpty() ? 0 : group + 1;
        // Groups 0, 0, 1, 2 pass. A first group of 1 fails, and so do 0 followed by 2, and 1
        // followed by 0.
        if (window.key.isEmpty() || window.group < group || window.group > furthest)
            return std::nullopt;
        group = window.group;
        data.documents.append(window);
    }
    return data;
}

}
