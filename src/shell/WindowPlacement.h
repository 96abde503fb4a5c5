#pragma once

#include <QRect>
#include <QString>

class QWidget;

// A frame in twips as a layout slot's section keeps it.
struct FrameTwips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const FrameTwips&) const = default;
};

// The main window's placement in a layout slot's section and the window
// state (0 normal, 2 maximised; minimised is never stored).
struct WindowPlacement {
    // The values as stored; a size that is no number or not positive reads
    // as its default. A window left where they placed it writes them back.
    FrameTwips stored;
    // Where the window goes: the stored frame with the start's corrections.
    // Shown, it is fitted into the screen's available area.
    FrameTwips frame;
    int state = 0;
};

// Slot 0 at start: defaults 1000, 1000, 8000, 7000 and maximised; a top or
// left within 300 twips of the screen's far edge (or beyond) becomes 1000.
WindowPlacement ReadStartPlacement(const QString& section, const QSize& screenTwips);
// Slots 1 to 3: defaults 5000, 1500, 7000, 6500 and normal, no correction.
WindowPlacement ReadSlotPlacement(const QString& section);
// The frame in pixels, no larger than the area and inside it.
QRect FitFrame(const FrameTwips& frame, QSize twipsPerPixel, const QRect& area);
void ApplyPlacement(QWidget& window, const WindowPlacement& placement);
// Writes the four values of the frame as it is now, in any state; while the
// window is where its placement put it, those of the placement.
void SaveBounds(const QString& section, const QWidget& window);
// Writes MainState, and the four values only when the state is normal.
void SavePlacement(const QString& section, const QWidget& window, int state);
