/*
 * Tests the hand-off by which a second start passes its command line to an instance already
 * running, over a local socket in a folder that belongs to the user. Senders call HandOff on a
 * worker thread while the test thread runs the event loop, so the main window's receiver can
 * answer. Accepted files open later from the event loop, so opens polls for them. Some tests speak
 * the wire format directly: frame writes a 32-bit big-endian length word, with flags OR'd into it,
 * and then the UTF-8 bytes. Root-only tests fork a peer that drops to another uid, to check that
 * neither side hands off across users.
 */
#include "editor/frmDoc.h"
#include "files/CommandLineFiles.h"
#include "platform/SettingsStore.h"
#include "shell/InstanceHandOff.h"
#include "shell/MainWindowFixture.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Hands off from another thread while this one serves the receiver.
bool handOffServed(const QString& message, int deadlineMs = 10000) {
    // std::launch::async forces a separate thread. HandOff blocks, and the receiver it talks to
    // runs on this thread's event loop.
    std::future<bool> sent = std::async(std::launch::async, [message, deadlineMs] {
        return HandOff(message, QDeadlineTimer(deadlineMs)) == HandOffResult::Delivered;
    });
    QElapsedTimer timer;
    timer.start();
    // Events are served every 5 ms for up to 10 s. After that, get() waits for HandOff's own
    // deadline.
    while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && timer.elapsed() < 10000)
        QCoreApplication::processEvents();
    return sent.get();
}

// Files handed over open from the event loop, after the sender has ended.
bool opens(const frmMain& main, const QString& path) {
    // QTest::qWaitFor keeps processing events until the document shows up, or gives up after its
    // default timeout.
    return QTest::qWaitFor([&] { return main.DS->documents().find(path) != nullptr; });
}

// Flags share the length word, so the length must stay below the flag bits. The message "a"
// becomes 00 00 00 01 followed by 61.
QByteArray frame(const QString& message, quint32 flags = 0) {
    const QByteArray bytes = message.toUtf8();
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << (quint32(bytes.size()) | flags);
    return frame + bytes;
}

}

TEST_F(MainWindowTest, ASecondStartHandsItsFilesToTheRunningInstance) {
    writeAll(homeFile(QStringLiteral("b b.bb")), "Print 2\r\n");
    const QString message = JoinCommandLine({homeFile(QStringLiteral("b b.bb")), QStringLiteral("/L:3")});
    // A path with a space is quoted and the switch follows unquoted.
    EXPECT_EQ(message, QLatin1Char('"') + homeFile(QStringLiteral("b b.bb")) + QStringLiteral("\" /L:3"));

    EXPECT_TRUE(handOffServed(message));
    EXPECT_TRUE(opens(*main, homeFile(QStringLiteral("b b.bb"))));
    EXPECT_TRUE(handOffServed(QLatin1String(kActivateMessage)));
    // The activate message opens nothing, so only the handed-off file's window is there.
    EXPECT_EQ(main->DS->documents().windowCount(), 1);
}

TEST_F(MainWindowTest, AHandOffThatNobodyTakesFallsBackToAFullStart) {
    ReleaseInstanceHandle();
    // With the handle released nobody answers, and the 50 ms deadline returns NobodyListening.
    EXPECT_EQ(HandOff(QStringLiteral("a.bb"), QDeadlineTimer(50)), HandOffResult::NobodyListening);
    // A handle left behind by an instance that is gone.
    platform::SaveSetting(QStringLiteral("Instance"), QStringLiteral("Handle"), QStringLiteral("999999999"));
    EXPECT_EQ(HandOff(QStringLiteral("a.bb"), QDeadlineTimer(50)), HandOffResult::NobodyListening);
}

