/*
 * Turns the raw signals of a Qt slider into Change and Scroll, and maps a minimum above the
 * maximum onto Qt's ordered range. ScrollBar and Slider each create a RangeRules object and
 * forward its two signals as their own. The reversed direction is stored nowhere but in the
 * control's inverted appearance, from which classicMin and classicMax read it back. The slider
 * also paints its selection mark and places the drag tooltip, both from rectangles the style
 * reports.
 */
#include "RangeControls.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>

namespace platform {

RangeRules::RangeRules(QAbstractSlider* control) : QObject(control), control_(control)
{
    // Without tracking, Qt would hold back valueChanged until the release, and a drag would raise
    // no Scroll.
    control->setTracking(true);
    connect(control, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = control_->value(); });
    connect(control, &QAbstractSlider::valueChanged, this, [this] {
        if (control_->isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
    // A drag from 3 to 7 raises Scroll on the way and one Change here; a drag that ends back at 3
    // raises no Change.
    connect(control, &QAbstractSlider::sliderReleased, this, [this] {
        if (control_->value() != valueAtPress_)
            emit Change();
    });
}

int classicMin(const QAbstractSlider& control)
{
    return control.invertedAppearance() ? control.maximum() : control.minimum();
}

int classicMax(const QAbstractSlider& control)
{
    return control.invertedAppearance() ? control.minimum() : control.maximum();
}

// Min 10 and Max 0 are stored as the range 0 to 10 with the inverted flag set, so classicMin gives
// 10 again. The flags are set before the range because setRange may clamp the value and raise
// Change, whose handler should already see the new direction.
void setClassicRange(QAbstractSlider& control, int min, int max)
{
    const bool reversed = min > max;
    control.setInvertedAppearance(reversed);
    control.setInvertedControls(reversed);
    control.setRange(std::min(min, max), std::max(min, max));
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), events_(new ControlEvents(this))
{
    setRange(0, 32767);
    auto* rules = new RangeRules(this);
    connect(rules, &RangeRules::Change, this, &ScrollBar::Change);
    connect(rules, &RangeRules::Scroll, this, &ScrollBar::Scroll);
}

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent), events_(new ControlEvents(this))
{
    setRange(0, 10);
    setPageStep(5);
    setTickPosition(QSlider::TicksBelow);
    auto* rules = new RangeRules(this);
    connect(rules, &RangeRules::Change, this, &Slider::Change);
    connect(rules, &RangeRules::Scroll, this, &Slider::Scroll);
    connect(this, &QAbstractSlider::sliderReleased, this, [] { QToolTip::hideText(); });
    // The mark is clamped when read, so a new range can move it without a call to setSelStart.
    connect(this, &QAbstractSlider::rangeChanged, this, [this] { update(); });
}

// The stored value survives a narrower range: 8 reads as 5 while the maximum is 5, and as 8 once
// it is 10 again.
int Slider::selStart() const { return std::clamp(selStart_, minimum(), maximum()); }

void Slider::setSelStart(int value)
{
    // Clamped to the range of this moment, so set the range first: 20 given while the maximum is
    // 10 is stored as 10.
    selStart_ = std::clamp(value, minimum(), maximum());
    update();
}

void Slider::setSelectRange(bool on)
{
    selectRange_ = on;
    update();
}

void Slider::setDragToolTip(const QString& text)
{
    dragToolTip_ = text;
    if (isSliderDown())
        showDragToolTip();
}

void Slider::showDragToolTip()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(thumb.topRight()), dragToolTip_, this);
}

void Slider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (!selectRange_)
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect thumb = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    // A small triangle pointing at the track, on the side away from the ticks.
    if (orientation() == Qt::Horizontal) {
        // The thumb's centre travels the groove less one thumb width. With a groove of 100, a
        // thumb of 10 and value 5 in 0 to 10, the mark sits at 5 + 45 = 50 from the groove's left.
        const int span = groove.width() - thumb.width();
        const int at = groove.left() + thumb.width() / 2
            + QStyle::sliderPositionFromValue(minimum(), maximum(), selStart(), span, option.upsideDown);
        const int tip = groove.top() - 1;
        painter.drawPolygon(QPolygon({QPoint(at, tip), QPoint(at - 4, tip - 5), QPoint(at + 4, tip - 5)}));
    } else {
        const int span = groove.height() - thumb.height();
        const int at = groove.top() + thumb.height() / 2
            + QStyle::sliderPositionFromValue(minimum(), maximum(), selStart(), span, option.upsideDown);
        const int tip = groove.left() - 1;
        painter.drawPolygon(QPolygon({QPoint(tip, at), QPoint(tip - 5, at - 4), QPoint(tip - 5, at + 4)}));
    }
}

} // namespace platform
