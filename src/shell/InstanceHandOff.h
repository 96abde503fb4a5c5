#pragma once

#include <QDeadlineTimer>
#include <QLockFile>
#include <QString>

#include <memory>

class QLocalSocket;

// The single-instance hand-off. A full start holds a lock file beside the
// settings file; while another start holds it, a new start hands its
// command line over instead. The running instance names itself in
// Instance/Handle by its process id and listens on a local socket named from
// the settings file's path and that id, in a folder only the user can enter;
// each side deals only with a peer running as the same user. The handle
// reaches the settings file with the one write of the start-up and leaves it
// with the one of the shutdown.
//
// On the socket, a message is a 32-bit big-endian length and that many UTF-8
// bytes. The receiver answers each message it has with kTaken at once. A
// length carrying kAwaitsConfirmation comes from a sender that has a
// deadline: it confirms with kConfirmed when the answer came in time, and
// only a confirmed message is opened; one whose sender gave up (and went)
// is dropped. Without the flag (an earlier Korvo's sender) the message is
// opened as soon as it is answered.
namespace handoff {
inline constexpr char kTaken = 'K';
inline constexpr char kConfirmed = 'Y';
inline constexpr quint32 kAwaitsConfirmation = 0x80000000u;
// Far beyond any command line; a longer frame is not from Korvo.
inline constexpr quint32 kLongestMessage = 1 << 20;
// The other end of a connected socket runs as this user.
bool PeerIsThisUser(const QLocalSocket& socket);
}

// Sent when the second start has no arguments: bring the window forward.
inline constexpr char kActivateMessage[] = "Aktiviraj";

// The folder of the hand-off sockets: $XDG_RUNTIME_DIR, else a folder of
// the user's own; "" when neither is the user's alone (no hand-off then).
QString InstanceSocketFolder();
// The socket path of the instance with this process id; "" without a folder.
QString InstanceServerName(qint64 processId);
// Removes the sockets of this settings file's instances that are gone.
void RemoveStaleInstanceSockets();
// Instance/Handle := this process's id.
void ClaimInstanceHandle();
// Instance/Handle := "0", unless another instance has claimed it since.
void ReleaseInstanceHandle();

// Held for the whole life of a full start.
class InstanceLock {
public:
    InstanceLock();
    // True when another running start holds the lock (and this one does not).
    bool previousInstanceRunning() const { return !held_; }
    // The process id of the start that holds the lock while it runs; 0 when
    // none runs or this one holds it.
    qint64 holder() const;
    // Waits, up to the deadline, for the holder to end and takes the lock.
    void takeOver(QDeadlineTimer deadline);

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};

enum class HandOffResult {
    Delivered,
    // Nobody listens, or the listener went without an answer: an instance
    // still starting or on its way out, or none.
    NobodyListening,
    // A listener has the message and did not answer by the deadline: a
    // stopped or hung instance, which will never open it.
    Unanswered,
};

// The sending side: reads Instance/Handle and connects, 100 ms apart, until
// the deadline, then delivers the message and waits for its answer until the
// deadline. While the lock's holder has not named itself yet it goes on
// reading; once it has, a socket out of reach ends the reading at once, and
// so does a holder that ended.
HandOffResult HandOff(const QString& message, QDeadlineTimer deadline, const InstanceLock* lock = nullptr);

// A second start's hand-off, done or given up within a few seconds: to the
// instance holding the lock, or, when that one ended meanwhile, to the start
// that took the lock after it. False when this start took the lock itself,
// or when the holder runs on out of this start's reach or without answering:
// it starts in full.
bool HandOffOrTakeOver(const QString& message, InstanceLock& lock);
// This full start runs beside a running instance it could not reach: it
// neither listens nor claims Instance/Handle.
void StartBesideRunningInstance();
// Whether this start runs beside another instance.
bool StartedBesideRunningInstance();
