#include "PainterCanvas.h"

#include "PenAndBrush.h"

#include <platform/core/Units.h>

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace platform {

QFont toQFont(const CanvasFont& font)
{
    QFont f(font.name);
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    // No ligatures: the classic text had none, and a printout read back must give "fi", not one glyph.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

namespace {

// The classic dash patterns in pixels of a one-pixel pen.
QList<qreal> dashesOf(DrawStyle style)
{
    switch (style) {
    case DrawStyle::Dash: return {18, 6};
    case DrawStyle::Dot: return {3, 3};
    case DrawStyle::DashDot: return {9, 6, 3, 6};
    case DrawStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Qt's angles: sixteenths of a degree, counter-clockwise.
int qtAngle(double radians) { return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0)); }

} // namespace

const PainterCanvas::FontInForce& PainterCanvas::fontInForce(FontKind kind, const QPaintDevice& device) const
{
    FontInForce& cached = fonts_[static_cast<std::size_t>(kind)];
    if (cached.device != &device || cached.canvasFont != font() || cached.dpiX != device.logicalDpiX()
        || cached.dpiY != device.logicalDpiY()) {
        QFont f = toQFont(font());
        // The face's own smoothing setting outweighs the painter's hint; a device that wants whole pixels
        // (a picture box) turns the hint off, and the font follows it. The advances stay the same.
        if (kind == DrawnAliased)
            f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
        cached.metrics = QFontMetricsF(f, &device);
        cached.measured.reset();
        cached.font = f;
        cached.canvasFont = font();
        cached.device = &device;
        cached.dpiX = device.logicalDpiX();
        cached.dpiY = device.logicalDpiY();
    }
    return cached;
}

QSizeF PainterCanvas::measureText(const QString& line) const
{
    const FontInForce& f = fontInForce(Measured, metricsDevice());
    if (!f.measured || f.measured->first != line)
        f.measured.emplace(line, QSizeF(f.metrics.horizontalAdvance(line), f.metrics.height()));
    return f.measured->second;
}

double PainterCanvas::averageCharWidth() const
{
    // The average width the classic drawing layer gives a font: the lowercase letters and the space,
    // each weighted by how often it occurs in text (the font tables' first definition of the average,
    // 904 units of 2048 for Arial). Fonts that declare the later definition, the plain average of all
    // their glyphs, would put each tab column about a third further right and run a report's last
    // columns off the page.
    static constexpr std::pair<char, int> weights[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};
    const QFontMetricsF& metrics = fontInForce(Measured, metricsDevice()).metrics;
    double sum = 0;
    for (const auto& [c, weight] : weights)
        sum += weight * metrics.horizontalAdvance(QChar::fromLatin1(c));
    return sum / 1000;
}

QPointF PainterCanvas::device(const Mapping& m, QPointF user) const
{
    const QPointF p(m.xToPixels(user.x()), m.yToPixels(user.y()));
    return snapsToPixels() ? QPointF(std::round(p.x()), std::round(p.y())) : p;
}

void PainterCanvas::preparePainter(QPainter& painter, OleColor penColor, bool withFill) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (supportsRasterOps() && drawMode() == DrawMode::Invert)
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    else if (supportsRasterOps() && drawMode() == DrawMode::XorPen)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);

    if (drawStyle() == DrawStyle::Transparent) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(oleToQColor(penColor));
        pen.setWidthF(drawWidth());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::MiterJoin);
        // Broken lines exist only for one-pixel pens, as with the classic pens; on paper the pattern is
        // stretched so that it measures the same as on the screen.
        const QList<qreal> dashes = dashesOf(drawStyle());
        if (drawWidth() == 1 && !dashes.isEmpty()) {
            const double unit = std::max(1.0, TwipsPerPixel / twipsPerPixel());
            QList<qreal> scaled;
            for (qreal d : dashes)
                scaled.append(d * unit);
            pen.setDashPattern(scaled);
            pen.setCapStyle(Qt::FlatCap);
        }
        painter.setPen(pen);
    }
    if (withFill && !paperHatch()) {
        painter.setBrush(QBrush(oleToQColor(fillColor()), brushStyleOf(fillStyle())));
    } else {
        painter.setBrush(Qt::NoBrush);
    }
}

