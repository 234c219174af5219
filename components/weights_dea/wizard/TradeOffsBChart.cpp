// The trade-off page's chart: the target on the horizontal axis and its reference on the vertical one, the
// points A and B dragged onto new scores, the uncertainty region around A grown by the nudge toolbars, and
// the four score boxes with their key filter, step buttons and range checks.
#include "frmTradeOffsB.h"

#include <decision/StripTrailingPoint.h>

#include <widgets/TradeOffPoints.h>
#include <widgets/ScoreBoxKeys.h>

#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/Line.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/MsgBox.h>

#include <widgets/AttributeFaces.h>
#include <widgets/PanelControls.h>

#include <QMouseEvent>
#include <QTimer>
#include <QPainter>

namespace tlvdea {

namespace {

// The area is a square of 3600 twips inside the chart picture, split into six steps of 600. The
// grid lines and tick labels below use 600 as a literal, so AreaSide cannot be changed on its own.
constexpr double AreaLeft = 720;
constexpr double AreaTop = 480;
constexpr double AreaSide = 3600;
// Side of the images of A and B. A point's place is the centre of its image, so half of this, 120,
// is added or subtracted wherever a centre and a left or top edge are converted into each other.
constexpr double PointSide = 240;
constexpr double MarkerSide = 150;

// An arrow of a nudge button, pointing in the given direction (0 left, 1 right, 2 up, 3 down).
QPixmap arrow(int direction)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The triangles are stored in the order of the direction numbers and fit the 12 by 12 pixmap.
    // The direction is used as the index without a check, so it must be 0 to 3.
    const QPolygonF shapes[] = {{{9, 1}, {9, 11}, {2, 6}}, {{3, 1}, {3, 11}, {10, 6}}, {{1, 9}, {11, 9}, {6, 2}}, {{1, 3}, {11, 3}, {6, 10}}};
    painter.drawPolygon(shapes[direction]);
    return p;
}


// A whole score such as 5 leaves the format "0.##" as "5.", and the point left at the end is then
// taken off.
QString scoreText(double v, const QString& format) { return common::StripTrailingPoint(platform::Format(Variant(v), format)); }

} // namespace

