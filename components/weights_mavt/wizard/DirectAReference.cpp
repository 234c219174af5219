// The reference step of the direct page (the final order as rows of reference buttons) and the hinge to
// the ratio step: the initial ratios, the target list and the target's names, faces and score ranges.
#include "AttributeColours.h"
#include <widgets/PictureArray.h>
#include "frmDirectA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

namespace tolvane {

namespace {
// Row layout, button size and marker position all use this one height; they would drift apart if
// one of them used another.
constexpr double h = OrderPositions::ButtonHeight;
// Side of the square marker, used both to size it and to centre it against a button.
constexpr double IndicatorSide = 155;
}

// Builds the second panel with element 0 of each control array hidden. DisplayFinalOrder later
// loads the further rows and numbers, and places and shows what the order needs.
void frmDirectA::buildReferenceStep()
{
    using platform::moveControl;
    QWidget* panel = picPanel[1];
    Label3 = new platform::Label(QStringLiteral("Actual importance order:"), panel);
    moveControl(*Label3, 180, 60, 2400, 255);
    picOrderFrame = new platform::PictureBox(panel);
    picOrderFrame->setBackColor(platform::vbWindowBackground);
    moveControl(*picOrderFrame, 120, 300, 4635, 5100);
    // The rows live on this inner box, a child of the frame, so the frame clips it and scrolling
    // only has to move the box. Its width of 4395 and the bar's 240 make up the frame's 4635.
    picOP = new platform::PictureBox(picOrderFrame);
    picOP->setBackColor(platform::vbWindowBackground);
    moveControl(*picOP, 0, 0, 4395, 5100);
    vsrO = new platform::ScrollBar(Qt::Vertical, picOrderFrame);
    moveControl(*vsrO, 4395, 0, 240, 5040);
    vsrO->setVisible(false);
    auto* row0 = new platform::PictureBox(picOP);
    row0->setBackColor(RowColour);
    moveControl(*row0, 540, 120, 3615, 455);
    row0->setVisible(false);
    picO = std::make_unique<platform::ControlArray<platform::PictureBox>>(row0);
    auto* number0 = new platform::Label(QStringLiteral("1"), picOP);
    moveControl(*number0, 240, 120, 315, 255);
    platform::setSunkenBorder(*number0);
    number0->setAlignment(Qt::AlignCenter);
    platform::setControlBackColor(*number0, NumberColour);
    number0->setVisible(false);
    lblOID = std::make_unique<platform::ControlArray<platform::Label>>(number0);
    auto* button0 = new platform::CommandButton(QString(), picOP);
    moveControl(*button0, 770, 0, 3135, h);
    button0->setVisible(false);
    cmdAttButtons = std::make_unique<platform::ControlArray<platform::CommandButton>>(button0);
    picIndicator = new platform::PictureBox(picOP);
    picIndicator->setBackColor(platform::RGB(0, 0, 255));
    // Sits between the buttons' right edge, 770 + 3135 = 3905, and the row's, 540 + 3615 = 4155.
    // The marker spans 3960 to 4115.
    moveControl(*picIndicator, 3960, 0, IndicatorSide, IndicatorSide);
    picIndicator->setVisible(false);
    lblNotice2 = new platform::Label(QStringLiteral("Click a specific attribute button on the left to select a reference "
                                                    "attribute for pairwise comparisons between the attributes"),
                                     panel);
    lblNotice2->setWordWrap(true);
    platform::setControlForeColor(*lblNotice2, platform::RGB(192, 0, 0));
    moveControl(*lblNotice2, 4980, 300, 4335, 1095);
    Label5 = new platform::Label(QStringLiteral("The reference attribute:"), panel);
    moveControl(*Label5, 4980, 1560, 2400, 255);
    lblRefAtt = new platform::Label(QString(), panel);
    platform::setSunkenBorder(*lblRefAtt);
    moveControl(*lblRefAtt, 4980, 1800, 3435, 315);
    lblNotice3 = new platform::Label(
        QStringLiteral("    Notice that: (1) The attributes in the 1st group are the most important, the ones in the 2nd "
                       "group are less important relative to the 1st group, and so on. (2) The attributes with red "
                       "labels are benefit-oriented, while the ones with blue labels are cost-oriented."),
        panel);
    lblNotice3->setWordWrap(true);
    moveControl(*lblNotice3, 4980, 2400, 4335, 2400);

    // The array index is the attribute index, because DisplayFinalOrder places button i for
    // attribute i.
    cmdAttButtons->on(&platform::CommandButton::Click,
                      [this](int i) { cmdAttButtons_Click(static_cast<std::int16_t>(i)); });
    // The box moves up by the bar's value: at 600 its top is -600, and what lay 600 down appears
    // at the frame's top. Both signals do the same move, so the rows follow whichever is raised.
    connect(vsrO, &platform::ScrollBar::Change, this, [this] { platform::setControlTop(*picOP, -vsrO->value()); });
    connect(vsrO, &platform::ScrollBar::Scroll, this, [this] { platform::setControlTop(*picOP, -vsrO->value()); });
}

// Lays out the final order from OrderGrpNum and ImportanceOrder, so GetFinalOrder has to have run.
// Level k + 1 gets row k with its number, and each attribute's button is put on the row of its
// level.
void frmDirectA::DisplayFinalOrder()
{
    const TlvMainData& d = data();
    const int g = d.OrderGrpNum;
    // Leaves room for the longest case, one row for each attribute. With a row height of 400 and 5
    // attributes this gives 700 * 5 + 240 = 3740.
    platform::setControlHeight(*picOP, (Order->rows[0].height + 300) * d.AttNum() + 240);
    // Hidden first and shown again at the end only if the rows overflow, so a bar from an earlier,
    // longer order does not linger.
    vsrO->setVisible(false);
    platform::moveControl(*vsrO, platform::controlLeft(*vsrO), 0, -1, platform::controlHeight(*picOrderFrame) - 60);
    for (int k = LoadedRowMax; k < g; ++k) {
        common::LoadPicture(*picO, k);
        lblOID->load(k);
    }
    // rowTop and rowHeight are indexed by level from 0, buttonTop by attribute.
    const LevelLayout layout = LayOutLevels(g, d.ImportanceOrder, h);
    for (int k = 0; k < g; ++k) {
        platform::PictureBox& row = *common::LoadPicture(*picO, k);
        platform::Label& number = *lblOID->load(k);
        platform::moveControl(row, 540, layout.rowTop[k], 3615, layout.rowHeight[k]);
        row.setVisible(true);
        // Rows, numbers and buttons are siblings in picOP and overlap, so the order of these calls
        // decides what lies on top. The buttons are raised after all the rows; otherwise the rows
        // would cover them.
        platform::zOrder(row, 0);
        platform::setControlTop(number, layout.rowTop[k]);
        number.setCaption(QString::number(k + 1));
        number.setVisible(true);
        platform::zOrder(number, 0);
    }
    for (int i = 0; i < d.AttNum(); ++i) {
        // GetFinalOrder gives level 0 to an attribute whose position is out of range. Such an
        // attribute has no row, so its button is not placed or shown here.
        if (d.ImportanceOrder[i] < 1 || d.ImportanceOrder[i] > g)
            continue;
        platform::CommandButton& button = *(*cmdAttButtons)[i];
        platform::setControlTop(button, layout.buttonTop[i]);
        button.setVisible(true);
        platform::zOrder(button, 0);
    }
    // Testing g first keeps the index g - 1 valid when there are no levels. For example, a last
    // row at 4900 that is 455 high ends at 5355, past a frame of 5100, and brings up the bar.
    if (g > 0 && layout.rowTop[g - 1] + layout.rowHeight[g - 1] > platform::controlHeight(*picOrderFrame))
        vsrO->setVisible(true);
}

// Records the clicked attribute as the reference, names it and moves the marker beside its button.
// CalcIniWeightRatios and ListAtt read RefAttID, so a choice has to be made before they run.
void frmDirectA::cmdAttButtons_Click(std::int16_t Index)
{
    TlvMainData& d = data();
    lblRefAtt->setCaption(d.AttName(Index));
    d.RefAttID = Index;
    // The design's sizes, not the widgets' whole pixels: the marker sits in the middle of the button's height.
    const double buttonTop = LayOutLevels(d.OrderGrpNum, d.ImportanceOrder, h).buttonTop[Index];
    // Half the difference in height centres the marker: with h at 315, say, it sits (315 - 155) *
    // 0.5 = 80 below the button's top.
    platform::setControlTop(*picIndicator, buttonTop + (h - IndicatorSide) * 0.5);
    picIndicator->setVisible(true);
    platform::zOrder(*picIndicator, 0);
    // An attribute with an empty name does not enable Next here.
    if (!lblRefAtt->caption().isEmpty())
        cmdNext->setEnabled(true);
}

// Gives each attribute one starting ratio to the reference, derived from the importance levels.
// Lower, middle and upper are set alike, which IniJudgmentStatusA later recognises as an interval
// without width.
void frmDirectA::CalcIniWeightRatios()
{
    TlvMainData& d = data();
    const std::vector<InitialRatio> initial = InitialRatios(d.ImportanceOrder, d.RefAttID);
    for (int i = 0; i < d.AttNum(); ++i) {
        d.WeightsL(i) = Variant(initial[i].ratio);
        d.Weights(i) = Variant(initial[i].ratio);
        d.WeightsH(i) = Variant(initial[i].ratio);
        // Attributes on the reference's level need no judgement, so they count as judged from the
        // start. Flags of the other attributes are left as they are.
        if (initial[i].sameLevel)
            d.Judged[i] = true;
    }
}

// Fills the target list, proposes the first attribute on another level than the reference and
// returns whether there is one. List items count from 1 and attributes from 0, hence the + 1 and -
// 1 here and in imgcmbTargetAtt_Click.
bool frmDirectA::ListAtt()
{
    const TlvMainData& d = data();
    const int n = d.AttNum();
    const platform::Hourglass busy;
    // Passed by address, so the image list has to stay alive as long as the combo uses it.
    imgcmbTargetAtt->setImageList(&imgListAttLog);
    int benefits = 0;
    int costs = 0;
    for (int i = 0; i < n; ++i) {
        const bool benefit = d.IsBenefit(i);
        const QString prefix = benefit ? QStringLiteral("Smiling") : QStringLiteral("Crying");
        // Benefits and costs are counted apart: benefit, cost, benefit gives the keys Benefit1,
        // Cost1, Benefit2.
        const QString key = benefit ? QStringLiteral("Benefit%1").arg(++benefits) : QStringLiteral("Cost%1").arg(++costs);
        const bool reference = i == d.RefAttID;
        // The reference has the face ending in 2 in both places, which sets it apart from the
        // attributes that can be targets.
        imgcmbTargetAtt->addItem(i + 1, key, d.AttName(i).trimmed(), reference ? prefix + u'2' : prefix,
                                 reference ? prefix + u'2' : prefix + u'1');
    }
    for (int j = 0; j < n; ++j)
        if (j != d.RefAttID && d.Judged[j])
            imgcmbTargetAtt->setItemText(j + 1, QStringLiteral(" \u00A4 ") + d.AttName(j));
    TargetAttID = 0;
    // The bound is tested first, so ImportanceOrder is not read past attribute n - 1. With levels
    // 1, 1, 2 and attribute 0 as reference, the search stops at 2; with 1, 1, 1 it runs to 3 and
    // nothing is found.
    while (TargetAttID < n && d.ImportanceOrder[TargetAttID] == d.ImportanceOrder[d.RefAttID])
        ++TargetAttID;
    ChartRefAttID = d.RefAttID;
    const bool found = TargetAttID < n;
    if (found) {
        imgcmbTargetAtt->setSelectedItem(TargetAttID + 1);
        DisplayLabText(TargetAttID, ChartRefAttID);
    } else {
        // One importance level: nothing to judge against the reference.
        TargetAttID = -1;
        imgcmbTargetAtt->setSelectedItem(0);
        for (platform::PictureBox* handle : picHandle)
            handle->setVisible(false);
        cmdEnter->setEnabled(false);
        cmdReStart->setEnabled(false);
    }
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral(" Indicate a value reference region on the two selected attributes."));
    });
    return found;
}

