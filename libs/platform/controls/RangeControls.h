// Horizontal and vertical scroll bars and the slider: Min, Max (Min may exceed Max: the control then runs
// the other way), Value, SmallChange, LargeChange.
//
// The slider also has a selection start: a mark beside the track at one value (kept inside the range),
// shown only while SelectRange is on, as the classic slider shows it; and a drag tooltip: the text shown
// beside the thumb while the user drags it.
//
// Events as the classic controls raised them: Change when the value changes by code, by the arrows or the
// track, or once when a dragged thumb is released; Scroll while the thumb is dragged. Setting the value it
// already has raises nothing.
#pragma once

#include "ControlEvents.h"

#include <QScrollBar>
#include <QSlider>

namespace platform {

// The Change/Scroll rule for any Qt slider; one per control.
class RangeRules : public QObject {
    Q_OBJECT
public:
    explicit RangeRules(QAbstractSlider* control);

signals:
    void Change();
    void Scroll();

private:
    QAbstractSlider* control_;
    int valueAtPress_ = 0;
};

// The classic range properties over a Qt slider; Min above Max turns the control around.
void setClassicRange(QAbstractSlider& control, int min, int max);
int classicMin(const QAbstractSlider& control);
int classicMax(const QAbstractSlider& control);

template <class Control>
class ClassicRange {
public:
    int min() const { return classicMin(self()); }
    int max() const { return classicMax(self()); }
    void setMin(int value) { setClassicRange(self(), value, max()); }
    void setMax(int value) { setClassicRange(self(), min(), value); }
    int smallChange() const { return self().singleStep(); }
    void setSmallChange(int step) { self().setSingleStep(step); }
    int largeChange() const { return self().pageStep(); }
    void setLargeChange(int step) { self().setPageStep(step); }

private:
    const Control& self() const { return static_cast<const Control&>(*this); }
    Control& self() { return static_cast<Control&>(*this); }
};

class ScrollBar : public QScrollBar, public ClassicRange<ScrollBar> {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);
    ControlEvents& events() { return *events_; }
    using ClassicRange::max;
    using ClassicRange::min;

signals:
    void Change();
    void Scroll();

private:
    ControlEvents* events_;
};

class Slider : public QSlider, public ClassicRange<Slider> {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    ControlEvents& events() { return *events_; }
    using ClassicRange::max;
    using ClassicRange::min;

    // SelStart: the marked value, clamped to the range (also when the range changes later).
    int selStart() const;
    void setSelStart(int value);
    // SelectRange: whether the mark is shown (off by default).
    bool selectRange() const { return selectRange_; }
    void setSelectRange(bool on);
    // The text beside the thumb while it is dragged; set it from the Scroll handler to follow the thumb.
    QString dragToolTip() const { return dragToolTip_; }
    void setDragToolTip(const QString& text);

signals:
    void Change();
    void Scroll();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showDragToolTip();

    ControlEvents* events_;
    int selStart_ = 0;
    bool selectRange_ = false;
    QString dragToolTip_;
};

} // namespace platform
