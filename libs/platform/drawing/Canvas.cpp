/*
 * Keeps the drawing state and does the coordinate arithmetic that all drawing surfaces share. A
 * verb resolves its points into absolute user coordinates, hands them to a drawing hook and then
 * moves the current position. That position is stored in device pixels and passes through a
 * Mapping, built from the scale and device size in force, whenever user coordinates are needed.
 * Twips and pixel extents are computed from the device size on each request, while a user scale is
 * stored. Printing advances the position directly in pixels.
 */
#include "Canvas.h"

#include <QStringList>

#include <cmath>

namespace platform {

namespace {

// Replaces a zero extent by 1, so that a drawable area of no width or height does not cause a
// division by zero.
double nonZero(double v) { return v == 0 ? 1 : v; }

} // namespace

// ---- coordinate system ----

void Canvas::setUnitScale(ScaleMode mode)
{
    // width_ and height_ may keep old values here: they are read only under a user scale.
    scaleMode_ = mode;
    left_ = 0;
    top_ = 0;
}

double Canvas::scaleWidth() const
{
    if (scaleMode_ == ScaleMode::User)
        return width_;
    // An area 200 pixels wide at 15 twips per pixel gives 3000 in twips and 200 in pixels.
    return nonZero(deviceSize().width() * (scaleMode_ == ScaleMode::Twips ? twipsPerPixel() : 1.0));
}

double Canvas::scaleHeight() const
{
    if (scaleMode_ == ScaleMode::User)
        return height_;
    return nonZero(deviceSize().height() * (scaleMode_ == ScaleMode::Twips ? twipsPerPixel() : 1.0));
}

void Canvas::toUserScale()
{
    // Both extents must be read before the mode changes, because under a user scale these getters
    // return the stored fields. Already in a user scale, this changes nothing.
    width_ = scaleWidth();
    height_ = scaleHeight();
    scaleMode_ = ScaleMode::User;
}

void Canvas::setScaleMode(ScaleMode mode)
{
    // A user scale keeps whatever values are in force; twips and pixels start afresh at the corner.
    if (mode == ScaleMode::User)
        toUserScale();
    else
        setUnitScale(mode);
}

void Canvas::scale(double x1, double y1, double x2, double y2)
{
    // A scale of zero extent would map everything onto one line; it is refused and the old one kept.
    if (x2 == x1 || y2 == y1)
        return;
    scaleMode_ = ScaleMode::User;
    left_ = x1;
    top_ = y1;
    // Extents may be negative: scale(0, 100, 50, 0) gives top 100 and height -100, so y = 100 is
    // the upper edge and y = 0 the lower.
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void Canvas::resetScale() { setUnitScale(ScaleMode::Twips); }

void Canvas::setScaleLeft(double value)
{
    // Freezes the other values first; from here on the scale no longer follows the device size.
    toUserScale();
    left_ = value;
}

void Canvas::setScaleTop(double value)
{
    toUserScale();
    top_ = value;
}

void Canvas::setScaleWidth(double value)
{
    // A zero extent would become a divisor in the conversions, so it is ignored and the scale mode
    // stays as it was.
    if (value == 0)
        return;
    toUserScale();
    width_ = value;
}

void Canvas::setScaleHeight(double value)
{
    if (value == 0)
        return;
    toUserScale();
    height_ = value;
}

double Canvas::Mapping::xFromPixels(double px) const { return left + px * width / nonZero(device.width()); }
double Canvas::Mapping::yFromPixels(double py) const { return top + py * height / nonZero(device.height()); }

Canvas::Mapping Canvas::mapping() const { return {left_, top_, scaleWidth(), scaleHeight(), deviceSize()}; }

QPointF Canvas::toPixels(double x, double y) const
{
    const Mapping m = mapping();
    return {m.xToPixels(x), m.yToPixels(y)};
}

QPointF Canvas::fromPixels(QPointF pixels) const
{
    const Mapping m = mapping();
    return {m.xFromPixels(pixels.x()), m.yFromPixels(pixels.y())};
}

// A width has no origin, so the left edge is not subtracted. The result is negative when the scale
// runs the other way.
double Canvas::widthToPixels(double w) const { return w * deviceSize().width() / scaleWidth(); }
double Canvas::heightToPixels(double h) const { return h * deviceSize().height() / scaleHeight(); }

double Canvas::currentX() const { return fromPixels(pos_).x(); }
double Canvas::currentY() const { return fromPixels(pos_).y(); }
void Canvas::setCurrentX(double x) { pos_.setX(mapping().xToPixels(x)); }
void Canvas::setCurrentY(double y) { pos_.setY(mapping().yToPixels(y)); }

QPointF Canvas::resolve(CanvasPoint p, QPointF origin) const
{
    return p.step ? QPointF(origin.x() + p.x, origin.y() + p.y) : QPointF(p.x, p.y);
}

// ---- verbs ----

void Canvas::setBackColor(OleColor c)
{
    // Stored before the hook runs, since the default hook clears the drawing and needs the new
    // colour in force.
    backColor_ = c;
    backColorChanged();
}

void Canvas::cls()
{
    drawClear();
    // This is (0, 0) of the current scale, which under a user scale need not be the top-left
    // corner.
    setCurrentX(0);
    setCurrentY(0);
}

void Canvas::line(CanvasPoint to, std::optional<OleColor> color, LineForm form)
{
    line(CanvasPoint{currentX(), currentY()}, to, color, form);
}

void Canvas::line(CanvasPoint from, CanvasPoint to, std::optional<OleColor> color, LineForm form)
{
    // One scale throughout: a chart draws thousands of lines.
    const Mapping m = mapping();
    const QPointF a = resolve(from, {m.xFromPixels(pos_.x()), m.yFromPixels(pos_.y())});
    // A Step end point counts from the resolved first point: from (100, 100), Step(50, 20) ends at
    // (150, 120).
    const QPointF b = resolve(to, a);
    drawLine(a, b, color.value_or(foreColor_), form);
    pos_ = QPointF(m.xToPixels(b.x()), m.yToPixels(b.y()));
}

void Canvas::boxes(const std::vector<CanvasBox>& list)
{
    // Each box resolved as Line resolves it, from the position the box before it left, in the one scale
    // in force throughout.
    const Mapping m = mapping();
    std::vector<ResolvedBox> resolved;
    resolved.reserve(list.size());
    for (const CanvasBox& box : list) {
        // Without x, the box starts at the right end of the one before it: after a box at x = 0 of
        // width 10, the next begins at 10. The first box of the list then uses the current
        // position.
        if (box.x)
            pos_.setX(m.xToPixels(*box.x));
        pos_.setY(m.yToPixels(box.y));
        const QPointF a(m.xFromPixels(pos_.x()), m.yFromPixels(pos_.y()));
        const QPointF b(a.x() + box.width, a.y() + box.height);
        resolved.push_back({a, b, box.fill});
        pos_ = QPointF(m.xToPixels(b.x()), m.yToPixels(b.y()));
    }
    // An empty list leaves the position and FillColor untouched, and there is no last box to read
    // below.
    if (resolved.empty())
        return;
    drawBoxes(resolved);
    // Set here as well, so that FillColor ends right even when an override of drawBoxes does not
    // change it.
    fillColor_ = resolved.back().fill;
}

void Canvas::drawBoxes(const std::vector<ResolvedBox>& list)
{
    for (const ResolvedBox& box : list) {
        // drawLine takes no fill argument; the fill reaches it through the canvas state.
        fillColor_ = box.fill;
        drawLine(box.from, box.to, foreColor_, LineForm::Box);
    }
}

void Canvas::circle(CanvasPoint centre, double radius, std::optional<OleColor> color, std::optional<double> start,
                    std::optional<double> end, std::optional<double> aspect)
{
    const QPointF c = resolve(centre, {currentX(), currentY()});
    // The sign of the aspect is dropped and a missing one means a true circle. Radius and angles
    // go on unchanged, since the sign of an angle carries meaning.
    drawCircle(c, radius, color.value_or(foreColor_), start, end, std::fabs(aspect.value_or(1.0)));
    setCurrentX(c.x());
    setCurrentY(c.y());
}

void Canvas::pset(CanvasPoint p, std::optional<OleColor> color)
{
    const QPointF q = resolve(p, {currentX(), currentY()});
    drawPoint(q, color.value_or(foreColor_));
    setCurrentX(q.x());
    setCurrentY(q.y());
}

void Canvas::printLine(const QString& line, bool keep)
{
    if (!line.isEmpty()) {
        const Mapping m = mapping();
        drawText({m.xFromPixels(pos_.x()), m.yFromPixels(pos_.y())}, line);
    }
    // An empty line draws nothing but is still measured, because its height is what moves the
    // position down.
    const QSizeF size = measureText(line);
    if (keep) {
        pos_.rx() += size.width();
    } else {
        // The next line starts at the left edge, one line further down the device whatever the scale.
        pos_.setX(0);
        pos_.ry() += size.height();
    }
}

void Canvas::print(const QString& text, PrintEnd end)
{
    // Most texts are one line: a chart's thousands of labels are printed without splitting them.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        printLine(text, end == PrintEnd::Keep);
        return;
    }
    QString normalised = text;
    // The pairs must go first: replacing single returns first would turn each pair into two breaks
    // and print an extra blank line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Keep applies to the last piece alone; the earlier ones always end their line. A text
        // ending in a break has an empty last piece, so with NewLine it moves down once more.
        const bool last = i + 1 == lines.size();
        printLine(lines[i], last && end == PrintEnd::Keep);
    }
}