void frmDirectA::DisplayLabText(int TargetAtt, int RefAtt)
{
    const TlvMainData& d = data();
    const int t = TargetAtt;
    const int r = RefAtt;
    lblChartRefAtt->setCaption(d.AttName(r).trimmed());
    lblChartTarAtt->setCaption(d.AttName(t).trimmed());
    // Marks 0 and 1 belong to benefits, 2 and 3 to costs; in each pair the first is for the target
    // and the second for the reference.
    imgRefAtt->setPicture(imgMarks[d.IsBenefit(r) ? 1 : 3]);
    imgRefAtt->setToolTip(d.AttDefinition(r));
    imgTargetAtt->setPicture(imgMarks[d.IsBenefit(t) ? 0 : 2]);
    imgTargetAtt->setToolTip(d.AttDefinition(t));
    // Both lines run in the target's direction: worst to best for a benefit target, best to worst else.
    Ranges.show(d.AttName(t).trimmed(), d.AttName(r).trimmed(), d.IsBenefit(t), d.WorstScore(t), d.BestScore(t),
                d.WorstScore(r), d.BestScore(r));
}

// Takes a new target from the list. The reference itself and attributes on its level are refused
// with a message before TargetAttID changes, so a refusal keeps the current target.
void frmDirectA::imgcmbTargetAtt_Click()
{
    // Lets code that sets TargetListBusy to 1 change the list without starting a new judgement.
    if (TargetListBusy == 1)
        return;
    const TlvMainData& d = data();
    // Item 0 means no selection and gives -1, which ends the handler below.
    const int s = imgcmbTargetAtt->selectedItem() - 1;
    if (s < 0)
        return;
    if (s == d.RefAttID) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Please choose different attributes to make pairwise comparisons!"),
                         platform::vbExclamation, QStringLiteral("Orvex"));
        return;
    }
    if (d.ImportanceOrder[s] == d.ImportanceOrder[d.RefAttID]) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("The selected attribute is in the same group with the reference attribute for the "
                                        "benefit-oriened ones. It is not necessary to make tradeoffs between them."),
                         platform::vbExclamation, QStringLiteral("Orvex"));
        // Puts the list back on the target still in use, so that it agrees with the chart.
        imgcmbTargetAtt->setSelectedItem(TargetAttID + 1);
        return;
    }
    TargetAttID = static_cast<std::int16_t>(s);
    ChartRefAttID = d.RefAttID;
    DisplayLabText(TargetAttID, ChartRefAttID);
    // A judged attribute gets its earlier judgement back; any other starts from its stored bounds.
    if (d.Judged[s])
        ShowPreJudgmentStatus(TargetAttID);
    else
        IniJudgmentStatusA(TargetAttID);
    // Comes after the status is shown, because IniJudgmentStatusA hands this button to the lamps;
    // the last word here is enabled.
    cmdEnter->setEnabled(true);
}

} // namespace tolvane
