#pragma once

class QApplication;

// From the call on (the main window exists), SIGTERM, SIGINT and SIGHUP
// close the main window through its shutdown, as closing it by hand does: a
// modal box goes at once, the window once RunUntilMainWindowCloses runs the
// application's event loop.
void CloseMainWindowOnSignals();
// Runs the application's event loop until the main window has closed; its exit status.
int RunUntilMainWindowCloses(QApplication& app);