bool PainterCanvas::paperHatch() const
{
    return fillStyle() != FillStyle::Solid && fillStyle() != FillStyle::Transparent
           && TwipsPerPixel / twipsPerPixel() > 1.5;
}

void PainterCanvas::hatchOnPaper(QPainter& painter, const QPainterPath& shape) const
{
    // The device's own hatch patterns are a few device pixels apart, invisible at printer resolution:
    // on paper the hatch is drawn as lines with the spacing and width it has on the screen.
    if (!paperHatch())
        return;
    const double unit = TwipsPerPixel / twipsPerPixel();
    const double gap = 8 * unit;
    const FillStyle style = fillStyle();
    const bool horizontal = style == FillStyle::HorizontalLine || style == FillStyle::Cross;
    const bool vertical = style == FillStyle::VerticalLine || style == FillStyle::Cross;
    const bool upward = style == FillStyle::UpwardDiagonal || style == FillStyle::DiagonalCross;
    const bool downward = style == FillStyle::DownwardDiagonal || style == FillStyle::DiagonalCross;

    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(QPen(oleToQColor(fillColor()), unit));
    const QRectF r = shape.boundingRect();
    const double span = r.width() + r.height();
    for (double y = std::floor(r.top() / gap) * gap; horizontal && y <= r.bottom(); y += gap)
        painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    for (double x = std::floor(r.left() / gap) * gap; vertical && x <= r.right(); x += gap)
        painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double d = std::floor((r.left() - r.height()) / gap) * gap; d <= r.right(); d += gap) {
        if (upward) // rising to the right: x + y constant
            painter.drawLine(QPointF(d, r.bottom()), QPointF(d + span, r.bottom() - span));
        if (downward)
            painter.drawLine(QPointF(d, r.top()), QPointF(d + span, r.top() + span));
    }
    painter.restore();
}

void PainterCanvas::setSkippingRepeats(bool on)
{
    skippingRepeats_ = on;
    forgetRepeats();
}

void PainterCanvas::forgetRepeats()
{
    repeatColor_.reset();
    drawnInColor_.clear();
    lastOfKind_ = {};
}

std::size_t PainterCanvas::DrawnShapeHash::operator()(const DrawnShape& s) const
{
    return qHashMulti(0, s.text, s.from.x(), s.from.y(), s.to.x(), s.to.y(), s.width, static_cast<int>(s.style),
                      s.string);
}

bool PainterCanvas::isRepeat(const DrawnShape& shape, OleColor color)
{
    if (repeatColor_ != color) {
        drawnInColor_.clear();
        lastOfKind_ = {};
        repeatColor_ = color;
    }
    // A chart's ticks and labels come in runs of the same one: the last line or text needs no look-up.
    std::optional<DrawnShape>& last = lastOfKind_[shape.text ? 1 : 0];
    if (last && *last == shape)
        return true;
    last = shape;
    return !drawnInColor_.insert(shape).second;
}

void PainterCanvas::drawClear()
{
    forgetRepeats();
    paintWith([&](QPainter& painter) {
        const QSizeF size = deviceSize();
        painter.fillRect(QRectF(QPointF(0, 0), size), oleToQColor(backColor()));
    });
}