// The handle reaches the settings file only with the shutdown's one write:
// from the shutdown's start on, nobody listens, so a second start that still
// reads this instance's id waits for the lock instead of handing its files
// to a window that is going. An exit that was cancelled listens again.
TEST_F(MainWindowTest, AClosingInstanceTakesNoHandOffAndACancelledOneTakesThemAgain) {
    writeAll(homeFile(QStringLiteral("a.bb")), "Print 1\r\n");
    const QString self = QString::number(QCoreApplication::applicationPid());
    openFiles({QStringLiteral("b.bb")});
    qobject_cast<frmDoc*>(main->DS->documents().find(homeFile(QStringLiteral("b.bb")))->form())->setDirty(true);
    // Cancel on the unsaved-changes prompt stops the close, and the instance takes hand-offs
    // again.
    scriptButton(platform::vbCancel);
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(handOffServed(homeFile(QStringLiteral("a.bb"))));
    EXPECT_TRUE(opens(*main, homeFile(QStringLiteral("a.bb"))));

    // No discards the change and the close goes through.
    scriptButton(platform::vbNo);
    EXPECT_TRUE(main->close());
    // This instance's own pid is written back as the handle, so a sender finds it but is still not
    // answered within 300 ms.
    platform::SaveSetting(QStringLiteral("Instance"), QStringLiteral("Handle"), self);
    EXPECT_FALSE(handOffServed(homeFile(QStringLiteral("a.bb")), 300));
}

TEST_F(MainWindowTest, TheHandOffSocketLivesInAFolderOnlyTheUserCanEnter) {
    const QString folder = InstanceSocketFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString socket = InstanceServerName(QCoreApplication::applicationPid());
    EXPECT_TRUE(socket.startsWith(folder + QLatin1Char('/')));
    EXPECT_FALSE(socket.startsWith(QDir::tempPath() + QStringLiteral("/korvo-")));
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, getuid());
    // No group or other permission bits may be set on the folder.
    EXPECT_EQ(info.st_mode & 077, 0u);
    struct stat socketInfo {};
    ASSERT_EQ(stat(QFile::encodeName(socket).constData(), &socketInfo), 0);
    EXPECT_TRUE(S_ISSOCK(socketInfo.st_mode));

    // $XDG_RUNTIME_DIR is taken when it is the user's alone.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = homeFile(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A 0700 folder owned by the user is set as the runtime folder only long enough to build one
    // name, then the old value or its absence is put back.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString inRuntime = InstanceServerName(42);
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_TRUE(inRuntime.startsWith(runtime + QStringLiteral("/korvo-"))) << inRuntime.toStdString();
    EXPECT_TRUE(inRuntime.endsWith(QStringLiteral("-42")));
}

TEST_F(MainWindowTest, TheSocketOfAnInstanceThatIsGoneIsRemovedAtStart) {
    // 999999999 is taken as a pid that no process has. Its socket path is a plain file, and only
    // it is removed while this instance's own socket stays.
    const QString gone = InstanceServerName(999999999);
    const QString alive = InstanceServerName(QCoreApplication::applicationPid());
    writeAll(gone, "");
    RemoveStaleInstanceSockets();
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_TRUE(QFile::exists(alive));
}

// Frames as an earlier Korvo sends them: opened as soon as they are answered.
TEST_F(MainWindowTest, EveryMessageOnOneConnectionIsAnswered) {
    writeAll(homeFile(QStringLiteral("a.bb")), "Print 1\r\n");
    writeAll(homeFile(QStringLiteral("b.bb")), "Print 2\r\n");
    const QString server = InstanceServerName(QCoreApplication::applicationPid());
    // Two frames without the confirmation flag go out on one connection. The loop collects answer
    // bytes until there are two, the peer closes or 10 s pass.
    std::future<QByteArray> answers = std::async(std::launch::async, [server, this] {
        QLocalSocket socket;
        socket.connectToServer(server);
        if (!socket.waitForConnected(10000))
            return QByteArray();
        socket.write(frame(homeFile(QStringLiteral("a.bb"))) + frame(homeFile(QStringLiteral("b.bb"))));
        socket.waitForBytesWritten(10000);
        QByteArray got;
        QElapsedTimer timer;
        timer.start();
        while (got.size() < 2 && timer.elapsed() < 10000 && socket.state() == QLocalSocket::ConnectedState) {
            socket.waitForReadyRead(100);
            got += socket.readAll();
        }
        return got;
    });
    QElapsedTimer timer;
    timer.start();
    while (answers.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && timer.elapsed() < 20000)
        QCoreApplication::processEvents();
    // One K per message.
    EXPECT_EQ(answers.get(), "KK");
    EXPECT_TRUE(opens(*main, homeFile(QStringLiteral("a.bb"))));
    EXPECT_TRUE(opens(*main, homeFile(QStringLiteral("b.bb"))));
}

