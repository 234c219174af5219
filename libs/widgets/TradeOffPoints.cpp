/*
 * Paints the point discs and the arrow images in code, reads the drag icons from files, and
 * assembles the small arrow toolbars. The images and the toolbar buttons meet through the keys
 * "Up" and "Down", so a page fills its image list with AddScoreChangerImages and passes that list
 * to NewScoreChanger.
 */
#include "TradeOffPoints.h"

#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/Toolbar.h>

#include <QPainter>

namespace common {

QPixmap PointPicture(TradeOffPoint which, QSize pixels)
{
    QPixmap p(pixels);
    // A new pixmap has undefined content, and the corners outside the disc must show the
    // background.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(which == TradeOffPoint::A ? QColor(200, 0, 0) : QColor(0, 0, 200));
    painter.setPen(QPen(Qt::black, 1));
    // The half-pixel inset keeps the one-pixel outline inside the picture: 16 pixels give a disc
    // from 0.5 to 15.5.
    painter.drawEllipse(QRectF(0.5, 0.5, p.width() - 1, p.height() - 1));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    // Three fifths of the shorter side, but at least 6: 16 pixels give 9, and 8 pixels give 4,
    // raised to 6.
    font.setPixelSize(std::max(6, std::min(p.width(), p.height()) * 3 / 5));
    painter.setFont(font);
    painter.drawText(p.rect(), Qt::AlignCenter, which == TradeOffPoint::A ? QStringLiteral("A") : QStringLiteral("B"));
    return p;
}

void LoadDragIcon(platform::ImageBox& point, const QString& orvexDir, TradeOffPoint which)
{
    const QString file = which == TradeOffPoint::A ? QStringLiteral("/adrag.ico") : QStringLiteral("/bdrag.ico");
    const QPixmap icon(orvexDir + file);
    if (!icon.isNull())
        platform::setDragIcon(point, icon);
}

void AddScoreChangerImages(platform::ImageList& images)
{
    for (const bool up : {true, false}) {
        QPixmap p(12, 8);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Y grows downwards, so the upward arrow has its tip at 1 and its base at 7.
        if (up)
            painter.drawPolygon(QPolygonF{{1, 7}, {11, 7}, {6, 1}});
        else
            painter.drawPolygon(QPolygonF{{1, 1}, {11, 1}, {6, 7}});
        // Painting has to end before the pixmap is handed to the list.
        painter.end();
        images.add(up ? QStringLiteral("Up") : QStringLiteral("Down"), p);
    }
}

void MakeCompact(platform::Toolbar& toolbar)
{
    toolbar.setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"
                                         " QToolButton { padding: 0px; margin: 0px; border: 1px solid transparent; }"));
    toolbar.setContentsMargins(0, 0, 0, 0);
}

platform::Toolbar* NewScoreChanger(QWidget* parent, const platform::ImageList& images, double left, double top)
{
    auto* tb = new platform::Toolbar(parent);
    tb->setImageList(&images);
    tb->setOrientation(Qt::Vertical);
    // The size of the arrow pixmaps, so they need no scaling.
    tb->setIconSize(QSize(12, 8));
    MakeCompact(*tb);
    tb->addButton(QStringLiteral("Up"), QString(), QStringLiteral("Up"));
    tb->addButton(QStringLiteral("Down"), QString(), QStringLiteral("Down"));
    platform::moveControl(*tb, left, top, 360, 390);
    return tb;
}

} // namespace common
