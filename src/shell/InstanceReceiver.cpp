#include "shell/InstanceReceiver.h"

#include "build/BuildRun.h"
#include "shell/InstanceHandOff.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDataStream>
#include <QLocalSocket>
#include <QPointer>

#include <memory>

InstanceReceiver::InstanceReceiver(frmMain& window) : QObject(&window), window_(window) {
    RemoveStaleInstanceSockets();
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceReceiver::accept);
    waitForQuiet_.setSingleShot(true);
    waitForQuiet_.setInterval(100);
    connect(&waitForQuiet_, &QTimer::timeout, this, &InstanceReceiver::openNext);
    claim();
}

void InstanceReceiver::claim() {
    if (StartedBesideRunningInstance())
        return;
    const QString name = InstanceServerName(QCoreApplication::applicationPid());
    if (!name.isEmpty() && !server_.isListening()) {
        QLocalServer::removeServer(name);
        server_.listen(name);
    }
    ClaimInstanceHandle();
    if (!pending_.isEmpty())
        QMetaObject::invokeMethod(this, &InstanceReceiver::openNext, Qt::QueuedConnection);
}

void InstanceReceiver::release() {
    server_.close();
    ReleaseInstanceHandle();
}

void InstanceReceiver::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The socket's folder keeps others out only while nobody widens it.
        if (!handoff::PeerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        // What a sender that went never confirmed goes with its connection.
        auto unconfirmed = std::make_shared<QStringList>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, unconfirmed] { serve(*socket, *unconfirmed); });
    }
}

// Answers every whole message that has come, so that its sender can end,
// and queues those that are confirmed, in order.
void InstanceReceiver::serve(QLocalSocket& socket, QStringList& unconfirmed) {
    for (;;) {
        if (!unconfirmed.isEmpty() && socket.peek(1) == QByteArray(1, handoff::kConfirmed)) {
            socket.read(1);
            queue(unconfirmed.takeFirst());
            continue;
        }
        if (socket.bytesAvailable() < 4)
            return;
        // On the way out a new message is refused unanswered: its sender waits for the lock.
        if (!server_.isListening()) {
            socket.abort();
            return;
        }
        quint32 header = 0;
        QDataStream(socket.peek(4)) >> header;
        const quint32 length = header & ~handoff::kAwaitsConfirmation;
        if (length > handoff::kLongestMessage) {
            socket.abort();
            return;
        }
        if (socket.bytesAvailable() < 4 + qint64(length))
            return;
        socket.read(4);
        const QString message = QString::fromUtf8(socket.read(length));
        if (header & handoff::kAwaitsConfirmation)
            unconfirmed.append(message);
        else
            queue(message);
        socket.write(QByteArray(1, handoff::kTaken));
        socket.flush();
        // A sender that went meanwhile leaves nothing to read on.
        if (!socket.isOpen())
            return;
    }
}

void InstanceReceiver::queue(const QString& message) {
    pending_.append(message);
    QMetaObject::invokeMethod(this, &InstanceReceiver::openNext, Qt::QueuedConnection);
}

// A message that comes while a modal box is open waits until it closes:
// the files then open in the window the user comes back to. So does one
// that comes during a build, which dies with its document when an opening
// closes that (a workspace does): its output, its error jump and the
// closing of its progress window come first. One message a turn of the
// event loop, so that later senders are answered in between. None opens
// into a window on its way out; a cancelled exit opens them.
void InstanceReceiver::openNext() {
    if (opening_ || pending_.isEmpty() || !server_.isListening())
        return;
    if (QApplication::activeModalWidget() || BuildRun::anyRunning()) {
        waitForQuiet_.start();
        return;
    }
    const QPointer<InstanceReceiver> alive(this);
    opening_ = true;
    window_.Text1_Change(pending_.takeFirst());
    if (!alive)
        return;
    opening_ = false;
    if (!pending_.isEmpty())
        QMetaObject::invokeMethod(this, &InstanceReceiver::openNext, Qt::QueuedConnection);
}