// A sender that gives up, unanswered (this instance is stopped meanwhile)
// or answered too late to confirm, has started in full with its files: the
// message it leaves behind is never opened here.
TEST_F(MainWindowTest, AMessageItsSenderDidNotConfirmIsNeverOpened) {
    for (const char* name : {"a.bb", "b.bb", "c.bb"})
        writeAll(homeFile(QLatin1String(name)), "Print 1\r\n");
    std::future<HandOffResult> stalled =
        std::async(std::launch::async, [this] { return HandOff(homeFile(QStringLiteral("a.bb")), QDeadlineTimer(300)); });
    EXPECT_EQ(stalled.get(), HandOffResult::Unanswered);

    const QString server = InstanceServerName(QCoreApplication::applicationPid());
    std::future<bool> answered = std::async(std::launch::async, [server, this] {
        QLocalSocket socket;
        socket.connectToServer(server);
        // The frame asks for confirmation. The receiver answers kTaken, but this client never
        // confirms and simply closes.
        socket.write(frame(homeFile(QStringLiteral("b.bb")), handoff::kAwaitsConfirmation));
        while (socket.bytesAvailable() == 0 && socket.waitForReadyRead(10000)) {
        }
        return socket.read(1) == QByteArray(1, handoff::kTaken);
    });
    while (answered.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_TRUE(answered.get());

    // Messages open in the order they came.
    EXPECT_TRUE(handOffServed(homeFile(QStringLiteral("c.bb"))));
    EXPECT_TRUE(opens(*main, homeFile(QStringLiteral("c.bb"))));
    EXPECT_FALSE(main->DS->documents().find(homeFile(QStringLiteral("a.bb"))));
    EXPECT_FALSE(main->DS->documents().find(homeFile(QStringLiteral("b.bb"))));
}

// A listener of another user (root can make one: it binds, then listens as
// "nobody", whose credentials the socket then carries) answers like Korvo,
// and is still not handed the message.
TEST_F(MainWindowTest, AHandOffGoesOnlyToAListenerOfTheSameUser) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    // One pipe carries the socket name to the child, the other tells the parent the child is
    // listening.
    int path[2];
    int listening[2];
    ASSERT_EQ(pipe(path), 0);
    ASSERT_EQ(pipe(listening), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The buffer is zeroed and at most one byte short of it is read, so the name stays
        // NUL-terminated.
        char name[sizeof(sockaddr_un::sun_path)] = {};
        if (read(path[0], name, sizeof name - 1) <= 0)
            _exit(1);
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name, sizeof name);
        // The group is dropped before the uid, because once the uid is dropped the process can no
        // longer change its group. listen runs only after both, as the credentials are meant to be
        // the other user's.
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || setresgid(65534, 65534, 65534) != 0
            || setresuid(65534, 65534, 65534) != 0 || listen(listener, 1) != 0)
            _exit(1);
        (void)write(listening[1], "L", 1);
        // Accepts one sender, reads its frame and answers K as the application would.
        const int client = accept(listener, nullptr, nullptr);
        char frame[4096];
        (void)read(client, frame, sizeof frame);
        (void)write(client, "K", 1);
        _exit(0);
    }
    const QByteArray name = QFile::encodeName(InstanceServerName(child));
    // Leaves room for the terminating NUL in sun_path.
    ASSERT_LT(name.size(), qsizetype(sizeof(sockaddr_un::sun_path)));
    ASSERT_EQ(write(path[1], name.constData(), size_t(name.size())), name.size());
    close(path[1]);
    close(path[0]);
    close(listening[1]);
    char answer = 0;
    const bool ready = read(listening[0], &answer, 1) == 1;
    close(listening[0]);
    // The child's pid becomes the handle, so HandOff looks for the child's socket.
    platform::SaveSetting(QStringLiteral("Instance"), QStringLiteral("Handle"), QString::number(child));
    // If the child never got to listen, HandOff is not called at all.
    const bool handedOff = ready && HandOff(QStringLiteral("a.bb"), QDeadlineTimer(50)) == HandOffResult::Delivered;
    // The child and its socket file are cleaned up before any assertion can end the test.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    QFile::remove(QFile::decodeName(name));
    ASSERT_TRUE(ready);
    EXPECT_FALSE(handedOff);
}

