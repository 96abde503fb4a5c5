#include "platform/FramePlacement.h"

#include "platform/WindowManagerBorders.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

// The window manager's borders as they are now. Qt's copy is only renewed by a move or resize, so after a change of
// state it can keep the old state's borders until the user's next move. Read while the window manager builds its
// frame, they can come out negative: not known yet.
QMargins bordersOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QMargins borders = !handle ? QMargins() : WindowManagerBorders(*handle).value_or(handle->frameMargins());
    return std::min({borders.left(), borders.top(), borders.right(), borders.bottom()}) < 0 ? QMargins() : borders;
}

// A window the window manager draws no borders around (a floating panel) is its own frame.
bool framedNormally(const QWidget& window) {
    const bool frameless = window.windowFlags() & Qt::FramelessWindowHint;
    return window.isVisible() && (window.windowState() & ~Qt::WindowActive) == Qt::WindowNoState && (frameless || !bordersOf(window).isNull());
}

bool largeState(const QWidget& window) {
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// QWidget::move() and frameGeometry() go by the widget's copy of the borders, which after a change of state can still
// be the old state's: a window framed with known borders is given its client area from the borders as they are now.
void setFrame(QWidget& window, const QRect& frame, const QMargins& borders) {
    const QSize client(qMax(1, frame.width() - borders.left() - borders.right()), qMax(1, frame.height() - borders.top() - borders.bottom()));
    if (borders.isNull()) {
        window.move(frame.topLeft());
        window.resize(client);
        return;
    }
    window.setGeometry(QRect(frame.topLeft() + QPoint(borders.left(), borders.top()), client));
}

// Watches the window's moves, resizes and state changes until it is done;
// acts on them from the event loop, since resizing a window while it shows
// its children or changes its state would lay them out twice.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const char* name) : QObject(&window), window_(window) {
        delete window.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        setObjectName(QLatin1String(name));
        window.installEventFilter(this);
    }

protected:
    // Called from the event loop after a change of the window; true when the watch is done.
    virtual bool act(QWidget& window) = 0;
    // Whether the change calls for act(); called at the change itself.
    virtual bool wants(const QWidget& window) = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show && type != QEvent::WindowStateChange)
            return false;
        if (!queued_ && wants(window_)) {
            queued_ = true;
            QMetaObject::invokeMethod(this, [this] {
                queued_ = false;
                check();
            }, Qt::QueuedConnection);
        }
        return false;
    }

    void check() {
        if (act(window_))
            finish();
    }

    void finish() {
        window_.removeEventFilter(this);
        deleteLater();
    }

private:
    QWidget& window_;
    bool queued_ = false;
};

// Places the frame once the window manager frames the window in its normal
// state with the borders it keeps. Right after a restore a window can still
// have its maximised borders, which the normal ones replace a little later,
// often with no move or resize to tell: a frame placed with those borders
// looks for new ones for a while and is placed again when they come. A move
// or resize that keeps the borders (the user's, a layout's) is left alone.
class FramePlacer : public FrameWatch {
public:
    FramePlacer(QWidget& window, QRect frame) : FrameWatch(window, kName), frame_(frame) {
        if (window.isVisible() && largeState(window))
            maximisedBorders_ = bordersOf(window);
        bordersLookout_.setInterval(100);
        connect(&bordersLookout_, &QTimer::timeout, this, [this] {
            if (++lookouts_ >= kMostLookouts)
                finish();
            else
                check();
        });
    }

    static constexpr const char* kName = "FramePlacer";

protected:
    bool wants(const QWidget& window) override {
        if (window.isVisible() && largeState(window) && !bordersOf(window).isNull())
            maximisedBorders_ = bordersOf(window);
        return framedNormally(window) && bordersOf(window) != placedWith_;
    }

    bool act(QWidget& window) override {
        if (!framedNormally(window) || bordersOf(window) == placedWith_)
            return false;
        placedWith_ = bordersOf(window);
        setFrame(window, frame_, placedWith_);
        if (placedWith_ != maximisedBorders_)
            return true;
        bordersLookout_.start();
        return false;
    }

private:
    static constexpr int kMostLookouts = 30;
    const QRect frame_;
    QMargins placedWith_;
    QMargins maximisedBorders_;
    QTimer bordersLookout_;
    int lookouts_ = 0;
};

// Fits the frame into the screen's available area once the window is framed.
class OnScreenKeeper : public FrameWatch {
public:
    explicit OnScreenKeeper(QWidget& window) : FrameWatch(window, kName) {}

    static constexpr const char* kName = "OnScreenKeeper";

    static void fit(QWidget& window) {
        const QScreen* screen = window.screen();
        if (!screen)
            return;
        const QRect frame = FrameGeometry(window);
        const QRect fitted = FitInto(frame, screen->availableGeometry());
        if (fitted != frame)
            PlaceFrame(window, fitted);
    }

protected:
    bool wants(const QWidget& window) override { return framedNormally(window); }

    bool act(QWidget& window) override {
        if (!framedNormally(window))
            return false;
        fit(window);
        return true;
    }
};

}

QRect FitInto(const QRect& frame, const QRect& area) {
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(QSize(1, 1));
    const QPoint topLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.left() + area.width() - size.width())),
                         qBound(area.top(), frame.top(), qMax(area.top(), area.top() + area.height() - size.height())));
    return {topLeft, size};
}

QRect FrameGeometry(const QWidget& window) {
    return window.geometry().marginsAdded(bordersOf(window));
}

void PlaceFrame(QWidget& window, const QRect& frame) {
    if (framedNormally(window)) {
        delete window.findChild<QObject*>(QLatin1String(FramePlacer::kName), Qt::FindDirectChildrenOnly);
        setFrame(window, frame, bordersOf(window));
        return;
    }
    // A hidden window lays its children out for the size it comes up in.
    if (!window.isVisible())
        setFrame(window, frame, bordersOf(window));
    new FramePlacer(window, frame);
}

void KeepFrameOnScreen(QWidget& window) {
    if (framedNormally(window)) {
        delete window.findChild<QObject*>(QLatin1String(OnScreenKeeper::kName), Qt::FindDirectChildrenOnly);
        OnScreenKeeper::fit(window);
        return;
    }
    new OnScreenKeeper(window);
}

}

