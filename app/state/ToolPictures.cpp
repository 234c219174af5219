/*
 * Paints the program's small pictures with QPainter: tool buttons, locks, welcome pictures and the
 * splash picture. A tool picture's key selects a drawing function from the table in drawings(),
 * and a key without an entry gets a plain grey box. Tool, lock and welcome pictures pass through
 * cached(), which paints on a miss and stores the result in Qt's pixmap cache; the splash picture
 * is painted at each call. The drawing functions work on a grid of 16 by 16 units, which the
 * welcome pictures enlarge by scaling the painter. Pixmaps need a running QGuiApplication, so it
 * must exist first.
 */
#include "ToolPictures.h"

#include <platform/controls/Toolbar.h>
#include <platform/ui/Fonts.h>

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <array>
#include <cstdint>
#include <functional>

namespace state {

namespace {

using Draw = std::function<void(QPainter&)>;

// The colours the drawings share, so a change here reaches each picture that uses the name:
// Folder, for example, fills both the folder of FileOpen and the pans of ValueJudgments.
const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Maroon(128, 0, 0);
const QColor Folder(230, 190, 80);
const QColor Box(255, 255, 200);
const QColor Red(200, 0, 0);
const QColor Green(0, 150, 0);

// The outline adds one pixel to each side, so x 3 with w 10 covers columns 3 to 13. Ink and Paper
// stay set on the painter afterwards, and some drawings go on with that pen.
void page(QPainter& p, int x, int y, int w, int h)
{
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawRect(x, y, w, h);
}

// Both end points are drawn. With y 5, n 4 and the default step the lines fall on rows 5, 7, 9 and
// 11.
void textLines(QPainter& p, int x, int y, int w, int n, int step = 2)
{
    p.setPen(QColor(90, 90, 90));
    for (int k = 0; k < n; ++k)
        p.drawLine(x, y + k * step, x + w, y + k * step);
}

// Centres the text in the whole 16 by 16 square, whatever else the picture holds, and leaves its
// font and pen set on the painter.
void letter(QPainter& p, const QString& text, const QColor& colour, int weight = QFont::Bold, bool italic = false,
            bool underline = false)
{
    QFont font = platform::substituteFont(QStringLiteral("Times New Roman"));
    // The size is in pixels, not points, so the letter fits the square whatever resolution the
    // screen reports.
    font.setPixelSize(14);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setUnderline(underline);
    // The letters all lie in the face itself: without merging, the first letter drawn does not make the
    // font database gather the face's fallback fonts, which costs the program's start more than the
    // drawing. The pixels are the same.
    font.setStyleStrategy(QFont::NoFontMerging);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// The Help button's "?": the bold serif face (Times New Roman's substitute) at 14 pixels, as letter() draws
// it centred in the picture, kept as the ink's coverage of each pixel (rows 3 to 12, columns 5 to 10; none
// elsewhere). It is the only letter on the main window's toolbars, and drawing it from the face loaded
// that face at start-up for this one picture, which cost more than all the window's other pictures
// together. A test draws it with the face and compares.
constexpr int HelpMarkTop = 3;
constexpr int HelpMarkLeft = 5;
// The outer index is the row from the top, the inner one the column from the left. helpMark()
// takes the size of its image from these dimensions.
constexpr std::array<std::array<std::uint8_t, 6>, 10> HelpMarkCoverage = {{
    {126, 209, 199, 225, 137, 3},
    {168, 39, 0, 137, 255, 109},
    {72, 1, 0, 87, 255, 161},
    {0, 0, 0, 123, 255, 127},
    {0, 17, 131, 245, 217, 20},
    {0, 25, 255, 97, 8, 0},
    {0, 0, 210, 0, 0, 0},
    {0, 10, 89, 15, 0, 0},
    {0, 126, 255, 148, 0, 0},
    {0, 80, 241, 98, 0, 0},
}};

// Uses each coverage value as the alpha of one pixel in the given colour, so the mark can change
// colour without new numbers and its soft edges blend with any background.
void helpMark(QPainter& p, const QColor& colour)
{
    QImage mark(static_cast<int>(HelpMarkCoverage[0].size()), static_cast<int>(HelpMarkCoverage.size()),
                QImage::Format_ARGB32_Premultiplied);
    // setPixel stores the value as it is, and this image format expects colour channels already
    // multiplied by alpha. For Navy, a coverage of 126 turns the blue of 128 into about 63;
    // without qPremultiply the soft edges would come out too bright.
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            mark.setPixel(x, y, qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(),
                                                   HelpMarkCoverage[std::size_t(y)][std::size_t(x)])));
    p.drawImage(HelpMarkLeft, HelpMarkTop, mark);
}

// A small hierarchy: a box on top joined to two below (or to the right when horizontal).
void tree(QPainter& p, bool horizontal, const QColor& fill)
{
    // The joining lines are drawn before the boxes, so that the filled boxes cover the line ends
    // that touch them.
    p.setPen(Ink);
    p.setBrush(fill);
    if (horizontal) {
        p.drawLine(5, 7, 10, 3);
        p.drawLine(5, 7, 10, 12);
        p.drawRect(0, 5, 5, 4);
        p.drawRect(10, 1, 5, 4);
        p.drawRect(10, 10, 5, 4);
    } else {
        p.drawLine(7, 5, 3, 10);
        p.drawLine(7, 5, 12, 10);
        p.drawRect(4, 0, 7, 4);
        p.drawRect(0, 10, 6, 4);
        p.drawRect(9, 10, 6, 4);
    }
}

// The arms reach 3 pixels each way from the centre x, y, and the wide green pen stays set
// afterwards.
void plusSign(QPainter& p, int x, int y)
{
    p.setPen(QPen(Green, 2));
    p.drawLine(x - 3, y, x + 3, y);
    p.drawLine(x, y - 3, x, y + 3);
}

// Draws the shaft first and then a filled triangle over its end. The brush is left set to the
// arrow's colour, so a shape drawn afterwards needs a brush of its own.
void arrow(QPainter& p, QPoint from, QPoint to, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.drawLine(from, to);
    // The direction of the shaft as a vector of length 1. The lower bound of 1.0 avoids a division
    // by zero when both points are the same.
    const QPointF d = QPointF(to - from) / std::max(1.0, std::hypot(double(to.x() - from.x()), double(to.y() - from.y())));
    // The same direction turned by a quarter, used to spread the base of the head to both sides.
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    // The tip lies 1.5 pixels beyond the end point and the base 3 behind it, 3 to each side. From
    // (0, 7) to (4, 7) the tip is (5.5, 7) and the base corners are (1, 10) and (1, 4), so an end
    // point needs some room before the picture's edge.
    head << QPointF(to) + d * 1.5 << QPointF(to) - d * 3 + n * 3 << QPointF(to) - d * 3 - n * 3;
    // Back to a pen of width 1, as the shaft's pen would thicken the outline of the head.
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// Bars stand on the axis at row 15, so a height of 11 puts the top at row 4. They start at columns
// 3, 7 and 11, and the third ends at column 14; a fourth would be cut off at the picture's edge.
void barChart(QPainter& p, const QList<int>& heights, const QColor& colour)
{
    p.setPen(Ink);
    p.drawLine(1, 15, 15, 15);
    p.drawLine(1, 1, 1, 15);
    p.setBrush(colour);
    int x = 3;
    for (int h : heights) {
        p.drawRect(x, 15 - h, 3, h);
        x += 4;
    }
}

// The table is built at the first call and shared from then on. Its entries are functions, so
// nothing is painted until one is called with a painter. Keys are compared exactly, including
// upper and lower case.
const QHash<QString, Draw>& drawings()
{
    static const QHash<QString, Draw> table = {
        {"NewFile", [](QPainter& p) { page(p, 3, 1, 10, 14); textLines(p, 5, 5, 6, 4); }},
        {"FileOpen",
         [](QPainter& p) {
             // The arrow comes last because it starts on the folder's body and must stay visible
             // over it.
             p.setPen(Ink);
             p.setBrush(Folder);
             p.drawRect(1, 5, 13, 9);
             p.drawRect(1, 3, 5, 2);
             arrow(p, QPoint(9, 9), QPoint(12, 2), Navy);
         }},
        {"FileSave",
         [](QPainter& p) {
             // The order matters: the navy body fills the square, and the two lighter rectangles
             // are then laid on top of it.
             p.setPen(Ink);
             p.setBrush(Navy);
             p.drawRect(1, 1, 14, 14);
             p.setBrush(Paper);
             p.drawRect(4, 2, 8, 5);
             p.setBrush(QColor(192, 192, 192));
             p.drawRect(4, 10, 8, 5);
         }},
        {"FilePrint",
         [](QPainter& p) {
             page(p, 4, 1, 8, 6);
             // The pen is still the one page() set. The grey body covers the lower edge of the
             // first sheet, and the second sheet then overlaps the body, as if paper ran through
             // it.
             p.setBrush(QColor(192, 192, 192));
             p.drawRect(1, 7, 14, 6);
             page(p, 4, 11, 8, 4);
         }},
        {"EditCut",
         [](QPainter& p) {
             p.setPen(QPen(Ink, 1));
             p.drawLine(4, 1, 10, 10);
             p.drawLine(11, 1, 5, 10);
             // Without a brush the two rings stay open and show the background.
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(2, 10, 4, 4);
             p.drawEllipse(9, 10, 4, 4);
         }},
        {"EditCopy", [](QPainter& p) { page(p, 1, 1, 8, 10); page(p, 6, 5, 8, 10); textLines(p, 8, 8, 4, 3); }},
        {"EditPaste",
         [](QPainter& p) {
             p.setPen(Ink);
             p.setBrush(QColor(170, 120, 60));
             p.drawRect(1, 2, 10, 13);
             p.setBrush(QColor(192, 192, 192));
             p.drawRect(4, 1, 4, 3);
             page(p, 7, 6, 8, 9);
         }},
        {"DefCrit", [](QPainter& p) { tree(p, false, Box); }},
        {"DescriAlt",
         [](QPainter& p) {
             // Each outline is 5 pixels wide and the boxes start 5 apart, so they stand side by
             // side and end exactly at column 15.
             p.setPen(Ink);
             p.setBrush(QColor(0, 255, 0));
             p.drawRect(1, 5, 4, 6);
             p.drawRect(6, 5, 4, 6);
             p.drawRect(11, 5, 4, 6);
         }},
        {"ValueFunctions",
         [](QPainter& p) {
             p.setPen(Ink);
             p.drawLine(1, 15, 15, 15);
             p.drawLine(1, 1, 1, 15);
             QPainterPath curve(QPointF(2, 14));
             curve.cubicTo(QPointF(4, 4), QPointF(9, 2), QPointF(15, 2));
             p.setPen(QPen(Red, 2));
             // With a brush set, drawPath would also fill the area between the curve and the
             // straight line joining its ends.
             p.setBrush(Qt::NoBrush);
             p.drawPath(curve);
         }},
        {"ValueJudgments",
         [](QPainter& p) {
             p.setPen(Ink);
             p.drawLine(8, 2, 8, 14);
             p.drawLine(2, 4, 14, 4);
             p.drawLine(4, 14, 12, 14);
             p.setBrush(Folder);
             p.drawEllipse(0, 6, 5, 3);
             p.drawEllipse(11, 4, 5, 3);
         }},
        {"RankAlt", [](QPainter& p) { barChart(p, {11, 8, 5}, Teal); }},
        {"WEA", [](QPainter& p) { barChart(p, {6, 10, 4}, Maroon); arrow(p, QPoint(12, 9), QPoint(12, 3), Navy); }},
        {"SEA", [](QPainter& p) { barChart(p, {9, 5, 11}, Navy); arrow(p, QPoint(9, 3), QPoint(14, 3), Maroon); }},
        {"Help", [](QPainter& p) { helpMark(p, Navy); }},
        {"SelectSingle",
         [](QPainter& p) {
             p.setPen(QPen(Red, 1));
             p.setBrush(Box);
             p.drawRect(3, 4, 10, 8);
         }},
        {"SelectGroup",
         [](QPainter& p) {
             tree(p, false, Box);
             // tree() leaves its fill brush set. The brush has to be cleared before the frame is
             // drawn, or the frame would paint over the whole hierarchy.
             p.setPen(QPen(Red, 1, Qt::DotLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(0, 0, 15, 15);
         }},
        {"AddSubCrit", [](QPainter& p) { tree(p, false, Box); plusSign(p, 12, 4); }},
        {"AddTop", [](QPainter& p) { tree(p, true, Box); arrow(p, QPoint(4, 14), QPoint(4, 3), Green); }},
        {"AddBottom", [](QPainter& p) { tree(p, true, Box); arrow(p, QPoint(4, 1), QPoint(4, 12), Green); }},
        {"AddRight", [](QPainter& p) { tree(p, false, Box); arrow(p, QPoint(2, 7), QPoint(13, 7), Green); }},
        {"AddLeft", [](QPainter& p) { tree(p, false, Box); arrow(p, QPoint(14, 7), QPoint(3, 7), Green); }},
        {"VArrange", [](QPainter& p) { tree(p, false, Box); }},
        {"HArrange", [](QPainter& p) { tree(p, true, Box); }},
        {"HierarchyOnly",
         [](QPainter& p) {
             p.setPen(Ink);
             p.setBrush(Paper);
             p.drawRect(1, 1, 14, 14);
             p.setBrush(Box);
             p.drawRect(5, 4, 6, 3);
             p.drawRect(3, 10, 4, 3);
             p.drawRect(9, 10, 4, 3);
         }},
        {"HierarchyAndTables",
         [](QPainter& p) {
             p.setPen(Ink);
             p.setBrush(Paper);
             p.drawRect(1, 1, 14, 14);
             p.setBrush(Box);
             p.drawRect(5, 2, 6, 3);
             // Row 8 divides the picture, with the hierarchy's box above and three text lines
             // below on rows 10, 12 and 14.
             p.drawLine(1, 8, 15, 8);
             textLines(p, 3, 10, 10, 3, 2);
         }},
        {"AddAnAlt",
         [](QPainter& p) {
             p.setPen(Ink);
             p.setBrush(QColor(0, 255, 0));
             p.drawRect(1, 6, 6, 7);
             plusSign(p, 11, 9);
         }},
        {"SetObj",
         [](QPainter& p) {
             p.setPen(Ink);
             p.setBrush(Box);
             p.drawEllipse(1, 3, 14, 10);
             // Drawn after the ellipse, whose centre is also the centre of the square in which
             // letter() places its text.
             letter(p, QStringLiteral("G"), Navy);
         }},
        {"FontBold", [](QPainter& p) { letter(p, QStringLiteral("B"), Ink); }},
        {"FontItalic", [](QPainter& p) { letter(p, QStringLiteral("I"), Ink, QFont::Normal, true); }},
        {"FontUnderline", [](QPainter& p) { letter(p, QStringLiteral("U"), Ink, QFont::Normal, false, true); }},
        {"FontColor",
         [](QPainter& p) {
             letter(p, QStringLiteral("A"), Ink);
             // The bar fills rows 13 to 15 and is painted after the letter, so it covers whatever
             // part of the letter reaches that far down.
             p.fillRect(2, 13, 12, 3, Red);
         }},
        {"AlignLeft", [](QPainter& p) { for (int k = 0; k < 5; ++k) { p.setPen(Ink); p.drawLine(1, 2 + 3 * k, k % 2 ? 9 : 14, 2 + 3 * k); } }},
        {"Center", [](QPainter& p) { for (int k = 0; k < 5; ++k) { p.setPen(Ink); p.drawLine(k % 2 ? 4 : 1, 2 + 3 * k, k % 2 ? 11 : 14, 2 + 3 * k); } }},
        {"AlignRight", [](QPainter& p) { for (int k = 0; k < 5; ++k) { p.setPen(Ink); p.drawLine(k % 2 ? 6 : 1, 2 + 3 * k, 14, 2 + 3 * k); } }},
        {"Bullets",
         [](QPainter& p) {
             // A step of 5 puts the lines on rows 3, 8 and 13, each level with the middle of its
             // dot.
             for (int k = 0; k < 3; ++k) {
                 p.setPen(Ink);
                 p.setBrush(Ink);
                 p.drawEllipse(1, 2 + 5 * k, 2, 2);
                 p.drawLine(6, 3 + 5 * k, 14, 3 + 5 * k);
             }
         }},
        {"IndentBack", [](QPainter& p) { textLines(p, 7, 2, 7, 6, 2); arrow(p, QPoint(5, 7), QPoint(1, 7), Navy); }},
        {"IndentForward", [](QPainter& p) { textLines(p, 7, 2, 7, 6, 2); arrow(p, QPoint(0, 7), QPoint(4, 7), Navy); }},
        {"OffsetUp", [](QPainter& p) { letter(p, QStringLiteral("x"), Ink, QFont::Normal); arrow(p, QPoint(13, 8), QPoint(13, 2), Navy); }},
        {"OffsetDown", [](QPainter& p) { letter(p, QStringLiteral("x"), Ink, QFont::Normal); arrow(p, QPoint(13, 7), QPoint(13, 13), Navy); }},
        {"PivotTable",
         [](QPainter& p) {
             p.setPen(Ink);
             p.setBrush(Paper);
             p.drawRect(1, 1, 14, 14);
             p.drawLine(1, 5, 15, 5);
             p.drawLine(5, 1, 5, 15);
             arrow(p, QPoint(8, 12), QPoint(12, 8), Red);
         }},
        {"GroupAtt", [](QPainter& p) { p.fillRect(1, 2, 14, 5, QColor(0, 160, 0)); p.fillRect(1, 9, 14, 5, Red); }},
        {"NormalAtt", [](QPainter& p) { textLines(p, 1, 2, 14, 6, 2); }},
        {"No", [](QPainter& p) { p.setPen(QPen(Red, 2)); p.drawLine(3, 3, 12, 12); p.drawLine(12, 3, 3, 12); }},
        {"Yes", [](QPainter& p) { p.setPen(QPen(Green, 2)); p.drawLine(2, 8, 6, 12); p.drawLine(6, 12, 13, 3); }},
        {"EqualMark", [](QPainter& p) { letter(p, QStringLiteral("="), Ink); }},
    };
    return table;
}

// The picture drawn once for the whole run: each document window shows some forty of them, and every
// window opened after the first takes them from Qt's pixmap cache instead of drawing them again.
template <class DrawPicture>
QPixmap cached(const QString& name, DrawPicture draw)
{
    // The pixmap cache is shared by the whole application, so the prefix keeps these names apart
    // from others. The name must carry everything the picture depends on, or two different
    // pictures would share one entry.
    const QString cacheKey = QStringLiteral("orvex/") + name;
    QPixmap picture;
    // A miss can also mean that the cache dropped the picture to stay within its size limit; it is
    // then drawn again. The local copy is returned, so the result does not depend on whether the
    // insertion succeeds.
    if (!QPixmapCache::find(cacheKey, &picture)) {
        picture = draw();
        QPixmapCache::insert(cacheKey, picture);
    }
    return picture;
}

QPixmap drawToolPicture(const QString& key)
{
    QPixmap picture(16, 16);
    // The pixels of a new pixmap are undefined, so they are cleared first; the button's own
    // background then shows around the drawing.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // With smoothing off, whole-number coordinates fall on whole pixels and the thin lines stay
    // sharp at this size.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Both calls to drawings() return the same unchanging table, which is what makes the two
    // iterators comparable.
    if (const auto it = drawings().find(key); it != drawings().end()) {
        it.value()(p);
    } else {
        // An unknown key gives a visible grey box, not an empty picture or a failure.
        p.setPen(Ink);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(2, 2, 11, 11);
    }
    return picture;
}

} // namespace

// Capturing the key by reference is enough, since cached() runs the function before it returns.
// The grey box of an unknown key is cached as well, under that key.
QPixmap ToolPicture(const QString& key)
{
    return cached(QStringLiteral("tool/") + key, [&key] { return drawToolPicture(key); });
}

// Adds one picture for each key in the order given; a key without a drawing still gets its entry,
// with the grey box.
void FillImageList(platform::ImageList& images, const QStringList& keys)
{
    for (const QString& key : keys)
        images.add(key, ToolPicture(key));
}

namespace {

// The picture is 9 by 9 pixels. The closed shackle reaches row 4, where the body begins, while the
// open one ends at row 3 and sits 2 columns further right.
QPixmap drawLockPicture(bool locked)
{
    QPixmap picture(9, 9);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Ink);
    p.setBrush(Qt::NoBrush);
    // The shackle: closed over the body, or swung open to the right.
    if (locked)
        p.drawRect(2, 0, 4, 4);
    else
        p.drawRect(4, 0, 4, 3);
    // The body is painted last, so its upper edge covers the lower edge of the closed shackle. Its
    // fill also tells the states apart: yellowish when locked, grey when not.
    p.setBrush(locked ? QColor(200, 160, 0) : QColor(160, 160, 160));
    p.drawRect(0, 4, 8, 4);
    return picture;
}

} // namespace

QPixmap SplashPicture()
{
    // No clearing is needed here, because the gradient below covers every pixel.
    QPixmap picture(422, 266);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 266);
    sky.setColorAt(0, QColor(0, 0, 128));
    sky.setColorAt(1, QColor(0, 96, 160));
    p.fillRect(picture.rect(), sky);
    // A small criteria hierarchy as the emblem.
    p.setPen(QPen(QColor(255, 255, 200), 2));
    const QRect goal(161, 40, 100, 30);
    const QList<QRect> criteria = {QRect(51, 120, 90, 26), QRect(166, 120, 90, 26), QRect(281, 120, 90, 26)};
    // The lines run from the middle of the goal's lower edge to the top of each criterion. They
    // are drawn before the shapes, which then cover their ends.
    for (const QRect& box : criteria)
        p.drawLine(goal.center().x(), goal.bottom(), box.center().x(), box.top());
    p.setBrush(QColor(255, 255, 200));
    p.setPen(QColor(0, 0, 0));
    p.drawRoundedRect(goal, 6, 6);
    for (const QRect& box : criteria)
        p.drawEllipse(box);
    // The title takes the band from row 160 to 209 and the subtitle the 24 rows below it, clear of
    // the ellipses, which end above row 150.
    QFont title = platform::substituteFont(QStringLiteral("Times New Roman"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(0, 160, 422, 50), Qt::AlignCenter, QStringLiteral("Orvex"));
    QFont subtitle = platform::substituteFont(QStringLiteral("Arial"));
    subtitle.setPixelSize(14);
    p.setFont(subtitle);
    p.drawText(QRect(0, 210, 422, 24), Qt::AlignCenter, QStringLiteral("Multi-criteria decision analysis"));
    return picture;
}

namespace {

// Kind 0 gives the hierarchy and any other number the folder. The FileOpen entry must stay in the
// table, because a missing key would yield an empty std::function, and calling that throws.
QPixmap drawWelcomePicture(int kind)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // Scaling by 3 makes the 16 by 16 drawings fill the 48 by 48 picture, with the line widths
    // growing in step.
    p.scale(3, 3);
    if (kind == 0)
        tree(p, false, Box);
    else
        drawings().value(QStringLiteral("FileOpen"))(p);
    return picture;
}

} // namespace

// Each state has its own cache name, so at most two lock pictures are kept.
QPixmap LockPicture(bool locked)
{
    return cached(locked ? QStringLiteral("locked") : QStringLiteral("unlocked"),
                  [locked] { return drawLockPicture(locked); });
}

// The number is part of the cache name, so kinds 1 and 2 are stored separately although both show
// the folder.
QPixmap WelcomePicture(int kind)
{
    return cached(QStringLiteral("welcome/%1").arg(kind), [kind] { return drawWelcomePicture(kind); });
}

} // namespace state
