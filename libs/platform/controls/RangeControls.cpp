#include "RangeControls.h"

#include <algorithm>

namespace platform {

RangeRules::RangeRules(QAbstractSlider* control) : QObject(control), control_(control)
{
    control->setTracking(true);
    connect(control, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = control_->value(); });
    connect(control, &QAbstractSlider::valueChanged, this, [this] {
        if (control_->isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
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
}

} // namespace platform
