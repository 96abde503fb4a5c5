#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

class QDialog;

namespace display {

// Hands each modal dialog to `answer` once it shows on the screen, each
// dialog once, for as long as the watch lives: a test answers the boxes its
// gestures bring up as the user does.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QDialog&)> answer);

private:
    std::function<void(QDialog&)> answer_;
    QList<QPointer<QDialog>> answered_;
    QTimer timer_;
};

}
