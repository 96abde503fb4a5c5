#include "display/OtherScreen.h"

#include "display/DisplayInput.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalBlocker>
#include <QtEndian>

#include <gtest/gtest.h>

OtherScreen::OtherScreen(const QString& size)
    : previous_(qgetenv("DISPLAY")),
      pixels_(0, 0, size.section(QLatin1Char('x'), 0, 0).toInt(), size.section(QLatin1Char('x'), 1).toInt()) {
    server_.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec Xvfb -displayfd 1 -screen 0 %1x24 -fbdir %2 -nolisten tcp 2>/dev/null")
                                                                   .arg(size, frameBuffer_.path())});
    server_.waitForStarted(30000);
    display::waitFor([this] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; }, 30000);
    name_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
    if (name_.size() < 2) {
        ADD_FAILURE() << "the other screen's Xvfb did not start";
        return;
    }
    qputenv("DISPLAY", name_.toLatin1());
    managed_ = startWindowManager() || startWindowManager();
    if (!managed_)
        ADD_FAILURE() << "the other screen " << name_.toStdString() << " has no window manager: openbox did not start";
    QObject::connect(&windowManager_, &QProcess::finished, [this] { windowManagerEnded(); });
}

OtherScreen::~OtherScreen() {
    windowManager_.disconnect();
    if (!managed_)
        display::setFixtureBroken(false);
    qputenv("DISPLAY", previous_);
    for (QProcess* process : {&windowManager_, &server_}) {
        process->terminate();
        process->waitForFinished(10000);
    }
}

bool OtherScreen::startWindowManager() {
    // One that never named itself, or dies while starting, is this start's to end.
    const QSignalBlocker quiet(windowManager_);
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.kill();
        windowManager_.waitForFinished(10000);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    windowManager_.setProcessEnvironment(environment);
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!windowManager_.waitForStarted(30000))
        return false;
    // Blocks rather than handles events: nothing of the test runs before the screen is whole again.
    const QDeadlineTimer deadline(30000);
    while (!windowManagerNamesItself()) {
        if (deadline.hasExpired() || windowManager_.waitForFinished(100))
            return false;
    }
    return true;
}

// The root names a window that names itself: a window manager that ended
// leaves the root's property behind, naming a window that is gone.
bool OtherScreen::windowManagerNamesItself() const {
    const auto checkWindow = [this](const QStringList& which) {
        QProcess xprop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), name_);
        xprop.setProcessEnvironment(environment);
        xprop.start(QStringLiteral("xprop"), which + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        xprop.waitForFinished(10000);
        return QString::fromLatin1(xprop.readAllStandardOutput()).section(QLatin1Char('#'), 1).trimmed();
    };
    const QString named = checkWindow({QStringLiteral("-root")});
    return !named.isEmpty() && checkWindow({QStringLiteral("-id"), named}) == named;
}

void OtherScreen::windowManagerEnded() {
    if (!restarted_) {
        restarted_ = true;
        if (startWindowManager())
            return;
    }
    managed_ = false;
    ADD_FAILURE() << "the other screen " << name_.toStdString()
                  << " lost its window manager: openbox ended and did not come back when started again";
    display::setFixtureBroken(true);
}

QString OtherScreen::saveShot(const QString& name) const {
    // The file is in the XWD format: a header of big-endian numbers, the colour map, then the rows.
    QFile file(frameBuffer_.filePath(QStringLiteral("Xvfb_screen0")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto field = [&bytes](int index) { return bytes.size() < 100 ? 0 : int(qFromBigEndian<quint32>(bytes.constData() + 4 * index)); };
    const int headerSize = field(0), width = field(4), height = field(5), bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    const qsizetype start = headerSize + 12 * qsizetype(colours);
    if (bitsPerPixel != 32 || width <= 0 || bytes.size() < start + qsizetype(bytesPerLine) * height)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData() + start), width, height, bytesPerLine, QImage::Format_RGB32);
    const QString folder = QStringLiteral(KORVO_DISPLAY_SHOTS_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}
