/*
 * Paints eight small sketches in code and returns them as an image list whose order follows the
 * technique codes. Six of them share one set of axes and are plotted in fractions of the score and
 * value range, five of these over the same concave curve; the last two show a lottery instead.
 * Each sketch is a lambda that receives a painter on a fresh white picture, and what it draws
 * later covers what it drew earlier. The order of the additions matters, because the settings
 * window fetches a picture by its position.
 */
#include "TechniquePictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace curvana {

namespace {

constexpr int W = 150;
constexpr int H = 110;
// The plot inside the picture: scores left to right, values bottom to top.
const QRectF Plot(22, 10, 118, 84);

QPointF at(double score, double value) // both 0..1
{
    return {Plot.left() + score * Plot.width(), Plot.bottom() - value * Plot.height()};
}

// Dividing by the value at t = 1 makes the curve run exactly from 0 to 1. The steps that place
// points by value use the inverse of this formula, so the constant 2.2 has to stay the same there.
double concave(double t) { return (1 - std::exp(-2.2 * t)) / (1 - std::exp(-2.2)); }

void axes(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    // The axes run slightly past 1, to about x = 142 and y = 6, which still lies inside the 150 by
    // 110 picture.
    p.drawLine(at(0, 0), at(1.02, 0));
    p.drawLine(at(0, 0), at(0, 1.05));
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QPointF(4, Plot.top() + 6), QStringLiteral("v"));
    p.drawText(QPointF(Plot.right() - 4, H - 3), QStringLiteral("x"));
}

void curve(QPainter& p, const QColor& colour = QColor(0, 0, 200))
{
    QPainterPath path(at(0, 0));
    for (int i = 1; i <= 40; ++i)
        path.lineTo(at(i / 40.0, concave(i / 40.0)));
    p.setPen(QPen(colour, 2));
    // Without this, a brush left over from earlier drawing, such as the blue of the rating bars,
    // would fill the area under the path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void dot(QPainter& p, QPointF c, const QColor& colour = QColor(200, 0, 0))
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    p.drawEllipse(c, 3.5, 3.5);
}

void dashed(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(a, b);
}

// A two-branch lottery: a chance node with probabilities p and 1 - p, against a sure score.
void lottery(QPainter& p, bool probabilityVaries)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QPointF node(40, 45);
    p.drawLine(QPointF(10, 45), node);
    p.drawLine(node, QPointF(90, 18));
    p.drawLine(node, QPointF(90, 72));
    // Drawn after the three lines that meet at its centre, so the white fill hides their ends.
    p.drawEllipse(node, 6, 6);
    p.drawText(QPointF(94, 22), QStringLiteral("x best"));
    p.drawText(QPointF(94, 76), QStringLiteral("x worst"));
    // Red marks what the user is asked for: the branch probabilities here, or the sure score
    // further down when the probabilities are fixed at 0.5.
    p.setPen(probabilityVaries ? QColor(200, 0, 0) : Qt::black);
    p.drawText(QPointF(52, 26), probabilityVaries ? QStringLiteral("p ?") : QStringLiteral("0.5"));
    p.drawText(QPointF(52, 72), probabilityVaries ? QStringLiteral("1-p") : QStringLiteral("0.5"));
    p.setPen(Qt::black);
    p.drawText(QPointF(10, 100), QStringLiteral("~"));
    p.setPen(probabilityVaries ? Qt::black : QColor(200, 0, 0));
    p.drawText(QPointF(24, 100), probabilityVaries ? QStringLiteral("sure x") : QStringLiteral("sure x ?"));
}

// Gives each sketch its own picture and painter, so pens, brushes and fonts set in one never carry
// over to the next.
QPixmap sketch(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(W, H);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return picture;
}

} // namespace

