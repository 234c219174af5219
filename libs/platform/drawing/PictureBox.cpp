#include "PictureBox.h"

#include <platform/core/Units.h>

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Images are made at the screen resolution of the design (96 dots per inch), so that a font of n points
// measures the same on every machine's picture.
constexpr int DotsPerMeter96 = 3780;

QImage blankImage(QSize size, const QColor& fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter96);
    image.setDotsPerMeterY(DotsPerMeter96);
    image.fill(fill);
    return image;
}

// A copy of `image` on a canvas of at least `size`, the new area in `fill`.
QImage grown(const QImage& image, QSize size, const QColor& fill)
{
    if (!image.isNull() && image.width() >= size.width() && image.height() >= size.height())
        return image;
    QImage bigger = blankImage(size.expandedTo(image.size()), fill);
    if (!image.isNull()) {
        QPainter painter(&bigger);
        painter.drawImage(0, 0, image);
    }
    return bigger;
}

// `from` copied into `to`: into its own pixels when it has the same size and format, so that a picture
// shown again and again allocates nothing (a large image is a fresh mapping of memory each time).
void copyPixels(QImage& to, const QImage& from)
{
    if (to.size() != from.size() || to.format() != from.format() || to.bytesPerLine() != from.bytesPerLine()) {
        to = from.copy();
        return;
    }
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    initColors(vbButtonText, vbButtonFace);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The images start at one pixel: a new picture does not have its size yet (a child starts at 100 x 30,
    // a window at 640 x 480), and its first drawing, picture or resize grows them to the size it has then.
    persistent_ = blankImage(QSize(1, 1), oleToQColor(backColor()));
    screen_ = persistent_.copy();
    resetScale();
}

double PictureBox::twipsPerPixel() const { return TwipsPerPixel; }

QSizeF PictureBox::deviceSize() const { return QSizeF(size()); }

void PictureBox::growImages()
{
    const QColor back = oleToQColor(backColor());
    const QSize wanted = size().expandedTo(QSize(1, 1));
    persistent_ = grown(persistent_, wanted, back);
    // With AutoRedraw on the screen image is not shown: it is made again from the persistent one when
    // AutoRedraw goes off.
    if (!autoRedraw_)
        screen_ = grown(screen_, wanted, back);
}

void PictureBox::screenFromPersistent()
{
    if (autoRedraw_)
        return;
    copyPixels(screen_, persistent_);
}

void PictureBox::setAutoRedraw(bool on)
{
    if (on == autoRedraw_)
        return;
    closePassPainter();
    autoRedraw_ = on;
    if (on) {
        screen_ = QImage();
    } else {
        screenFromPersistent();
        redrawNeeded_ = true;
    }
    update();
}

void PictureBox::refresh()
{
    if (!autoRedraw_)
        redrawNeeded_ = true;
    repaint();
}

void PictureBox::paintWith(const std::function<void(QPainter&)>& paint)
{
    if (passDepth_ > 0) {
        const QSize wanted = size().expandedTo(QSize(1, 1));
        if (passPainter_ && (passImage_ != &target() || wanted.width() > target().width()
                             || wanted.height() > target().height()))
            closePassPainter();
        if (!passPainter_) {
            growImages();
            passImage_ = &target();
            passPainter_.emplace(&target());
            passPainter_->setRenderHint(QPainter::TextAntialiasing, false);
        }
        // Each verb starts from the state of a new painter, as outside a pass.
        passPainter_->save();
        paint(*passPainter_);
        passPainter_->restore();
        passNeedsUpdate_ = passNeedsUpdate_ || !inPaint_;
        return;
    }
    growImages(); // a hidden picture learns of a new size only when shown
    {
        QPainter painter(&target());
        // Text printed again over itself must look as it did once, as the classic screen font's did: blended
        // edges would darken on every redraw that prints a label without clearing it first.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        paint(painter);
    }
    if (!inPaint_) {
        ownUpdatePending_ = true;
        update();
    }
}

void PictureBox::beginPass()
{
    // The picture draws its text without smoothing: repeated draws in one colour can be skipped.
    if (passDepth_++ == 0)
        setSkippingRepeats(true);
}

void PictureBox::endPass()
{
    if (passDepth_ == 0 || --passDepth_ > 0)
        return;
    closePassPainter();
    setSkippingRepeats(false);
    if (passNeedsUpdate_) {
        passNeedsUpdate_ = false;
        ownUpdatePending_ = true;
        update();
    }
}

void PictureBox::closePassPainter()
{
    // Whatever touches the images next may change the pixels the draws so far left.
    forgetRepeats();
    passPainter_.reset();
    passImage_ = nullptr;
}

void PictureBox::paintPicture(QImage& image) const
{
    if (picture_.isNull())
        return;
    QPainter painter(&image);
    painter.drawPixmap(0, 0, picture_);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    closePassPainter();
    picture_ = picture;
    growImages();
    persistent_.fill(oleToQColor(backColor()));
    paintPicture(persistent_);
    screenFromPersistent();
    redrawNeeded_ = true;
    update();
}

void PictureBox::drawClear()
{
    closePassPainter();
    growImages();
    // Without AutoRedraw, Cls takes away only what was drawn on the screen: the persistent image stays.
    // The whole image is cleared, not only the picture's present size: what was drawn while the picture was
    // larger, or past its edge, must not come back when it grows again.
    if (autoRedraw_) {
        persistent_.fill(oleToQColor(backColor()));
        paintPicture(persistent_);
        if (!inPaint_)
            update();
        return;
    }
    screenFromPersistent();
    if (!inPaint_)
        update();
}

QImage PictureBox::image() const
{
    QImage shown = blankImage(size().expandedTo(QSize(1, 1)), oleToQColor(backColor()));
    QPainter painter(&shown);
    painter.drawImage(0, 0, visible());
    return shown;
}

void PictureBox::backColorChanged()
{
    closePassPainter();
    growImages();
    // Both the persistent image and the screen are erased, whatever AutoRedraw says.
    persistent_.fill(oleToQColor(backColor()));
    paintPicture(persistent_);
    screenFromPersistent();
    if (!inPaint_)
        update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    closePassPainter();
    // A repaint the picture did not ask for itself (exposure, resize, Refresh) needs the owner's drawing
    // again when there is no persistent image to show.
    if (!autoRedraw_ && (redrawNeeded_ || !ownUpdatePending_)) {
        screenFromPersistent();
        redrawNeeded_ = false;
        inPaint_ = true;
        emit Paint();
        inPaint_ = false;
    }
    ownUpdatePending_ = false;
    QPainter painter(this);
    painter.drawImage(0, 0, visible());
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    closePassPainter();
    growImages();
    redrawNeeded_ = true;
}

qint64 PictureBox::point(double x, double y) const
{
    const QPointF p = toPixels(x, y);
    const int px = static_cast<int>(std::floor(p.x() + 0.5));
    const int py = static_cast<int>(std::floor(p.y() + 0.5));
    if (px < 0 || py < 0 || px >= width() || py >= height())
        return -1;
    if (!visible().rect().contains(px, py))
        return qColorToOle(oleToQColor(backColor())); // grown since it was drawn on: what growing fills in
    return qColorToOle(visible().pixelColor(px, py));
}

void PictureBox::placeChild(QWidget& child, double left, double top)
{
    const QPointF p = toPixels(left, top);
    child.move(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

void PictureBox::placeChild(QWidget& child, double left, double top, double width, double height)
{
    placeChild(child, left, top);
    child.resize(static_cast<int>(std::lround(std::fabs(widthToPixels(width)))),
                 static_cast<int>(std::lround(std::fabs(heightToPixels(height)))));
}

QPointF PictureBox::childPosition(const QWidget& child) const { return fromPixels(QPointF(child.pos())); }

QSizeF PictureBox::childSize(const QWidget& child) const
{
    const QPointF origin = fromPixels(QPointF(0, 0));
    const QPointF corner = fromPixels(QPointF(child.width(), child.height()));
    return {std::fabs(corner.x() - origin.x()), std::fabs(corner.y() - origin.y())};
}

void PictureBox::emitMouse(QMouseEvent* event, void (PictureBox::*signal)(int, int, double, double))
{
    const QPointF p = fromPixels(event->position());
    const int button = signal == &PictureBox::MouseMove ? mouseButtonCode(event->buttons())
                                                        : mouseButtonCode(event->button());
    emit(this->*signal)(button, shiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    emitMouse(event, &PictureBox::MouseDown);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) { emitMouse(event, &PictureBox::MouseMove); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    emitMouse(event, &PictureBox::MouseUp);
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick();
}

} // namespace platform
