#include "display/DisplayInput.h"
#include "display/KorvoWindowFixture.h"

#include "foundation/errors/FrmError.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {
class ErrorFormDisplay : public KorvoWindowTest {};
}

// The error form can come up over the editor while the user types: an Enter
// meant for the editor presses none of its buttons.
TEST_F(ErrorFormDisplay, EnterOnTheErrorFormLeavesItOpen) {
    const QString title = QStringLiteral("Korvo - Error Handler");
    showForReal(title);
    bool shown = false;
    bool openAfterEnter = false;
    QStringList pressed;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown || !dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed() || !dialog->isActiveWindow())
            return;
        shown = true;
        watcher.stop();
        QPointer<QDialog> form(dialog);
        QPushButton* dontSend = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            QObject::connect(button, &QPushButton::clicked, dialog, [&pressed, button] { pressed << button->text(); });
            if (button->text() == QLatin1String("&Don't Send"))
                dontSend = button;
        }
        display::keyChord(QStringLiteral("Return"));
        // Past the link, should it have the focus, to a button: the form still has the keys.
        display::keyChord(QStringLiteral("Tab"));
        display::keyChord(QStringLiteral("Tab"));
        display::waitFor([&form] {
            auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
            return form && focus && focus->window() == form;
        });
        openAfterEnter = form && form->isVisible();
        shot(title);
        if (form && !(dontSend && display::click(*dontSend)))
            form->reject();
    });
    watcher.start(20);
    showErrorForm(QStringLiteral("test"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(pressed.join(QLatin1Char(',')).toStdString(), "&Don't Send");
}
