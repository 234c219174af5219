/*
 * Runs a three-step wizard window that collects score ranges, the top of the value scale and an
 * elicitation technique, then hands over to the chosen technique's page. The steps are panels
 * stacked on the same rectangle, and the one brought to the front is the one seen; Step_ records
 * which it is and decides what Next and Back do. Loading copies the received data into working
 * data, and the steps change the working and run data shared through data(). Other windows are
 * reached only through raised events, and Finish, Cancel and Help go to the wizard's common
 * handlers.
 */
#include "frmCvnSettings.h"

#include "CvnRangesStep.h"
#include "TechniquePictures.h"

#include <PageLayout.h>
#include <ValueScale.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <cmath>

namespace curvana {

namespace {

using platform::CanvasPoint;

// Indexed by step number, in the order of picPanel_, because showStep uses one number for both.
const QString Captions[3] = {
    QStringLiteral("Value Function Wizard: Specify Potential Performance Ranges"),
    QStringLiteral("Value Function Wizard: Determine Value Range for Value Measurement"),
    QStringLiteral("Value Function Wizard: Select a Technique to Construct Value Functions"),
};

// The texts of one technique: the option button's caption, and the line shown under the picture
// once it is chosen. Only the option text carries the asterisk that the note on the second tab
// refers to.
struct Technique {
    const char* option;
    const char* label;
};
// The index is the technique code that ends up in SelTechnique. The same code indexes available_
// and options_ and, plus one, the picture list, so the order here cannot change alone. Codes 0 to
// 3 stand on the first tab and 4 to 7 on the second.
const Technique Techniques[SettingsPage] = {
    {"Midpoint setting", "Selected technique: Midpoint Setting"},
    {"Direct rating", "Selected technique: Direct Rating"},
    {"Curve drawing", "Selected technique: Curve Drawing"},
    {"Category identification", "Selected technique: Category Identification"},
    {"Difference standard sequence", "Selected technique: Difference Standard Sequence"},
    {"Bisection", "Selected technique: Bisection"},
    {"Variable probability judgment *", "Selected technique: Variable Probability Judgment"},
    {"Variable certainty equivalent judgment *", "Selected technique: Variable Certainty Equivalent Judgment"},
};

// The value-scale picture's plot, in its user scale (0, 0)-(100, 100) with y downward.
constexpr double PlotLeft = 16, PlotRight = 94, PlotTop = 14, PlotBottom = 84;

// The row starts at 5880, below the panels, which end at 5700, so no panel can cover the buttons
// when it comes to the front.
platform::CommandButton* button(const QString& caption, QWidget* parent, double left)
{
    return placedButton(caption, parent, left, 5880, 1095);
}

// The static value-function chart of the value-scale step: a rising curve from the lowest score's value
// to the highest score's; the value labels beside it are labels of their own.
void drawValueScaleChart(platform::PictureBox& pic)
{
    pic.setAutoRedraw(true);
    pic.setBackColor(platform::RGB(255, 255, 255));
    pic.cls();
    pic.scale(0, 0, 100, 100);
    pic.setFontBold(true);
    const QString title = QStringLiteral("VALUE FUNCION CHART");
    pic.setCurrentX((100 - std::abs(pic.textWidth(title))) / 2);
    pic.setCurrentY(2);
    pic.print(title);
    pic.setFontBold(false);
    for (int i = 1; i <= 4; ++i) {
        // Four equal steps of 17.5 up from the bottom give lines at 66.5, 49, 31.5 and 14; the
        // last is the plot's top edge. The ticks below use the same formula, and the labels built
        // beside the chart rely on the same spacing.
        const double y = PlotBottom - i * (PlotBottom - PlotTop) / 4;
        pic.line(CanvasPoint{PlotLeft, y}, CanvasPoint{PlotRight, y}, platform::RGB(210, 210, 210));
    }
    pic.line(CanvasPoint{PlotLeft, PlotTop - 4}, CanvasPoint{PlotLeft, PlotBottom});
    pic.line(CanvasPoint{PlotLeft, PlotBottom}, CanvasPoint{PlotRight + 3, PlotBottom});
    for (int i = 0; i <= 4; ++i) {
        const double y = PlotBottom - i * (PlotBottom - PlotTop) / 4;
        pic.line(CanvasPoint{PlotLeft - 1.5, y}, CanvasPoint{PlotLeft, y});
    }
    pic.setCurrentX(2);
    pic.setCurrentY(PlotTop - 10);
    pic.print(QStringLiteral("V(S)"));
    pic.setCurrentX(PlotRight + 2);
    pic.setCurrentY(PlotBottom - 6);
    pic.print(QStringLiteral("S"));
    pic.setCurrentX(PlotLeft - 2);
    pic.setCurrentY(PlotBottom + 2);
    pic.print(QStringLiteral("lowest"));
    const QString highest = QStringLiteral("highest");
    pic.setCurrentX(PlotRight - std::abs(pic.textWidth(highest)) / 2);
    pic.setCurrentY(PlotBottom + 2);
    pic.print(highest);
    pic.setDrawWidth(2);
    double px = PlotLeft, py = PlotBottom;
    for (int k = 1; k <= 30; ++k) {
        const double t = k / 30.0;
        // A concave rise scaled to end exactly at 1. Halfway, t = 0.5 gives v of about 0.73, hence
        // x = 55 and y = 84 - 0.73 * 70, about 33.
        const double v = (1 - std::exp(-2 * t)) / (1 - std::exp(-2.0));
        const double x = PlotLeft + t * (PlotRight - PlotLeft);
        const double y = PlotBottom - v * (PlotBottom - PlotTop);
        pic.line(CanvasPoint{px, py}, CanvasPoint{x, y}, platform::RGB(0, 0, 200));
        px = x;
        py = y;
    }
    // Puts back the thin pen, so that later drawing on this picture box does not inherit the thick
    // one.
    pic.setDrawWidth(1);
}

} // namespace

frmCvnSettings::frmCvnSettings(std::shared_ptr<CvnMainData> data, std::array<bool, SettingsPage> available)
    : CvnPage(std::move(data)), available_(available), imgListTechniques_(techniquePictures())
{
    setCaption(Captions[0]);
    setClientSize(9180, 6420);
    // The parameter named data hides the accessor and has already been moved into the base class,
    // so the shared data must be reached through this->data().
    ranges_ = new CvnRangesStep(this->data(), this);
    picPanel_[0] = ranges_;
    picPanel_[1] = new QWidget(this);
    picPanel_[2] = new QWidget(this);
    for (QWidget* panel : picPanel_) {
        platform::moveControl(*panel, 0, 0, 9180, 5700);
        // The panels overlap completely; an opaque background is what lets the front one hide the
        // other two.
        panel->setAutoFillBackground(true);
    }
    buildValueScalePanel(*picPanel_[1]);
    buildTechniquePanel(*picPanel_[2]);

    cmdHelp_ = button(QStringLiteral("&Help"), this, 240);
    cmdBack_ = button(QStringLiteral("< &Back"), this, 3960);
    cmdNext_ = button(QStringLiteral("&Next >"), this, 5055);
    cmdFinish_ = button(QStringLiteral("&Finish"), this, 6480);
    cmdCancel_ = button(QStringLiteral("&Cancel"), this, 7845);
    cmdCancel_->setCancelButton(true);

    connect(cmdNext_, &platform::CommandButton::Click, this, [this] { cmdNext_Click(); });
    connect(cmdBack_, &platform::CommandButton::Click, this, [this] { cmdBack_Click(); });
    connect(cmdFinish_, &platform::CommandButton::Click, this, [this] { finishWizard(); });
    connect(cmdCancel_, &platform::CommandButton::Click, this, [this] { cancelWizard(); });
    connect(cmdHelp_, &platform::CommandButton::Click, this, [this] { showWizardHelp(); });
}

void frmCvnSettings::buildValueScalePanel(QWidget& panel)
{
    wrappedLabel(QStringLiteral("    To create single-attribute value functions, you have to assign arbitrary minimum and "
                                "maximum values to the end points of performance scores. Usually, the value associated "
                                "with the lowest end points are set to 0, while the values associated with the highest "
                                "end points would be set to an arbitrary positive number such as 1, 10 or 100."),
                 &panel, 240, 180, 8700, 1020);
    wrappedLabel(QStringLiteral("Maximum value:"), &panel, 240, 1560, 1500, 285);
    // An editable combo: besides the listed scales the user may type another maximum, which Next
    // reads from the text and checks.
    cmbMaxVal_ = new platform::ComboBox(platform::ComboBox::DropdownCombo, &panel);
    platform::moveControl(*cmbMaxVal_, 1740, 1500, 1500, 315);
    cmbMaxVal_->setObjectName(QStringLiteral("cmbMaxVal"));
    connect(cmbMaxVal_, &platform::ComboBox::Click, this, [this] { cmbMaxVal_Click(); });

    constexpr double chartLeft = 4380, chartTop = 1380, chartWidth = 4560, chartHeight = 3960;
    picVFChart_ = new platform::PictureBox(&panel);
    platform::moveControl(*picVFChart_, chartLeft, chartTop, chartWidth, chartHeight);
    drawValueScaleChart(*picVFChart_);
    for (int i = 0; i < 5; ++i) {
        auto* l = new platform::Label(QString(), &panel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Converts the chart's 0 to 100 scale into the panel's units so each label sits beside its
        // tick. The first is at 1380 + 14 * 39.6 = 1934.4 and the last at 1380 + 84 * 39.6 =
        // 4706.4. Label 0 is therefore the topmost. Subtracting 135, half the label's height,
        // centres it on the tick.
        const double y = chartTop + (PlotTop + i * (PlotBottom - PlotTop) / 4) * chartHeight / 100;
        platform::moveControl(*l, chartLeft - 900, y - 135, 840, 270);
        ChartLbl_[i] = l;
    }
    // Must follow the loop, which creates the five labels this call writes to.
    setChartLabels(0);
}

void frmCvnSettings::buildTechniquePanel(QWidget& panel)
{
    wrappedLabel(QStringLiteral("    In estimating sample points on the value function curves, you may use either "
                                "numerical or indifference estimation techniques. Please select one of techniques."),
                 &panel, 240, 180, 8700, 600);
    tsTechniques_ = new platform::TabStrip(&panel);
    constexpr double tabLeft = 240, tabTop = 960;
    platform::moveControl(*tsTechniques_, tabLeft, tabTop, 5400, 4380);
    tsTechniques_->addTab(QStringLiteral("Numerical estimations"), QStringLiteral("NumEst"));
    tsTechniques_->addTab(QStringLiteral("Indifference estimations"), QStringLiteral("IndEst"));
    const QString notes[2] = {
        QStringLiteral("Note that: the above techniques use stimuli that are based on riskless outcomes."),
        QStringLiteral("Note that: the techniques with \"*\" use stimuli based on gambles. Therefore, value functions "
                       "created by the last two techniques can be regarded as utility functions."),
    };
    for (int f = 0; f < 2; ++f) {
        auto* frame = new platform::Frame(QString(), &panel);
        // The frames are siblings of the tab strip, not its children, and both take its client
        // area. Changing tabs therefore does not switch them by itself; tsTechniques_Click does so
        // by z-order.
        platform::moveControl(*frame, tsTechniques_->clientLeft() + 60, tsTechniques_->clientTop() + 60,
                              tsTechniques_->clientWidth() - 120, tsTechniques_->clientHeight() - 120);
        frame->setAutoFillBackground(true);
        for (int k = 0; k < 4; ++k) {
            // Four options per frame: the third option of the second frame has code 4 * 1 + 2 = 6.
            const int code = 4 * f + k;
            auto* option = new platform::OptionButton(QString::fromUtf8(Techniques[code].option), frame);
            platform::moveControl(*option, 360, 300 + k * 480, 4200, 330);
            // A technique without an available page stays visible but cannot be picked.
            option->setEnabled(available_[code]);
            connect(option, &platform::OptionButton::Click, this, [this, code] { opt_Click(code); });
            options_[code] = option;
        }
        wrappedLabel(notes[f], frame, 360, 2340, 4440, 900);
        (f == 0 ? frameNumEst_ : frameIndEst_) = frame;
    }
    connect(tsTechniques_, &platform::TabStrip::Click, this, [this] { tsTechniques_Click(); });

    picTechniques_ = new platform::ImageBox(&panel);
    platform::moveControl(*picTechniques_, 5880, 1080, 3060, 2400);
    picTechniques_->setAlignment(Qt::AlignCenter);
    platform::setSunkenBorder(*picTechniques_);
    picTechniques_->setAutoFillBackground(true);
    picTechniques_->setPalette(QPalette(Qt::white));
    lblSelTechnique_ = wrappedLabel(QStringLiteral("Selected technique: none"), &panel, 5880, 3600, 3060, 600);
    QFont bold = lblSelTechnique_->font();
    bold.setBold(true);
    lblSelTechnique_->setFont(bold);
}

// The argument is a position in the list of scales, not a scale value. The label texts must come
// in the order of ChartLbl_, from the top of the chart down.
void frmCvnSettings::setChartLabels(int listIndex)
{
    const QStringList labels = valueScaleLabels(listIndex);
    for (int i = 0; i < 5; ++i)
        ChartLbl_[i]->setCaption(labels[i]);
}

// Changes only the caption and the panel in front. The caller must also set Step_ and the buttons,
// or Next and Back would act for a different step than the one on view.
void frmCvnSettings::showStep(int step)
{
    setCaption(Captions[step]);
    platform::zOrder(*picPanel_[step], 0);
}

// Prepares the data before the controls that show it: the working ranges are loaded first, then
// the attribute list is filled, and only then is an attribute selected. The inner block ends the
// hourglass before the status message is raised.
void frmCvnSettings::onLoad()
{
    Loading_ = true;
    ranges_->setLoading(true);
    {
        const platform::Hourglass busy;
        center();
        Step_ = 0;
        setCaption(Captions[0]);
        CvnMainData& d = data();
        LoadWorkingRanges(d);
        // Finish before a scale is chosen exports the document's own scale, never 0.
        d.working.MaxVal = startingValueScale(d.received.MaxVal);
        cmdBack_->setEnabled(false);
        cmdFinish_->setEnabled(false);
        cmdNext_->setEnabled(true);
        ranges_->fillAttributes();
        preselectTechnique();
        platform::zOrder(*picPanel_[0], 0);
        Loading_ = false;
        // The flag has to be dropped before the list index is set below; while it is on, choosing
        // an attribute draws nothing and the range chart would stay empty.
        ranges_->setLoading(false);
        d.run.CurAttID = 0;
        ranges_->cmbSelAtt().setListIndex(0);
    }
    raise([](CvnPageEvents& e) { e.SendMasseges(QStringLiteral("Specify single-attribute value functions.")); });
}

// Opens the wizard on the technique stored for attribute 0. If that entry is absent, not numeric,
// fractional or outside the known codes, it returns without selecting anything.
void frmCvnSettings::preselectTechnique()
{
    const VariantArray& stored = data().received.VFTechniqueID;
    if (!stored.contains(0) || !platform::IsNumeric(stored(0)))
        return;
    const double value = CDbl(stored(0));
    // Tested while still a double, so the cast below only sees a whole number in range: 2.5 and -1
    // are turned away, 5 passes.
    if (value != std::floor(value) || value < 0 || value >= SettingsPage)
        return;
    int code = static_cast<int>(value);
    // A technique this wizard has no page for opens on the mid-point technique instead.
    if (!available_[code])
        code = MidPoint;
    // Tabs count from 1 while codes count from 0: code 5 selects tab 2. The frame is raised here
    // as well, so that it matches the tab.
    tsTechniques_->setSelectedItem(code < 4 ? 1 : 2);
    platform::zOrder(code < 4 ? *frameNumEst_ : *frameIndEst_, 0);
    options_[code]->setValue(true);
}

// Closing the window takes the same path as the Cancel button. The flag parameter is left
// untouched, so this handler never asks for the window to stay open.
void frmCvnSettings::onUnload(bool&)
{
    cancelWizard();
}

// Checks the current step and moves on only if its input holds; an early return leaves Step_ and
// the panel as they were. The last step has no successor here and passes control to another page.
void frmCvnSettings::cmdNext_Click()
{
    CvnMainData& d = data();
    switch (Step_) {
    case 0: {
        const platform::Hourglass busy;
        if (!ranges_->checkOnNext())
            return;
        cmdBack_->setEnabled(true);
        cmdFinish_->setEnabled(false);
        cmdNext_->setEnabled(true);
        // This step can be left more than once by way of Back, so the list is emptied first;
        // otherwise the scales would be listed twice. The box then starts again from the
        // document's scale, not from one chosen on an earlier pass.
        cmbMaxVal_->clearItems();
        for (std::int16_t scale : ListedValueScales)
            cmbMaxVal_->addItem(QString::number(scale));
        const std::int16_t storedScale = d.received.MaxVal;
        if (storedScale == ListedValueScales[0])
            cmbMaxVal_->setListIndex(0);
        else if (storedScale == ListedValueScales[1])
            cmbMaxVal_->setListIndex(1);
        else
            // No list item: the box shows the document's own scale, so Next keeps it.
            cmbMaxVal_->setText(QString::number(startingValueScale(storedScale)));
        showStep(1);
        // Runs after the ranges were accepted, and again on every later pass through this step, so
        // a range changed after Back is followed by a new initialisation.
        InitVFunWorkData(d);
        raise([](CvnPageEvents& e) {
            e.SendMasseges(QStringLiteral("Specify value ranges of single-attribute value functions."));
        });
        Step_ = 1;
        cmdBack_->setEnabled(true);
        cmdFinish_->setEnabled(true);
        cmdNext_->setEnabled(true);
        break;
    }
    case 1: {
        // The text is read whether the scale was picked or typed. An empty result means it was
        // refused: the message appears and the step stays.
        const std::optional<std::int16_t> scale = typedValueScale(cmbMaxVal_->text());
        if (!scale) {
            platform::MsgBox(QStringLiteral("The maximum value should be a whole number from 1 to 32767!"),
                             platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Orvex"));
            return;
        }
        showStep(2);
        // The ranges step may have left another attribute current; technique pages start from the
        // first.
        d.run.CurAttID = 0;
        d.working.MaxVal = *scale;
        raise([](CvnPageEvents& e) {
            e.SendMasseges(QStringLiteral("Select one of techniques to construct single-attibute value functions."));
        });
        Step_ = 2;
        break;
    }
    default: {
        // Page numbers and technique codes share one numbering: the techniques take the numbers
        // below SettingsPage, and this window is SettingsPage itself. That is why SelTechnique can
        // be passed to ShowForm directly.
        raise([](CvnPageEvents& e) { e.HideForm(SettingsPage); });
        const auto l = static_cast<float>(left());
        const auto t = static_cast<float>(top());
        const auto technique = d.run.SelTechnique;
        // Passes on this window's position along with the page number. Step_ remains 2, so if the
        // window is shown again, it is still at the technique step.
        raise([&](CvnPageEvents& e) { e.ShowForm(technique, l, t); });
        break;
    }
    }
}

// Only the view goes back; working ranges, scale and technique are kept. From step 2 the buttons
// need no change, because steps 1 and 2 enable the same ones. At step 0 nothing happens.
void frmCvnSettings::cmdBack_Click()
{
    if (Step_ == 1) {
        showStep(0);
        cmdBack_->setEnabled(false);
        cmdFinish_->setEnabled(false);
        cmdNext_->setEnabled(true);
        Step_ = 0;
    } else if (Step_ == 2) {
        showStep(1);
        Step_ = 1;
    }
}

void frmCvnSettings::cmbMaxVal_Click()
{
    const int item = cmbMaxVal_->listIndex();
    // With no listed item selected, as when the scale was typed, there is no entry to look up, so
    // the working scale and the labels stay as they are.
    if (item != 0 && item != 1)
        return;
    // The item number indexes the scales directly, which holds because Next fills the list in the
    // order of ListedValueScales.
    data().working.MaxVal = ListedValueScales[item];
    setChartLabels(item);
}

// Switches the visible frame only. The chosen option, its picture and SelTechnique stay, even when
// that option is now on the hidden tab.
void frmCvnSettings::tsTechniques_Click()
{
    const int tab = tsTechniques_->selectedItem();
    if (tab == 1)
        platform::zOrder(*frameNumEst_, 0);
    else if (tab == 2)
        platform::zOrder(*frameIndEst_, 0);
}

void frmCvnSettings::opt_Click(int code)
{
    // The options are spread over two frames but form one choice, so those in both frames are
    // cleared. Picking code 6 also clears a code 2 picked earlier on the other tab.
    for (int k = 0; k < SettingsPage; ++k)
        if (k != code)
            options_[k]->setValue(false);
    data().run.SelTechnique = static_cast<std::int16_t>(code);
    // The picture list counts from 1, so code 0 shows image 1 and code 7 image 8.
    techniquePicture_ = code + 1;
    picTechniques_->setPicture(imgListTechniques_.image(techniquePicture_));
    lblSelTechnique_->setCaption(QString::fromUtf8(Techniques[code].label));
}

} // namespace curvana
