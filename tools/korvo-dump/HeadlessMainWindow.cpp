/*
 * Starts Korvo's main window through the splash start-up, then loads every compiler's keywords
 * from the given listing or the built-in ones. The destructor marks documents unchanged, closes
 * the window and runs deferred deletions.
 */
#include "HeadlessMainWindow.h"
#include "../support/BuiltInKeywords.h"
#include "../support/HeadlessKorvo.h"

#include "build/CompilerList.h"
#include "editor/frmDoc.h"
#include "platform/dock/DockLayer.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>

bool HeadlessMainWindow::start(const QString& keywords) {
    StartHeadlessKorvo();
    {
        frmSplash splash;
        // The splash is scoped so that it is gone before main_ is kept; false when it fails or no
        // main window exists.
        if (!splash.start() || !MainWindow())
            return false;
    }
    main_ = MainWindow();
    for (const CompilerPtr& compiler : gCompilers.NewEnum())
        if (!(keywords.isEmpty() ? LoadBuiltInKeywords(*compiler) : compiler->LoadKeywordsFrom(keywords)))
            return false;
    return true;
}

HeadlessMainWindow::~HeadlessMainWindow() {
    if (!main_)
        return;
    for (dock::DocumentWindow* window : main_->DS->documents().windows())
        if (auto* doc = qobject_cast<frmDoc*>(window->form()))
            doc->setDirty(false);
    main_->close();
    // Runs pending deleteLater deletions now, since no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
