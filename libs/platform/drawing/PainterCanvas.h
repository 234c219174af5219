// The Canvas drawn with QPainter: shared by the picture box (an image) and the printer (a print job), so
// a chart looks the same on screen and on paper.
#pragma once

#include "Canvas.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <functional>
#include <optional>
#include <unordered_set>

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

    // While on, a line or a text drawn exactly as one drawn before it, with nothing but draws in its colour
    // in between, is skipped: it would change no pixel (thousands of ticks and labels of a chart share a
    // few hundred pixels). For a surface that draws text without smoothing, so that each draw is one
    // opaque colour; anything else drawn starts the count afresh, as does forgetRepeats.
    void setSkippingRepeats(bool on);
    void forgetRepeats();

    QSizeF measureText(const QString& line) const override;
    double averageCharWidth() const override;

    void drawClear() override;
    void drawLine(QPointF from, QPointF to, OleColor color, LineForm form) override;
    void drawBoxes(const std::vector<ResolvedBox>& list) override;
    void drawCircle(QPointF centre, double radius, OleColor color, std::optional<double> start,
                    std::optional<double> end, double aspect) override;
    void drawPoint(QPointF p, OleColor color) override;
    void drawText(QPointF topLeft, const QString& text) override;
    void drawPolygon(const std::vector<QPoint>& pixels) override;

private:
    // The font in force as a QFont with its metrics on one device. Making a font is slow beside measuring
    // or drawing a short text, and a chart prints thousands of labels in one font: each kind keeps the
    // last one it made until the font or the device changes.
    struct FontInForce {
        CanvasFont canvasFont;
        const QPaintDevice* device = nullptr;
        int dpiX = 0;
        int dpiY = 0;
        QFont font;
        QFontMetricsF metrics{QFont()};
        // The last text measured and its size: labels come in runs of the same text.
        mutable std::optional<std::pair<QString, QSizeF>> measured;
    };
    enum FontKind { Measured, DrawnSmooth, DrawnAliased };
    const FontInForce& fontInForce(FontKind kind, const QPaintDevice& device) const;

    QPointF device(QPointF user) const { return device(mapping(), user); }
    QPointF device(const Mapping& m, QPointF user) const;
    // A Box between two device points, on a painter prepared with the fill.
    void drawBox(QPainter& painter, QPointF a, QPointF b) const;
    void preparePainter(QPainter& painter, OleColor penColor, bool withFill) const;
    bool paperHatch() const;
    void hatchOnPaper(QPainter& painter, const QPainterPath& shape) const;

    // A line (from, to, pen) or a text (at from, with its font) as drawn.
    struct DrawnShape {
        bool text = false;
        QPointF from;
        QPointF to;
        int width = 1;
        DrawStyle style = DrawStyle::Solid;
        QString string;
        CanvasFont font;
        bool operator==(const DrawnShape&) const = default;
    };
    struct DrawnShapeHash {
        std::size_t operator()(const DrawnShape& s) const;
    };
    // Whether `shape` in `color` repeats a draw since the colour's draws began; notes it when not.
    bool isRepeat(const DrawnShape& shape, OleColor color);

    mutable std::array<FontInForce, 3> fonts_;
    bool skippingRepeats_ = false;
    std::optional<OleColor> repeatColor_;
    std::unordered_set<DrawnShape, DrawnShapeHash> drawnInColor_;
    std::array<std::optional<DrawnShape>, 2> lastOfKind_; // the last line and text of drawnInColor_
};

} // namespace platform
