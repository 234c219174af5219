// The classic Line control: a straight line drawn on its container, with end points X1, Y1 and X2, Y2
// in twips of the container's coordinates. The end points keep exactly the values set (only the drawing
// rounds to pixels), so geometry computed in half twips reads back as computed. The line takes no mouse
// input and lies beneath the container's other controls, as the classic graphical controls did.
#pragma once

#include <QWidget>

#include <cstdint>

namespace platform {

class Line : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double X1 READ x1 WRITE setX1)
    Q_PROPERTY(double Y1 READ y1 WRITE setY1)
    Q_PROPERTY(double X2 READ x2 WRITE setX2)
    Q_PROPERTY(double Y2 READ y2 WRITE setY2)
    // An OLE colour held as a Long (a system colour is negative).
    Q_PROPERTY(qint32 BorderColor READ borderColor WRITE setBorderColor)
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    Q_PROPERTY(qint16 BorderStyle READ borderStyle WRITE setBorderStyle)
    // In pixels, at least 1.
    Q_PROPERTY(qint16 BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(int Index READ index WRITE setIndex)

public:
    explicit Line(QWidget* parent = nullptr);

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setX1(double twips);
    void setY1(double twips);
    void setX2(double twips);
    void setY2(double twips);
    // End points that are not finite or lie beyond a widget's reach are refused; the line stays.
    void setEnds(double x1, double y1, double x2, double y2);

    qint32 borderColor() const { return borderColor_; }
    void setBorderColor(qint32 color);
    qint16 borderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 style);
    qint16 borderWidth() const { return borderWidth_; }
    void setBorderWidth(qint16 width);

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    bool isShown() const { return !isHidden(); }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
    qint32 borderColor_;
    qint16 borderStyle_ = 1;
    qint16 borderWidth_ = 1;
    QString tag_;
    int index_ = 0;
};

} // namespace platform
