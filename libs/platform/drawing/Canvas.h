// One drawing surface with the classic picture verbs, so that every chart and printout is written once
// and drawn on a picture box, on paper or into a recording for tests.
//
// The canvas keeps the classic state (scale, current position, colours, pen, fill, font) and resolves
// every verb into absolute user coordinates; the implementations only draw. The current position is
// held in device pixels, so changing the scale keeps the physical point: code that switches to pixels
// to read the position and switches back relies on it.
#pragma once

#include "OleColor.h"

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };

// The pen's combination with what is already drawn. Invert and XorPen undo themselves when drawn twice,
// which is what rubber-banding relies on.
enum class DrawMode { Invert = 6, XorPen = 7, CopyPen = 13 };

// The fill rule of Polygon: alternate (even-odd) leaves the inner pentagon of a star empty, winding fills it.
enum class PolyFillMode { Alternate = 1, Winding = 2 };

enum class LineForm { Line, Box, FilledBox };

// How a Print ends: on the next line, or with the position kept after the text (the classic ";").
enum class PrintEnd { NewLine, Keep };

// A point of Line, Circle or PSet; a Step point is relative (to the current position for the first
// point, to the first point for the second).
struct CanvasPoint {
    double x = 0;
    double y = 0;
    bool step = false;
};
inline CanvasPoint Step(double x, double y) { return {x, y, true}; }

// One box of Boxes: drawn as Line Step(width, height), , B from (x, y), or from the current position when
// x is not given, with FillColor fill.
struct CanvasBox {
    std::optional<double> x;
    double y = 0;
    double width = 0;
    double height = 0;
    OleColor fill = 0;
};

struct CanvasFont {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Coordinate system. Twips and pixels start at the top-left corner of the drawable area; a user
    // scale maps any corner values onto it (ScaleHeight < 0 makes y grow upward).
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    void scale(double x1, double y1, double x2, double y2);
    void resetScale(); // Scale without arguments: back to twips
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleWidth() const;
    double scaleHeight() const;
    void setScaleLeft(double value);
    void setScaleTop(double value);
    void setScaleWidth(double value);
    void setScaleHeight(double value);

    // The scale in force over the drawable area's size, for converting many points at once (a chart of
    // thousands of shapes asks the device for its size once): the arithmetic of toPixels and fromPixels.
    struct Mapping {
        double left = 0;
        double top = 0;
        double width = 1;  // ScaleWidth
        double height = 1; // ScaleHeight
        QSizeF device;
        double xToPixels(double x) const { return (x - left) * device.width() / width; }
        double yToPixels(double y) const { return (y - top) * device.height() / height; }
        double xFromPixels(double px) const;
        double yFromPixels(double py) const;
    };
    Mapping mapping() const;

    // Conversions between the current scale and device pixels of the drawable area.
    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(QPointF pixels) const;
    double widthToPixels(double w) const;
    double heightToPixels(double h) const;
    // Twips per device pixel: 15 on the screen, less on a printer.
    virtual double twipsPerPixel() const = 0;

    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    OleColor foreColor() const { return foreColor_; }
    void setForeColor(OleColor c) { foreColor_ = c; }
    OleColor backColor() const { return backColor_; }
    // Setting the background colour erases the drawing, as the classic picture did.
    void setBackColor(OleColor c);
    OleColor fillColor() const { return fillColor_; }
    void setFillColor(OleColor c) { fillColor_ = c; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode m) { drawMode_ = m; }
    PolyFillMode polyFillMode() const { return polyFillMode_; }
    void setPolyFillMode(PolyFillMode m) { polyFillMode_ = m; }

    const CanvasFont& font() const { return font_; }
    void setFont(const CanvasFont& f) { font_ = f; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }
    void setFontStrikethru(bool on) { font_.strikethru = on; }

    // Clears to the background colour; the current position goes to (0, 0).
    void cls();
    // Line from the current position; a Box or FilledBox has its corners there and at `to`. The current
    // position moves to the end point. A filled box is filled in the line colour; a Box uses FillStyle.
    void line(CanvasPoint to, std::optional<OleColor> color = std::nullopt, LineForm form = LineForm::Line);
    void line(CanvasPoint from, CanvasPoint to, std::optional<OleColor> color = std::nullopt,
              LineForm form = LineForm::Line);
    // Box after box as the Line verb draws each (outlined in the foreground colour, filled by FillStyle in
    // its fill), with one painter for all: a chart of thousands of bars. The current position and
    // FillColor end as the last box leaves them.
    void boxes(const std::vector<CanvasBox>& list);
    // Circle, ellipse or arc. The radius is in horizontal units; aspect < 1 flattens, > 1 stretches
    // vertically. Angles in radians counter-clockwise from three o'clock; a negative angle also draws the
    // radius to that end, and two negative angles make a pie filled by FillStyle. The current position
    // moves to the centre.
    void circle(CanvasPoint centre, double radius, std::optional<OleColor> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                std::optional<double> aspect = std::nullopt);
    void pset(CanvasPoint p, std::optional<OleColor> color = std::nullopt);

