// A Canvas that draws nothing and records every verb, in order, with its arguments in the user units in
// force and the drawing state it was drawn with. Tests of chart logic check these calls instead of pixels,
// so they hold on every machine.
//
// Text is measured with a fixed metric instead of a font: every character is half the font size wide
// (size x 10 twips) and a line is 1.2 times the font size high (size x 24 twips), so expected positions can
// be worked out by hand.
#pragma once

#include <platform/drawing/Canvas.h>

#include <QRectF>

#include <vector>

namespace platform {

struct CanvasCall {
    enum class Kind { Cls, Line, Box, FilledBox, Circle, PSet, Print, Polygon };
    Kind kind = Kind::Cls;
    QPointF from; // the start of a line or box, the centre of a circle, a point, a text's top-left corner
    QPointF to;   // the end of a line or box
    double radius = 0;
    std::optional<double> start;
    std::optional<double> end;
    double aspect = 1;
    QString text;
    std::vector<QPoint> pixels; // a polygon's corners

    OleColor color = 0; // the line, point or text colour
    OleColor fillColor = 0;
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    DrawMode drawMode = DrawMode::CopyPen;
    PolyFillMode polyFillMode = PolyFillMode::Alternate;
    CanvasFont font;
    // The scale in force: left, top, width and height.
    QRectF scale;
};

class RecordingCanvas : public Canvas {
public:
    // A drawable area of the given size in pixels of 15 twips.
    explicit RecordingCanvas(QSize pixels = QSize(480, 360));

    const std::vector<CanvasCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    double twipsPerPixel() const override;

protected:
    QSizeF deviceSize() const override { return QSizeF(size_); }
    QSizeF measureText(const QString& line) const override;
    double averageCharWidth() const override;

    void drawClear() override;
    void drawLine(QPointF from, QPointF to, OleColor color, LineForm form) override;
    void drawCircle(QPointF centre, double radius, OleColor color, std::optional<double> start,
                    std::optional<double> end, double aspect) override;
    void drawPoint(QPointF p, OleColor color) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawPolygon(const std::vector<QPoint>& pixels) override;

private:
    CanvasCall& record(CanvasCall::Kind kind, OleColor color);

    QSize size_;
    std::vector<CanvasCall> calls_;
};

} // namespace platform
