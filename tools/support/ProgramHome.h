#pragma once

#include <QTemporaryDir>

#include <memory>

// A tool prints what Korvo makes of its input and leaves the user's Korvo
// as it was: the Korvo code it runs reads the user's state from copies in
// temporary folders, which live as long as these objects, and writes there.

// The settings: a copy of the Korvo.ini that Korvo reads ($XDG_CONFIG_HOME,
// else ~/.config). The instance hand-off goes with it: its handle is a
// setting, and its socket and lock are named by the settings' path, so a
// Korvo window the tool starts and the user's running Korvo never meet.
class PrivateSettings {
public:
    // False when the copy cannot be made.
    bool prepare();

private:
    QTemporaryDir folder_;
};

// The program folder, for the modes that run Korvo's window or dialogs,
// whose closing writes the last workspace, the layout, the compiler list or
// a style there: a copy of the files Korvo keeps in $KORVO_HOME, else in the
// build's folder.
struct RunFolders {
    std::unique_ptr<QTemporaryDir> home;

    // False when the copy cannot be made.
    bool prepare();
};