void PainterCanvas::drawLine(QPointF from, QPointF to, OleColor color, LineForm form)
{
    const Mapping m = mapping();
    const QPointF a = device(m, from);
    const QPointF b = device(m, to);
    if (skippingRepeats_) {
        const bool oneOpaqueColor = form == LineForm::Line && drawStyle() != DrawStyle::Transparent
                                    && (drawMode() == DrawMode::CopyPen || !supportsRasterOps());
        if (!oneOpaqueColor)
            forgetRepeats();
        else if (isRepeat({false, a, b, drawWidth(), drawStyle(), {}, {}}, color))
            return;
    }
    paintWith([&](QPainter& painter) {
        switch (form) {
        case LineForm::Line:
            preparePainter(painter, color, false);
            painter.drawLine(a, b);
            break;
        case LineForm::FilledBox: {
            preparePainter(painter, color, false);
            // Both corners belong to the box, as with the outline of an unfilled box.
            const double extra = snapsToPixels() ? 1 : 0;
            painter.fillRect(QRectF(a, b).normalized().adjusted(0, 0, extra, extra), oleToQColor(color));
            if (drawWidth() > 1 && drawStyle() != DrawStyle::InsideSolid)
                painter.drawRect(QRectF(a, b).normalized());
            break;
        }
        case LineForm::Box:
            preparePainter(painter, color, true);
            drawBox(painter, a, b);
            break;
        }
    });
}

void PainterCanvas::drawBox(QPainter& painter, QPointF a, QPointF b) const
{
    QRectF r = QRectF(a, b).normalized();
    if (drawStyle() == DrawStyle::InsideSolid && drawWidth() > 1) {
        const double half = drawWidth() / 2.0;
        r.adjust(half, half, -half, -half);
    }
    if (paperHatch()) {
        QPainterPath shape;
        shape.addRect(r);
        hatchOnPaper(painter, shape);
    }
    painter.drawRect(r);
}

void PainterCanvas::drawBoxes(const std::vector<ResolvedBox>& list)
{
    forgetRepeats();
    // A box no more than a pixel wide is all outline, its fill hidden under it. A chart of far more bars
    // than pixels draws runs of them on the same column or two, each over the last, and the pixels of
    // such a run whose rows meet are those of one box from its highest row to its lowest: a run is drawn
    // as that box. Only where each box is exactly its outline's pixels in one colour: a solid one-pixel pen
    // that covers what lies under it, on whole pixels. A box of no width and no height draws no pixel of
    // its own here; it is drawn as it is unless it lies within a run.
    const bool mergesThinRuns = snapsToPixels() && drawWidth() == 1 && drawStyle() == DrawStyle::Solid
                                && (drawMode() == DrawMode::CopyPen || !supportsRasterOps());
    const Mapping m = mapping();
    paintWith([&](QPainter& painter) {
        std::optional<OleColor> prepared;
        bool drawnOne = false; // since the fill was prepared
        std::pair<QPointF, QPointF> last;
        std::optional<QRectF> run; // the run of thin boxes not drawn yet, normalised
        const auto drawRun = [&] {
            if (run)
                drawBox(painter, run->topLeft(), run->bottomRight());
            run.reset();
        };
        for (const ResolvedBox& box : list) {
            if (prepared != box.fill) {
                drawRun();
                setFillColor(box.fill);
                preparePainter(painter, foreColor(), true);
                prepared = box.fill;
                drawnOne = false;
            }
            const std::pair corners(device(m, box.from), device(m, box.to));
            // The same box again, right after itself, would draw the same pixels: thousands of bars in a few
            // hundred pixels have runs of them.
            if (drawnOne && corners == last)
                continue;
            last = corners;
            drawnOne = true;
            const QRectF r = QRectF(corners.first, corners.second).normalized();
            const bool point = r.width() == 0 && r.height() == 0;
            if (mergesThinRuns && run && point && run->left() == r.left() && run->right() == r.right()
                && r.top() >= run->top() && r.bottom() <= run->bottom())
                continue; // within the run's pixels
            if (mergesThinRuns && !point && r.width() <= 1) {
                if (run && run->left() == r.left() && run->right() == r.right() && r.top() <= run->bottom() + 1
                    && r.bottom() >= run->top() - 1) {
                    const double top = std::min(run->top(), r.top());
                    const double bottom = std::max(run->bottom(), r.bottom());
                    run->setTop(top);
                    run->setBottom(bottom);
                    continue;
                }
                drawRun();
                run = r;
                continue;
            }
            drawRun();
            drawBox(painter, corners.first, corners.second);
        }
        drawRun();
    });
}

