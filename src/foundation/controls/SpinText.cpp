/*
 * Builds a numeric spin control from a QLineEdit that fills the widget and a vertical QScrollBar
 * laid over its right edge. Sizes and mouse positions are in twips, and the signals are modelled
 * on a Basic control's events. The text is the primary value. Each edit runs handleChange, which
 * moves the scroll bar only for a whole, in-range number and emits Change. The scroll bar holds
 * the negated number, and handleSpin writes it back into the text and emits Scroll. Clamping
 * happens only in pullIntoRange, which is reached from setText and from finishEditing (on Enter or
 * focus loss). An event filter on the line edit limits keystrokes to digits and backspace and
 * relays key, focus and mouse events as signals.
 */
#include "foundation/controls/SpinText.h"

#include "foundation/Twips.h"
#include "platform/KorvoError.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace {

// The arrows' width in twips; resizeEvent converts it with twips::toPixels.
const int kSpinWidth = 255;
// QLineEdit's default maximum length. It stands for "no limit", which MaxLength reports as 0.
const int kQtMaxLength = 32767;

// The number a text starts with, read as the Basic runtime reads it: blanks
// anywhere are skipped, and reading stops at the first character that
// cannot continue a number; 0 when there is none.
double leadingNumber(const QString& text) {
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("[ \\t\\n]")));
    // Matches an optional sign, then digits with an optional fraction or a point followed by
    // digits, then an optional exponent using e or d. For example, " 1 2.5d2abc" is compacted to
    // "12.5d2abc", which matches "12.5d2" and reads as 1250.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(compact);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e')).toDouble();
    // A result that is not finite, such as the one for "1e999", counts as 0.
    return std::isfinite(value) ? value : 0;
}

// Unlike leadingNumber, the whole text must be a number, so "12abc" fails here.
bool isNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The short range widened by half a unit at each end. Value and followWithScrollBar test a number
// with it before rounding.
bool fitsShort(double value) {
    return value >= -32768.5 && value <= 32767.5;
}

// Shift+Ctrl gives 3.
int shiftMask(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Left plus middle gives 5.
int buttonMask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}

SpinText::SpinText(QWidget* parent)
    : QWidget(parent), text1_(new QLineEdit(this)), vscroll1_(new QScrollBar(Qt::Vertical, this)) {
    text1_->setObjectName(QStringLiteral("Text1"));
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    // The scroll bar holds the negated number, so that its upper arrow,
    // which lowers a scroll bar's value, raises the number.
    updateScrollRange();
    vscroll1_->setValue(0);
    text1_->setText(QStringLiteral("0"));
    text1_->setMouseTracking(true);
    setMouseTracking(true);
    text1_->installEventFilter(this);
    // Connected last, so setting the initial value and text above emits neither Change nor Scroll.
    connect(text1_, &QLineEdit::textChanged, this, [this] { handleChange(); });
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int value) { handleSpin(value); });
}

// --- properties ------------------------------------------------------------

void SpinText::setBackColor(const QColor& colour) {
    backColor_ = colour;
    QPalette palette = text1_->palette();
    // An invalid colour falls back to the widget's own palette colour, which restores the default
    // look.
    palette.setColor(QPalette::Base, colour.isValid() ? colour : this->palette().color(QPalette::Base));
    text1_->setPalette(palette);
}

void SpinText::setForeColor(const QColor& colour) {
    foreColor_ = colour;
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Text, colour.isValid() ? colour : this->palette().color(QPalette::Text));
    text1_->setPalette(palette);
}

int SpinText::BorderStyle() const {
    return text1_->hasFrame() ? 1 : 0;
}

void SpinText::Refresh() {
    update();
}

short SpinText::LargeChange() const {
    return short(vscroll1_->pageStep());
}

void SpinText::setLargeChange(short value) {
    vscroll1_->setPageStep(value);
}

bool SpinText::Locked() const {
    return text1_->isReadOnly();
}

void SpinText::setLocked(bool value) {
    text1_->setReadOnly(value);
}

void SpinText::setMin(short value) {
    min_ = value;
    updateScrollRange();
}

void SpinText::setMax(short value) {
    max_ = value;
    updateScrollRange();
}

// A new range leaves the text alone: the next change or leaving the box
// checks it.
void SpinText::updateScrollRange() {
    const QSignalBlocker blocker(vscroll1_);
    // With Min 10 and Max 50 the range is -50..-10. qMin and qMax keep it ordered when Min exceeds
    // Max, and converting to int lets -32768 be negated. The blocker stops a value clamped by the
    // new range from writing into the text through handleSpin.
    vscroll1_->setRange(qMin(-int(max_), -int(min_)), qMax(-int(max_), -int(min_)));
}

short SpinText::MaxLength() const {
    const int length = text1_->maxLength();
    return length >= kQtMaxLength ? 0 : short(length);
}

