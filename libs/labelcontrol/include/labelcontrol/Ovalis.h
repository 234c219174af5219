// Ovalis: the shape-label box of the criteria hierarchy and the alternatives panel. A caption inside a
// shape, with a border and a coloured frame between border and caption; the caption area raises the
// mouse events. Every property is reachable by name (Qt properties), so a host can copy them in a loop;
// geometry is in twips and reads back exactly as set.
#pragma once

#include "PropertyBag.h"
#include <platform/core/Variant.h>

#include <QString>
#include <QWidget>

#include <optional>

namespace kontura {

class CaptionLabel;
class ShapeBack;

class Ovalis : public QWidget {
    Q_OBJECT
    // The control's own properties. Colours are OLE colour values held as Long Variants; a put the
    // constituent would refuse (out of range, not convertible) changes nothing and raises no error.
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(platform::Variant BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QString Font READ fontName WRITE setFontName)
    Q_PROPERTY(qint16 FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(platform::Variant BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(qint16 BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(qint16 BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(qint16 Shape READ shape WRITE setShape)
    Q_PROPERTY(platform::Variant FillFrameColor READ fillFrameColor WRITE setFillFrameColor)

    // What the host keeps on every control it places.
    Q_PROPERTY(double Left READ leftTwips WRITE setLeftTwips)
    Q_PROPERTY(double Top READ topTwips WRITE setTopTwips)
    Q_PROPERTY(double Width READ widthTwips WRITE setWidthTwips)
    Q_PROPERTY(double Height READ heightTwips WRITE setHeightTwips)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(int Index READ index WRITE setIndex)

public:
    // The caption area lies this far inside the shape on every side; the shape's fill shows there.
    static constexpr double CaptionInset = 30;
    // The largest font size a put accepts, in points.
    static constexpr int MaxFontSize = 2160;

    // The instance name (the host's control name without an array index) is the objectName().
    explicit Ovalis(QWidget* parent = nullptr);
    ~Ovalis() override;

    QString caption() const;
    void setCaption(const QString& newCaption);
    platform::Variant backColor() const;
    void setBackColor(const platform::Variant& newColor);
    QString fontName() const;
    void setFontName(const QString& newFont);
    qint16 fontSize() const;
    void setFontSize(qint16 newFontSize);
    platform::Variant borderColor() const;
    void setBorderColor(const platform::Variant& newBorderColor);
    qint16 borderStyle() const;
    void setBorderStyle(qint16 newBorderStyle);
    qint16 borderWidth() const;
    void setBorderWidth(qint16 newBorderWidth);
    qint16 shape() const;
    void setShape(qint16 newShape);
    platform::Variant fillFrameColor() const;
    void setFillFrameColor(const platform::Variant& newFillFrameColor);

    double leftTwips() const { return twipsLeft_; }
    double topTwips() const { return twipsTop_; }
    double widthTwips() const { return twipsWidth_; }
    double heightTwips() const { return twipsHeight_; }
    void setLeftTwips(double left);
    void setTopTwips(double top);
    void setWidthTwips(double width);
    void setHeightTwips(double height);
    // Moves the control; width and height change only when given. Geometry that cannot be placed (not a
    // number, a negative size, beyond a widget's reach) is refused and the box keeps its place.
    void moveTwips(double left, double top, std::optional<double> width = std::nullopt,
                   std::optional<double> height = std::nullopt);
    void bringToFront() { raise(); }

    // Visible as set by the host, whether or not the window around it is on screen.
    bool isShown() const { return !isHidden(); }
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    QString toolTipText() const { return toolTip(); }
    void setToolTipText(const QString& text) { setToolTip(text); }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    // Life cycle as a container drives it: a newly placed control, and loading and saving the
    // persistent properties.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void GotFocus();
    void LostFocus();
    // The persistent state changed: raised by the puts of Caption and BackColor only.
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Mouse actions over the frame raise nothing and go no further.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyGeometry();
    void layoutConstituents();

    ShapeBack* shpBack_;       // owned by this widget, which paints it
    CaptionLabel* lblCaption_; // owned by this widget, in front of shpBack_
    double twipsLeft_ = 0;
    double twipsTop_ = 0;
    double twipsWidth_ = 1455;
    double twipsHeight_ = 380;
    QString tag_;
    int index_ = 0;
};

} // namespace kontura
