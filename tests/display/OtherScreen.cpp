#include "display/OtherScreen.h"

#include "display/DisplayInput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

OtherScreen::OtherScreen(const QString& size)
    : previous_(qgetenv("DISPLAY")),
      pixels_(0, 0, size.section(QLatin1Char('x'), 0, 0).toInt(), size.section(QLatin1Char('x'), 1).toInt()) {
    server_.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec Xvfb -displayfd 1 -screen 0 %1x24 -fbdir %2 -nolisten tcp 2>/dev/null")
                                                                   .arg(size, frameBuffer_.path())});
    server_.waitForStarted(30000);
    display::waitFor([this] { return server_.canReadLine() || server_.state() == QProcess::NotRunning; }, 30000);
    name_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
    qputenv("DISPLAY", name_.toLatin1());
    windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    display::waitFor([] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        xprop.waitForFinished(10000);
        return xprop.readAllStandardOutput().contains("window id");
    }, 30000);
}

OtherScreen::~OtherScreen() {
    qputenv("DISPLAY", previous_);
    for (QProcess* process : {&windowManager_, &server_}) {
        process->terminate();
        process->waitForFinished(10000);
    }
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
