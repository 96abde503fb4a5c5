/*
 * Keeps document windows as records in a list and answers the host's window calls from that list,
 * with no real windows. Every lookup goes through find, which accepts a key or an id. Adding a
 * window makes it the active one. Hiding a window can be vetoed by the hideRefused callback;
 * otherwise its record is dropped and its form unloaded. HostList reads and writes the one command
 * list of host_ that key_ selects.
 */
#include "support/FakeHost.h"

#include "editor/frmDoc.h"
#include "files/OpenDocuments.h"
#include "platform/KorvoError.h"

QStringList FakeHost::documentWindowKeys() const {
    QStringList keys;
    for (const Window& window : windows)
        keys.append(window.key);
    return keys;
}

// Keys are matched across all windows before any id, so a key that equals another window's id
// still finds the window owning that key; an empty id never matches.
const FakeHost::Window* FakeHost::find(const QString& key) const {
    for (const Window& window : windows)
        if (window.key == key)
            return &window;
    for (const Window& window : windows)
        if (!window.id.isEmpty() && window.id == key)
            return &window;
    return nullptr;
}

FakeHost::Window* FakeHost::find(const QString& key) {
    return const_cast<Window*>(std::as_const(*this).find(key));
}

QWidget* FakeHost::documentWindow(const QString& key) const {
    const Window* window = find(key);
    return window ? window->form : nullptr;
}

void FakeHost::activateDocumentWindow(const QString& keyOrId) {
    const Window* window = find(keyOrId);
    if (!window)
        RaiseError(50000, QStringLiteral("Document window not found: ") + keyOrId);
    activeKey = window->key;
}

QString FakeHost::documentWindowCaption(const QString& key) const {
    const Window* window = find(key);
    return window ? window->caption : QString();
}

void FakeHost::setDocumentWindowCaption(const QString& key, const QString& caption) {
    if (Window* window = find(key))
        window->caption = caption;
}

QStringList FakeHost::documentWindowIds() const {
    QStringList ids;
    for (const Window& window : windows)
        ids.append(window.id);
    return ids;
}

QString FakeHost::documentWindowId(const QString& keyOrId) const {
    const Window* window = find(keyOrId);
    return window ? window->id : QString();
}

bool FakeHost::documentWindowVisible(const QString& keyOrId) const {
    const Window* window = find(keyOrId);
    return window && window->visible;
}

QString FakeHost::addDocumentWindow(const QString& caption, QWidget* form, const QString& key) {
    // Ids count up from 1, so the first window added is "{FAKE-1}"; a window added with no key
    // becomes active under its id.
    const QString id = QStringLiteral("{FAKE-%1}").arg(++nextId_);
    windows.append({key, form, caption, id, true});
    activeKey = key.isEmpty() ? id : key;
    return id;
}

void FakeHost::setDocumentWindowForm(const QString& keyOrId, QWidget* form) {
    if (Window* window = find(keyOrId))
        window->form = form;
}

void FakeHost::setDocumentWindowKey(const QString& keyOrId, const QString& key) {
    if (Window* window = find(keyOrId))
        window->key = key;
}

void FakeHost::closeDocumentWindow(const QString& keyOrId) {
    if (const Window* window = find(keyOrId))
        windows.removeAt(window - windows.constData());
}

bool FakeHost::hideDocumentWindow(const QString& keyOrId) {
    const Window* window = find(keyOrId);
    if (!window)
        return true;
    const QString key = window->key;
    // The callback gets the key and may change the windows, so the record is looked up again
    // afterwards; a refusal returns false, and a window already gone counts as hidden.
    if (hideRefused && hideRefused(key))
        return false;
    window = find(key);
    if (!window)
        return true;
    // The form is taken before the record is removed, since removal leaves the pointer dangling.
    frmDoc* doc = qobject_cast<frmDoc*>(window->form);
    windows.removeAt(window - windows.constData());
    UnloadDocument(doc);
    return true;
}

void HostList::AddItem(const QString& caption, const QString& path) {
    QList<platform::CommandListItem> items = host_.commandListItems(key_);
    items.append({caption, path});
    host_.setCommandListItems(key_, items);
}

QStringList HostList::captions() const {
    QStringList out;
    for (const platform::CommandListItem& item : host_.commandListItems(key_))
        out << item.caption;
    return out;
}

QStringList HostList::items() const {
    QStringList out;
    // Each entry reads the caption, then "|", then the item's key.
    for (const platform::CommandListItem& item : host_.commandListItems(key_))
        out << item.caption + QLatin1Char('|') + item.key;
    return out;
}
