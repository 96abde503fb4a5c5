/*
 * Attaches a cViewSubclass to one SciView and turns that view's Qt signals into SciNotification
 * records, which it hands to the pure virtual WindowProc. SubClass stores a pointer to the object
 * in a dynamic property of the view, which is how FromView finds it and how a second attach is
 * refused. It then connects the signals and installs the object as an event filter on the view and
 * on its viewport. The filter keeps the text of the latest key press together with the
 * user-gesture counter at that moment, and pressedKeyText compares the two later. UnSubClass
 * undoes all of this, and the destructor calls it.
 */
#include "foundation/Subclass.h"

#include "platform/UserGestures.h"
#include "platform/scintilla/PaintGuard.h"

#include <QKeyEvent>
#include <QVariant>

namespace {
// The view's own record of the object attached to it.
const char* const kSubclassProperty = "nvAdvSubcls";

// Copies length bytes of a modification's text. A null pointer, as with modifications that carry
// no text, gives an empty array instead of a read.
QByteArray copyText(const char* text, long length) {
    return text ? QByteArray(text, length) : QByteArray();
}
}

cViewSubclass::~cViewSubclass() {
    UnSubClass();
}

cViewSubclass* cViewSubclass::FromView(const SciView* view) {
    if (!view)
        return nullptr;
    // Reads back the QObject that SubClass stored. qobject_cast gives null when the property is
    // absent or holds some other object.
    return qobject_cast<cViewSubclass*>(view->property(kSubclassProperty).value<QObject*>());
}

void cViewSubclass::SubClass(SciView* view) {
    // The property check keeps a view from being attached twice. Connecting the signals a second
    // time would deliver every notification twice.
    if (!view || FromView(view))
        return;
    // Stored as a plain QObject*, so the QVariant needs no registered cViewSubclass type; FromView
    // casts it back.
    view->setProperty(kSubclassProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    routeNotifications(view);
    view->installEventFilter(this);
    // A drop and a click go to the viewport.
    view->viewport()->installEventFilter(this);
    // mHwnd is a QPointer, so it turns null when the view is destroyed, and UnSubClass then
    // returns without touching the view.
    mHwnd = view;
}

void cViewSubclass::UnSubClass() {
    if (!mHwnd)
        return;
    // Every connection routeNotifications made uses this as its context object, so this single
    // disconnect removes all of them.
    QObject::disconnect(mHwnd, nullptr, this, nullptr);
    mHwnd->removeEventFilter(this);
    mHwnd->viewport()->removeEventFilter(this);
    // Clearing the property lets another object attach to the view later.
    mHwnd->setProperty(kSubclassProperty, QVariant());
    mHwnd = nullptr;
}

QByteArray cViewSubclass::pressedKeyText() const {
    // The text counts only while the gesture counter still equals the value recorded at the key
    // press. A click or shortcut afterwards changes the counter, and the result is then empty.
    return platform::userGesture() == mKeyGesture ? mKeyText : QByteArray();
}

bool cViewSubclass::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        mKeyText = static_cast<QKeyEvent*>(event)->text().toLatin1();
        mKeyGesture = platform::userGesture();
    } else if (event->type() == QEvent::KeyRelease) {
        mKeyText.clear();
    }
    // The filter only observes, so every event still reaches the view.
    return false;
}

// Only the notifications the handler acts on are wired.
void cViewSubclass::routeNotifications(SciView* view) {
    using Base = QsciScintillaBase;
    // Each notification passes through route, so WindowProc always runs inside a
    // NotificationScope.
    auto route = [this](SciNotification scn) {
        platform::NotificationScope handling;
        WindowProc(scn);
    };
    // Builds a slot for signals that have no arguments; the record it sends carries only the code.
    auto simple = [route](int code) { return [route, code] { route(SciNotification{.code = code}); }; };

    connect(view, &Base::SCN_STYLENEEDED, this, [route](int position) {
        route({.code = SCN_STYLENEEDED, .position = position});
    });
    connect(view, &Base::SCN_CHARADDED, this, [route](int ch) { route({.code = SCN_CHARADDED, .ch = ch}); });
    // qOverload picks the overload with four arguments because this signal is overloaded. The
    // selected text and the last argument are not passed on.
    connect(view, qOverload<const char*, int, int, int>(&Base::SCN_AUTOCSELECTION), this,
            [route](const char*, int position, int ch, int) {
                route({.code = SCN_AUTOCSELECTION, .position = position, .ch = ch});
            });
    connect(view, &Base::SCN_SAVEPOINTREACHED, this, simple(SCN_SAVEPOINTREACHED));
    connect(view, &Base::SCN_SAVEPOINTLEFT, this, simple(SCN_SAVEPOINTLEFT));
    connect(view, &Base::SCN_UPDATEUI, this, simple(SCN_UPDATEUI));
    connect(view, &Base::SCN_MODIFIED, this,
            [route](int position, int modificationType, const char* text, int length, int linesAdded) {
                // The text is copied into the record, so WindowProc receives a byte array it owns.
                route({.code = SCN_MODIFIED,
                       .position = position,
                       .modificationType = modificationType,
                       .text = copyText(text, length),
                       .length = length,
                       .linesAdded = linesAdded});
            });
    connect(view, &Base::SCN_MARGINCLICK, this, [route](int position, int modifiers, int margin) {
        route({.code = SCN_MARGINCLICK, .position = position, .modifiers = modifiers, .margin = margin});
    });
    connect(view, &Base::SCN_PAINTED, this, simple(SCN_PAINTED));
    connect(view, &Base::SCN_URIDROPPED, this, [route](const QUrl& url) {
        route({.code = SCN_URIDROPPED, .uri = url});
    });
    connect(view, &Base::SCN_FOCUSIN, this, simple(SCN_FOCUSIN));
    connect(view, &Base::SCN_FOCUSOUT, this, simple(SCN_FOCUSOUT));
}
