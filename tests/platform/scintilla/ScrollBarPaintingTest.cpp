#include "platform/scintilla/ScrollBarPainting.h"
#include "platform/scintilla/ThreadedFill.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace {

int colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

bool nearlyAlike(QRgb a, QRgb b) {
    constexpr int kShade = 24;
    return std::abs(qRed(a) - qRed(b)) <= kShade && std::abs(qGreen(a) - qGreen(b)) <= kShade &&
           std::abs(qBlue(a) - qBlue(b)) <= kShade;
}

// A shown area of that size whose two bars paint in bands.
struct BandedArea {
    explicit BandedArea(QSize size) {
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.resize(size);
        PaintScrollBarsInBands(&area);
        area.show();
    }
    QScrollArea area;
};

// The time each of Qt's pooled threads has run so far, by thread.
std::map<QString, qlonglong> pooledThreadTimes() {
    std::map<QString, qlonglong> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        QFile run(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "Thread (pooled)" ||
            !run.open(QIODevice::ReadOnly))
            continue;
        times[task] = run.readAll().split(' ').value(0).toLongLong();
    }
    return times;
}

}

// A fill of many spans would go to Qt's thread pool, whose hand-off costs
// more than the fill. A long slider has the longest outline a bar draws;
// what the style draws once and keeps is drawn before.
TEST(ScrollBarPaintingTest, NoFillOfABarGoesToAnotherThread) {
    BandedArea banded(QSize(1000, 800));
    QScrollArea& area = banded.area;
    const std::vector<QScrollBar*> bars{area.horizontalScrollBar(), area.verticalScrollBar()};
    for (QScrollBar* bar : bars) {
        bar->setRange(0, 100);
        bar->setPageStep(900);
        bar->grab();
    }
    const std::map<QString, qlonglong> before = pooledThreadTimes();
    for (QScrollBar* bar : bars) {
        for (int value = 0; value <= 100; value += 10) {
            bar->setValue(value);
            bar->grab();
        }
    }
    for (const auto& [thread, ran] : pooledThreadTimes()) {
        const auto earlier = before.find(thread);
        EXPECT_TRUE(earlier != before.end() && earlier->second == ran) << "pooled thread " << thread.toStdString();
    }
}

// A band cuts the style's translucent outlines, whose corners it then shades
// once more: a few such pixels may differ, slightly, and nothing else.
TEST(ScrollBarPaintingTest, ABarPaintedInBandsLooksAsTheStyleDrawsItWhole) {
    BandedArea banded(QSize(5 * kThreadedFillSpans + 7, 4 * kThreadedFillSpans + 3));
    QScrollArea& area = banded.area;
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        SCOPED_TRACE(bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical");
        bar->setRange(0, 1000);
        bar->setPageStep(150);
        bar->setValue(420);
        const QImage banded = bar->grab().toImage();
        QStyle* ownStyle = bar->style();
        bar->setStyle(QApplication::style());
        const QImage whole = bar->grab().toImage();
        bar->setStyle(ownStyle);
        ASSERT_EQ(banded.size(), whole.size());
        EXPECT_GT(colours(whole), 2);
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (banded.pixel(x, y) != whole.pixel(x, y)) {
                    ++differing;
                    EXPECT_TRUE(nearlyAlike(banded.pixel(x, y), whole.pixel(x, y))) << "at " << x << "," << y;
                }
        EXPECT_LE(differing, 4);
    }
}
