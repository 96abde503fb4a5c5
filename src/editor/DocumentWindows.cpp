/*
 * Maps views to their document windows and activates a document's window. Lists the other document
 * windows in the order that follows the active one.
 */
#include "editor/DocumentWindows.h"

#include "editor/ActiveDocument.h"
#include "editor/frmDoc.h"
#include "platform/Host.h"
#include "platform/KorvoError.h"
#include "vocabulary/WindowKeys.h"

#include <algorithm>

frmDoc* DocumentOfView(const SciHandle& view) {
    return view.isAlive() ? qobject_cast<frmDoc*>(view.view()->parentWidget()) : nullptr;
}

bool ActivateDocumentWindow(frmDoc& doc) {
    try {
        platform::host().activateDocumentWindow(doc.m_strDocumentWindowID);
    } catch (const KorvoError& error) {
        // Only error 50000 counts as a window that could not be activated; any other error goes on
        // to the caller.
        if (error.number != 50000)
            throw;
        return false;
    }
    // A host that was already showing the window raises no activation.
    if (gActiveDoc != &doc)
        ActivateDocument(&doc);
    return true;
}

QList<frmDoc*> OtherDocumentsInOrder() {
    const QStringList keys = platform::host().documentWindowKeys();
    // Windows are keyed by their documents' paths, not by the IDs the documents keep of them.
    const auto activeKey = std::find_if(keys.begin(), keys.end(), [](const QString& key) {
        return gActiveDoc && platform::host().documentWindow(key) == gActiveDoc;
    });
    const qsizetype active = activeKey == keys.end() ? -1 : activeKey - keys.begin();
    QList<frmDoc*> documents;
    // Walks every key once, starting after the active one and wrapping. With 4 keys and the active
    // key at 1, the indexes are 2, 3, 0, 1; with no active key, -1 gives 0 to 3.
    for (qsizetype step = 1; step <= keys.size(); ++step) {
        const QString& key = keys[(active + step) % keys.size()];
        if (key == kHelpWindowKey)
            continue;
        auto* doc = qobject_cast<frmDoc*>(platform::host().documentWindow(key));
        if (doc && doc != gActiveDoc)
            documents.append(doc);
    }
    return documents;
}
