/*
 * Turns the drawing calls that reach a canvas into a list of CanvasCall entries. Each draw method
 * goes through record(), which copies the current drawing state and appends the entry; all but
 * drawClear then fill in their own geometry or text through the returned reference.
 */
#include "RecordingCanvas.h"

#include <platform/core/Units.h>

namespace platform {

RecordingCanvas::RecordingCanvas(QSize pixels)
    : size_(pixels)
{
    // In the constructor body size_ is set and this class's overrides are in reach, which is not
    // so while the Canvas base is being built.
    initColors(0x000000, 0xFFFFFF);
    resetScale();
}

double RecordingCanvas::twipsPerPixel() const { return TwipsPerPixel; }

QSizeF RecordingCanvas::measureText(const QString& line) const
{
    // Five characters at size 12 are 5 x 8 = 40 pixels wide and 19.2 high.
    return {line.size() * averageCharWidth(), font().size * 24.0 / TwipsPerPixel};
}

double RecordingCanvas::averageCharWidth() const { return font().size * 10.0 / TwipsPerPixel; }

CanvasCall& RecordingCanvas::record(CanvasCall::Kind kind, OleColor color)
{
    CanvasCall call;
    call.kind = kind;
    call.color = color;
    call.fillColor = fillColor();
    call.fillStyle = fillStyle();
    call.drawWidth = drawWidth();
    call.drawStyle = drawStyle();
    call.drawMode = drawMode();
    call.polyFillMode = polyFillMode();
    call.font = font();
    call.scale = QRectF(scaleLeft(), scaleTop(), scaleWidth(), scaleHeight());
    calls_.push_back(std::move(call));
    // Good only until the next record(), which may move the vector's storage.
    return calls_.back();
}

// Clearing is one more entry in the list; the calls before it stay.
void RecordingCanvas::drawClear() { record(CanvasCall::Kind::Cls, backColor()); }

void RecordingCanvas::drawLine(QPointF from, QPointF to, OleColor color, LineForm form)
{
    const auto kind = form == LineForm::Line  ? CanvasCall::Kind::Line
                      : form == LineForm::Box ? CanvasCall::Kind::Box
                                              : CanvasCall::Kind::FilledBox;
    CanvasCall& call = record(kind, color);
    call.from = from;
    call.to = to;
}

void RecordingCanvas::drawCircle(QPointF centre, double radius, OleColor color, std::optional<double> start,
                                 std::optional<double> end, double aspect)
{
    CanvasCall& call = record(CanvasCall::Kind::Circle, color);
    call.from = centre;
    call.radius = radius;
    // Kept optional, so a missing angle stays distinct from an angle of 0.
    call.start = start;
    call.end = end;
    call.aspect = aspect;
}

void RecordingCanvas::drawPoint(QPointF p, OleColor color) { record(CanvasCall::Kind::PSet, color).from = p; }

void RecordingCanvas::drawText(QPointF topLeft, const QString& text)
{
    CanvasCall& call = record(CanvasCall::Kind::Print, foreColor());
    call.from = topLeft;
    call.text = text;
}

void RecordingCanvas::drawPolygon(const std::vector<QPoint>& pixels)
{
    record(CanvasCall::Kind::Polygon, foreColor()).pixels = pixels;
}

} // namespace platform
