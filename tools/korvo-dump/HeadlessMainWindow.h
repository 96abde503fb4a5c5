#pragma once

#include <QString>

class frmMain;

// Korvo's main window started headless as Korvo starts, every compiler with
// the keywords of a listing ("" for the built-in ones). When it goes, its documents are marked
// unchanged, so that no file is written, and the window closes.
class HeadlessMainWindow {
public:
    HeadlessMainWindow() = default;
    ~HeadlessMainWindow();
    HeadlessMainWindow(const HeadlessMainWindow&) = delete;
    HeadlessMainWindow& operator=(const HeadlessMainWindow&) = delete;

    // False when it does not start.
    bool start(const QString& keywords);
    frmMain& main() const { return *main_; }

private:
    frmMain* main_ = nullptr;
};