void Canvas::newLine() { printLine(QString(), false); }

void Canvas::tab(int column)
{
    // In pixels: with an average width of 6, column 5 starts at 24. Columns below 1 count as 1.
    const double target = std::max(column - 1, 0) * averageCharWidth();
    // The tolerance keeps a position that exceeds the column by mere rounding error on the same
    // line.
    if (pos_.x() > target + 1e-9)
        newLine();
    pos_.setX(target);
}

double Canvas::columnX(int column) const
{
    // The same sum as in tab, without moving the position.
    return fromPixels(QPointF(std::max(column - 1, 0) * averageCharWidth(), 0)).x();
}

double Canvas::textWidth(const QString& text) const
{
    // Pixels to user units without the origin: 30 pixels on an area 200 wide with ScaleWidth 3000
    // give 450.
    if (!text.contains(QLatin1Char('\n')))
        return std::max(0.0, measureText(text).width()) * scaleWidth() / nonZero(deviceSize().width());
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, measureText(line).width());
    return widest * scaleWidth() / nonZero(deviceSize().width());
}

double Canvas::textHeight(const QString& text) const
{
    // Breaks plus one, so an empty text is still one line high.
    const double lines = static_cast<double>(text.count(QLatin1Char('\n')) + 1);
    return lines * measureText(QString()).height() * scaleHeight() / nonZero(deviceSize().height());
}

void Canvas::polygon(const std::vector<QPoint>& pixels)
{
    // Fewer than two points make no outline, so nothing is drawn.
    if (pixels.size() >= 2)
        drawPolygon(pixels);
}

} // namespace platform
