/*
 * Rewires a scroll area so that a change of a bar's range lays the area out only when that change
 * must show or hide the bar. For each orientation, it cuts the bar's link to the area's private
 * layout slot. It then connects a handler that works out the bar's wanted visibility from the
 * area's current policy and the new range. The handler queues that same slot by name only when the
 * wanted visibility differs from the bar's present one.
 */
#include "platform/scintilla/ScrollBarShowing.h"

#include <QAbstractScrollArea>
#include <QMetaObject>
#include <QScrollBar>

namespace {

// The slot through which Qt lays the area out after a range change.
constexpr const char* kLayoutSlot = "_q_showOrHideScrollBars()";

// A bar is wanted when forced on, or when shown as needed and the range is not empty: 0..0 hides
// it, 0..1 shows it.
bool wanted(Qt::ScrollBarPolicy policy, int minimum, int maximum) {
    return policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && minimum < maximum);
}

void layOutWhenShowingChanges(QAbstractScrollArea* area, Qt::Orientation orientation) {
    QScrollBar* bar = orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    // The private slot can only be named as a string, so the old-style disconnect is used; other
    // connections of the bar stay.
    QObject::disconnect(bar, SIGNAL(rangeChanged(int,int)), area, SLOT(_q_showOrHideScrollBars()));
    QObject::connect(bar, &QAbstractSlider::rangeChanged, area, [area, bar, orientation](int minimum, int maximum) {
        const Qt::ScrollBarPolicy policy = orientation == Qt::Horizontal ? area->horizontalScrollBarPolicy()
                                                                         : area->verticalScrollBarPolicy();
        // Queued, so the layout runs after this range change has returned rather than inside it.
        if (wanted(policy, minimum, maximum) != bar->isVisibleTo(area))
            QMetaObject::invokeMethod(area, "_q_showOrHideScrollBars", Qt::QueuedConnection);
    });
}

}

void LayOutScrollBarsOnlyToShowOrHide(QAbstractScrollArea* area) {
    // A Qt without that slot keeps its own layout.
    if (area->metaObject()->indexOfSlot(kLayoutSlot) < 0)
        return;
    layOutWhenShowingChanges(area, Qt::Horizontal);
    layOutWhenShowingChanges(area, Qt::Vertical);
}
