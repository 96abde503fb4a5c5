#include "platform/scintilla/ScrollBarPainting.h"

#include "platform/scintilla/ThreadedFill.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// How far along the bar a band reaches, in the widget's pixels; a fill
// counts the device's. The slider's outline gives a span for each pixel of
// an edge that runs along the band and of an end that crosses it, in one
// fill; along a horizontal bar its top and bottom edges share that fill.
int bandLength(const QRect& bar, bool horizontal, qreal ratio) {
    const qreal thickness = (horizontal ? bar.height() : bar.width()) * ratio;
    const qreal spans = (kUnthreadedBand - thickness) / (horizontal ? 2 : 1);
    return std::max(1, static_cast<int>(spans / ratio));
}

// The band of the bar that starts that far along it.
QRect bandOf(const QRect& bar, bool horizontal, int from, int band) {
    const int length = horizontal ? bar.width() : bar.height();
    const int extent = std::min(band, length - from);
    return horizontal ? QRect(bar.x() + from, bar.y(), extent, bar.height())
                      : QRect(bar.x(), bar.y() + from, bar.width(), extent);
}

class BandedScrollBarStyle : public QProxyStyle {
public:
    // A proxy owns its base, so it wraps a copy of the application's style.
    BandedScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const QRect area = option->rect;
        const bool horizontal = bar && bar->orientation == Qt::Horizontal;
        const int length = horizontal ? area.width() : area.height();
        const qreal ratio = painter->device()->devicePixelRatioF();
        const int bandReach = bandLength(area, horizontal, ratio);
        if (control != CC_ScrollBar || !bar || length <= bandReach) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Each band is drawn apart, on an image of its own: the style may set
        // clips of its own, which would undo a clip of the band on the painter.
        for (int from = 0; from < length; from += bandReach) {
            const QRect band = bandOf(area, horizontal, from, bandReach);
            QImage image(band.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter bandPainter(&image);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.translate(-band.topLeft());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
            bandPainter.end();
            painter->drawImage(band.topLeft(), image);
        }
    }
};

QStyle* bandedStyle() {
    static QPointer<BandedScrollBarStyle> style;
    if (!style) {
        style = new BandedScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

}

void PaintScrollBarsInBands(QAbstractScrollArea* area) {
    QStyle* style = bandedStyle();
    area->horizontalScrollBar()->setStyle(style);
    area->verticalScrollBar()->setStyle(style);
}
