// The two-criteria graph of the trade-off step: the first criterion on the x axis, the second on the y
// axis, A and B as two pictures the user drags onto new scores, and the best and worst corners marked.
#include "frmTradeOffsA.h"

#include <widgets/AttributeFaces.h>
#include <widgets/TradeOffPoints.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/Line.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/MsgBox.h>


#include <cmath>

namespace tolvane {

using weightratios::CoordinateX;
using weightratios::CoordinateY;
using weightratios::TickValue;
using weightratios::XtoScore;
using weightratios::YtoScore;

namespace {

// Sizes are in twips, at 15 to a pixel: 315 by 300 makes the pictures of A and B 21 by 20 pixels,
// and 135 makes a corner marker 9 pixels wide.
constexpr double PointWidth = 315;
constexpr double PointHeight = 300;
constexpr double MarkerSide = 135;

} // namespace

// Builds the graph with no scores in it: markers, their captions and both points start at 0, 0.
// DisplayChart later gives the axes their scores and places the markers, and PositioningAandB
// places A and B.
void frmTradeOffsA::buildGraph()
{
    using platform::moveControl;
    QWidget* panel = picTabs[0];
    lblTradeOffSecondAtt = new platform::Label(QString(), panel);
    moveControl(*lblTradeOffSecondAtt, 600, 60, 3600, 255);
    imgAtt2 = new platform::ImageBox(panel);
    moveControl(*imgAtt2, 300, 45, 270, 270);
    framePCGraph = new platform::PictureBox(panel);
    framePCGraph->setBackColor(platform::vbButtonFace);
    moveControl(*framePCGraph, 120, 360, 4335, 4140);
    shpTradeOffScoreRange = new platform::Shape(framePCGraph);
    shpTradeOffScoreRange->setBackStyle(1);
    shpTradeOffScoreRange->setBackColor(platform::RGB(255, 255, 255));
    shpTradeOffScoreRange->move(240, 180, 3600, 3600);
    // The square runs from 240 to 3840 across and from 180 to 3780 down, in six steps of 600. The
    // borders need no line, so five remain each way: horizontal ones at 780 to 3180, vertical ones
    // at 840 to 3240, stored from Line[5] on.
    for (int k = 0; k < 5; ++k) {
        Line[k] = new platform::Line(framePCGraph);
        Line[k]->setBorderColor(static_cast<qint32>(platform::RGB(192, 192, 192)));
        Line[k]->setEnds(240, 780 + 600 * k, 3840, 780 + 600 * k);
        Line[5 + k] = new platform::Line(framePCGraph);
        Line[5 + k]->setBorderColor(static_cast<qint32>(platform::RGB(192, 192, 192)));
        Line[5 + k]->setEnds(840 + 600 * k, 180, 840 + 600 * k, 3780);
    }
    platform::zOrder(*shpTradeOffScoreRange, 1); // the square's ground lies beneath its grid lines
    // Six steps have seven ticks. The x captions are 600 wide and start 300 before their tick, so
    // the centred text stands under it. The y captions count upwards from the bottom edge, k = 0
    // at 3780 and k = 6 at 180, less half their height of 240.
    for (int k = 0; k < 7; ++k) {
        labPCX[k] = new platform::Label(QString(), framePCGraph);
        labPCX[k]->setAlignment(Qt::AlignCenter);
        moveControl(*labPCX[k], 240 + 600 * k - 300, 3810, 600, 240);
        labPCY[k] = new platform::Label(QString(), framePCGraph);
        moveControl(*labPCY[k], 3900, 3780 - 600 * k - 120, 420, 240);
    }
    lblTradeOffFirstAtt = new platform::Label(QString(), panel);
    lblTradeOffFirstAtt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    moveControl(*lblTradeOffFirstAtt, 360, 4560, 3600, 255);
    imgAtt1 = new platform::ImageBox(panel);
    moveControl(*imgAtt1, 4020, 4545, 270, 270);
    shpPCBest = new platform::Shape(framePCGraph);
    shpPCWorst = new platform::Shape(framePCGraph);
    for (platform::Shape* marker : {shpPCBest, shpPCWorst}) {
        marker->setShape(1);
        marker->setFillStyle(0);
        marker->move(0, 0, MarkerSide, MarkerSide);
    }
    shpPCBest->setFillColor(platform::RGB(0, 160, 0));
    shpPCWorst->setFillColor(platform::RGB(160, 0, 0));
    labPCBestT = new platform::Label(QStringLiteral("Best"), framePCGraph);
    moveControl(*labPCBestT, 0, 0, 450, 200);
    labPCWorstT = new platform::Label(QStringLiteral("Worst"), framePCGraph);
    moveControl(*labPCWorstT, 0, 0, 500, 200);
    shpPCA = new platform::ImageBox(framePCGraph);
    shpPCA->setPicture(common::PointPicture(common::TradeOffPoint::A, QSize(static_cast<int>(PointWidth / 15), static_cast<int>(PointHeight / 15))));
    // The tag, not the object name, is what writePointScores reads to choose between the text
    // boxes of A and B.
    platform::setControlTag(*shpPCA, QStringLiteral("PointA"));
    shpPCA->setObjectName(QStringLiteral("shpPCA"));
    shpPCB = new platform::ImageBox(framePCGraph);
    shpPCB->setPicture(common::PointPicture(common::TradeOffPoint::B, QSize(static_cast<int>(PointWidth / 15), static_cast<int>(PointHeight / 15))));
    platform::setControlTag(*shpPCB, QStringLiteral("PointB"));
    shpPCB->setObjectName(QStringLiteral("shpPCB"));
    for (platform::ImageBox* point : {shpPCA, shpPCB}) {
        moveControl(*point, 0, 0, PointWidth, PointHeight);
        platform::setDragMode(*point, 1);
        // Pressing a point gives it to the mouse: the scores it moves to are not checked on the way.
        point->installEventFilter(this);
        // The handler captures the loop's pointer by value, so each picture passes itself as the
        // target; its x and y count from that picture and not from the graph.
        connect(&point->events(), &platform::ControlEvents::DragDrop, this,
                [this, point](QWidget* s, double x, double y) { point_DragDrop(*point, s, x, y); });
    }
    connect(&platform::controlEvents(*framePCGraph), &platform::ControlEvents::DragDrop, this,
            [this](QWidget* s, double x, double y) { framePCGraph_DragDrop(s, x, y); });
    connect(&platform::controlEvents(*framePCGraph), &platform::ControlEvents::DragOver, this,
            [this](QWidget* source, double, double, int state) {
                if (state == 0) {
                    loadDragIcon(*shpPCA);
                    loadDragIcon(*shpPCB);
                } else if (state == 1) {
                    // Leaving the graph: a drop there would move nothing.
                    platform::Beep();
                    platform::setDragIcon(*source, QPixmap());
                }
            });
}

// Reads the square's place back from the drawn shape. The conversions between scores and positions
// ask here and so follow the shape if it moves, while the grid lines and tick captions carry their
// own numbers.
GraphSquare frmTradeOffsA::square() const
{
    return {shpTradeOffScoreRange->left(), shpTradeOffScoreRange->top(), shpTradeOffScoreRange->widthTwips(),
            shpTradeOffScoreRange->heightTwips()};
}

// Sets up both axes for a pair of attributes, numbered from 0. It must run before PositioningAandB
// and writePointScores, which convert with the low, high and unit values it leaves in the members.
void frmTradeOffsA::DisplayChart(int first, int second)
{
    const TlvMainData& d = data();
    lblTradeOffFirstAtt->setCaption(d.AttName(first).trimmed());
    lblTradeOffSecondAtt->setCaption(d.AttName(second).trimmed());
    // The axis rises in numbers whichever way the attribute is preferred: for a cost the best
    // score is the low end. A cost with best 10 and worst 70 gives low 10, high 70 and a unit of
    // (70 - 10) / 6 = 10.
    const auto axis = [&](int att, float& low, float& high, float& unit) {
        const bool cost = !d.IsBenefit(att);
        low = static_cast<float>(cost ? d.BestScore(att) : d.WorstScore(att));
        high = static_cast<float>(cost ? d.WorstScore(att) : d.BestScore(att));
        unit = (high - low) / 6;
    };
    axis(first, XScoreLow, XScoreHigh, XScoreUnit);
    axis(second, YScoreLow, YScoreHigh, YScoreUnit);
    for (int k = 0; k < 7; ++k) {
        labPCX[k]->setCaption(QString::number(TickValue(XScoreLow, XScoreUnit, XScoreHigh, k)));
        labPCY[k]->setCaption(QString::number(TickValue(YScoreLow, YScoreUnit, YScoreHigh, k)));
    }
    const GraphSquare sq = square();
    // Positions grow downwards while scores grow upwards, so the y conversion starts from the high
    // end of its axis and the x conversion from the low end.
    const auto place = [&](platform::Shape& marker, double fScore, double sScore) {
        marker.move(CoordinateX(sq, MarkerSide, fScore, XScoreLow, XScoreUnit),
                    CoordinateY(sq, MarkerSide, sScore, YScoreHigh, YScoreUnit), MarkerSide, MarkerSide);
    };
    place(*shpPCBest, d.BestScore(first), d.BestScore(second));
    place(*shpPCWorst, d.WorstScore(first), d.WorstScore(second));
    const int o1 = d.IsBenefit(first) ? 0 : 1;
    const int o2 = d.IsBenefit(second) ? 0 : 1;
    struct Offsets {
        double bestX, bestY, worstX, worstY;
    };
    // The captions are shifted off their markers towards the inside of the square. With two costs
    // the best corner is bottom left, so "Best" goes 200 up, and the worst is top right, so
    // "Worst" goes 220 left and 120 down.
    const Offsets offsets = o1 == 1 && o2 == 1   ? Offsets{-50, -200, -220, 120}
                            : o1 == 0 && o2 == 1 ? Offsets{-250, -200, -50, 120}
                            : o1 == 1 && o2 == 0 ? Offsets{-50, 130, -350, -180}
                                                 : Offsets{-250, 120, -50, -200};
    platform::moveControl(*labPCBestT, shpPCBest->left() + offsets.bestX, shpPCBest->top() + offsets.bestY);
    platform::moveControl(*labPCWorstT, shpPCWorst->left() + offsets.worstX, shpPCWorst->top() + offsets.worstY);
    imgAtt1->setPicture(common::AttributeFace(o1 == 0, common::FaceGround::Plain));
    imgAtt1->setToolTip(QStringLiteral("Definition: ") + d.AttDefinition(first));
    imgAtt2->setPicture(common::AttributeFace(o2 == 0, common::FaceGround::Plain));
    imgAtt2->setToolTip(QStringLiteral("Definition: ") + d.AttDefinition(second));
}

void frmTradeOffsA::PositioningAandB()
{
    const GraphSquare sq = square();
    // p is the left or top edge of a picture. If it lies before the square or beyond its far
    // border, the picture is set with its centre on that border: with a start of 240, a length of
    // 3600 and a width of 315 the results are 82.5 and 3682.5.
    const auto clamp = [](double p, double start, double length, double size) {
        if (p < start)
            return start - size / 2;
        if (p <= start + length)
            return p;
        return start + length - size / 2;
    };
    const auto place = [&](platform::ImageBox& point, const platform::TextBox& first, const platform::TextBox& second) {
        const double p = CoordinateX(sq, PointWidth, static_cast<float>(platform::Val(first.text())), XScoreLow, XScoreUnit);
        const double q = CoordinateY(sq, PointHeight, static_cast<float>(platform::Val(second.text())), YScoreHigh, YScoreUnit);
        platform::moveControl(point, clamp(p, sq.left, sq.width, PointWidth), clamp(q, sq.top, sq.height, PointHeight));
    };
    place(*shpPCA, *txtTradeOffAFirstScore, *txtTradeOffASecondScore);
    place(*shpPCB, *txtTradeOffBFirstScore, *txtTradeOffBSecondScore);
}

void frmTradeOffsA::writePointScores(const platform::ImageBox& point, double cx, double cy)
{
    const GraphSquare sq = square();
    // At most two decimals, none when the score is whole.
    const auto text = [](double v) { return QString::number(platform::Round(v, 2), 'g', 15); };
    const bool isA = platform::controlTag(point) == QStringLiteral("PointA");
    (isA ? txtTradeOffAFirstScore : txtTradeOffBFirstScore)->setText(text(XtoScore(sq, cx, XScoreLow, XScoreUnit)));
    (isA ? txtTradeOffASecondScore : txtTradeOffBSecondScore)->setText(text(YtoScore(sq, cy, YScoreHigh, YScoreUnit)));
}

void frmTradeOffsA::framePCGraph_DragDrop(QWidget* Source, double X, double Y)
{
    // The cast yields null for a source that is no image box, and null equals neither point, so
    // foreign drags end here as well.
    auto* point = qobject_cast<platform::ImageBox*>(Source);
    if (point != shpPCA && point != shpPCB)
        return;
    const GraphSquare sq = square();
    // The borders themselves count as inside, so a drop exactly on an edge is accepted. A rejected
    // drop leaves the point and its scores as they were.
    if (Y < sq.top || Y > sq.top + sq.height || X < sq.left || X > sq.left + sq.width) {
        platform::Beep();
        return;
    }
    // The point is centred on the drop; its scores are those of the drop position itself, not of the
    // widget's whole pixels.
    platform::moveControl(*point, X - PointWidth / 2, Y - PointHeight / 2);
    writePointScores(*point, X, Y);
}

void frmTradeOffsA::point_DragDrop(platform::ImageBox& target, QWidget* Source, double X, double Y)
{
    // A drop on a point counts where it lies on the graph.
    const QPoint at = target.mapTo(framePCGraph, QPoint(static_cast<int>(std::lround(X / 15)), static_cast<int>(std::lround(Y / 15))));
    // mapTo works in whole pixels, so the drop is rounded and then turned back to twips. An X of
    // 100 is 6.67 pixels, rounded to 7; in a picture at pixel 40 that makes 47, or 705 twips.
    framePCGraph_DragDrop(Source, at.x() * 15.0, at.y() * 15.0);
}

void frmTradeOffsA::loadDragIcon(platform::ImageBox& point)
{
    common::LoadDragIcon(point, data().OrvexDir, &point == shpPCA ? common::TradeOffPoint::A : common::TradeOffPoint::B);
}

bool frmTradeOffsA::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == shpPCA || watched == shpPCB)) {
        ScoreTyped = false;
        loadDragIcon(*static_cast<platform::ImageBox*>(watched));
    }
    // The press is passed on to the base class rather than reported as handled, since true from an
    // event filter would keep it from the picture.
    return TlvPage::eventFilter(watched, event);
}

} // namespace tolvane
