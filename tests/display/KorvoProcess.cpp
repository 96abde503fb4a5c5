#include "display/KorvoProcess.h"

#include "display/DisplayInput.h"
#include "display/OtherScreen.h"
#include "display/WindowManagerInput.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A property of a window as xprop prints it.
QByteArray windowProperty(const QString& window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QLatin1String(name)});
    xprop.waitForFinished(30000);
    return xprop.readAllStandardOutput();
}

// A window's client area on the screen.
QRect windowGeometry(const QString& window) {
    // xwininfo's position is the client's own on the screen; xdotool's counts a reparented window's offset twice.
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    xwininfo.waitForFinished(30000);
    QRect geometry;
    for (const QString& line : QString::fromLatin1(xwininfo.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString name = line.section(QLatin1Char(':'), 0, 0).trimmed();
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (name == QLatin1String("Absolute upper-left X"))
            geometry.moveLeft(value);
        else if (name == QLatin1String("Absolute upper-left Y"))
            geometry.moveTop(value);
        else if (name == QLatin1String("Width"))
            geometry.setWidth(value);
        else if (name == QLatin1String("Height"))
            geometry.setHeight(value);
    }
    return geometry;
}

}

KorvoProcess::KorvoProcess(const QString& workingFolder, const QStringList& arguments, Rights rights)
    : display_(qEnvironmentVariable("DISPLAY")) {
    process_.setWorkingDirectory(workingFolder);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    if (rights == Rights::User)
        // Without the capabilities that let root pass over a file's permissions, a file of
        // mode 000 refuses korvo as it refuses a user.
        process_.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--bounding-set=-dac_override,-dac_read_search"),
                                                              QStringLiteral(KORVO_BINARY)} + arguments);
    else
        process_.start(QStringLiteral(KORVO_BINARY), arguments);
    EXPECT_TRUE(process_.waitForStarted(30000)) << process_.errorString().toStdString();
}

KorvoProcess::~KorvoProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(30000);
    }
}

bool KorvoProcess::waitForMainWindow() {
    // The splash is a window of the process too; the main window is its normal one.
    const auto findMain = [this] {
        if (process_.state() == QProcess::NotRunning)
            return true;
        for (const QString& window : shownWindowIds()) {
            // Qt names the splash and the floating panels normal windows too, after their own types.
            const QByteArray types = windowProperty(window, "_NET_WM_WINDOW_TYPE");
            if (types.contains("_NET_WM_WINDOW_TYPE_NORMAL") && !types.contains("_NET_WM_WINDOW_TYPE_SPLASH") &&
                !types.contains("_NET_WM_WINDOW_TYPE_UTILITY")) {
                window_ = window;
                return true;
            }
        }
        return false;
    };
    return display::waitFor(findMain, 60000) && !window_.isEmpty() && process_.state() == QProcess::Running;
}

bool KorvoProcess::waitForDialog() {
    const auto dialogShown = [this] { return process_.state() == QProcess::NotRunning || !shownDialog().isEmpty(); };
    return display::waitFor(dialogShown, 60000) && process_.state() == QProcess::Running;
}

QString KorvoProcess::shownDialog() const {
    for (const QString& window : shownWindowIds())
        if (windowProperty(window, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_DIALOG"))
            return window;
    return QString();
}

QString KorvoProcess::shownMenu() const {
    // Qt names a menu shown again a normal window; menus are the windows that the window manager leaves unframed.
    for (const QString& window : shownWindowIds()) {
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        xwininfo.waitForFinished(30000);
        if (xwininfo.readAllStandardOutput().contains("Override Redirect State: yes"))
            return window;
    }
    return QString();
}

int KorvoProcess::menuOpenedBy(const QString& chord, const QString& shotName) {
    display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), chord});
    QString menu;
    display::waitFor([&] { return !(menu = shownMenu()).isEmpty(); }, 5000);
    if (menu.isEmpty())
        return -1;
    if (!shotName.isEmpty())
        display::saveShot(shotName);
    const int left = windowGeometry(menu).left();
    // Escape closes the menu and leaves the menu bar taking the keys; a second
    // one, given while the menu still holds the keyboard, would be lost.
    display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
    EXPECT_TRUE(display::waitFor([this] { return shownMenu().isEmpty(); }));
    display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
    return left;
}

QString KorvoProcess::windowTitle(const QString& window) {
    return display::xdotool({QStringLiteral("getwindowname"), window}).trimmed();
}

