// The classic Shape control: a rectangle, square, oval, circle or rounded box drawn on its container,
// with its fill and border. Left, Top, Width and Height are twips of the container and keep exactly the
// values set (only the drawing rounds to pixels), as the Line does. The shape takes no mouse input and
// lies beneath the container's other controls, as the classic graphical controls did.
#pragma once

#include <platform/drawing/OleColor.h>

#include <QWidget>

namespace platform {

class Shape : public QWidget {
    Q_OBJECT
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    Q_PROPERTY(qint16 Shape READ shape WRITE setShape)
    // 0 transparent, 1 opaque (the BackColor fills the shape beneath the fill pattern).
    Q_PROPERTY(qint16 BackStyle READ backStyle WRITE setBackStyle)
    // OLE colours (a system colour has the high bit set).
    Q_PROPERTY(platform::OleColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(platform::OleColor FillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(platform::OleColor BorderColor READ borderColor WRITE setBorderColor)
    // 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines, 4 upward diagonal, 5 downward
    // diagonal, 6 cross, 7 diagonal cross.
    Q_PROPERTY(qint16 FillStyle READ fillStyle WRITE setFillStyle)
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    Q_PROPERTY(qint16 BorderStyle READ borderStyle WRITE setBorderStyle)
    // In pixels, at least 1.
    Q_PROPERTY(qint16 BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(double Left READ left WRITE setLeft)
    Q_PROPERTY(double Top READ top WRITE setTop)
    Q_PROPERTY(double Width READ widthTwips WRITE setWidthTwips)
    Q_PROPERTY(double Height READ heightTwips WRITE setHeightTwips)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(int Index READ index WRITE setIndex)

public:
    explicit Shape(QWidget* parent = nullptr);

    qint16 shape() const { return shape_; }
    void setShape(qint16 shape);
    qint16 backStyle() const { return backStyle_; }
    void setBackStyle(qint16 style);
    OleColor backColor() const { return backColor_; }
    void setBackColor(OleColor color);
    OleColor fillColor() const { return fillColor_; }
    void setFillColor(OleColor color);
    OleColor borderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);
    qint16 fillStyle() const { return fillStyle_; }
    void setFillStyle(qint16 style);
    qint16 borderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 style);
    qint16 borderWidth() const { return borderWidth_; }
    void setBorderWidth(qint16 width);

    double left() const { return left_; }
    double top() const { return top_; }
    double widthTwips() const { return width_; }
    double heightTwips() const { return height_; }
    void setLeft(double twips) { move(twips, top_, width_, height_); }
    void setTop(double twips) { move(left_, twips, width_, height_); }
    void setWidthTwips(double twips) { move(left_, top_, twips, height_); }
    void setHeightTwips(double twips) { move(left_, top_, width_, twips); }
    // Values that are not finite, negative sizes or places beyond a widget's reach are refused as a whole.
    void move(double left, double top, double width, double height);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    qint16 shape_ = 0;
    qint16 backStyle_ = 0;
    OleColor backColor_;
    OleColor fillColor_ = 0;
    OleColor borderColor_;
    qint16 fillStyle_ = 1;
    qint16 borderStyle_ = 1;
    qint16 borderWidth_ = 1;
    double left_ = 0;
    double top_ = 0;
    double width_ = 1065;
    double height_ = 1065;
    QString tag_;
    int index_ = 0;
};

} // namespace platform