void frmTradeOffsB::buildChart()
{
    using platform::moveControl;
    // Two coordinate systems meet in this method. Labels and attribute marks are children of
    // picPCGraph and need AreaLeft and AreaTop added, while grid lines, markers and points are
    // children of picTradeOffsRange and count from its own upper left corner.
    picPCGraph = new platform::PictureBox(picTabs[0]);
    picPCGraph->setBackColor(platform::vbButtonFace);
    moveControl(*picPCGraph, 120, 120, 4680, 5640);
    picPCGraph->setObjectName(QStringLiteral("picPCGraph"));
    imgRefAtt = new platform::ImageBox(picPCGraph);
    moveControl(*imgRefAtt, 60, 90, 270, 270);
    lblTradeOffSecondAtt = common::NewLabel(picPCGraph, QString(), 390, 105, 3960, 255);
    picTradeOffsRange = new platform::PictureBox(picPCGraph);
    picTradeOffsRange->setBackColor(platform::vbWindowBackground);
    picTradeOffsRange->setAutoRedraw(true);
    moveControl(*picTradeOffsRange, AreaLeft, AreaTop, AreaSide, AreaSide);
    picTradeOffsRange->setObjectName(QStringLiteral("picTradeOffsRange"));
    for (int k = 0; k < 5; ++k) {
        // Only the five inner lines are drawn, at 600 to 3000; the edges at 0 and 3600 get none.
        // Entries 0 to 4 of gridLines are vertical, 5 to 9 horizontal.
        const double at = 600.0 * (k + 1);
        gridLines[k] = new platform::Line(picTradeOffsRange);
        gridLines[k]->setBorderColor(0xE0E0E0);
        gridLines[k]->setEnds(at, 0, at, AreaSide);
        gridLines[5 + k] = new platform::Line(picTradeOffsRange);
        gridLines[5 + k]->setBorderColor(0xE0E0E0);
        gridLines[5 + k]->setEnds(0, at, AreaSide, at);
    }
    for (int k = 0; k < 7; ++k) {
        // Each label is centred on its tick. For k = 6 the horizontal one starts at 720 + 3600 -
        // 300 = 4020 and is 600 wide, so its middle is 4320, the right edge of the area. The
        // vertical ones count upwards from the bottom edge.
        labPCX[k] = common::NewLabel(picPCGraph, QString(), AreaLeft + 600 * k - 300, AreaTop + AreaSide + 60, 600, 240);
        labPCX[k]->setAlignment(Qt::AlignCenter);
        labPCY[k] = common::NewLabel(picPCGraph, QString(), 60, AreaTop + AreaSide - 600 * k - 120, AreaLeft - 120, 240);
        labPCY[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblTradeOffFirstAtt = common::NewLabel(picPCGraph, QString(), AreaLeft, AreaTop + AreaSide + 420, AreaSide - 390, 255);
    lblTradeOffFirstAtt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgTargetAtt = new platform::ImageBox(picPCGraph);
    moveControl(*imgTargetAtt, AreaLeft + AreaSide - 300, AreaTop + AreaSide + 405, 270, 270);
    imgMarks = common::AttributeMarks();
    shpPCHighest = new platform::Shape(picTradeOffsRange);
    shpPCLowest = new platform::Shape(picTradeOffsRange);
    for (platform::Shape* marker : {shpPCHighest, shpPCLowest}) {
        marker->setShape(1);
        marker->setFillStyle(0);
        marker->move(0, 0, MarkerSide, MarkerSide);
    }
    shpPCHighest->setFillColor(platform::RGB(0, 160, 0));
    shpPCLowest->setFillColor(platform::RGB(160, 0, 0));
    labPCHighest = common::NewLabel(picPCGraph, QStringLiteral("BEST"), 0, 0, 540, 210);
    labPCLowest = common::NewLabel(picPCGraph, QStringLiteral("WORST"), 0, 0, 630, 210);
    shpPCA = new platform::ImageBox(picTradeOffsRange);
    shpPCA->setPicture(common::PointPicture(common::TradeOffPoint::A, QSize(16, 16)));
    // takePointScores reads this tag to decide whether a drop changes the scores of A or of B.
    platform::setControlTag(*shpPCA, QStringLiteral("PointA"));
    shpPCA->setObjectName(QStringLiteral("shpPCA"));
    shpPCB = new platform::ImageBox(picTradeOffsRange);
    shpPCB->setPicture(common::PointPicture(common::TradeOffPoint::B, QSize(16, 16)));
    platform::setControlTag(*shpPCB, QStringLiteral("PointB"));
    shpPCB->setObjectName(QStringLiteral("shpPCB"));
    for (platform::ImageBox* point : {shpPCA, shpPCB}) {
        moveControl(*point, 0, 0, PointSide, PointSide);
        // The points stay hidden until PositioningAandB has given them a place from real scores.
        point->setVisible(false);
        platform::setDragMode(*point, 1);
        // The filter lets eventFilter see the mouse press on a point, where the drag icon is set.
        point->installEventFilter(this);
        // A drop that lands on a point's image arrives there and not at the area, with coordinates
        // relative to the image. It therefore needs its own handler, which converts them.
        connect(&point->events(), &platform::ControlEvents::DragDrop, this,
                [this, point](QWidget* s, double x, double y) { point_DragDrop(*point, s, x, y); });
    }
    connect(&platform::controlEvents(*picTradeOffsRange), &platform::ControlEvents::DragDrop, this,
            [this](QWidget* s, double x, double y) { picTradeOffsRange_DragDrop(s, x, y); });
    connect(&platform::controlEvents(*picPCGraph), &platform::ControlEvents::DragDrop, this,
            [this](QWidget* s, double x, double y) { picPCGraph_DragDrop(s, x, y); });
    connect(&platform::controlEvents(*picPCGraph), &platform::ControlEvents::DragOver, this,
            [this](QWidget* s, double, double, int state) { picPCGraph_DragOver(s, state); });
}

void frmTradeOffsB::buildScoreBoxes(QWidget* panel)
{
    using platform::moveControl;
    labPCCriterion1 = common::NewLabel(panel, QString(), 420, 240, 1680, 255);
    labPCCriterion2 = common::NewLabel(panel, QString(), 2400, 240, 1680, 255);
    common::NewLabel(panel, QStringLiteral("A:"), 120, 600, 300, 255);
    common::NewLabel(panel, QStringLiteral("B:"), 120, 1080, 300, 255);
    // The four boxes must exist before the loop below, because box(b) looks them up through these
    // members.
    txtTradeOffAFirstScore = new platform::TextBox(panel);
    txtTradeOffASecondScore = new platform::TextBox(panel);
    txtTradeOffBFirstScore = new platform::TextBox(panel);
    txtTradeOffBSecondScore = new platform::TextBox(panel);
    const std::array<const char*, 4> captions{"(&1):", "(&2):", "(&3):", "(&4):"};
    common::AddScoreChangerImages(scoreChangerImages);
    for (int b = 0; b < 4; ++b) {
        // An even index is the target's score in the left column, an odd one the reference's in
        // the right column; 0 and 1 belong to A, 2 and 3 to B. Index 2 is thus B's target score,
        // at left 420 and top 1020.
        const double left = b % 2 == 0 ? 420 : 2400;
        const double top = b < 2 ? 540 : 1020;
        platform::TextBox& box = this->box(b);
        common::NewLabel(panel, QString::fromLatin1(captions[static_cast<std::size_t>(b)]), left, top + 45, 420, 255);
        moveControl(box, left + 420, top, 1020, 330);
        box.setObjectName(QStringLiteral("txtScore%1").arg(b + 1));
        tbScoreChanger[b] = common::NewScoreChanger(panel, scoreChangerImages, left + 1470, top - 15);
        connect(tbScoreChanger[b], &platform::Toolbar::ButtonClick, this,
                [this, b](const QString& key) { tbScoreChanger_ButtonClick(b, key); });
        platform::ControlEvents& events = box.events();
        connect(&events, &platform::ControlEvents::KeyDown, this, [this](int& keyCode, int shift) {
            // Set before the filter runs, so even a key the filter drops counts as an edit.
            ScoresEdited = true;
            common::FilterScoreKeyDown(keyCode, shift);
        });
        connect(&events, &platform::ControlEvents::KeyPress, this, [this, &box](int& keyAscii) {
            // A true result means that the key applies the boxes. It is then set to 0 so that the
            // box does not take it as input.
            if (common::FilterScoreKeyPress(box, keyAscii)) {
                keyAscii = 0;
                ApplyScoreBoxes();
            }
        });
        connect(&events, &platform::ControlEvents::LostFocus, this, [this] {
            // Leaving a box applies the scores only after an edit. Pressing the mouse on a point
            // clears ScoresEdited, so a typed text does not compete with the drag that follows.
            if (ScoresEdited && !refusing_)
                ApplyScoreBoxes();
        });
        connect(&box, &platform::TextBox::Change, this, [this] { showDifferences(); });
    }
    common::NewLabel(panel, QStringLiteral("(1)-(3):"), 420, 1620, 720, 255);
    labTradeOffDiff1 = common::NewLabel(panel, QString(), 1140, 1620, 1020, 255);
    common::NewLabel(panel, QStringLiteral("(2)-(4):"), 2400, 1620, 720, 255);
    labTradeOffDiff2 = common::NewLabel(panel, QString(), 3120, 1620, 1020, 255);
}

void frmTradeOffsB::buildRegionTools(QWidget* panel)
{
    using platform::moveControl;
    movImages.add(QStringLiteral("Left"), arrow(0));
    movImages.add(QStringLiteral("Right"), arrow(1));
    movImages.add(QStringLiteral("Up"), arrow(2));
    movImages.add(QStringLiteral("Down"), arrow(3));
    // Builds one nudge toolbar of two buttons. All four toolbars share one handler, which tells
    // them apart by the button keys, so the prefixes MovLeft, MovRight, MovUp and MovDown have to
    // stay as they are.
    const auto toolbar = [&](const char* name, const char* key1, const char* image1, const char* key2, const char* image2,
                             double left, double top, Qt::Orientation orientation) {
        auto* tb = new platform::Toolbar(panel);
        tb->setObjectName(QString::fromLatin1(name));
        tb->setImageList(&movImages);
        tb->setOrientation(orientation);
        tb->setIconSize(QSize(12, 12));
        common::MakeCompact(*tb);
        tb->addButton(QString::fromLatin1(key1), QString(), QString::fromLatin1(image1));
        tb->addButton(QString::fromLatin1(key2), QString(), QString::fromLatin1(image2));
        // The long side of 720 follows the orientation: 720 by 390 for a horizontal toolbar, 390
        // by 720 for a vertical one.
        moveControl(*tb, left, top, orientation == Qt::Horizontal ? 720 : 390, orientation == Qt::Horizontal ? 390 : 720);
        connect(tb, &platform::Toolbar::ButtonClick, this, [this](const QString& key) { tbMov_ButtonClick(key); });
        return tb;
    };
    // The corner below A's scores on the left, the one above on the right; down below, up above.
    tbMovLeft = toolbar("tbMovLeft", "MovLeft", "Left", "MovLeftBack", "Right", 120, 1020, Qt::Horizontal);
    // The buttons stand in the order of their arrows, left before right and up before down. On the
    // right and lower toolbars this puts the Back button, which points towards A, first.
    tbMovRight = toolbar("tbMovRight", "MovRightBack", "Left", "MovRight", "Right", 1980, 1020, Qt::Horizontal);
    tbMovUp = toolbar("tbMovUp", "MovUp", "Up", "MovUpBack", "Down", 1275, 180, Qt::Vertical);
    tbMovDown = toolbar("tbMovDown", "MovDownBack", "Up", "MovDown", "Down", 1275, 1500, Qt::Vertical);
    tbCertain = new platform::Toolbar(panel);
    tbCertain->setObjectName(QStringLiteral("tbCertain"));
    tbCertain->addButton(QStringLiteral("Certain"), QStringLiteral("Certain"));
    common::MakeCompact(*tbCertain);
    moveControl(*tbCertain, 960, 1020, 1020, 390);
    connect(tbCertain, &platform::Toolbar::ButtonClick, this, [this](const QString& key) { tbCertain_ButtonClick(key); });
    common::NewLabel(panel, QStringLiteral("Small change:"), 3000, 240, 1440, 255);
    cmbChangeH = new platform::ComboBox(platform::ComboBox::DropdownList, panel);
    cmbChangeV = new platform::ComboBox(platform::ComboBox::DropdownList, panel);
    // Both lists lie on the same spot, so only one of them can usefully be visible at a time.
    for (platform::ComboBox* c : {cmbChangeH, cmbChangeV})
        moveControl(*c, 3000, 540, 1200, 315);
    cmbChangeH->setObjectName(QStringLiteral("cmbChangeH"));
    cmbChangeV->setObjectName(QStringLiteral("cmbChangeV"));
    connect(cmbChangeH, &platform::ComboBox::Click, this, [this] { cmbChangeH_Click(); });
    connect(cmbChangeV, &platform::ComboBox::Click, this, [this] { cmbChangeV_Click(); });
}

platform::TextBox& frmTradeOffsB::box(int index) const
{
    // This order is what an index means throughout the page: A target, A reference, B target, B
    // reference. The index is not checked and must be 0 to 3.
    const std::array<platform::TextBox*, 4> boxes{txtTradeOffAFirstScore, txtTradeOffASecondScore, txtTradeOffBFirstScore,
                                                  txtTradeOffBSecondScore};
    return *boxes[static_cast<std::size_t>(index)];
}

ValueFunction frmTradeOffsB::targetFunction() const { return ValueFunctionOf(data(), TargetAttID); }
ValueFunction frmTradeOffsB::referenceFunction() const { return ValueFunctionOf(data(), PairRefAttID); }

// The square starts at 0, 0 because it is given in the coordinates of picTradeOffsRange, not in
// those of the surrounding picture.
weightratios::GraphSquare frmTradeOffsB::area() const { return {0, 0, AreaSide, AreaSide}; }

ChartScale frmTradeOffsB::regionScale() const
{
    // The horizontal axis starts from the lowest target score, the vertical one from the highest
    // reference score, since Y grows downwards on the picture.
    return {AreaSide, AreaSide, XLow, XUnit, YHigh, YUnit};
}

void frmTradeOffsB::DisplayLabText(platform::Label& label, int att)
{
    // For an index outside 0 to 30 the label keeps the caption it had.
    if (att >= 0 && att <= 30)
        label.setCaption(data().AttName(att).trimmed());
}

// Sets the chart's ranges for target t and reference r, then the tick texts, the BEST and WORST
// corners and the attribute marks. The range members set here are also used for placing points,
// reading drops, stepping and checking scores, so this must run for a pair before any of those.
void frmTradeOffsB::DisplayChart(int t, int r)
{
    const TlvMainData& d = data();
    const auto& v = d.records.DocValueFunctions;
    XLow = static_cast<float>(v.ScoreMinimum.at(static_cast<std::size_t>(t)));
    XHigh = static_cast<float>(v.ScoreMaximum.at(static_cast<std::size_t>(t)));
    YLow = static_cast<float>(v.ScoreMinimum.at(static_cast<std::size_t>(r)));
    YHigh = static_cast<float>(v.ScoreMaximum.at(static_cast<std::size_t>(r)));
    // Six steps span each range, matching the 600 twip grid. A target range of 0 to 60 gives an
    // XUnit of 10, so the score 30 belongs at 1800.
    XUnit = (XHigh - XLow) / 6;
    YUnit = (YHigh - YLow) / 6;
    DisplayLabText(*lblTradeOffFirstAtt, t);
    DisplayLabText(*lblTradeOffSecondAtt, r);
    for (int k = 0; k < 7; ++k) {
        labPCX[k]->setCaption(QString::number(weightratios::TickValue(XLow, XUnit, XHigh, k)));
        labPCY[k]->setCaption(QString::number(weightratios::TickValue(YLow, YUnit, YHigh, k)));
    }
    labPCLowest->setCaption(QStringLiteral("WORST"));
    labPCHighest->setCaption(QStringLiteral("BEST"));
    const double W = AreaSide;
    const double H = AreaSide;
    const auto centre = [](platform::Shape& marker, double x, double y) {
        marker.move(x - MarkerSide / 2, y - MarkerSide / 2, MarkerSide, MarkerSide);
    };
    // The labels' sizes are read from the controls, so that the offsets below keep them inside the
    // area. WORST with a width of 630 starts at 3600 - 630 - 120 = 2850 and ends 120 short of the
    // right edge.
    const double hw = platform::controlWidth(*labPCHighest);
    const double hh = platform::controlHeight(*labPCHighest);
    const double lw = platform::controlWidth(*labPCLowest);
    const double lh = platform::controlHeight(*labPCLowest);
    // The labels stand in the chart picture beside the area's corners.
    const auto placeLabel = [](platform::Label& l, double left, double top) {
        platform::moveControl(l, AreaLeft + left, AreaTop + top);
    };
    const bool referencePair = IsReferencePair(d, {t, r});
    int targetMark = 0;
    int referenceMark = 1;
    // The corner shows which ends of the two ranges are best. The upper left is the lowest target
    // and the highest reference score, the lower left is the lowest of both, and the upper right
    // is the highest of both. WORST takes the opposite corner each time.
    if (referencePair) {
        centre(*shpPCHighest, 0, 0);
        centre(*shpPCLowest, W, H);
        placeLabel(*labPCHighest, 10, 0);
        placeLabel(*labPCLowest, W - lw - 120, H - lh - 90);
        targetMark = 3;
        referenceMark = 1;
    } else if (!IsListBenefit(d, t)) {
        centre(*shpPCHighest, 0, H);
        centre(*shpPCLowest, W, 0);
        placeLabel(*labPCHighest, 10, H - hh - 90);
        placeLabel(*labPCLowest, W - lw - 120, 0);
    } else {
        centre(*shpPCHighest, W, 0);
        centre(*shpPCLowest, 0, H);
        placeLabel(*labPCHighest, W - hw - 120, 0);
        placeLabel(*labPCLowest, 0, H - lh - 90);
    }
    if (!referencePair) {
        // Picks the pictures from imgMarks for the remaining pairs. In this block 1 goes to the
        // attribute BRefAttID and 3 to CRefAttID, while 0 and 2 go to a target that is compared
        // with a reference.
        if (t == d.BRefAttID && r == d.CRefAttID) {
            targetMark = 1;
            referenceMark = 3;
        } else if (r == d.BRefAttID) {
            targetMark = 0;
            referenceMark = 1;
        } else {
            targetMark = 2;
            referenceMark = 3;
        }
    }
    imgTargetAtt->setPicture(imgMarks[static_cast<std::size_t>(targetMark)]);
    imgTargetAtt->setToolTip(d.records.DocAttributes.AttDefinition.at(static_cast<std::size_t>(t)));
    imgRefAtt->setPicture(imgMarks[static_cast<std::size_t>(referenceMark)]);
    imgRefAtt->setToolTip(d.records.DocAttributes.AttDefinition.at(static_cast<std::size_t>(r)));
}

void frmTradeOffsB::placePoint(platform::ImageBox& point, double left, double top)
{
    // The position is also kept as doubles, because a widget sits on whole pixels. Scores and
    // later moves are worked out from these values, so rounding does not add up over several
    // drops.
    const std::size_t i = &point == shpPCA ? 0 : 1;
    pointLeft_[i] = left;
    pointTop_[i] = top;
    platform::moveControl(point, left, top);
}

double frmTradeOffsB::pointLeft(const platform::ImageBox& point) const { return pointLeft_[&point == shpPCA ? 0 : 1]; }
double frmTradeOffsB::pointTop(const platform::ImageBox& point) const { return pointTop_[&point == shpPCA ? 0 : 1]; }

void frmTradeOffsB::PositioningAandB()
{
    const weightratios::GraphSquare sq = area();
    const ABPointRec& p = CurrentABPoints;
    // No clamp: a point outside the ranges lies outside the area.
    placePoint(*shpPCA, weightratios::CoordinateX(sq, PointSide, p.AX, XLow, XUnit),
               weightratios::CoordinateY(sq, PointSide, p.AY, YHigh, YUnit));
    placePoint(*shpPCB, weightratios::CoordinateX(sq, PointSide, p.BX, XLow, XUnit),
               weightratios::CoordinateY(sq, PointSide, p.BY, YHigh, YUnit));
    // Both images are raised above the rest of the area. B is raised last and so lies on top where
    // the two points coincide.
    for (platform::ImageBox* point : {shpPCA, shpPCB}) {
        point->setVisible(true);
        platform::zOrder(*point, 0);
    }
    // Comes last, when the images already show the scores of CurrentABPoints.
    checkCurrentJudgement();
}

void frmTradeOffsB::DisplayScoresInTxtBox(int t)
{
    // The texts come from the record stored for the target, not from CurrentABPoints, which
    // PositioningAandB uses.
    const ABPointRec& p = data().ABPoints.at(static_cast<std::size_t>(t));
    const QString format = QStringLiteral("0.##");
    txtTradeOffAFirstScore->setText(scoreText(p.AX, format));
    txtTradeOffASecondScore->setText(scoreText(p.AY, format));
    txtTradeOffBFirstScore->setText(scoreText(p.BX, format));
    txtTradeOffBSecondScore->setText(scoreText(p.BY, format));
}

void frmTradeOffsB::showDifferences()
{
    const auto diff = [](const platform::TextBox& a, const platform::TextBox& b) {
        // The differences are taken from the shown texts, not from the exact scores. Rounding to
        // the four decimals of Currency removes binary residue: 0.3 - 0.1 gives 0.2 and not
        // 0.19999999999999998.
        const double v = platform::Currency::fromDouble(platform::Val(a.text()) - platform::Val(b.text())).toDouble();
        return QString::number(v, 'g', 15);
    };
    labTradeOffDiff1->setCaption(diff(*txtTradeOffAFirstScore, *txtTradeOffBFirstScore));
    labTradeOffDiff2->setCaption(diff(*txtTradeOffASecondScore, *txtTradeOffBSecondScore));
}

void frmTradeOffsB::showPair()
{
    DisplayLabText(*labPCCriterion1, TargetAttID);
    DisplayLabText(*labPCCriterion2, PairRefAttID);
    // Brings the captions, axes and boxes to the current pair. The points and the region are not
    // placed here.
    DisplayChart(TargetAttID, PairRefAttID);
    DisplayScoresInTxtBox(TargetAttID);
    showDifferences();
}

void frmTradeOffsB::drawRegion()
{
    // The pair of the two references has no uncertainty region, so the area is only cleared.
    if (isReferencePair()) {
        picTradeOffsRange->cls();
        return;
    }
    Draw_UncertaintyRegion(*picTradeOffsRange, regionScale(), CurrentABPoints);
}

void frmTradeOffsB::takePointScores(const platform::ImageBox& point, double cx, double cy, const QString& format)
{
    const weightratios::GraphSquare sq = area();
    const double sx = weightratios::XtoScore(sq, cx, XLow, XUnit);
    const double sy = weightratios::YtoScore(sq, cy, YHigh, YUnit);
    const bool isA = platform::controlTag(point) == QStringLiteral("PointA");
    (isA ? txtTradeOffAFirstScore : txtTradeOffBFirstScore)->setText(scoreText(sx, format));
    (isA ? txtTradeOffASecondScore : txtTradeOffBSecondScore)->setText(scoreText(sy, format));
    (isA ? CurrentABPoints.AX : CurrentABPoints.BX) = static_cast<float>(sx);
    (isA ? CurrentABPoints.AY : CurrentABPoints.BY) = static_cast<float>(sy);
}

void frmTradeOffsB::collapseAfterDrop()
{
    // A region belongs to the place of A and B it was grown around. After a drop it is collapsed
    // in the record and wiped from the picture, before the judgement is checked with the new
    // scores.
    CollapseRegion(CurrentABPoints);
    picTradeOffsRange->cls();
    checkCurrentJudgement();
}

void frmTradeOffsB::picTradeOffsRange_DragDrop(QWidget* Source, double X, double Y)
{
    // The edges themselves count as inside, so 0 and 3600 are accepted. The check also covers
    // drops passed on by point_DragDrop: on a point centred at the right edge, whose image starts
    // at 3480, an X of 200 becomes 3680 and is refused. The dragged point then stays where it was.
    if (X < 0 || X > AreaSide || Y < 0 || Y > AreaSide) {
        platform::Beep();
        return;
    }
    // A source that is not an image box becomes null here and matches neither point, so foreign
    // drags are ignored.
    auto* point = qobject_cast<platform::ImageBox*>(Source);
    if (point != shpPCA && point != shpPCB)
        return;
    // X and Y are the new centre. A drop at 1800 puts the left edge of the image at 1680, and the
    // scores are read from 1800.
    placePoint(*point, X - PointSide / 2, Y - PointSide / 2);
    takePointScores(*point, X, Y, QStringLiteral("0.##"));
    collapseAfterDrop();
}

void frmTradeOffsB::point_DragDrop(platform::ImageBox& target, QWidget* Source, double X, double Y)
{
    auto* point = qobject_cast<platform::ImageBox*>(Source);
    if (point != shpPCA && point != shpPCB)
        return;
    // X and Y count from the corner of the image that was hit, so the position of that image is
    // added to get area coordinates.
    if (point != &target) {
        // One point dropped on the other: a drop on the area at that place.
        picTradeOffsRange_DragDrop(Source, pointLeft(target) + X, pointTop(target) + Y);
        return;
    }
    // A point dropped on its own image moves by the offset from its centre.
    placePoint(*point, pointLeft(*point) + X - PointSide / 2, pointTop(*point) + Y - PointSide / 2);
    // In this case A's scores keep at least one decimal, so 5 is shown as 5.0, while B's are shown
    // as 5.
    const bool isA = point == shpPCA;
    takePointScores(*point, pointLeft(*point) + PointSide / 2, pointTop(*point) + PointSide / 2,
                    isA ? QStringLiteral("0.0#") : QStringLiteral("0.##"));
    collapseAfterDrop();
}

void frmTradeOffsB::picPCGraph_DragDrop(QWidget*, double X, double Y)
{
    // A drop on the margin around the area moves nothing and only beeps.
    if (X < AreaLeft || X > AreaLeft + AreaSide || Y < AreaTop || Y > AreaTop + AreaSide)
        platform::Beep();
}

void frmTradeOffsB::picPCGraph_DragOver(QWidget* Source, int State)
{
    // State 0, entering the picture, gives both points their drag icons; state 1, leaving it,
    // beeps and takes the icon from the dragged one. Other states change nothing, so the icon is
    // not reloaded on every move.
    if (State == 0) {
        common::LoadDragIcon(*shpPCA, data().OrvexDir, common::TradeOffPoint::A);
        common::LoadDragIcon(*shpPCB, data().OrvexDir, common::TradeOffPoint::B);
    } else if (State == 1 && Source) {
        platform::Beep();
        platform::setDragIcon(*Source, QPixmap());
    }
}

bool frmTradeOffsB::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == shpPCA || watched == shpPCB)) {
        // The scores now come from the drag, so a pending edit must not be applied when a box
        // loses the focus. The event is not consumed but goes on to the base class.
        ScoresEdited = false;
        common::LoadDragIcon(*static_cast<platform::ImageBox*>(watched), data().OrvexDir,
                             watched == shpPCA ? common::TradeOffPoint::A : common::TradeOffPoint::B);
    }
    return TlvPage::eventFilter(watched, event);
}

