#include "display/OtherScreen.h"

#include "display/DisplayInput.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalBlocker>
#include <QtEndian>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

QList<const OtherScreen*> living;

// openbox's own configuration with the bottom margin that a panel there would take.
QString panelConfiguration(const QString& folder, int panelHeight) {
    QFile shipped(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    QByteArray text = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    const qsizetype margins = text.indexOf("<margins>");
    const qsizetype bottom = text.indexOf("<bottom>0</bottom>", margins);
    if (margins < 0 || bottom < 0) {
        ADD_FAILURE() << "no screen margins in openbox's configuration to put a panel's height in";
        return {};
    }
    text.replace(bottom, qstrlen("<bottom>0</bottom>"), "<bottom>" + QByteArray::number(panelHeight) + "</bottom>");
    QFile configuration(folder + QStringLiteral("/rc.xml"));
    if (!configuration.open(QIODevice::WriteOnly) || configuration.write(text) != text.size())
        return {};
    return configuration.fileName();
}

}

OtherScreen::OtherScreen(const QString& size, int panelHeight)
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
    living.append(this);
    if (panelHeight > 0)
        configFile_ = panelConfiguration(frameBuffer_.path(), panelHeight);
    managed_ = startWindowManager() || startWindowManager();
    if (!managed_)
        ADD_FAILURE() << "the other screen " << name_.toStdString() << " has no window manager: openbox did not start";
    QObject::connect(&windowManager_, &QProcess::finished, [this] { windowManagerEnded(); });
}

OtherScreen::~OtherScreen() {
    living.removeOne(this);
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
    QStringList arguments{QStringLiteral("--sm-disable")};
    if (!configFile_.isEmpty())
        arguments << QStringLiteral("--config-file") << configFile_;
    windowManager_.start(QStringLiteral("openbox"), arguments);
    if (!windowManager_.waitForStarted(30000))
        return false;
    // Blocks rather than handles events: nothing of the test runs before the screen is whole again,
    // its windows framed again too (a click on one not framed yet would neither raise nor activate it).
    const QDeadlineTimer deadline(30000);
    while (!windowManagerNamesItself() || !everyWindowFramed()) {
        if (deadline.hasExpired() || windowManager_.waitForFinished(100))
            return false;
    }
    return true;
}

QString OtherScreen::xtool(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    return QString::fromLatin1(tool.readAllStandardOutput());
}

// The root names a window that names itself: a window manager that ended
// leaves the root's property behind, naming a window that is gone.
bool OtherScreen::windowManagerNamesItself() const {
    const auto checkWindow = [this](const QStringList& which) {
        return xtool(QStringLiteral("xprop"), which + QStringList{QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).section(QLatin1Char('#'), 1).trimmed();
    };
    const QString named = checkWindow({QStringLiteral("-root")});
    return !named.isEmpty() && checkWindow({QStringLiteral("-id"), named}) == named;
}

// A window manager puts each window it frames into a frame of its own, which has no name: a named window shown
// straight on the root is one it has not framed (yet).
bool OtherScreen::everyWindowFramed() const {
    return xtool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--maxdepth"), QStringLiteral("1"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral(".")})
        .trimmed()
        .isEmpty();
}

void OtherScreen::windowManagerEnded() {
    if (!restarted_) {
        restarted_ = true;
        std::printf("the other screen %s lost its window manager: openbox ended and is started again\n", qPrintable(name_));
        std::fflush(stdout);
        if (startWindowManager()) {
            display::countWindowManagerRestart();
            return;
        }
    }
    managed_ = false;
    ADD_FAILURE() << "the other screen " << name_.toStdString()
                  << " lost its window manager: openbox ended and did not come back when started again";
    display::setFixtureBroken(true);
}

QString OtherScreen::saveShotOf(const QString& displayName, const QString& name) {
    for (const OtherScreen* screen : std::as_const(living))
        if (screen->name_ == displayName)
            return screen->saveShot(name);
    return display::saveShot(name);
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
