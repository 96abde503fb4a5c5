#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

// The korvo program started as a user starts it, on the display of the
// tests, with this process's environment (so KorvoTest's program and
// settings folders) and a working folder of the test's choice.
class KorvoProcess {
public:
    // Root, as the tests run, reads and writes any file; a user does not.
    enum class Rights { Root, User };

    explicit KorvoProcess(const QString& workingFolder, const QStringList& arguments = {}, Rights rights = Rights::Root);
    ~KorvoProcess();

    // Waits until the main window is mapped; false when the process ended
    // first or it never showed.
    bool waitForMainWindow();
    // Waits until a dialog of the process (a box) is mapped; false when the
    // process ended first or none showed.
    bool waitForDialog();
    // The X window of a dialog of the process shown now; empty when none.
    QString shownDialog() const;
    // The same of a menu of the process (one of the menu bar's, a context menu, a tooltip).
    QString shownMenu() const;
    // Presses the key (an xdotool chord such as alt+f) in the active window
    // and waits for a menu of the process: its left edge on the screen, -1
    // when none showed. A screenshot of that name is saved while it shows;
    // two Escapes close it and leave the menu bar.
    int menuOpenedBy(const QString& chord, const QString& shotName = QString());
    // The title of an X window.
    static QString windowTitle(const QString& window);
    // Waits for a box of the process and answers it with a key (xdotool's
    // name of it) as the user does, once it has the focus; true when the
    // box went and the process runs on.
    bool answerBox(const QString& key = QStringLiteral("Return"));
    // Gives the main window the focus and presses the keys there, one
    // xdotool key name (a chord such as alt+v) after another.
    void pressKeys(const QStringList& keys);
    qint64 processId() const { return process_.processId(); }
    // The main window's client area as the X server has it.
    QRect clientGeometry() const { return clientGeometryOf(window_); }
    // The window manager's frame around it; empty while it has none.
    QRect frameGeometry() const { return frameGeometryOf(window_); }
    // The same of another X window.
    static QRect clientGeometryOf(const QString& window);
    static QRect frameGeometryOf(const QString& window);
    // The window manager shows the main window maximised.
    bool isMaximised() const;
    // Where every window of the process that is shown is, its panels and boxes too.
    QList<QRect> shownWindows() const;
    // The X window of a shown window of the process whose title matches the
    // regular expression ("^ Find$"); empty while there is none.
    QString shownWindowNamed(const QString& title) const;
    // The X window of the main window, and those of the panels floated off it that are shown.
    QString mainWindowId() const { return window_; }
    QStringList shownToolWindowIds() const;
    // The memory the process holds now (its resident set), in kilobytes.
    qint64 residentKb() const;
    // Closes the main window with the window manager's Close (Alt+F4) and
    // waits for the process to end; true when it ended normally with 0.
    bool closeAndWait();
    // Waits for the process to end by itself; true when it ended normally with 0.
    bool endsByItself(int timeoutMs);
    // What the process wrote to its error output, and how it ended.
    QString report();

private:
    QStringList shownWindowIds() const;

    QProcess process_;
    QString window_;
    // The X display it runs on.
    const QString display_;
};
