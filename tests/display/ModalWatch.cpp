/*
 * A 50 ms timer polls the active modal widget and gives each dialog to the answer once, when that
 * dialog is visible and exposed on the screen.
 */
#include "display/ModalWatch.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace display {

ModalWatch::ModalWatch(std::function<void(QDialog&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // An exposed window lets the answer click buttons that really show; the answered list
        // keeps one dialog from being answered twice.
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle() || !dialog->windowHandle()->isExposed() ||
            answered_.contains(dialog))
            return;
        answered_.append(dialog);
        answer_(*dialog);
    });
    timer_.start(50);
}

}
