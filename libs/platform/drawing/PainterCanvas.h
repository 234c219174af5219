// The Canvas drawn with QPainter: shared by the picture box (an image) and the printer (a print job), so
// a chart looks the same on screen and on paper.
#pragma once

#include "Canvas.h"

#include <QFont>

#include <functional>

class QPainter;
class QPaintDevice;
class QPainterPath;

namespace platform {

// The QFont for a classic font description; fontconfig serves "Arial" and "Times New Roman" by their
// metric-compatible substitutes.
QFont toQFont(const CanvasFont& font);

class PainterCanvas : public Canvas {
protected:
    PainterCanvas() = default;

    // Runs `paint` with a painter on the drawing surface in device pixels, origin at the top-left of the
    // drawable area. Implementations without a surface to draw on skip the call.
    virtual void paintWith(const std::function<void(QPainter&)>& paint) = 0;
    // The device whose resolution measures text.
    virtual const QPaintDevice& metricsDevice() const = 0;
    // Screens snap coordinates to whole pixels as the classic picture did; paper keeps fractions.
    virtual bool snapsToPixels() const { return true; }
    // Whether the surface supports the raster operations of Invert and XorPen.
    virtual bool supportsRasterOps() const { return true; }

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
    QPointF device(QPointF user) const;
    void preparePainter(QPainter& painter, OleColor penColor, bool withFill) const;
    bool paperHatch() const;
    void hatchOnPaper(QPainter& painter, const QPainterPath& shape) const;
};

} // namespace platform