void SpinText::setMaxLength(short value) {
    // The text is reset, and so pulled into the range, before the limit changes. With Min 5 it
    // becomes "5".
    setText(QStringLiteral("0"));
    text1_->setMaxLength(value > 0 ? value : kQtMaxLength);
}

short SpinText::SmallChange() const {
    return short(vscroll1_->singleStep());
}

void SpinText::setSmallChange(short value) {
    vscroll1_->setSingleStep(value);
}

QString SpinText::Text() const {
    return text1_->text();
}

// A text set by the host is pulled into the range at once, the same text
// again too: a loaded "0" must meet the loaded Min.
void SpinText::setText(const QString& text) {
    // An unchanged text gets handleChange called directly, so Change fires and the arrows follow
    // in either case.
    if (text == text1_->text())
        handleChange();
    else
        text1_->setText(text);
    // An empty text is left empty instead of being set to a bound.
    if (!text.isEmpty())
        pullIntoRange(leadingNumber(text));
}

QString SpinText::ToolTipText() const {
    return text1_->toolTip();
}

void SpinText::setToolTipText(const QString& text) {
    text1_->setToolTip(text);
}

short SpinText::Value() const {
    const double number = leadingNumber(text1_->text());
    if (!fitsShort(number))
        RaiseError(ErrOverflow, QStringLiteral("Overflow"));
    // Halves round to even: "2.5" gives 2 and "3.5" gives 4.
    return short(twips::roundHalfEven(number));
}

float SpinText::TextWidth(const QString& text) const {
    // The rendered size of the text, newlines included, converted from pixels to twips.
    return float(fontMetrics().size(0, text).width() * twips::perPixelX(this));
}

float SpinText::TextHeight(const QString& text) const {
    return float(fontMetrics().size(0, text).height() * twips::perPixelY(this));
}

short SpinText::SelStart() const {
    // The start of the selection when there is one, otherwise the caret.
    return short(text1_->hasSelectedText() ? text1_->selectionStart() : text1_->cursorPosition());
}

void SpinText::setSelStart(short value) {
    text1_->setCursorPosition(value);
}

short SpinText::SelLength() const {
    return short(text1_->selectedText().size());
}

void SpinText::setSelLength(short value) {
    text1_->setSelection(SelStart(), value);
}

QString SpinText::SelText() const {
    return text1_->selectedText();
}

void SpinText::setSelText(const QString& text) {
    // QLineEdit::insert replaces any selection, otherwise it inserts at the caret.
    text1_->insert(text);
}

// --- stored properties -----------------------------------------------------

void SpinText::readProperties(const QVariantMap& bag) {
    setBackColor(bag.value(QStringLiteral("BackColor")).value<QColor>());
    setForeColor(bag.value(QStringLiteral("ForeColor")).value<QColor>());
    setEnabled(bag.value(QStringLiteral("Enabled"), true).toBool());
    if (bag.contains(QStringLiteral("Font")))
        setFont(bag.value(QStringLiteral("Font")).value<QFont>());
    setLargeChange(short(bag.value(QStringLiteral("LargeChange"), 1).toInt()));
    setLocked(bag.value(QStringLiteral("Locked"), false).toBool());
    // Min and Max are set before the text, so the loaded text is pulled into the loaded range.
    setMin(short(bag.value(QStringLiteral("Min"), 0).toInt()));
    setMax(short(bag.value(QStringLiteral("Max"), 32767).toInt()));
    const int maxLength = bag.value(QStringLiteral("MaxLength"), 0).toInt();
    // The length is set directly, because setMaxLength would reset the text to "0".
    text1_->setMaxLength(maxLength > 0 ? maxLength : kQtMaxLength);
    setSmallChange(short(bag.value(QStringLiteral("SmallChange"), 1).toInt()));
    setText(bag.value(QStringLiteral("Text"), QStringLiteral("0")).toString());
    setToolTipText(bag.value(QStringLiteral("ToolTipText")).toString());
}

// Enabled is the control's own setting through isEnabledTo, not one turned off by a disabled
// parent.
QVariantMap SpinText::writeProperties() const {
    return {
        {QStringLiteral("BackColor"), backColor_},
        {QStringLiteral("ForeColor"), foreColor_},
        {QStringLiteral("Enabled"), isEnabledTo(parentWidget())},
        {QStringLiteral("Font"), font()},
        {QStringLiteral("LargeChange"), LargeChange()},
        {QStringLiteral("Locked"), Locked()},
        {QStringLiteral("Min"), min_},
        {QStringLiteral("Max"), max_},
        {QStringLiteral("MaxLength"), MaxLength()},
        {QStringLiteral("SmallChange"), SmallChange()},
        {QStringLiteral("Text"), Text()},
        {QStringLiteral("ToolTipText"), ToolTipText()},
    };
}

// --- behaviour -------------------------------------------------------------

// A number being typed may pass through values outside the range (8 on the
// way to 800 with Min 100): it is left as typed until editing ends.
void SpinText::handleChange() {
    followWithScrollBar();
    emit Change();
}

