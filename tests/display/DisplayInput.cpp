/*
 * Drives real pointer and key input by running xdotool, and waits on counts of the events Qt
 * actually delivered instead of sleeping. A single EventCounter is installed on the application
 * the first time xdotool or waitFor runs. It tallies presses, releases, double-clicks and key
 * releases, and records which objects got drag and drop events. Each helper reads a count before
 * it sends input and then waits, through waitFor, until that count rises. Pointer helpers first
 * check with expectWidgetAt that the widget is really under the point. waitFor gives up at once
 * while the fixture is marked broken.
 */
#include "display/DisplayInput.h"

#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace display {

namespace {

// Counts the input events Qt delivered, so that a helper waits until the
// X server's events have come through instead of for a fixed time.
class EventCounter : public QObject {
public:
    // Filtering the whole application means one counter sees the events of every widget and window
    // the tests open.
    EventCounter() { qApp->installEventFilter(this); }

    // The counts only ever grow; callers compare them with a value read before sending, so nothing
    // resets them between helpers.
    int presses = 0;
    int releases = 0;
    int doubleClicks = 0;
    // keyReleases leaves out modifier keys, and textKeyReleases counts only keys whose event
    // carries text, one per typed character.
    int keyReleases = 0;
    int textKeyReleases = 0;
    // QPointer entries turn null when their object is deleted, and reached() skips such entries
    // instead of using a dangling pointer.
    QList<QPointer<QObject>> dragTargets;
    QList<QPointer<QObject>> dropTargets;

protected:
    // Always returns false: the filter only watches, and every event still goes on to its target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A widget's event reaches the filter once for its window too; count the widget's.
        if (watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: ++presses; break;
        case QEvent::MouseButtonRelease: ++releases; break;
        case QEvent::MouseButtonDblClick: ++doubleClicks; break;
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key sends extra releases while it repeats; skipping them keeps one typed key
            // at one count.
            if (key->isAutoRepeat())
                break;
            if (!isModifier(key->key()))
                ++keyReleases;
            if (!key->text().isEmpty())
                ++textKeyReleases;
            break;
        }
        case QEvent::DragEnter:
        // DragEnter and DragMove are both recorded, so whichever comes first shows the drag
        // reached a widget.
        case QEvent::DragMove: dragTargets.append(watched); break;
        case QEvent::Drop: dropTargets.append(watched); break;
        default: break;
        }
        return false;
    }

private:
    // Leaving modifiers out makes keyChord("ctrl+z") wait for the release of z itself, not the
    // earlier release of Ctrl.
    static bool isModifier(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
               key == Qt::Key_AltGr;
    }
};

// Made on first use and never deleted, so the filter stays installed for the rest of the run.
EventCounter& counter() {
    static EventCounter* events = new EventCounter;
    return *events;
}

// Events go to the deepest child under the pointer, so a drop on a child of the widget counts for
// the widget too.
bool reached(const QList<QPointer<QObject>>& targets, const QWidget& widget) {
    for (const QPointer<QObject>& target : targets) {
        auto* reachedWidget = qobject_cast<QWidget*>(target.data());
        if (reachedWidget && (reachedWidget == &widget || widget.isAncestorOf(reachedWidget)))
            return true;
    }
    return false;
}

// Returns the start of an xdotool command line; callers append the action with <<, so one run
// moves the pointer and then acts.
QStringList at(QPoint global) {
    // The server handles a test extension's events in order, so a click
    // after this move lands at the point without waiting for the move.
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

// Builds the chain from the top window down, such as "QDialog() > QPushButton(cmdOK)", for failure
// messages.
QString describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("nothing");
    QStringList names;
    for (; widget; widget = widget->parentWidget())
        names.prepend(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('(') + widget->objectName() + QLatin1Char(')'));
    return names.join(QLatin1String(" > "));
}

}

// counter() runs first so the filter is installed before any event from this run can be delivered.
QString xdotool(const QStringList& arguments) {
    counter();
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Blocks without processing Qt events; the X events stay queued until a later waitFor serves
    // them. On a timeout the output read so far is still returned.
    if (!process.waitForFinished(30000))
        ADD_FAILURE() << "xdotool did not end: " << arguments.join(QLatin1Char(' ')).toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

namespace {
bool fixtureBroken = false;
int restarts = 0;
}

void setFixtureBroken(bool broken) {
    fixtureBroken = broken;
}

void countWindowManagerRestart() {
    ++restarts;
}

int windowManagerRestarts() {
    return restarts;
}

// fixtureBroken is checked inside the condition so the wait ends on the next poll, and the
// trailing test turns that end into false even if the condition also held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    counter();
    return QTest::qWaitFor([&condition] { return fixtureBroken || condition(); }, timeoutMs) && !fixtureBroken;
}

QPoint screenPoint(const QWidget& widget, QPoint local) {
    // (-1, -1) stands for the centre, so that point itself can't be addressed. For a 100×40 widget
    // the centre is (49, 19), because QRect's right edge is 99.
    if (local == QPoint(-1, -1))
        local = widget.rect().center();
    return widget.mapToGlobal(local);
}

bool expectWidgetAt(const QWidget& widget, QPoint global) {
    // widgetAt gives the deepest widget at the point, so a child or another window over the widget
    // makes the check fail.
    const QWidget* found = QApplication::widgetAt(global);
    if (found == &widget)
        return true;
    ADD_FAILURE() << "at " << global.x() << "," << global.y() << " is " << describe(found).toStdString()
                  << ", not " << describe(&widget).toStdString();
    return false;
}

void movePointer(QPoint global) {
    xdotool(at(global));
}

