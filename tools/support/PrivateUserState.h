#pragma once

#include <QTemporaryDir>

// A tool prints what Korvo makes of its input and leaves the user's files as
// they were, whatever its mode runs: the Korvo code it runs finds the user's
// state in copies inside a temporary folder, which lives as long as this
// object, and writes there.
//
// - The settings: the Korvo.ini that Korvo reads ($XDG_CONFIG_HOME, else
//   ~/.config). The instance hand-off goes with it: its handle is a setting,
//   and its socket and lock are named by the settings' path, so a Korvo window
//   the tool starts and the user's running Korvo never meet.
// - The program folder ($KORVO_HOME, else the program's own folder): the
//   files Korvo keeps there beside its programs; the last workspace, the
//   layout, the keyword files, the tools, the styles, the error log.
// - The data folder ($XDG_DATA_HOME, else ~/.local/share) and the templates
//   folder ($XDG_TEMPLATES_DIR, else ~/Templates): the file types Korvo
//   associated there and the templates of their "New" entries.
//
// Only what a mode may write is copied: the user's other files there stay
// where they are, whatever their size.
class PrivateUserState {
public:
    // False when a copy cannot be made.
    bool prepare();

private:
    bool copySettings();
    bool copyProgramFolder();
    bool copyDesktopFiles();

    QTemporaryDir folder_;
};
