#pragma once

class QWidget;

// Freezes the drawing of one window at a time, as the desktop's own lock
// does: locking while another window is locked fails; null releases
// whatever is locked.
namespace platform {

bool LockWindowUpdate(QWidget* window);

// Turns drawing of the window off until enableUpdates.
void disableUpdates(QWidget& window);
// Turns drawing of the window on again, and of the windows it owns that
// took its frozen state when they became windows (a panel floated while it
// was frozen): Qt gives a new child window the parent's disabled updates,
// but enabling the parent's again passes over its child windows.
void enableUpdates(QWidget& window);

// Locks the window for a scope and releases, on every way out, only a lock
// it took.
class ScopedWindowUpdateLock {
public:
    explicit ScopedWindowUpdateLock(QWidget* window) : locked_(window && LockWindowUpdate(window)) {}
    ~ScopedWindowUpdateLock() {
        if (locked_)
            LockWindowUpdate(nullptr);
    }
    ScopedWindowUpdateLock(const ScopedWindowUpdateLock&) = delete;
    ScopedWindowUpdateLock& operator=(const ScopedWindowUpdateLock&) = delete;

private:
    bool locked_;
};

}