// A second start ends as soon as its message is there, even while the
// running instance shows a modal box; the file opens when the box closes.
TEST_F(MainWindowTest, AHandOffDuringAModalBoxIsAnsweredAtOnceAndOpensWhenTheBoxCloses) {
    writeAll(homeFile(QStringLiteral("a.bb")), "Print 1\r\n");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Project loading aborted..."), QStringLiteral("busy"), QMessageBox::Ok, main.get());
    bool answered = false;
    bool openWhileBoxUp = true;
    // The zero-delay timer fires inside box.exec's own event loop, so the hand-off runs while the
    // box is up.
    QTimer::singleShot(0, [&] {
        answered = handOffServed(homeFile(QStringLiteral("a.bb")));
        // Recorded before the box closes: the file must not be open yet.
        openWhileBoxUp = main->DS->documents().find(homeFile(QStringLiteral("a.bb")));
        box.done(0);
    });
    box.exec();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(openWhileBoxUp);
    EXPECT_TRUE(opens(*main, homeFile(QStringLiteral("a.bb"))));
}

// A peer of another user (root connects as "nobody" through a socket made
// open to all) is cut off unanswered and hands nothing over.
TEST_F(MainWindowTest, TheReceiverTakesNoHandOffFromAnotherUser) {
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    writeAll(homeFile(QStringLiteral("a.bb")), "Print 1\r\n");
    const QByteArray server = QFile::encodeName(InstanceServerName(QCoreApplication::applicationPid()));
    const QByteArray folder = QFile::encodeName(InstanceSocketFolder());
    ASSERT_FALSE(server.isEmpty());
    // Opens the folder and the socket to everyone, so the dropped-privilege child can connect at
    // all.
    ASSERT_EQ(chmod(folder.constData(), 0755), 0);
    ASSERT_EQ(chmod(server.constData(), 0777), 0);
    const QByteArray message = frame(homeFile(QStringLiteral("a.bb")));
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed, so the copied name stays terminated as long as it is shorter
        // than sun_path.
        std::memcpy(address.sun_path, server.constData(), size_t(server.size()));
        const int peer = socket(AF_UNIX, SOCK_STREAM, 0);
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0
            || ::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            _exit(1);
        (void)write(peer, message.constData(), size_t(message.size()));
        char got = 0;
        (void)write(answer[1], read(peer, &got, 1) == 1 ? "K" : "-", 1);
        _exit(0);
    }
    close(answer[1]);
    int status = 0;
    QElapsedTimer timer;
    timer.start();
    // Events keep being processed while the child runs, so the receiver can handle and reject the
    // peer.
    while (waitpid(child, &status, WNOHANG) == 0 && timer.elapsed() < 10000)
        QCoreApplication::processEvents();
    char got = 0;
    const bool reported = read(answer[0], &got, 1) == 1;
    close(answer[0]);
    // Permissions go back to 0700 before any assertion can end the test.
    chmod(folder.constData(), 0700);
    chmod(server.constData(), 0700);
    ASSERT_TRUE(reported) << "the peer could not connect";
    EXPECT_EQ(got, '-');
    // One more pass lets any open still queued run before the check that nothing opened.
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->DS->documents().find(homeFile(QStringLiteral("a.bb"))));
}
