#include "platform/dock/WindowStateCheck.h"

#include <QSet>
#include <QtEndian>

#include <limits>

namespace dock {
namespace {

// What Qt's main window writes: a marker and the version it was given,
// then its dock areas and its tool bars, each after a marker of its own.
constexpr qint32 kStateMarker = 0xff;
constexpr quint8 kDockAreasMarker = 0xfd;
constexpr quint8 kToolBarsMarker = 0xfc;
// A row of dock windows, or a group of them as tabs; a dock window in a row.
constexpr quint8 kRowMarker = 0xfc;
constexpr quint8 kTabsMarker = 0xfa;
constexpr quint8 kDockMarker = 0xfb;
constexpr quint8 kShown = 1;
constexpr quint8 kFloating = 2;
constexpr quint8 kVerticalToolBar = 2;
constexpr quint8 kHorizontal = 1;
constexpr quint8 kVertical = 2;

// Left, right, top and bottom, in this order.
constexpr int kAreas = 4;
// Far beyond any screen, yet no sum of a few of them overflows.
constexpr qint32 kLargestSize = 16384;
constexpr qint32 kFarthest = 32767;
// Rows split into rows split into rows: a few levels are all a window's docks make.
constexpr int kDeepestRow = 8;
constexpr qint32 kLongestName = 256;

struct Fault {
    QString reason;
};

class StateWalk {
public:
    StateWalk(const QByteArray& state, const QSet<QString>& dockNames, const QSet<QString>& toolBarNames)
        : bytes_(state), dockNames_(dockNames), toolBarNames_(toolBarNames) {}

    void walk() {
        if (number() != kStateMarker)
            throw Fault{QStringLiteral("is not a main window's state")};
        if (number() != 0)
            throw Fault{QStringLiteral("was saved for another version")};
        expect(kDockAreasMarker, "has no dock areas");
        dockAreas();
        expect(kToolBarsMarker, "has no tool bars where they belong");
        toolBarLines();
        if (at_ != bytes_.size())
            throw Fault{QStringLiteral("goes on after its tool bars")};
    }

private:
    void dockAreas() {
        const qint32 areas = number(0, kAreas, "dock areas");
        qint32 area = -1;
        for (qint32 i = 0; i < areas; ++i) {
            // Each area once, in their order.
            area = number(area + 1, kAreas - 1, "dock area");
            sizeOfArea();
            expect(kRowMarker, "has a dock area that is no row");
            // Left and right stack their docks, top and bottom line them up.
            expect(area < 2 ? kVertical : kHorizontal, "has a dock area turned the wrong way");
            row(1);
        }
        sizeOfArea();  // the documents' area
        corner(Qt::LeftDockWidgetArea, Qt::TopDockWidgetArea, "top left");
        corner(Qt::RightDockWidgetArea, Qt::TopDockWidgetArea, "top right");
        corner(Qt::LeftDockWidgetArea, Qt::BottomDockWidgetArea, "bottom left");
        corner(Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea, "bottom right");
    }

    // The entries of a row or a tab group, after its turn. Either may hold
    // rows: a docked window split off a tabbed one makes a row in its tab.
    void row(int depth, bool tabs = false, qint32 currentTab = -1) {
        const qint32 count = number(1, qint32(dockNames_.size() - placedDocks_.size()), "dock windows in a row");
        if (tabs && currentTab >= count)
            throw Fault{QStringLiteral("raises a tab it does not have")};
        for (qint32 i = 0; i < count; ++i) {
            const quint8 marker = byte();
            if (marker == kDockMarker) {
                dockWindow();
            } else if (marker == kRowMarker && depth < kDeepestRow) {
                number(-kLargestSize, kLargestSize, "place of a row");
                number(-1, kLargestSize, "size of a row");
                limits();
                const quint8 kind = byte();
                if (kind != kRowMarker && kind != kTabsMarker)
                    throw Fault{QStringLiteral("has a row of an unknown kind")};
                const qint32 current = kind == kTabsMarker ? number(-1, kLargestSize, "raised tab") : -1;
                turn();
                row(depth + 1, kind == kTabsMarker, current);
            } else {
                throw Fault{QStringLiteral("has a dock entry of an unknown kind")};
            }
        }
    }

    void dockWindow() {
        take(name(), dockNames_, placedDocks_, "dock window");
        const quint8 flags = byte();
        if (flags > (kShown | kFloating))
            throw Fault{QStringLiteral("has a dock window of an unknown kind")};
        if (flags & kFloating) {
            number(-kFarthest, kFarthest, "floating dock window's place");
            number(-kFarthest, kFarthest, "floating dock window's place");
            number(0, kLargestSize, "floating dock window's width");
            number(0, kLargestSize, "floating dock window's height");
        } else {
            number(-kLargestSize, kLargestSize, "dock window's place");
            number(-1, kLargestSize, "dock window's size");
            limits();
        }
    }

