#include "display/DisplayInput.h"
#include "display/ModalWatch.h"
#include "display/KorvoWindowFixture.h"

#include "editor/ActiveDocument.h"
#include "editor/EditorStyles.h"
#include "editor/frmDoc.h"
#include "support/StandIn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <Qsci/qsciscintillabase.h>

#include <map>

// Check For Errors (F7) on a file just opened, with the stand-in compiler:
// while the error's box is up, the error's line is drawn selected behind it.
namespace {

class CheckForErrorsDisplay : public KorvoWindowTest {
protected:
    void beforeStart() override {
        // With the prompt handler cleared, boxes are shown for real, and ModalWatch can see them
        // and click them.
        platform::setPromptHandler({});
        writeAll(homeFile(QStringLiteral("conf/compilers.dat")),
                 "1\r\n1\r\n\"Blitz\"\r\n\"" + installation_.path().toUtf8() + "\"\r\n\"\"\r\n#FALSE#\r\n");
    }

    static long send(unsigned message, unsigned long wParam = 0, long lParam = 0) {
        return long(gActiveDoc->Sci->send(message, wParam, lParam));
    }

    // The colour most of the line is drawn on, across the view, where the box leaves it to be seen.
    static QRgb lineBackground(int line, const QRect& box) {
        QWidget* view = gActiveDoc->Sci->viewport();
        const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const QPoint topLeft = view->mapToGlobal(QPoint(int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, start)),
                                                        int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, start))));
        const QRect shown(topLeft, QPoint(view->mapToGlobal(QPoint(view->width() - 1, 0)).x(),
                                          topLeft.y() + int(send(QsciScintillaBase::SCI_TEXTHEIGHT, line)) - 1));
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()).toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!box.contains(shown.topLeft() + QPoint(x, y)))
                    ++counts[image.pixel(x, y) & RGB_MASK];
        if (counts.empty())
            return 0;
        return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    }

    // Scintilla colours keep red in the low byte, so 0x332211 becomes qRgb(0x11, 0x22, 0x33).
    static QRgb fromBgr(long colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) & RGB_MASK; }

    StandInInstallation installation_;
};

}

TEST_F(CheckForErrorsDisplay, TheFirstCheckOfAFileJustOpenedDrawsTheErrorLineSelectedBehindItsBox) {
    QByteArray text;
    for (int line = 1; line < 300; ++line)
        text += "Print " + QByteArray::number(line) + "\r\n";
    text += ";!error Column one\r\nPrint 301\r\n";
    // Either selection colour is accepted, since the one drawn can depend on whether the editor
    // has focus while the box is up.
    const QRgb selected[] = {fromBgr(SelectionBackColour(true)), fromBgr(SelectionBackColour(false))};
    for (int start = 1; start <= 5; ++start) {
        if (start > 1)
            restart();
        openDocument(QStringLiteral("errors.bb"), text);

        QRgb drawn = 0;
        bool answered = false;
        const display::ModalWatch watch([&](QDialog& box) {
            const QRect frame = box.frameGeometry();
            // The editor may not have redrawn yet when the box first appears, so the check polls
            // for up to 5 seconds.
            display::waitFor([&] {
                drawn = lineBackground(299, frame);
                return drawn == selected[0] || drawn == selected[1];
            }, 5000);
            if (start == 1)
                shot(QStringLiteral("box"));
            answered = display::clickButton(static_cast<QMessageBox&>(box), QStringLiteral("OK"));
        });
        display::keyChord(QStringLiteral("F7"));
        // The check waits until the box has been clicked and no modal is left, so the next start
        // begins clean.
        ASSERT_TRUE(display::waitFor([&answered] { return answered && !QApplication::activeModalWidget(); }, 60000))
            << "start " << start;
        EXPECT_TRUE(drawn == selected[0] || drawn == selected[1])
            << "start " << start << ": line 300 drawn on " << std::hex << drawn;
    }
}
