/*
 * Runs the parts that the technique pages share: the control column, the attribute and size lists,
 * the draggable markers and the wizard buttons, laid out from a Design. Choosing an attribute
 * leads through ShowAttValueFunction, which makes sure there are sample points, places the markers
 * and redraws the function chart. A drag hands each new position to movePoint and is recorded as a
 * judgement only on release. Edits go to the working data, Restore copies the received data back
 * over it, and AttDone tells which attributes have been judged. BusyState_ keeps list refilling
 * from being taken for a user's choice.
 */
#include "CvnTechniquePage.h"

#include "MarkerImages.h"
#include <widgets/SavedCanvas.h>

#include <FillAttList.h>
#include <HandedBack.h>
#include <PageLayout.h>
#include <SamplePoints.h>
#include <mdVFGraphs.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>

#include <cmath>

namespace curvana {

namespace {

// Design positions in twips.
constexpr double Column = 6240;
constexpr double ColumnWidth = 3195;
constexpr double ButtonWidth = 1095;

const platform::OleColor Lit = platform::RGB(192, 255, 255);  // &HFFFFC0
const platform::OleColor Unlit = platform::RGB(64, 64, 64);    // &H404040

platform::PictureBox* newChart(QWidget* parent, const char* name, const QRectF& place)
{
    auto* pic = new platform::PictureBox(parent);
    pic->setObjectName(QString::fromLatin1(name));
    platform::moveControl(*pic, place.left(), place.top(), place.width(), place.height());
    pic->setBackColor(platform::RGB(255, 255, 255));
    return pic;
}

// A caption and the label beside it that shows a number.
platform::Label* labelPair(const QString& caption, const char* captionName, const char* name, QWidget* parent,
                           double top)
{
    auto* l = new platform::Label(caption, parent);
    // Only the number label is returned; the object name is how the constructor finds this caption
    // again when it hides the pair.
    l->setObjectName(QString::fromLatin1(captionName));
    platform::moveControl(*l, Column + 60, top + 45, 1620, 255);
    auto* shown = new platform::Label(QString(), parent);
    shown->setObjectName(QString::fromLatin1(name));
    platform::setSunkenBorder(*shown);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::moveControl(*shown, Column + 1680, top, ColumnWidth - 1680, 315);
    return shown;
}

} // namespace

// Fills the polygon given by points[1] to points[pointNum], in pixels; points[0] is not used. The
// vector therefore needs pointNum + 1 entries, for example 5 for a four-sided figure, and with
// fewer, or a pointNum below 1, nothing is drawn.
void DrawFilledPolygon(platform::Canvas& pic, int pointNum, const std::vector<QPoint>& points,
                       platform::OleColor fillColor)
{
    const common::SavedCanvas saved(pic);
    pic.setScaleMode(platform::ScaleMode::Pixels);
    pic.setFillStyle(platform::FillStyle::Solid);
    pic.setFillColor(fillColor);
    pic.setForeColor(fillColor);
    pic.setDrawWidth(1);
    pic.setPolyFillMode(platform::PolyFillMode::Winding);
    if (pointNum >= 1 && static_cast<int>(points.size()) > pointNum)
        pic.polygon(std::vector<QPoint>(points.begin() + 1, points.begin() + 1 + pointNum));
}

// A user scale may run backwards and give a negative extent, hence the absolute value. At 15 twips
// per pixel a canvas 200 pixels wide gives 3000.
double canvasWidthTwips(const platform::Canvas& pic)
{
    return std::abs(pic.widthToPixels(pic.scaleWidth())) * pic.twipsPerPixel();
}

double canvasHeightTwips(const platform::Canvas& pic)
{
    return std::abs(pic.heightToPixels(pic.scaleHeight())) * pic.twipsPerPixel();
}

// The panel is parent to the lists and charts, and a chart is parent to the markers, so each must
// exist before its children are made. C++ initialises members in the order the class declares
// them, not the order written here, so the declarations have to keep that order too.
CvnTechniquePage::CvnTechniquePage(std::shared_ptr<CvnMainData> data, const Design& design)
    : CvnPage(std::move(data)), design_(design), picPanel_(new QWidget(this)),
      cmbAttributes_(new platform::ComboBox(platform::ComboBox::DropdownList, picPanel_)),
      cmbSmpSize_(new platform::ComboBox(platform::ComboBox::DropdownList, picPanel_)),
      lblCurScore_(labelPair(QStringLiteral("Current score:"), "Label3", "lblCurScore", picPanel_, 2940)),
      lblCurValue_(labelPair(design.pointCaption, "Label4", "lblCurValue", picPanel_, 3360)),
      picVFChart_(newChart(picPanel_, "picVFChart", design.vfChart)),
      picRatingChart_(design.ratingChart.isEmpty() ? nullptr
                                                   : newChart(picPanel_, "picRatingChart", design.ratingChart)),
      picScorePoint_(new platform::PictureBox(picRatingChart_ ? picRatingChart_ : picVFChart_)),
      imgListMark_(markerImages(design.markerPixels, design.markerShape))
{
    setCaption(design.caption);
    // The heights follow from the design's contentBottom: at 5400 the buttons stand at 5685, the
    // window is 6225 high and the panel ends at 5565.
    const double buttonRow = design.contentBottom + 285;
    setClientSize(9675, buttonRow + 540);
    platform::moveControl(*picPanel_, 0, 0, 9675, buttonRow - 120);

    auto* label1 = new platform::Label(QStringLiteral("Selected attribute:"), picPanel_);
    platform::moveControl(*label1, Column + 60, 120, 3000, 255);
    cmbAttributes_->setObjectName(QStringLiteral("cmbAttributes"));
    platform::moveControl(*cmbAttributes_, Column, 375, ColumnWidth, 315);

    auto* riskCaption = new platform::Label(QStringLiteral("Risk attitude:"), picPanel_);
    platform::moveControl(*riskCaption, Column + 60, 780, 3000, 255);
    auto* picRiskAttitude = new platform::PictureBox(picPanel_);
    picRiskAttitude->setObjectName(QStringLiteral("picRiskAttitude"));
    platform::moveControl(*picRiskAttitude, Column, 1020, ColumnWidth, 1260);
    picRiskAttitude->setBackColor(platform::RGB(0, 0, 0));
    // The order has to match the RiskAttitude values, because labels are lit by comparing their
    // index with such a value.
    const QString attitudes[3] = {QStringLiteral("Risk Prone"), QStringLiteral("Risk Neutral"),
                                  QStringLiteral("Risk Averse")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new platform::Label(attitudes[i], picRiskAttitude);
        platform::moveControl(*l, 285, 120 + i * 315, 2640, 315);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        setTextColor(*l, i == RiskNeutral ? Lit : Unlit);
        lblRiskAttitude_[i] = l;
    }

    auto* label2 = new platform::Label(QStringLiteral("Sample size:"), picPanel_);
    label2->setObjectName(QStringLiteral("Label2"));
    platform::moveControl(*label2, Column + 60, 2565, 1395, 255);
    cmbSmpSize_->setObjectName(QStringLiteral("cmbSmpSize"));
    platform::moveControl(*cmbSmpSize_, Column + 1500, 2520, ColumnWidth - 1500, 315);

    cmdLinear_ = placedButton(QStringLiteral("&Linear"), picPanel_, Column, 3900, 1530);
    cmdRestore_ = placedButton(QStringLiteral("&Restore"), picPanel_, Column + 1665, 3900, 1530);
    cmdS_ = placedButton(QStringLiteral("&Specification"), picPanel_, Column, 4380, ColumnWidth);
    cmdCUFPrint_ = placedButton(QStringLiteral("&Print"), picPanel_, Column, 4860, ColumnWidth);

    // Pages without a sample-size list or point labels leave their places empty.
    if (design.sampleSizes.empty()) {
        label2->hide();
        cmbSmpSize_->hide();
    }
    if (design.pointCaption.isEmpty())
        for (QWidget* w : {static_cast<QWidget*>(lblCurScore_), static_cast<QWidget*>(lblCurValue_),
                           picPanel_->findChild<QWidget*>(QStringLiteral("Label3")),
                           picPanel_->findChild<QWidget*>(QStringLiteral("Label4"))})
            w->hide();

    auto* frame1 = new platform::Frame(QString(), this);
    platform::moveControl(*frame1, 240, buttonRow - 180, 9195, 30);

    cmdHelp_ = placedButton(QStringLiteral("&Help"), this, 240, buttonRow, ButtonWidth);
    cmdBack_ = placedButton(QStringLiteral("< &Back"), this, 4440, buttonRow, ButtonWidth);
    cmdNext_ = placedButton(QStringLiteral("&Next >"), this, 5535, buttonRow, ButtonWidth);
    cmdFinish_ = placedButton(QStringLiteral("&Finish"), this, 6960, buttonRow, ButtonWidth);
    cmdCancel_ = placedButton(QStringLiteral("&Cancel"), this, 8340, buttonRow, ButtonWidth);
    cmdCancel_->setCancelButton(true);

    platform::PictureBox& marker0 = *picScorePoint_[0];
    marker0.setObjectName(QStringLiteral("picScorePoint"));
    platform::moveControl(marker0, 0, 0, design.markerPixels.width() * 15.0, design.markerPixels.height() * 15.0);
    marker0.setCursor(design.vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    marker0.hide();
    setMarkerImage(0, 1);
    picScorePoint_.on(&platform::PictureBox::MouseDown,
                      [this](int i, int b, int s, double x, double y) { picScorePoint_MouseDown(i, b, s, x, y); });
    picScorePoint_.on(&platform::PictureBox::MouseMove,
                      [this](int i, int b, int s, double x, double y) { picScorePoint_MouseMove(i, b, s, x, y); });
    picScorePoint_.on(&platform::PictureBox::MouseUp,
                      [this](int i, int b, int s, double x, double y) { picScorePoint_MouseUp(i, b, s, x, y); });

    connect(cmbAttributes_, &platform::ComboBox::Click, this, [this] { cmbAttributes_Click(); });
    connect(cmbSmpSize_, &platform::ComboBox::Click, this, [this] { cmbSmpSize_Click(); });
    connect(cmdLinear_, &platform::CommandButton::Click, this, [this] { cmdLinear_Click(); });
    connect(cmdRestore_, &platform::CommandButton::Click, this, [this] { cmdRestore_Click(); });
    connect(cmdS_, &platform::CommandButton::Click, this, [this] { raise([](CvnPageEvents& e) { e.ShowCvnVFS(); }); });
    connect(cmdFinish_, &platform::CommandButton::Click, this, [this] { finishWizard(); });
    connect(cmdBack_, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdCancel_, &platform::CommandButton::Click, this, [this] { cancelWizard(); });
    connect(cmdHelp_, &platform::CommandButton::Click, this, [this] { showWizardHelp(); });
    // "&Print" has no action on the technique pages.
}

platform::PictureBox& CvnTechniquePage::markerChart()
{
    return picRatingChart_ ? *picRatingChart_ : *picVFChart_;
}

// Guards the handlers before they index the data: an empty selection (-1), an attribute without
// size or type, or sample storage that does not reach MaxSmpIndex gives false. The dimensions are
// tested before the two-index lookup. The techniques array is not covered, so code that writes it
// checks it separately.
bool CvnTechniquePage::hasAttribute(int att) const
{
    const CvnMainData& d = data();
    return att >= 0 && att < d.decision.AttNum && d.working.SmpSize.contains(att) && d.working.VFunType.contains(att)
        && d.working.SmpX.dims() == 2 && d.working.SmpX.contains(att, MaxSmpIndex)
        && att < static_cast<int>(d.run.AttDone.size());
}

int CvnTechniquePage::smpSize(int att) const
{
    return data().working.SmpSize.contains(att) ? platform::CInt(data().working.SmpSize(att)) : 0;
}

void CvnTechniquePage::onLoad()
{
    const platform::Hourglass busy;
    // While this is not 0, cmbAttributes_Click returns at once, so filling the list draws nothing
    // from half-prepared controls.
    BusyState_ = 1;
    center();
    cmdBack_->setEnabled(true);
    cmdFinish_->setEnabled(true);
    cmdNext_->setEnabled(false);
    cmbSmpSize_->clearItems();
    for (int n : design_.sampleSizes)
        cmbSmpSize_->addItem(QString::number(n));
    for (int i = 1; i < design_.markerCount; ++i) {
        picScorePoint_.load(i);
        setMarkerImage(i, 1);
    }
    FillAttList(*cmbAttributes_, data());
    raise([](CvnPageEvents& e) { e.SendMasseges(QStringLiteral("Specify single-attribute value functions.")); });
    BusyState_ = 0;
    // With BusyState_ back at 0, this selection runs cmbAttributes_Click and so makes the first
    // drawing; the markers must be loaded by now.
    cmbAttributes_->setListIndex(data().run.CurAttID);
    platform::zOrder(*picPanel_, 0);
}

void CvnTechniquePage::onQueryUnload(bool& cancel, platform::UnloadMode mode)
{
    closeBoxCancelsWizard(cancel, mode);
}

void CvnTechniquePage::onUnload(bool&)
{
    raise([](CvnPageEvents& e) { e.UnloadPage(); });
}

// The position is read before UnloadPage, so the settings page opens where this one stood; the
// unload comes last because the earlier steps still use this page.
void CvnTechniquePage::cmdBack_Click()
{
    raise([this](CvnPageEvents& e) { e.HideForm(design_.technique); });
    const auto l = static_cast<float>(left());
    const auto t = static_cast<float>(top());
    raise([&](CvnPageEvents& e) { e.ShowForm(SettingsPage, l, t); });
    raise([](CvnPageEvents& e) { e.UnloadPage(); });
}

void CvnTechniquePage::resetMarkers(int from)
{
    for (int i = from; i < design_.markerCount; ++i) {
        setMarkerImage(i, 1);
        hideMarker(i);
    }
}

void CvnTechniquePage::cmbAttributes_Click()
{
    if (BusyState_ != 0)
        return;
    const int selected = cmbAttributes_->listIndex();
    if (!hasAttribute(selected))
        return;
    resetMarkers(design_.firstListMarker);
    data().run.CurAttID = static_cast<std::int16_t>(selected);
    lblCurScore_->setCaption(QString());
    lblCurValue_->setCaption(QString());
    ShowAttValueFunction(selected);
}

void CvnTechniquePage::ShowAttValueFunction(int att)
{
    const platform::Hourglass busy;
    WorkingVFunData& w = data().working;
    const int type = platform::CInt(w.VFunType(att));
    // Type 0 with no size is a function that has no points yet. The size 5 is stored before entry
    // 0 is selected, so if the first listed size is 5 the size click finds nothing to change.
    if (type == 0 && smpSize(att) == 0) {
        w.SmpSize(att) = Variant(std::int16_t{5});
        cmbSmpSize_->setListIndex(0);
    } else if (type == 0 || type == 1) {
        // Selecting the entry runs the size click: it finds the size unchanged, or rebuilds the points at
        // the listed size when the function came with a size the list does not offer.
        cmbSmpSize_->setListIndex(smpSizeEntry(smpSize(att)));
    }
    // Read again, because the selection above can have changed the size through cmbSmpSize_Click.
    const int n = smpSize(att);
    preparePoints(att, n, n);
    placeMarkers(att);
    Display_VFGraphMain(*picVFChart_, data(), att, Variant(w.MaxVal));
    ShowRiskAttitude(att);
}

// An unchanged size goes to PrepareSmpPoints even when it is 0 or 1. Going from 0 to 5 starts a
// line; going from 5 to 9 passes both sizes on, so the present curve can supply the new points.
void CvnTechniquePage::preparePoints(int att, int newSize, int oldSize)
{
    // Fewer than two points make no curve to take values from: the function starts again as a line.
    if (oldSize < 2 && newSize != oldSize)
        InitLinearSmpPoints(data(), att, newSize);
    else
        PrepareSmpPoints(data(), att, newSize, oldSize);
}

void CvnTechniquePage::cmbSmpSize_Click()
{
    const int entry = cmbSmpSize_->listIndex();
    const int att = currentAttribute();
    if (entry < 0 || entry >= static_cast<int>(design_.sampleSizes.size()) || !hasAttribute(att))
        return;
    const int n = design_.sampleSizes[entry];
    // BusyState_ is not looked at here: a selection made by ShowAttValueFunction is stopped by
    // this test when it matches the stored size.
    if (smpSize(att) == n)
        return;
    const platform::Hourglass busy;
    PrevSmpSize_ = smpSize(att);
    data().working.SmpSize(att) = Variant(static_cast<std::int16_t>(n));
    // A smaller size uses fewer markers: going from 9 points to 5 would otherwise leave markers 5
    // to 8 showing. Marker 0 is left to beginChart, which hides it.
    resetMarkers(1);
    lblCurScore_->setCaption(QString());
    lblCurValue_->setCaption(QString());
    beforePreparePoints(n);
    preparePoints(att, n, PrevSmpSize_);
    placeMarkers(att);
    Display_VFGraphMain(*picVFChart_, data(), att, Variant(data().working.MaxVal));
}

// Turns the function back into a straight line and counts that as a judgement: the attribute is
// marked done and the result kept, just as after a drag.
void CvnTechniquePage::cmdLinear_Click()
{
    const int att = currentAttribute();
    if (!hasAttribute(att))
        return;
    const platform::Hourglass busy;
    CvnMainData& d = data();
    d.working.VFunType(att) = Variant(std::int16_t{0});
    d.run.AttDone[att] = true;
    for (int i = 1; i < smpSize(att); ++i)
        hideMarker(i);
    PrepareSmpPoints(d, att, smpSize(att), PrevSmpSize_);
    if (d.working.techniques().contains(att))
        d.working.techniques()(att) = Variant(d.run.SelTechnique);
    placeMarkers(att);
    Display_VFGraphMain(*picVFChart_, d, att, Variant(d.working.MaxVal));
    refillAttributes();
    ShowRiskAttitude(att);
    KeepJudgedFunction(d, att);
}

void CvnTechniquePage::cmdRestore_Click()
{
    const int att = currentAttribute();
    if (!hasAttribute(att))
        return;
    const ReceivedVFunData& r = data().received;
    restoreReceived(att, design_.markerCount, r.SmpSize.contains(att) ? platform::CInt(r.SmpSize(att)) : 0);
}

// Copies the received type, technique, size and points of att over the working ones. Markers 1 to
// hideBelow - 1 are hidden first, and copied limits how many points are taken. If nothing was
// received, type and size both become 0, no point is copied, and ShowAttValueFunction then sets
// the size to 5.
void CvnTechniquePage::restoreReceived(int att, int hideBelow, int copied)
{
    CvnMainData& d = data();
    const ReceivedVFunData& r = d.received;
    WorkingVFunData& w = d.working;
    w.VFunType(att) = r.VFunType.contains(att) ? r.VFunType(att) : Variant(std::int16_t{0});
    if (w.techniques().contains(att) && r.VFTechniqueID.contains(att))
        w.techniques()(att) = r.VFTechniqueID(att);
    for (int i = 1; i < hideBelow; ++i)
        hideMarker(i);
    w.SmpSize(att) = r.SmpSize.contains(att) ? r.SmpSize(att) : Variant(std::int16_t{0});
    if (smpSize(att) > 0)
        for (int i = 0; i < std::min(copied, MarkerCount) && r.SmpX.dims() == 2 && r.SmpX.contains(att, i)
                        && r.SmpY.contains(att, i);
             ++i) {
            w.SmpX(att, i) = r.SmpX(att, i);
            w.SmpY(att, i) = r.SmpY(att, i);
        }
    ShowAttValueFunction(att);
    d.run.AttDone[att] = false;
    ForgetJudgedFunction(d, att);
    refillAttributes();
}

// Fills the list again without rerunning the selection, which would hide markers and clear the
// labels just shown. It ends at 0 whatever the state was before, so it must not be called while
// onLoad has the page marked busy.
void CvnTechniquePage::refillAttributes()
{
    BusyState_ = 2;
    FillAttList(*cmbAttributes_, data());
    BusyState_ = 0;
}

void CvnTechniquePage::ShowScorePointLabels(int index)
{
    const int att = currentAttribute();
    const WorkingVFunData& w = data().working;
    if (!w.SmpX.contains(att, index))
        return;
    lblCurScore_->setCaption(scorePointText(w.SmpX(att, index)));
    lblCurValue_->setCaption(valuePointText(w.SmpY(att, index), w.MaxVal));
}

void CvnTechniquePage::ShowRiskAttitude(int att)
{
    const RiskAttitude shown = curvana::ShowRiskAttitude(data(), att);
    if (shown == NoRiskAttitude)
        return;
    for (int i = 0; i < 3; ++i)
        setTextColor(*lblRiskAttitude_[i], i == shown ? Lit : Unlit);
}

// Clears the chart and sets its user scale, which has to be done before markers are placed because
// their size in units comes from that scale. A y1 greater than y2 makes y run upward. Marker 0
// stays hidden until showMarker brings it back.
void CvnTechniquePage::beginChart(platform::Canvas& pic, double x1, double y1, double x2, double y2)
{
    if (auto* box = dynamic_cast<platform::PictureBox*>(&pic))
        box->setAutoRedraw(true);
    hideMarker(0);
    pic.cls();
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::DrawStyle::Solid);
    pic.scale(x1, y1, x2, y2);
}

void CvnTechniquePage::refreshChart(platform::Canvas& pic)
{
    if (auto* box = dynamic_cast<platform::PictureBox*>(&pic))
        box->refresh();
}

// With 5 pixels to a unit, a marker 10 pixels wide is 2 units wide. Heights can be negative on an
// upward scale, hence the absolute values.
QSizeF CvnTechniquePage::markerSizeOn(const platform::Canvas& pic) const
{
    // The marker's pixels over the pixels of one unit of the picture.
    return {design_.markerPixels.width() / std::abs(pic.widthToPixels(1)),
            design_.markerPixels.height() / std::abs(pic.heightToPixels(1))};
}

void CvnTechniquePage::placeMarker(platform::Canvas& pic, int index, double left, double top)
{
    const QSizeF size = markerSizeOn(pic);
    markers_.at(index) = MarkerBox{left, top, size.width(), size.height()};
    // The box is recorded for any canvas, but the widget moves only when the drawing is on the
    // marker chart; drawing on another canvas leaves the screen markers where they are.
    if (&pic == static_cast<platform::Canvas*>(&markerChart()))
        placeWidget(index);
}

void CvnTechniquePage::placeWidget(int index)
{
    if (platform::PictureBox* m = picScorePoint_[index])
        markerChart().placeChild(*m, markers_[index].left, markers_[index].top);
}

// markers_ and the widget are changed together, since the drag code works from markers_ and not
// from the widget's own position.
void CvnTechniquePage::moveMarkerLeft(int index, double left)
{
    markers_.at(index).left = left;
    placeWidget(index);
}

void CvnTechniquePage::moveMarkerTop(int index, double top)
{
    markers_.at(index).top = top;
    placeWidget(index);
}

void CvnTechniquePage::showMarker(int index, const QString& toolTip)
{
    if (platform::PictureBox* m = picScorePoint_[index]) {
        m->setToolTip(toolTip);
        m->raise();
        m->show();
    }
}

void CvnTechniquePage::hideMarker(int index)
{
    if (platform::PictureBox* m = picScorePoint_[index])
        m->hide();
}

// Image 1 is the ordinary marker and 2 the one picked by the mouse. The number is stored even if
// the marker is not loaded.
void CvnTechniquePage::setMarkerImage(int index, int image)
{
    markerImage_.at(index) = image;
    if (platform::PictureBox* m = picScorePoint_[index])
        m->setPicture(imgListMark_.image(image));
}

// Notes where the drag starts and gives the pressed marker image 2. The button is not tested, and
// the two end markers may be picked too: their labels are shown although MouseMove will not move
// them.
void CvnTechniquePage::picScorePoint_MouseDown(int index, int, int, double x, double y)
{
    const int att = currentAttribute();
    if (!hasAttribute(att) || index < 0 || index >= MarkerCount)
        return;
    DragStartY_ = static_cast<float>(y);
    DragStartTop_ = markers_[index].top;
    DragStartX_ = static_cast<float>(x);
    DragStartLeft_ = markers_[index].left;
    for (int i = 0; i < smpSize(att) && i < MarkerCount; ++i)
        setMarkerImage(i, 1);
    setMarkerImage(index, 2);
    showPointLabels(index);
}

// The first and last points stay fixed: of 5 points, only 1 to 3 can be dragged.
void CvnTechniquePage::picScorePoint_MouseMove(int index, int button, int, double x, double y)
{
    const int att = currentAttribute();
    if (button != platform::LeftButton || !hasAttribute(att) || index <= 0 || index >= smpSize(att) - 1
        || index >= MarkerCount)
        return;
    const MarkerBox& m = markers_[index];
    // The mouse's distance from the grip point, divided by DragFactor_, is added to the marker's
    // present centre. With left 40, width 2, a grip at 3, x now 33 and a factor of 15, the result
    // is 41 + 2 = 43. Vertically the sign is turned, as mouse y grows downward while the chart's
    // grows upward.
    const double pos = design_.vertical ? (m.top - m.height / 2) + (DragStartY_ - y) / DragFactor_
                                        : (m.left + m.width / 2) + (x - DragStartX_) / DragFactor_;
    movePoint(index, pos);
}

void CvnTechniquePage::picScorePoint_MouseUp(int index, int button, int, double, double)
{
    const int att = currentAttribute();
    if (button != platform::LeftButton || !hasAttribute(att) || index <= 0 || index >= smpSize(att) - 1
        || index >= MarkerCount)
        return;
    // A plain click leaves the marker in place and must not mark the attribute as done. The
    // comparison uses markers_, so movePoint has to record its moves there.
    const bool moved = design_.vertical ? markers_[index].top != DragStartTop_ : markers_[index].left != DragStartLeft_;
    if (!moved)
        return;
    beforeJudgedRelease();
    CvnMainData& d = data();
    d.run.AttDone[att] = true;
    if (d.working.techniques().contains(att))
        d.working.techniques()(att) = Variant(d.run.SelTechnique);
    showPointLabels(index);
    d.run.CurSmpPointID = static_cast<std::int16_t>(index);
    Display_VFGraphMain(*picVFChart_, d, att, Variant(d.working.MaxVal));
    refillAttributes();
    ShowRiskAttitude(att);
    KeepJudgedFunction(d, att);
}

} // namespace curvana