bool click(const QWidget& widget, QPoint local, int button) {
    const QPoint global = screenPoint(widget, local);
    if (!expectWidgetAt(widget, global))
        return false;
    // Any release counts, not only the widget's; the earlier widgetAt check is what ties the click
    // to the widget.
    const int before = counter().releases;
    xdotool(at(global) << QStringLiteral("click") << QString::number(button));
    const bool arrived = waitFor([&] { return counter().releases > before; });
    EXPECT_TRUE(arrived) << "the click never arrived";
    return arrived;
}

bool clickButton(const QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return click(*button);
    ADD_FAILURE() << "no " << text.toStdString() << " on the box " << box.text().toStdString();
    return false;
}

bool rightClick(const QWidget& widget, QPoint local) {
    return click(widget, local, 3);
}

bool doubleClick(const QWidget& widget, QPoint local) {
    const QPoint global = screenPoint(widget, local);
    if (!expectWidgetAt(widget, global))
        return false;
    // Waits for the double-click event and also for both releases, so the helper can't return
    // between the second press and its release. With 5 releases before, it waits for at least 7.
    const int before = counter().doubleClicks;
    const int releasesBefore = counter().releases;
    // The server stamps both clicks 60 ms apart, however slowly Qt reads them.
    xdotool(at(global) << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                       << QStringLiteral("--delay") << QStringLiteral("60") << QStringLiteral("1"));
    const bool arrived = waitFor([&] { return counter().doubleClicks > before && counter().releases >= releasesBefore + 2; });
    EXPECT_TRUE(arrived) << "the double-click never arrived";
    return arrived;
}

bool drag(const QWidget& from, QPoint fromLocal, const QWidget& to, QPoint toLocal) {
    const QPoint start = screenPoint(from, fromLocal);
    const QPoint end = screenPoint(to, toLocal);
    if (!expectWidgetAt(from, start) || !expectWidgetAt(to, end))
        return false;
    EventCounter& events = counter();
    // Cleared so that entries from an earlier drag can't satisfy this drag's steps.
    events.dragTargets.clear();
    events.dropTargets.clear();
    const int pressesBefore = events.presses;
    // A QPointer makes a step fail if the target is deleted mid-drag, instead of reaching a freed
    // widget.
    QPointer<const QWidget> target(&to);

    // A started drag runs its own event loop until the drop, so each step
    // runs from a timer, which that loop also serves.
    struct Step {
        QStringList command;
        std::function<bool()> done;
    };
    // Moves straight down past the start distance by 6 more pixels, so Qt starts the drag. With
    // the usual distance of 10 that is 16 pixels below start.
    const QPoint nudge = start + QPoint(0, QApplication::startDragDistance() + 6);
    // Press, then two moves that need no wait, then two moves over the target that each wait until
    // it got a drag event, then the release, which waits for the drop.
    const QList<Step> steps{
        {at(start) << QStringLiteral("mousedown") << QStringLiteral("1"), [&] { return events.presses > pressesBefore; }},
        {at(nudge), [] { return true; }},
        {at((nudge + end) / 2), [] { return true; }},
        {at(end), [&] { return target && reached(events.dragTargets, *target); }},
        {at(end + QPoint(2, 2)), [&] { return target && reached(events.dragTargets, *target); }},
        {{QStringLiteral("mouseup"), QStringLiteral("1")}, [&] { return target && reached(events.dropTargets, *target); }},
    };
    int next = 0;
    // running is true while a step's command has been sent and its done check is still pending.
    bool running = false;
    bool finished = false;
    QElapsedTimer clock;
    clock.start();
    QTimer stepper;
    // Each tick either sends one command or polls the pending check, so the drag's own loop gets
    // to process events between commands.
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        if (finished)
            return;
        // The 30 s limit covers the whole drag from its start, below the 60 s of the outer wait.
        if (clock.elapsed() > 30000) {
            // Ends a drag that hangs, so that the test goes on to fail.
            xdotool({QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("key"), QStringLiteral("Escape")});
            finished = true;
            return;
        }
        if (!running) {
            running = true;
            xdotool(steps[next].command);
            return;
        }
        if (steps[next].done()) {
            running = false;
            if (++next == steps.size())
                finished = true;
        }
    });
    stepper.start(10);
    waitFor([&] { return finished; }, 60000);
    stepper.stop();
    // Success is read from the steps done, not from the wait: a timed-out drag sets finished too
    // but leaves next short of six.
    const bool dropped = next == steps.size();
    EXPECT_TRUE(dropped) << "the drag stopped before step " << next + 1 << " of " << steps.size();
    return dropped;
}

void typeText(const QString& text) {
    const int before = counter().textKeyReleases;
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), QStringLiteral("--"), text});
    // Expects one text key per element of text: with 3 counted before, typing "00" waits for 5.
    EXPECT_TRUE(waitFor([&] { return counter().textKeyReleases >= before + text.size(); }))
        << "not every key of \"" << text.toStdString() << "\" arrived";
}

bool typeAt(const QWidget& widget, const QString& text, QPoint local) {
    if (!click(widget, local))
        return false;
    typeText(text);
    return true;
}

void keyChord(const QString& chord) {
    const int before = counter().keyReleases;
    // --clearmodifiers keeps modifiers the user or an earlier step still holds out of the chord.
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), chord});
    EXPECT_TRUE(waitFor([&] { return counter().keyReleases > before; })) << "the key " << chord.toStdString() << " never arrived";
}

QString saveShot(const QString& name) {
    // The folder comes from a build-time macro and is created if missing; a shot of the same name
    // overwrites the earlier one.
    const QString folder = QStringLiteral(KORVO_DISPLAY_SHOTS_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // Paints what is pending, so that the picture shows the state the test sees.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
    // Window id 0 grabs the whole screen, so window-manager frames and other windows appear too.
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    return path;
}

}