void frmTradeOffsB::tbMov_ButtonClick(const QString& key)
{
    // The prefix test covers the Back keys as well: MovLeftBack also starts with MovLeft.
    // Orientation 1 stands for a region grown sideways, 2 for one grown up and down.
    const bool horizontal = key.startsWith(QStringLiteral("MovLeft")) || key.startsWith(QStringLiteral("MovRight"));
    CurrentABPoints.AOrientation = horizontal ? 1 : 2;
    EnableMovButtons(CurrentABPoints.AOrientation);
    const auto& v = data().records.DocValueFunctions;
    const NudgeLimits limits{static_cast<float>(v.ScoreMinimum.at(static_cast<std::size_t>(TargetAttID))),
                             static_cast<float>(v.ScoreMaximum.at(static_cast<std::size_t>(TargetAttID))),
                             static_cast<float>(v.ScoreMinimum.at(static_cast<std::size_t>(PairRefAttID))),
                             static_cast<float>(v.ScoreMaximum.at(static_cast<std::size_t>(PairRefAttID)))};
    // Nudge changes the region in CurrentABPoints within the score ranges of both attributes. A
    // result other than 0 is the button to switch off in the toolbar the key came from. This
    // follows EnableMovButtons, so that call cannot switch the button on again.
    const int button = Nudge(CurrentABPoints, key, HorizontalStep, VerticalStep, limits);
    if (button != 0) {
        platform::Toolbar* tb = key.startsWith(QStringLiteral("MovLeft"))    ? tbMovLeft
                                : key.startsWith(QStringLiteral("MovRight")) ? tbMovRight
                                : key.startsWith(QStringLiteral("MovUp"))    ? tbMovUp
                                                                             : tbMovDown;
        tb->setButtonEnabled(tb->buttonKey(button), false);
    }
    // The region is redrawn from the changed record before the judgement is checked.
    drawRegion();
    checkCurrentJudgement();
}