    // Prints with the text's top-left corner at the current position, upright whatever the scale. Line
    // breaks in the text start new lines at the left edge.
    void print(const QString& text, PrintEnd end = PrintEnd::NewLine);
    // A Print without items: moves to the start of the next line.
    void newLine();
    // Tab(column): moves to column `column` (1 at the left edge; a column is the font's average character
    // width, the classic one of the lowercase letters weighted by use); when already beyond it, to that
    // column of the next line.
    void tab(int column);
    // Where Tab(column) starts, in the current scale.
    double columnX(int column) const;
    // Sizes in the current scale, signed like ScaleWidth and ScaleHeight: with y growing upward a text's
    // height is negative, so CurrentY = c - TextHeight(t) puts the text's lower edge at c.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // Polygon through device pixels, outlined with the pen and filled by FillStyle and FillColor under
    // the polygon fill mode. The current position stays.
    void polygon(const std::vector<QPoint>& pixels);

protected:
    Canvas() = default;

    // A drawing pass (PaintPass): the verbs between its begin and its end may be drawn with one painter.
    virtual void beginPass() {}
    virtual void endPass() {}
    friend class PaintPass;

    // Size of the drawable area in device pixels.
    virtual QSizeF deviceSize() const = 0;
    // Size of one line of text in device pixels with the current font, and the average character width.
    virtual QSizeF measureText(const QString& line) const = 0;
    virtual double averageCharWidth() const = 0;

    // Drawing hooks, in absolute user coordinates of the current scale, with the state above in force.
    virtual void drawClear() = 0;
    // A new background colour erases the drawing.
    virtual void backColorChanged() { drawClear(); }
    virtual void drawLine(QPointF from, QPointF to, OleColor color, LineForm form) = 0;
    // Boxes in absolute user coordinates; each drawn as drawLine draws a Box in the foreground colour with
    // FillColor its fill, which this default does box by box.
    struct ResolvedBox {
        QPointF from;
        QPointF to;
        OleColor fill = 0;
    };
    virtual void drawBoxes(const std::vector<ResolvedBox>& list);
    virtual void drawCircle(QPointF centre, double radius, OleColor color, std::optional<double> start,
                            std::optional<double> end, double aspect) = 0;
    virtual void drawPoint(QPointF p, OleColor color) = 0;
    virtual void drawText(QPointF topLeft, const QString& text) = 0;
    virtual void drawPolygon(const std::vector<QPoint>& pixels) = 0;

    // Implementations set their classic defaults.
    void initColors(OleColor fore, OleColor back) { foreColor_ = fore; backColor_ = back; }
    void moveToPixels(QPointF p) { pos_ = p; }
    QPointF positionPixels() const { return pos_; }

private:
    QPointF resolve(CanvasPoint p, QPointF origin) const;
    void setUnitScale(ScaleMode mode);
    // Makes the values in force a user scale, before one of them changes.
    void toUserScale();
    void printLine(const QString& line, bool keep);

    // Twips and pixel scales follow the drawable area as it changes size; a user scale keeps its values.
    ScaleMode scaleMode_ = ScaleMode::Twips;
    double left_ = 0;
    double top_ = 0;
    double width_ = 1;
    double height_ = 1;
    QPointF pos_; // device pixels

    OleColor foreColor_ = 0;
    OleColor backColor_ = 0xFFFFFF;
    OleColor fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    DrawMode drawMode_ = DrawMode::CopyPen;
    PolyFillMode polyFillMode_ = PolyFillMode::Alternate;
    CanvasFont font_;
};

// While a pass lives, the canvas may draw its verbs with one painter instead of one each, for a drawing
// of thousands of shapes. What is drawn is the same; passes nest, and a picture box shows the drawing when
// the outermost pass ends.
class PaintPass {
public:
    explicit PaintPass(Canvas& canvas) : canvas_(canvas) { canvas_.beginPass(); }
    ~PaintPass() { canvas_.endPass(); }
    PaintPass(const PaintPass&) = delete;
    PaintPass& operator=(const PaintPass&) = delete;

private:
    Canvas& canvas_;
};

} // namespace platform
