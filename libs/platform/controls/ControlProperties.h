// What every classic control has, for any widget: Left, Top, Width and Height in twips relative to its
// container, ZOrder, the free-text Tag, and the copy of a control's properties that a control array's
// Load makes. The form keeps twips; only these functions touch pixels.
#pragma once

#include <QMetaProperty>
#include <QWidget>

#include <vector>

namespace platform {

double controlLeft(const QWidget& w);
double controlTop(const QWidget& w);
double controlWidth(const QWidget& w);
double controlHeight(const QWidget& w);
void setControlLeft(QWidget& w, double twips);
void setControlTop(QWidget& w, double twips);
void setControlWidth(QWidget& w, double twips);
void setControlHeight(QWidget& w, double twips);
// Move(Left, Top, Width, Height); a negative width or height keeps the present one.
void moveControl(QWidget& w, double left, double top, double width = -1, double height = -1);

// ZOrder: 0 brings the control to the front of its siblings, 1 sends it to the back. A control that keeps
// the keyboard focus and ends up wholly behind a sibling gives it up to that sibling's first control.
void zOrder(QWidget& w, int position = 0);

// MousePointer with the classic codes: 0 default (as the container), 1 arrow, 2 cross, 3 I-beam,
// 5 and 15 size all, 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass,
// 12 no drop, 13 arrow and hourglass, 14 arrow and question mark; other codes show the arrow.
Qt::CursorShape cursorShapeOf(int mousePointer);
int mousePointer(const QWidget& control);
void setMousePointer(QWidget& control, int code);

// Tag: free text that the design attaches to a control.
QString controlTag(const QObject& control);
void setControlTag(QObject& control, const QString& tag);

// Copies the stored properties of `from` (geometry, caption, font, colours, ranges, Tag ...) to `to` of the
// same class, as Load of a control array element does. Visibility, the checked state, focus and the
// object name are not copied.
void copyControlProperties(const QWidget& from, QWidget& to);

// The same copy with the properties of one class looked up once: a control array loads a hundred elements
// at an open, and finding each property again by its number for every element costs a third of the copy.
class ControlPropertyCopy {
public:
    explicit ControlPropertyCopy(const QMetaObject& meta);
    const QMetaObject& metaObject() const { return *meta_; }
    // `from` is of the class given at construction.
    void operator()(const QWidget& from, QWidget& to) const;

private:
    const QMetaObject* meta_;
    std::vector<QMetaProperty> properties_;
};

} // namespace platform
