/*
 * Keeps a single compiling-progress window, a tool window over the main window that deletes itself
 * when closed. Callers show it with a label, read and set its 0 to 100 progress, and close it. The
 * guarded pointer turns null on deletion, so the next call builds a new window.
 */
#include "build/frmCompiling.h"

#include "platform/Host.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class frmCompiling : public QWidget {
public:
    explicit frmCompiling(QWidget* owner) : QWidget(owner, Qt::Tool) {
        setWindowTitle(QStringLiteral(" Compiling"));
        setAttribute(Qt::WA_DeleteOnClose);
        ProgressBar = new QProgressBar(this);
        ProgressBar->setRange(0, 100);
        Label = new QLabel(QStringLiteral("Compiling program..."), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Label);
        layout->addWidget(ProgressBar);
        setFixedSize(320, 90);
    }

    QProgressBar* ProgressBar;
    QLabel* Label;
};

QPointer<frmCompiling> gWindow;

// Builds the window on first use or after it was deleted, with its progress at 0.
frmCompiling& window() {
    if (!gWindow) {
        gWindow = new frmCompiling(platform::host().mainWindow());
        gWindow->ProgressBar->setValue(0);
    }
    return *gWindow;
}

}

void ShowCompiling(const QString& label) {
    frmCompiling& form = window();
    form.ProgressBar->setValue(0);
    form.Label->setText(label);
    // Over the main window, where the dialogs open.
    if (!form.isVisible() && form.parentWidget())
        form.move(form.parentWidget()->geometry().center() - form.rect().center());
    form.show();
}

int CompilingProgress() {
    return window().ProgressBar->value();
}

void SetCompilingProgress(int value) {
    window().ProgressBar->setValue(value);
}

void CloseCompiling() {
    if (gWindow) {
        gWindow->hide();
        delete gWindow.data();
    }
}

bool CompilingShown() {
    return gWindow && gWindow->isVisible();
}