void PainterCanvas::drawCircle(QPointF centre, double radius, OleColor color, std::optional<double> start,
                               std::optional<double> end, double aspect)
{
    forgetRepeats();
    const QPointF c = device(centre);
    double rx = std::fabs(widthToPixels(radius));
    double ry = rx;
    if (aspect < 1)
        ry = rx * aspect;
    else if (aspect > 1)
        rx = ry / aspect;
    if (drawStyle() == DrawStyle::InsideSolid && drawWidth() > 1) {
        rx = std::max(0.0, rx - drawWidth() / 2.0);
        ry = std::max(0.0, ry - drawWidth() / 2.0);
    }
    const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);

    paintWith([&](QPainter& painter) {
        if (!start && !end) {
            preparePainter(painter, color, true);
            QPainterPath shape;
            shape.addEllipse(c, rx, ry);
            hatchOnPaper(painter, shape);
            painter.drawEllipse(c, rx, ry);
            return;
        }
        const double s = std::fabs(start.value_or(0.0));
        const double e = std::fabs(end.value_or(2 * std::numbers::pi));
        double span = e - s;
        if (span <= 0)
            span += 2 * std::numbers::pi;
        const bool startRadius = start && *start < 0;
        const bool endRadius = end && *end < 0;
        if (startRadius && endRadius) {
            preparePainter(painter, color, true);
            QPainterPath shape(c);
            shape.arcTo(box, s * 180 / std::numbers::pi, span * 180 / std::numbers::pi);
            shape.closeSubpath();
            hatchOnPaper(painter, shape);
            painter.drawPie(box, qtAngle(s), qtAngle(span));
            return;
        }
        preparePainter(painter, color, false);
        painter.drawArc(box, qtAngle(s), qtAngle(span));
        const auto rim = [&](double angle) {
            return QPointF(c.x() + rx * std::cos(angle), c.y() - ry * std::sin(angle));
        };
        if (startRadius)
            painter.drawLine(c, rim(s));
        if (endRadius)
            painter.drawLine(c, rim(e));
    });
}

void PainterCanvas::drawPoint(QPointF p, OleColor color)
{
    forgetRepeats();
    const QPointF d = device(p);
    paintWith([&](QPainter& painter) {
        preparePainter(painter, color, false);
        QPen pen = painter.pen();
        if (pen.style() == Qt::NoPen)
            return;
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        painter.drawPoint(d);
    });
}

void PainterCanvas::drawText(QPointF topLeft, const QString& text)
{
    const QPointF d = device(topLeft);
    if (skippingRepeats_ && isRepeat({true, d, {}, 1, DrawStyle::Solid, text, font()}, foreColor()))
        return;
    paintWith([&](QPainter& painter) {
        const FontInForce& f = fontInForce(
            painter.testRenderHint(QPainter::TextAntialiasing) ? DrawnSmooth : DrawnAliased, *painter.device());
        painter.setFont(f.font);
        painter.setPen(oleToQColor(foreColor()));
        painter.drawText(QPointF(d.x(), d.y() + f.metrics.ascent()), text);
    });
}

void PainterCanvas::drawPolygon(const std::vector<QPoint>& pixels)
{
    forgetRepeats();
    QPolygon poly;
    for (const QPoint& p : pixels)
        poly.append(p);
    paintWith([&](QPainter& painter) {
        const Qt::FillRule rule = polyFillMode() == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
        preparePainter(painter, foreColor(), true);
        QPainterPath shape;
        shape.addPolygon(QPolygonF(poly));
        shape.closeSubpath();
        shape.setFillRule(rule);
        hatchOnPaper(painter, shape);
        painter.drawPolygon(poly, rule);
    });
}

} // namespace platform