// The step is the number at the start of the chosen list text, so the entries have to begin with
// one.
void frmTradeOffsB::cmbChangeH_Click() { HorizontalStep = platform::Val(cmbChangeH->text()); }
void frmTradeOffsB::cmbChangeV_Click() { VerticalStep = platform::Val(cmbChangeV->text()); }

void frmTradeOffsB::tbScoreChanger_ButtonClick(int Index, const QString& key)
{
    ScoresEdited = true;
    if (Index < 0 || Index > 3 || (key != QStringLiteral("Up") && key != QStringLiteral("Down")))
        return;
    const bool target = Index == 0 || Index == 2;
    // One click moves the score by a hundredth of its attribute's range: with 0 to 60 the step is
    // 0.6, and 30 becomes 30.6. Only the text changes here; the range check and the move of the
    // point follow when the boxes are applied.
    const double step = target ? (XHigh - XLow) / 100.0 : (YHigh - YLow) / 100.0;
    platform::TextBox& b = box(Index);
    const double v = platform::Val(b.text());
    b.setText(scoreText(key == QStringLiteral("Up") ? v + step : v - step, QStringLiteral("0.##")));
}

bool frmTradeOffsB::CheckEnteredDataF(platform::TextBox& b) { return checkRange(b, XLow, XHigh); }
bool frmTradeOffsB::CheckEnteredDataS(platform::TextBox& b) { return checkRange(b, YLow, YHigh); }

