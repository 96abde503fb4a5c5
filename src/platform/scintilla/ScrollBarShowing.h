#pragma once

class QAbstractScrollArea;

// Qt lays a scroll area out again after every change of a scroll bar's
// range, and that layout raises both bars' containers, so both bars repaint
// in full: for a view at every line typed or removed and at every widening
// of its scroll width. From now on the area is laid out on a range change
// only when the change shows or hides a bar.
void LayOutScrollBarsOnlyToShowOrHide(QAbstractScrollArea* area);