    // The smallest and largest size Qt notes beside a docked entry.
    void limits() {
        number(0, kLargestSize, "smallest size");
        number(0, std::numeric_limits<qint32>::max(), "largest size");
    }

    void turn() {
        const quint8 turn = byte();
        if (turn != kHorizontal && turn != kVertical)
            throw Fault{QStringLiteral("has a row turned no known way")};
    }

    void sizeOfArea() {
        number(-1, kLargestSize, "width of an area");
        number(-1, kLargestSize, "height of an area");
    }

    // Which of the two areas beside it a corner belongs to.
    void corner(Qt::DockWidgetArea side, Qt::DockWidgetArea end, const char* which) {
        const qint32 area = number();
        if (area != side && area != end)
            throw Fault{QStringLiteral("gives the %1 corner to no area beside it").arg(QLatin1String(which))};
    }

    void toolBarLines() {
        // A line may be left empty between others.
        const qint32 lines = number(0, qint32(toolBarNames_.size()) + kAreas, "tool bar lines");
        qint32 area = 0;
        for (qint32 line = 0; line < lines; ++line) {
            area = number(area, kAreas - 1, "tool bar area");
            const qint32 count = number(0, qint32(toolBarNames_.size() - placedToolBars_.size()), "tool bars in a line");
            for (qint32 i = 0; i < count; ++i)
                toolBar();
        }
    }

    void toolBar() {
        take(name(), toolBarNames_, placedToolBars_, "tool bar");
        if (byte() > (kShown | kVerticalToolBar))
            throw Fault{QStringLiteral("has a tool bar of an unknown kind")};
        number(-kLargestSize, kLargestSize, "tool bar's place");
        number(-1, kLargestSize, "tool bar's size");
        // A floating tool bar's frame packed in two numbers: the flag, the left
        // and the width in the first, the top and the height in the second.
        const quint32 first = quint32(number());
        const quint32 second = quint32(number());
        if (first == 0 && second == 0)
            return;
        if (!(first & 1) || (first >> 17) > quint32(kLargestSize) || (second >> 16) > quint32(kLargestSize))
            throw Fault{QStringLiteral("has a floating tool bar beyond any screen")};
    }

    void take(const QString& name, const QSet<QString>& known, QSet<QString>& placed, const char* what) {
        if (!known.contains(name))
            throw Fault{QStringLiteral("places a %1 the window does not have").arg(QLatin1String(what))};
        if (placed.contains(name))
            throw Fault{QStringLiteral("places the %1 '%2' twice").arg(QLatin1String(what), name)};
        placed.insert(name);
    }

    // Text as Qt streams it: its length in bytes, then UTF-16, high byte first.
    QString name() {
        const qint32 length = number(0, 2 * kLongestName, "name's length");
        if (length % 2)
            throw Fault{QStringLiteral("has a name cut in half")};
        need(length);
        QString text(length / 2, Qt::Uninitialized);
        for (qint32 i = 0; i < length / 2; ++i)
            text[i] = QChar(qFromBigEndian<quint16>(bytes_.constData() + at_ + 2 * i));
        at_ += length;
        return text;
    }

    void expect(quint8 wanted, const char* fault) {
        if (byte() != wanted)
            throw Fault{QString::fromLatin1(fault)};
    }

    qint32 number(qint32 lowest, qint32 highest, const char* what) {
        const qint32 value = number();
        if (value < lowest || value > highest)
            throw Fault{QStringLiteral("has a %1 of %2").arg(QLatin1String(what)).arg(value)};
        return value;
    }

    qint32 number() {
        need(4);
        const qint32 value = qFromBigEndian<qint32>(bytes_.constData() + at_);
        at_ += 4;
        return value;
    }

    quint8 byte() {
        need(1);
        return quint8(bytes_[at_++]);
    }

    void need(qsizetype count) const {
        if (bytes_.size() - at_ < count)
            throw Fault{QStringLiteral("ends early")};
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
    const QSet<QString>& dockNames_;
    const QSet<QString>& toolBarNames_;
    QSet<QString> placedDocks_;
    QSet<QString> placedToolBars_;
};

}

std::optional<QString> windowStateFault(const LayoutData& layout) {
    if (layout.windowState.isEmpty())
        return std::nullopt;
    QSet<QString> dockNames;
    for (const DockData& dock : layout.docks)
        dockNames.insert(dock.key);
    QSet<QString> toolBarNames;
    for (const BarData& bar : layout.bars)
        if (bar.kind == BarKind::ToolBar)
            toolBarNames.insert(bar.key);
    try {
        StateWalk(layout.windowState, dockNames, toolBarNames).walk();
        return std::nullopt;
    } catch (const Fault& fault) {
        return QStringLiteral("The window state ") + fault.reason;
    }
}

}