bool frmTradeOffsB::checkRange(platform::TextBox& b, float low, float high)
{
    const double v = platform::Val(b.text().trimmed());
    // Both ends belong to the range. The result is also left in ScoreError, which each check
    // overwrites and ApplyScoreBoxes reads afterwards.
    ScoreError = v < low || v > high;
    if (!ScoreError)
        return true;
    platform::Beep();
    // Taking the focus back from the box the user moved to must not apply the boxes once more from that
    // box's LostFocus: the refusal would be shown twice.
    const auto focusBack = [this, &b] {
        refusing_ = true;
        b.setFocus();
        b.setSelStart(0);
        b.setSelLength(static_cast<int>(b.text().size()));
        refusing_ = false;
    };
    focusBack();
    // The ends as Singles in their shortest text.
    platform::MsgBox(QStringLiteral("The data you entered should be in the relevant score range [") +
                         platform::Str(Variant(low)).trimmed() + QStringLiteral(", ") + platform::Str(Variant(high)).trimmed() +
                         QStringLiteral("]!"),
                     platform::vbExclamation, QStringLiteral("Orvex"));
    // The message box took the focus and with it the box's selection; the focus change that raised the
    // check ends after it, so the box is selected again once it has.
    focusBack();
    // The box is the timer's context object, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, &b, [&b] {
        b.setSelStart(0);
        b.setSelLength(static_cast<int>(b.text().size()));
    });
    return false;
}

