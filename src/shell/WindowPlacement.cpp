/*
 * Reads and writes the main window's placement, which the settings keep in twips in a named
 * section, and turns it into a frame in pixels that fits the screen's free area. ApplyPlacement
 * leaves a PlacedFrame child on the window that holds the fitted frame and the stored values it
 * came from. SaveBounds checks that child, so a window the user never moved or sized writes back
 * the stored values, not the frame shrunk to fit a smaller screen.
 */
#include "shell/WindowPlacement.h"

#include "foundation/Twips.h"
#include "platform/FramePlacement.h"
#include "platform/SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Where the last placement put the window's frame, and the stored values it came from.
class PlacedFrame : public QObject {
public:
    // As a child of the window it goes with it; it is found again by its object name.
    PlacedFrame(QWidget& window, QRect frame, FrameTwips stored) : QObject(&window), frame(frame), stored(stored) {
        setObjectName(kName);
    }

    static inline const QString kName = QStringLiteral("PlacedFrame");
    const QRect frame;
    const FrameTwips stored;
};

// A missing or non-numeric value gives the default; a negative value is kept, since a position may
// lie left of or above the screen's origin.
int number(const platform::SectionValues& values, const char* key, int defaultValue) {
    bool ok = false;
    const int value = values.value(QLatin1String(key)).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

// For width and height: zero or a negative value also gives the default.
int size(const platform::SectionValues& values, const char* key, int defaultValue) {
    const int value = number(values, key, defaultValue);
    return value > 0 ? value : defaultValue;
}

FrameTwips readFrame(const platform::SectionValues& values, const FrameTwips& defaults) {
    return {number(values, "MainLeft", defaults.left), number(values, "MainTop", defaults.top),
            size(values, "MainWidth", defaults.width), size(values, "MainHeight", defaults.height)};
}

QSize twipsPerPixel(const QWidget& window) {
    return {twips::perPixelX(&window), twips::perPixelY(&window)};
}

void saveFrame(const QString& section, const FrameTwips& frame) {
    platform::SaveSetting(section, QStringLiteral("MainTop"), QString::number(frame.top));
    platform::SaveSetting(section, QStringLiteral("MainLeft"), QString::number(frame.left));
    platform::SaveSetting(section, QStringLiteral("MainWidth"), QString::number(frame.width));
    platform::SaveSetting(section, QStringLiteral("MainHeight"), QString::number(frame.height));
}
}

WindowPlacement ReadSlotPlacement(const QString& section) {
    const platform::SectionValues values(section);
    WindowPlacement placement;
    placement.stored = readFrame(values, {1500, 5000, 7000, 6500});
    placement.frame = placement.stored;
    placement.state = number(values, "MainState", 0);
    return placement;
}

// Only the frame is pulled back, never the stored values: a top or left within 300 twips of the
// screen's far edge, or beyond it, becomes 1000. Example: a screen 19200 twips wide and a left of
// 19000, more than 18900, gives a left of 1000. With no state stored, the window starts maximized.
WindowPlacement ReadStartPlacement(const QString& section, const QSize& screenTwips) {
    const platform::SectionValues values(section);
    WindowPlacement placement;
    placement.stored = readFrame(values, {1000, 1000, 8000, 7000});
    placement.frame = placement.stored;
    if (placement.frame.top > screenTwips.height() - 300)
        placement.frame.top = 1000;
    if (placement.frame.left > screenTwips.width() - 300)
        placement.frame.left = 1000;
    placement.state = number(values, "MainState", 2);
    return placement;
}

// Twips become pixels rounded to the nearest, with at least 1 twip per pixel. Each length is
// clamped to between 1 and the area's length, and its start so that the frame ends inside the
// area. Example: 15 twips per pixel, a left of 30000 and a width of 15000 give 2000 and 1000
// pixels; in an area 1920 wide from 0 the width stays 1000 and the left is clamped to 920.
QRect FitFrame(const FrameTwips& frame, QSize twipsPerPixel, const QRect& area) {
    // Stored values reach the limits of the numbers; the sums are taken in 64 bits.
    const auto pixels = [](int value, int perPixel) { return qRound64(double(value) / qMax(1, perPixel)); };
    const auto fit = [](qint64 start, qint64 length, qint64 areaStart, qint64 areaLength) {
        length = std::clamp<qint64>(length, 1, qMax<qint64>(1, areaLength));
        return std::pair{std::clamp<qint64>(start, areaStart, areaStart + qMax<qint64>(0, areaLength - length)), length};
    };
    const auto [left, width] = fit(pixels(frame.left, twipsPerPixel.width()), pixels(frame.width, twipsPerPixel.width()), area.left(), area.width());
    const auto [top, height] = fit(pixels(frame.top, twipsPerPixel.height()), pixels(frame.height, twipsPerPixel.height()), area.top(), area.height());
    return QRect(int(left), int(top), int(width), int(height));
}

void ApplyPlacement(QWidget& window, const WindowPlacement& placement) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1024 by 768 area at the origin is used.
    const QRect frame = FitFrame(placement.frame, twipsPerPixel(window), screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    platform::PlaceFrame(window, frame);
    // The previous PlacedFrame goes first, so the window has at most one for SaveBounds to find.
    delete window.findChild<QObject*>(PlacedFrame::kName, Qt::FindDirectChildrenOnly);
    new PlacedFrame(window, frame, placement.stored);
    window.setWindowState(placement.state == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void SaveBounds(const QString& section, const QWidget& window) {
    const QRect frame = platform::FrameGeometry(window);
    // A frame fitted into a smaller screen keeps the stored one for a larger screen until the user moves or sizes it.
    const auto* placed = window.findChild<PlacedFrame*>(PlacedFrame::kName, Qt::FindDirectChildrenOnly);
    // The stored values are written back only in the normal state and only while the frame is
    // still exactly the one that was placed.
    if (placed && window.windowState() == Qt::WindowNoState && frame == placed->frame) {
        saveFrame(section, placed->stored);
        return;
    }
    const int x = twips::perPixelX(&window);
    const int y = twips::perPixelY(&window);
    // Otherwise the current frame is written, each pixel value times the window's twips per pixel.
    saveFrame(section, {frame.x() * x, frame.y() * y, frame.width() * x, frame.height() * y});
}

// Bounds are saved only for state 0, so a maximized or minimized window keeps its last normal
// bounds; the state itself is saved in every case.
void SavePlacement(const QString& section, const QWidget& window, int state) {
    if (state == 0)
        SaveBounds(section, window);
    platform::SaveSetting(section, QStringLiteral("MainState"), QString::number(state));
}
