// The picture box: a widget that is a Canvas.
//
// With AutoRedraw on, drawing goes into a persistent image that the widget shows, so it survives covering
// and resizing and later code can draw over a chart in the chart's own scale. With AutoRedraw off,
// drawing goes onto the screen image only and the widget raises Paint whenever it must be redrawn.
#pragma once

#include <platform/core/KeyCodes.h>
#include "PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace platform {

// Mouse buttons and shift state as the classic events carry them (one mapping: KeyCodes.h).
enum MouseButtonCode { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftCode { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };
inline int mouseButtonCode(Qt::MouseButtons buttons) { return buttonMaskOf(buttons); }
inline int shiftCode(Qt::KeyboardModifiers modifiers) { return shiftMaskOf(modifiers); }

class PictureBox : public QWidget, public PainterCanvas {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);
    // Repaints at once (raising Paint when AutoRedraw is off).
    void refresh();

    // Picture: an image shown from the top-left corner as the picture's background; Cls and a new
    // background colour keep it, drawing goes over it. A null pixmap takes it away.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The colour of the pixel at (x, y) of the current scale as an OLE colour; -1 outside the picture.
    qint64 point(double x, double y) const;
    // What the widget shows now.
    QImage image() const;

    // Places a child widget with its top-left corner at (left, top) of this picture's current scale;
    // width and height, when given, are extents in the same scale.
    void placeChild(QWidget& child, double left, double top);
    void placeChild(QWidget& child, double left, double top, double width, double height);
    // A child's position and size in this picture's current scale (sizes as magnitudes).
    QPointF childPosition(const QWidget& child) const;
    QSizeF childSize(const QWidget& child) const;

    double twipsPerPixel() const override;

signals:
    void Paint();
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void DblClick();

protected:
    QSizeF deviceSize() const override;
    void paintWith(const std::function<void(QPainter&)>& paint) override;
    const QPaintDevice& metricsDevice() const override { return persistent_; }
    void drawClear() override;
    void backColorChanged() override;
    void beginPass() override;
    void endPass() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage& target() { return autoRedraw_ ? persistent_ : screen_; }
    const QImage& visible() const { return autoRedraw_ ? persistent_ : screen_; }
    void growImages();
    // The screen image again as the persistent one (AutoRedraw off only).
    void screenFromPersistent();
    void emitMouse(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double));
    void paintPicture(QImage& image) const;
    // Ends the pass's painter before anything else touches the images; the next verb of the pass opens
    // another.
    void closePassPainter();

    bool autoRedraw_ = false;
    QImage persistent_; // the AutoRedraw image; also the background of the screen image
    QImage screen_;     // what is on the screen when AutoRedraw is off; null while it is on
    QPixmap picture_;
    bool inPaint_ = false;
    bool ownUpdatePending_ = false; // drawing outside Paint asked for the update, no redraw needed
    bool redrawNeeded_ = true;
    bool pressed_ = false;
    int passDepth_ = 0;
    std::optional<QPainter> passPainter_; // open on passImage_ while a pass draws
    const QImage* passImage_ = nullptr;
    bool passNeedsUpdate_ = false;
};

} // namespace platform
