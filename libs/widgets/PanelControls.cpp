/*
 * Makes and paints the controls of a panel that is built in code. The New functions create a
 * control under the given parent, place it through moveControl and return a plain pointer for the
 * caller to adjust; colours go through PaintBack and PaintFore, except a picture's own back
 * colour. The remaining functions work on controls that already exist.
 */
#include "PanelControls.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

#include <QFontMetrics>
#include <QMouseEvent>

#include <cmath>

namespace common {

// An accepted mouse event is not passed on to the parent widget, so pressing or dragging on a bar
// does not reach the area beneath it.
void BarLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void BarLabel::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void BarLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

BarLabel* NewBar(QWidget* area, double left, double top, double width, double height, platform::OleColor back)
{
    auto* bar = new BarLabel(QString(), area);
    platform::moveControl(*bar, left, top, width, height);
    PaintBack(*bar, back);
    return bar;
}

platform::PictureBox* NewPicture(QWidget* parent, double left, double top, double width, double height,
                                 platform::OleColor back)
{
    auto* picture = new platform::PictureBox(parent);
    picture->setBackColor(back);
    picture->setAutoRedraw(true);
    platform::moveControl(*picture, left, top, width, height);
    return picture;
}

platform::Label* NewLabel(QWidget* parent, const QString& caption, double left, double top, double width,
                          double height)
{
    auto* label = new platform::Label(caption, parent);
    platform::moveControl(*label, left, top, width, height);
    return label;
}

platform::Label* NewColouredLabel(QWidget* parent, double left, double top, double width, double height,
                                  platform::OleColor back, platform::OleColor fore)
{
    // The label starts with no text; the caller sets it later, and it appears centred.
    auto* label = NewLabel(parent, QString(), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    Paint(*label, back, fore);
    return label;
}

platform::CommandButton* NewButton(QWidget* parent, const QString& caption, double left, double top,
                                   double width, double height)
{
    auto* button = new platform::CommandButton(caption, parent);
    platform::moveControl(*button, left, top, width, height);
    return button;
}

platform::ScrollBar* NewVScroll(QWidget* parent, double left, double top, double height)
{
    auto* bar = new platform::ScrollBar(Qt::Vertical, parent);
    platform::moveControl(*bar, left, top, 255, height);
    // With both ends at 0 there is nothing to scroll until the caller sets a larger maximum.
    bar->setMin(0);
    bar->setMax(0);
    bar->setLargeChange(1); // one row a step, and a thumb of the classic size
    return bar;
}

void NameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}

// Needs the heading's text and width to be final, because it measures both once and does not
// follow later changes.
void FitScaleHeading(platform::Label& heading)
{
    heading.setWordWrap(false);
    QFont font = heading.font();
    // Tries the present size first and goes down by half points, as in 8, 7.5, 7, until the text
    // fits on one line. If nothing down to 5 fits, the smallest size tried stays. A font that
    // reports a size below 5, as one set in pixels does with -1, skips the loop and is kept as it
    // is.
    for (double size = font.pointSizeF(); size >= 5; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(heading.text()) <= heading.width())
            break;
    }
    heading.setFont(font);
}

void Paint(QWidget& label, platform::OleColor back, platform::OleColor fore)
{
    PaintBack(label, back);
    PaintFore(label, fore);
}

void PaintBack(QWidget& label, platform::OleColor back) { platform::setControlBackColor(label, back); }
void PaintFore(QWidget& label, platform::OleColor fore) { platform::setControlForeColor(label, fore); }

void DrawPanelGrid(platform::PictureBox& area, platform::OleColor color)
{
    // Steps are cut to whole units, and the last cell takes up the rest: a height of 1234.6 rounds
    // to 1235 and gives steps of 123, so the ninth line is at 1107 and the last cell is 127.6
    // high. A size that rounds to less than 10 gives a step of 0, which puts all nine lines on the
    // edge.
    const double rowH = std::trunc(std::round(area.scaleHeight()) / 10);
    const double colW = std::trunc(std::round(area.scaleWidth()) / 10);
    // Nine lines each way make ten cells; the outer edges are not drawn.
    for (int m = 1; m <= 9; ++m) {
        area.line({0, m * rowH}, {area.scaleWidth(), m * rowH}, color);
        area.line({m * colW, 0}, {m * colW, area.scaleHeight()}, color);
    }
}

} // namespace common