bool KorvoProcess::answerBox(const QString& key) {
    QString box;
    const auto boxShown = [this, &box] {
        box = shownDialog();
        return !box.isEmpty() || process_.state() == QProcess::NotRunning;
    };
    if (!display::waitFor(boxShown, 60000) || box.isEmpty())
        return false;
    QElapsedTimer sinceAsked;
    // Asked again every few seconds, in case the window manager lost the request.
    const auto answered = [this, &box, &key, &sinceAsked] {
        if (process_.state() == QProcess::NotRunning || !shownWindowIds().contains(box))
            return true;
        if (!sinceAsked.isValid() || sinceAsked.elapsed() > 2000) {
            if (display::activeWindow() == box.toULongLong())
                display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
            else
                display::xdotool({QStringLiteral("windowactivate"), box});
            sinceAsked.start();
        }
        return false;
    };
    return display::waitFor(answered, 60000) && process_.state() == QProcess::Running;
}

void KorvoProcess::pressKeys(const QStringList& keys) {
    display::xdotool({QStringLiteral("windowactivate"), window_});
    EXPECT_TRUE(display::waitFor([this] { return display::activeWindow() == window_.toULongLong(); }));
    for (const QString& key : keys)
        display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"), QStringLiteral("60"), key});
}

QRect KorvoProcess::clientGeometryOf(const QString& window) {
    return windowGeometry(window);
}

QRect KorvoProcess::frameGeometryOf(const QString& window) {
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"; none before the window manager framed the window.
    const QList<QByteArray> extents = windowProperty(window, "_NET_FRAME_EXTENTS").split('=').value(1).split(',');
    if (extents.size() != 4)
        return {};
    return windowGeometry(window).marginsAdded(
        QMargins(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(), extents[1].trimmed().toInt(), extents[3].trimmed().toInt()));
}

bool KorvoProcess::isMaximised() const {
    const QByteArray state = windowProperty(window_, "_NET_WM_STATE");
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

QList<QRect> KorvoProcess::shownWindows() const {
    QList<QRect> windows;
    for (const QString& window : shownWindowIds())
        windows.append(windowGeometry(window));
    return windows;
}

QStringList KorvoProcess::shownToolWindowIds() const {
    QStringList tools;
    for (const QString& window : shownWindowIds())
        if (window != window_ && windowProperty(window, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_UTILITY"))
            tools.append(window);
    return tools;
}

qint64 KorvoProcess::residentKb() const {
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

QString KorvoProcess::shownWindowNamed(const QString& title) const {
    return display::xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(process_.processId()), QStringLiteral("--name"), title})
        .section(QLatin1Char('\n'), 0, 0);
}

QStringList KorvoProcess::shownWindowIds() const {
    return display::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(process_.processId())})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool KorvoProcess::closeAndWait() {
    QElapsedTimer sinceActivation;
    QElapsedTimer sinceClose;
    // Each asked again every few seconds until the process ends, in case Korvo
    // cannot take a close yet or a window manager that ended lost the request.
    // Waiting on the window manager's answer here, not in xdotool, lets the
    // screens' watches see a window manager that ends meanwhile.
    const auto ended = [this, &sinceActivation, &sinceClose] {
        if (process_.state() == QProcess::NotRunning)
            return true;
        if (window_.isEmpty())
            return false;
        if (display::activeWindow() == window_.toULongLong()) {
            if (!sinceClose.isValid() || sinceClose.elapsed() > 2000) {
                display::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
                sinceClose.start();
            }
        } else if (!sinceActivation.isValid() || sinceActivation.elapsed() > 2000) {
            display::xdotool({QStringLiteral("windowactivate"), window_});
            sinceActivation.start();
        }
        return false;
    };
    if (!display::waitFor(ended, 60000))
        ADD_FAILURE() << "korvo did not end; its screen is in "
                      << OtherScreen::saveShotOf(display_, QStringLiteral("korvo-did-not-end")).toStdString();
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool KorvoProcess::endsByItself(int timeoutMs) {
    display::waitFor([this] { return process_.state() == QProcess::NotRunning; }, timeoutMs);
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

QString KorvoProcess::report() {
    return QStringLiteral("%1 %2, errors: %3")
        .arg(process_.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code") : QStringLiteral("crashed,"))
        .arg(process_.exitCode())
        .arg(QString::fromLocal8Bit(process_.readAllStandardError()));
}