void frmTradeOffsB::CheckData()
{
    // Stops at the first refused box. A later box in range would set ScoreError back to false and
    // hide the refusal, and each further bad box would bring up its own message.
    if (!CheckEnteredDataF(*txtTradeOffAFirstScore))
        return;
    if (!CheckEnteredDataF(*txtTradeOffBFirstScore))
        return;
    if (!CheckEnteredDataS(*txtTradeOffASecondScore))
        return;
    // The result needs no test here, since ScoreError already holds it for the caller.
    CheckEnteredDataS(*txtTradeOffBSecondScore);
}

void frmTradeOffsB::ApplyScoreBoxes()
{
    CheckData();
    // One refused box leaves all four scores unchanged, so the points never move on a partly valid
    // entry.
    if (ScoreError)
        return;
    ABPointRec& p = CurrentABPoints;
    // A box still showing its score (two decimals at most) keeps the exact score: re-reading the shown text
    // would move a point the user never touched.
    const auto take = [](float& score, const platform::TextBox& b) {
        // A score of 16.666667 is shown as 16.67. If the box still reads 16.67 the two numbers are
        // equal and the score is kept; if 16.7 was typed they differ and the score becomes 16.7.
        const double typed = platform::Val(b.text());
        if (typed != platform::Val(scoreText(score, QStringLiteral("0.##"))))
            score = static_cast<float>(typed);
    };
    take(p.AX, *txtTradeOffAFirstScore);
    take(p.AY, *txtTradeOffASecondScore);
    take(p.BX, *txtTradeOffBFirstScore);
    take(p.BY, *txtTradeOffBSecondScore);
    // Typed scores keep the region's direction; the region itself collapses onto A.
    p.ALX = p.AUX = p.AX;
    p.ALY = p.AUY = p.AY;
    // This also checks the judgement, so no separate call is needed as there is after a drop.
    PositioningAandB();
}

} // namespace tlvdea
