#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

// A screen of another size (its own Xvfb with openbox) on which the korvo
// programs started while it lives come up. A screen whose window manager
// is gone is a broken fixture: the manager is started again once (the
// output says so), and when it does not come back the test fails at once,
// naming it.
class OtherScreen {
public:
    // The size as Xvfb takes it, "1024x768"; a panel's height at the bottom
    // that the window manager keeps out of the screen's work area.
    explicit OtherScreen(const QString& size, int panelHeight = 0);
    ~OtherScreen();
    // Saves what the screen of the X display shows, an other screen's or this process's own.
    static QString saveShotOf(const QString& displayName, const QString& name);
    bool ready() const { return name_.size() > 1 && managed_; }
    QRect pixels() const { return pixels_; }
    qint64 windowManagerProcessId() const { return windowManager_.processId(); }
    // Saves what the screen shows as build/display-shots/NAME.png.
    QString saveShot(const QString& name) const;

private:
    // Starts openbox and waits until it names itself on the root window.
    bool startWindowManager();
    bool windowManagerNamesItself() const;
    // No window shown on the screen waits for the window manager to frame it.
    bool everyWindowFramed() const;
    QString xtool(const QString& program, const QStringList& arguments) const;
    void windowManagerEnded();

    QByteArray previous_;
    QString name_;
    QRect pixels_;
    // Xvfb keeps the screen's picture there as a file.
    QTemporaryDir frameBuffer_;
    QString configFile_;
    QProcess server_;
    QProcess windowManager_;
    bool managed_ = false;
    bool restarted_ = false;
};