platform::ImageList techniquePictures()
{
    platform::ImageList list;
    // 0 mid-point: the score of value one half.
    list.add(QStringLiteral("MidPoint"), sketch([](QPainter& p) {
                 axes(p);
                 curve(p);
                 const double t = 0.25; // concave(0.25) is about 0.5
                 dashed(p, at(0, concave(t)), at(t, concave(t)));
                 dashed(p, at(t, 0), at(t, concave(t)));
                 dot(p, at(t, concave(t)));
             }));
    // 1 direct rating: values rated at equal score steps.
    list.add(QString(), sketch([](QPainter& p) {
                 axes(p);
                 for (int k = 0; k <= 4; ++k) {
                     const double t = k / 4.0;
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(150, 190, 255));
                     // A bar ten pixels wide, centred on its score and reaching from the curve
                     // down to the axis. The first has no height, because the curve starts at 0.
                     p.drawRect(QRectF(at(t, concave(t)) - QPointF(5, 0), at(t, 0) + QPointF(5, 0)));
                 }
                 curve(p);
             }));
    // 2 curve drawing: the curve pulled by its points.
    list.add(QStringLiteral("CurveDrawing"), sketch([](QPainter& p) {
                 axes(p);
                 curve(p);
                 for (int k = 0; k <= 4; ++k)
                     dot(p, at(k / 4.0, concave(k / 4.0)), QColor(255, 200, 0));
                 p.setPen(QPen(QColor(200, 0, 0), 1));
                 p.drawLine(at(0.5, concave(0.5)), at(0.5, concave(0.5) + 0.18));
                 p.drawLine(at(0.5, concave(0.5) + 0.18), at(0.47, concave(0.5) + 0.12));
                 p.drawLine(at(0.5, concave(0.5) + 0.18), at(0.53, concave(0.5) + 0.12));
             }));
    // 3 category identification: categories of the score range in order of magnitude.
    list.add(QStringLiteral("CategoryInd"), sketch([](QPainter& p) {
                 axes(p);
                 p.setPen(QPen(QColor(0, 0, 200), 2));
                 double from = 0;
                 for (int k = 1; k <= 6; ++k) {
                     // The upper ends are 1/32, 1/16, 1/8, 1/4, 1/2 and 1, so each end is twice
                     // the one before and the last closes the range.
                     const double to = std::pow(2.0, k - 6);
                     p.drawLine(at(from, k / 6.0), at(to, k / 6.0));
                     // The riser leads up to the next level; at k = 6 the cap of 1 makes it a line
                     // of no length.
                     p.drawLine(at(to, k / 6.0), at(to, std::min(1.0, (k + 1) / 6.0)));
                     from = to;
                 }
             }));
    // 4 difference standard sequence: equal value steps, growing score steps.
    list.add(QStringLiteral("DiffStand"), sketch([](QPainter& p) {
                 axes(p);
                 curve(p);
                 for (int k = 0; k <= 4; ++k) {
                     const double v = k / 4.0;
                     // The inverse of concave: the score at which the curve reaches v. Values 0,
                     // 0.25, 0.5, 0.75 and 1 give scores of about 0, 0.11, 0.27, 0.5 and 1, so the
                     // gaps widen.
                     const double t = -std::log(1 - v * (1 - std::exp(-2.2))) / 2.2;
                     dashed(p, at(0, v), at(t, v));
                     dot(p, at(t, v));
                 }
             }));
    // 5 bisection: the middle of each value interval, halved again.
    list.add(QStringLiteral("Bisection"), sketch([](QPainter& p) {
                 axes(p);
                 curve(p);
                 for (double v : {0.5, 0.25, 0.75}) {
                     const double t = -std::log(1 - v * (1 - std::exp(-2.2))) / 2.2;
                     dashed(p, at(t, 0), at(t, v));
                     // The first halving, at value 0.5, is red; the two points that halve the
                     // resulting intervals are orange.
                     dot(p, at(t, v), v == 0.5 ? QColor(200, 0, 0) : QColor(255, 150, 0));
                 }
             }));
    // 6 variable probability: the probability that makes the lottery as good as a sure score.
    list.add(QStringLiteral("VPM"), sketch([](QPainter& p) { lottery(p, true); }));
    // 7 variable certainty equivalent: the sure score as good as a fifty-fifty lottery.
    list.add(QStringLiteral("VCEM"), sketch([](QPainter& p) { lottery(p, false); }));
    return list;
}

} // namespace curvana
