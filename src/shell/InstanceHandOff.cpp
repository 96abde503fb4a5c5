#include "shell/InstanceHandOff.h"

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("Instance");
const QString kKey = QStringLiteral("Handle");
// A start that could not reach the running instance runs beside it and
// leaves Instance/Handle to it, so that later starts still reach it.
bool gBesideHolder = false;

qint64 storedHandle() {
    return platform::GetSetting(kSection, kKey, QStringLiteral("0")).trimmed().toLongLong();
}

QByteArray framed(const QString& message) {
    const QByteArray bytes = message.toUtf8();
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << (quint32(bytes.size()) | handoff::kAwaitsConfirmation);
    return frame + bytes;
}

// A folder that only this user can enter: its own, not a link, no access
// for anyone else.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

QString settingsDigest() {
    const QByteArray settings = QFileInfo(platform::settingsFilePath()).absoluteFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(settings, QCryptographicHash::Sha1).toHex().left(16));
}

bool processAlive(qint64 processId) {
    return processId > 0 && (kill(pid_t(processId), 0) == 0 || errno == EPERM);
}

}

bool handoff::PeerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

QString InstanceSocketFolder() {
    // Qt's runtime location is $XDG_RUNTIME_DIR, or a folder of the user's
    // own in the temporary folder that it makes with mode 0700.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return isPrivateFolder(folder) ? folder : QString();
}

QString InstanceServerName(qint64 processId) {
    const QString folder = InstanceSocketFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/korvo-%1-%2").arg(settingsDigest()).arg(processId);
}

void RemoveStaleInstanceSockets() {
    const QString folder = InstanceSocketFolder();
    if (folder.isEmpty())
        return;
    const QRegularExpression ours(QStringLiteral("^korvo-%1-(\\d+)$").arg(settingsDigest()));
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::Files)) {
        const QRegularExpressionMatch match = ours.match(entry.fileName());
        if (match.hasMatch() && !processAlive(match.captured(1).toLongLong()))
            QFile::remove(entry.filePath());
    }
}

void ClaimInstanceHandle() {
    platform::SaveSetting(kSection, kKey, QString::number(QCoreApplication::applicationPid()));
}

void ReleaseInstanceHandle() {
    if (storedHandle() == QCoreApplication::applicationPid())
        platform::SaveSetting(kSection, kKey, QStringLiteral("0"));
}

InstanceLock::InstanceLock() {
    const QString path = platform::settingsFilePath() + QStringLiteral(".lock");
    QDir().mkpath(QFileInfo(path).absolutePath());
    lock_ = std::make_unique<QLockFile>(path);
    lock_->setStaleLockTime(0);
    held_ = lock_->tryLock(0);
}

qint64 InstanceLock::holder() const {
    qint64 holder = 0;
    QString host;
    QString application;
    return !held_ && lock_->getLockInfo(&holder, &host, &application) && processAlive(holder) ? holder : 0;
}

void InstanceLock::takeOver(QDeadlineTimer deadline) {
    if (!held_)
        held_ = lock_->tryLock(std::chrono::milliseconds(deadline.remainingTime()));
}

namespace {

int msLeft(QDeadlineTimer deadline) {
    return int(deadline.remainingTime());
}

// Connects to the instance of the handle; false when it does not listen.
bool connectTo(QLocalSocket& socket, qint64 handle, QDeadlineTimer deadline) {
    const QString server = InstanceServerName(handle);
    if (handle == 0 || server.isEmpty())
        return false;
    socket.connectToServer(server);
    return socket.waitForConnected(msLeft(deadline)) && handoff::PeerIsThisUser(socket);
}

// The listener has the message: its answer, then this start's confirmation,
// which alone lets it open the message.
HandOffResult deliver(QLocalSocket& socket, const QString& message, QDeadlineTimer deadline) {
    socket.write(framed(message));
    socket.flush();
    while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
        socket.waitForReadyRead(msLeft(deadline));
    if (socket.bytesAvailable() == 0) {
        // Gone, or there and silent: a stopped instance that is resumed finds this start gone and drops the message.
        const bool silent = socket.state() == QLocalSocket::ConnectedState;
        socket.abort();
        return silent ? HandOffResult::Unanswered : HandOffResult::NobodyListening;
    }
    if (socket.read(1) != QByteArray(1, handoff::kTaken))
        return HandOffResult::NobodyListening;
    socket.write(QByteArray(1, handoff::kConfirmed));
    // Once written it is confirmed: the receiver reads it even after this start has ended.
    return socket.waitForBytesWritten(3000) ? HandOffResult::Delivered : HandOffResult::NobodyListening;
}

}

HandOffResult HandOff(const QString& message, QDeadlineTimer deadline, const InstanceLock* lock) {
    QLocalSocket socket;
    for (;;) {
        QCoreApplication::processEvents();
        const qint64 handle = storedHandle();
        if (handle != 0 && connectTo(socket, handle, deadline))
            return deliver(socket, message, deadline);
        socket.abort();
        // The holder listens before it names itself: once named, a socket that
        // cannot be reached is one of another session's runtime folder, or of an
        // instance on its way out, and reading on changes neither.
        if (lock && (lock->holder() == 0 || (handle != 0 && handle == lock->holder())))
            return HandOffResult::NobodyListening;
        if (deadline.hasExpired())
            return HandOffResult::NobodyListening;
        QThread::msleep(100);
    }
}

bool HandOffOrTakeOver(const QString& message, InstanceLock& lock) {
    // A few seconds for the whole hand-off: a running instance answers at
    // once, even with a box up; one that does not is stopped or hung.
    const QDeadlineTimer deadline(4000);
    for (;;) {
        const HandOffResult result = HandOff(message, deadline, &lock);
        if (result == HandOffResult::Delivered)
            return true;
        if (result == HandOffResult::Unanswered)
            return false;
        // An instance on its way out ends soon after it stops listening.
        const qint64 holder = lock.holder();
        lock.takeOver(deadline);
        // Taken, or still running and still out of reach: this start runs in full.
        if (!lock.previousInstanceRunning() || (holder != 0 && lock.holder() == holder) || deadline.hasExpired())
            return false;
    }
}

void StartBesideRunningInstance() {
    gBesideHolder = true;
}

bool StartedBesideRunningInstance() {
    return gBesideHolder;
}
