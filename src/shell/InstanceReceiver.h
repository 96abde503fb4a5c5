#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <QTimer>

class frmMain;
class QLocalSocket;

// The receiving side of the hand-off (InstanceHandOff.h): listens, claims
// Instance/Handle, takes messages only from peers of this user and answers
// each at once. A message is opened later, from the event loop and once no
// modal box is up and no build runs, by the main window's Text1_Change:
// nothing an opening shows runs inside a socket's signal, so a socket's life
// never depends on it.
class InstanceReceiver : public QObject {
    Q_OBJECT
public:
    // Claims at once.
    explicit InstanceReceiver(frmMain& window);

    // Listens and claims Instance/Handle.
    void claim();
    // Stops listening and answering new messages, and releases
    // Instance/Handle. A second start that still reads this instance's
    // handle (the settings file takes it at the end of the shutdown) finds
    // nobody listening, or its message refused, and waits for the lock.
    void release();

private:
    void accept();
    // unconfirmed: the messages of the connection answered and not confirmed yet.
    void serve(QLocalSocket& socket, QStringList& unconfirmed);
    void queue(const QString& message);
    void openNext();

    frmMain& window_;
    QLocalServer server_;
    QStringList pending_;
    QTimer waitForQuiet_;
    bool opening_ = false;
};