// One pass: with Min above Max the text settles on one of them instead of
// bouncing between them.
void SpinText::pullIntoRange(double number) {
    // With Min 50 and Max 10, 30 becomes "50" and 60 becomes "10". The result is not checked
    // again. Writing the text runs handleChange and so emits Change.
    if (number < min_)
        text1_->setText(QString::number(min_));
    else if (number > max_)
        text1_->setText(QString::number(max_));
}

// Only a number the arrows can show moves them: moving them to their end
// would write that end into the text being typed.
void SpinText::followWithScrollBar() {
    double number = 0;
    if (!isNumber(text1_->text(), number) || !fitsShort(number))
        return;
    // "12.5" rounds to 12, which the scroll bar holds as -12.
    const int value = -twips::roundHalfEven(number);
    if (value >= vscroll1_->minimum() && value <= vscroll1_->maximum())
        vscroll1_->setValue(value);
}

void SpinText::handleSpin(int scrollValue) {
    // Turns the scroll value back into the number: -25 shows as "25". Setting the text also runs
    // handleChange, which emits Change.
    text1_->setText(QString::number(-scrollValue));
    emit Scroll();
}

void SpinText::finishEditing() {
    // Reads the leading number, so "12abc" within the range is left as typed and an empty text is
    // measured as 0. It then brings the arrows in line with the final text.
    pullIntoRange(leadingNumber(text1_->text()));
    followWithScrollBar();
}

bool SpinText::filterKeyPress(QKeyEvent* event) {
    // KeyDown fires for every key, including keys the filter drops afterwards.
    emit KeyDown(event->key(), shiftMask(event->modifiers()));
    const QString typed = event->text();
    // Only a single printable character or a backspace goes through KeyPress. Arrows, Delete and
    // shortcuts reach the line edit untouched.
    if (typed.size() != 1 || !(typed[0].isPrint() || typed[0] == QLatin1Char('\b')))
        return false;
    const int original = typed[0].unicode();
    static const QString allowed = QStringLiteral("\b1234567890");
    // A non-digit reaches the handler as 0.
    int keyAscii = allowed.contains(typed[0]) ? original : 0;
    emit KeyPress(keyAscii);
    // If the handler left the code unchanged, the line edit handles the original event.
    if (keyAscii == original)
        return false;
    // A changed code is applied by hand: 8 deletes back, and any other non-zero code is inserted
    // as that character, both only when not Locked. For example, "x" arrives as 0, and a handler
    // that sets 65 inserts "A". The event is consumed in every case.
    if (keyAscii == 8 && !text1_->isReadOnly())
        text1_->backspace();
    else if (keyAscii != 0 && !text1_->isReadOnly())
        text1_->insert(QString(QChar(keyAscii)));
    return true;
}

bool SpinText::eventFilter(QObject* watched, QEvent* event) {
    if (watched != text1_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter ends the editing before it reaches a dialog's default button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            finishEditing();
        return filterKeyPress(key);
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit KeyUp(key->key(), shiftMask(key->modifiers()));
        return false;
    }
    case QEvent::FocusIn:
        // Entering the box selects all of its text.
        text1_->setSelection(0, int(text1_->text().size()));
        return false;
    case QEvent::FocusOut:
        finishEditing();
        return false;
    case QEvent::MouseButtonRelease:
        // Click fires only for a left-button release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit Click();
        return false;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        return false;
    case QEvent::MouseMove:
        // The text box fills the widget, so its coordinates are the control's own.
        emitMouse(&SpinText::MouseMove, static_cast<QMouseEvent*>(event));
        return false;
    default:
        return false;
    }
}

void SpinText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    text1_->setGeometry(rect());
    // The text box's size in twips.
    const int width = text1_->width() * twips::perPixelX(this);
    const int height = text1_->height() * twips::perPixelY(this);
    // The arrows sit 20 twips from the right edge and 30 twips from the top and bottom. A box of
    // 1500 by 300 twips gives the rectangle 1225, 30, 255, 240.
    vscroll1_->setGeometry(twips::toPixels(this, QRect(width - kSpinWidth - 20, 30, kSpinWidth, height - 60)));
    emit Resize();
}

void SpinText::emitMouse(void (SpinText::*signal)(int, int, float, float), const QMouseEvent* event) {
    // A move reports every button held down, while a press or release reports only the button that
    // changed.
    const int button = buttonMask(event->type() == QEvent::MouseMove ? event->buttons() : Qt::MouseButtons(event->button()));
    emit (this->*signal)(button, shiftMask(event->modifiers()), float(event->position().x() * twips::perPixelX(this)),
                         float(event->position().y() * twips::perPixelY(this)));
}

void SpinText::mousePressEvent(QMouseEvent* event) {
    emitMouse(&SpinText::MouseDown, event);
}

void SpinText::mouseMoveEvent(QMouseEvent* event) {
    emitMouse(&SpinText::MouseMove, event);
}

void SpinText::mouseReleaseEvent(QMouseEvent* event) {
    emitMouse(&SpinText::MouseUp, event);
}
