/*
 * Builds the small marks from pictures typed as text, so a shape is changed by editing its rows.
 * The image functions hand their rows to one painter that returns a pixmap; a separate helper puts
 * a pixmap into a hidden picture box for the form to place and show.
 */
#include "MarkImages.h"

#include <platform/drawing/PictureBox.h>

#include <QImage>

#include <initializer_list>

namespace snddea {

namespace {

// Rows of characters, one per pixel: '.' transparent, 'k' black, 'w' white, 'g' grey, 's' the stripe,
// 'r' red, 'b' blue.
QPixmap Draw(std::initializer_list<const char*> rows, QColor stripe = QColor(192, 192, 192))
{
    const int h = static_cast<int>(rows.size());
    // The first row sets the width for the whole image, so the list must not be empty and no row
    // may be shorter. Eight rows starting with "..k.." give 5 by 8 pixels.
    const int w = static_cast<int>(std::char_traits<char>::length(*rows.begin()));
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels and '.' paints nothing below, so transparency comes from
    // this fill alone.
    image.fill(Qt::transparent);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x) {
            switch (row[x]) {
            case 'k': image.setPixelColor(x, y, Qt::black); break;
            case 'w': image.setPixelColor(x, y, Qt::white); break;
            case 'g': image.setPixelColor(x, y, QColor(128, 128, 128)); break;
            case 's': image.setPixelColor(x, y, stripe); break;
            case 'r': image.setPixelColor(x, y, QColor(255, 0, 0)); break;
            case 'b': image.setPixelColor(x, y, QColor(0, 0, 255)); break;
            default: break;
            }
        }
        ++y;
    }
    return QPixmap::fromImage(image);
}

} // namespace

platform::PictureBox* NewSmallPicture(QWidget* parent, const QPixmap& image)
{
    auto* p = new platform::PictureBox(parent);
    p->setFixedSize(image.size());
    p->setPicture(image);
    p->setVisible(false);
    return p;
}

QPixmap BarMarkImage(bool pressed)
{
    // Only the stripe colour depends on the state, so the outline stays put when one image
    // replaces the other.
    return Draw({"..k..", ".kwk.", "kwsgk", "kwsgk", "kwsgk", "kwsgk", "kwsgk", "kkkkk"},
                pressed ? QColor(255, 0, 0) : QColor(192, 192, 192));
}

QPixmap SliderMarkImage(bool pointingDown)
{
    if (pointingDown)
        return Draw({"kkkkk", "kwsgk", "kwsgk", "kwsgk", ".kwk.", "..k.."});
    return Draw({"..k..", ".kwk.", "kwsgk", "kwsgk", "kwsgk", "kkkkk"});
}

QPixmap IndicatorImage()
{
    return Draw({"...b.....", "...bb....", "...bbb...", "bbbbbbb..", "bbbbbbbb.", "bbbbbbbbb", "bbbbbbbb.",
                 "bbbbbbb..", "...bbb...", "...bb....", "...b....."});
}

QPixmap ScaleMarkImage()
{
    return Draw({"rrrrrrr", ".rrrrr.", "..rrr..", "..rrr..", "...r..."});
}

} // namespace snddea
