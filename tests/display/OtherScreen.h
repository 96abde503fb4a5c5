#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

// A screen of another size (its own Xvfb with openbox) on which the korvo
// programs started while it lives come up.
class OtherScreen {
public:
    // The size as Xvfb takes it, "1024x768".
    explicit OtherScreen(const QString& size);
    ~OtherScreen();
    bool ready() const { return name_.size() > 1; }
    QRect pixels() const { return pixels_; }
    // Saves what the screen shows as build/display-shots/NAME.png.
    QString saveShot(const QString& name) const;

private:
    QByteArray previous_;
    QString name_;
    QRect pixels_;
    // Xvfb keeps the screen's picture there as a file.
    QTemporaryDir frameBuffer_;
    QProcess server_;
    QProcess windowManager_;
};
