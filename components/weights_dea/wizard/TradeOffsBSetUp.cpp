// The trade-off page's set-ups of the first pair: fresh proposals, the stored points, or points derived
// from stored direct ratios, with the target list, the first pair shown and the lamps reset; Re-start All;
// the nudge toolbars' and step lists' state.
#include "frmTradeOffsB.h"

#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>

namespace tlvdea {

// The ratios are reset before IniTradeOffsNew runs, so the fresh proposals are made from data
// already put back.
void frmTradeOffsB::ReStartJudgments()
{
    const platform::Hourglass busy;
    ResetRatios(data());
    imgcmbTargetAtt->clearItems();
    IniTradeOffsNew();
}

void frmTradeOffsB::IniTradeOffsNew()
{
    ProposeNew(data());
    setUpCommon();
}

// Nothing is proposed here, so the data must already hold a point record for the first target.
void frmTradeOffsB::IniTradeOffsStored()
{
    setUpCommon();
    drawRegion();
}

void frmTradeOffsB::IniTradeOffsFromDirect()
{
    ProposeFromDirect(data());
    setUpCommon();
    drawRegion();
}

// The pair is chosen before the later steps because the reference test, the points, the button
// states and the step lists all read TargetAttID or PairRefAttID. ABPoints must be filled before
// the call.
void frmTradeOffsB::setUpCommon()
{
    TlvMainData& d = data();
    imgcmbTargetAtt->setImageList(&ImageList1);
    imgcmbTargetAtt->clearItems();
    const std::vector<TargetEntry> entries = TargetEntries(d);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const TargetEntry& e = entries[k];
        // Items count from 1 and attributes from 0, so attribute 2 is item 3; the selection
        // further down relies on this shift.
        imgcmbTargetAtt->addItem(static_cast<int>(k) + 1, e.key, e.text, e.image, e.selectedImage);
    }
    // Without an attribute off its reference's level, the reference pair comes first.
    const Pair first = FirstPair(d);
    TargetAttID = static_cast<std::int16_t>(first.target);
    PairRefAttID = static_cast<std::int16_t>(first.reference);
    imgcmbTargetAtt->setSelectedItem(TargetAttID + 1);
    // The reference pair has its toolbars disabled as a whole. EnableMovButtons later sets only
    // the single buttons inside them.
    const bool ordinary = !isReferencePair();
    for (platform::Toolbar* tb : {tbCertain, tbMovDown, tbMovUp, tbMovLeft, tbMovRight})
        tb->setEnabled(ordinary);
    GetABPoints(TargetAttID);
    showPair();
    EnableMovButtons(d.ABPoints.at(static_cast<std::size_t>(TargetAttID)).AOrientation);
    FillChangeSteps(TargetAttID, PairRefAttID);
    Timer1->setInterval(0);
    Lamps.showLamp(0);
    PositioningAandB();
}

void frmTradeOffsB::GetABPoints(int t) { CurrentABPoints = data().ABPoints.at(static_cast<std::size_t>(t)); }

// Orientation 1 leaves the left and right buttons with cmbChangeH, and 2 the up and down buttons
// with cmbChangeV. With 0 the buttons of all four toolbars are on but both step lists are off;
// other values change nothing.
void frmTradeOffsB::EnableMovButtons(int orientation)
{
    if (orientation < 0 || orientation > 2)
        return;
    const auto enable = [](platform::Toolbar* tb, bool on) {
        for (int i = 1; i <= tb->buttonCount(); ++i)
            tb->setButtonEnabled(tb->buttonKey(i), on);
    };
    const bool horizontal = orientation != 2;
    const bool vertical = orientation != 1;
    enable(tbMovLeft, horizontal);
    enable(tbMovRight, horizontal);
    enable(tbMovUp, vertical);
    enable(tbMovDown, vertical);
    cmbChangeH->setEnabled(orientation == 1);
    cmbChangeV->setEnabled(orientation == 2);
    if (orientation == 1)
        platform::zOrder(*cmbChangeH, 0);
    else if (orientation == 2)
        platform::zOrder(*cmbChangeV, 0);
}

// The steps of attribute x fill the horizontal list and those of y the vertical one; setUpCommon
// passes the target as x and the reference as y.
void frmTradeOffsB::FillChangeSteps(int x, int y)
{
    for (auto [combo, att] : {std::pair{cmbChangeH, x}, std::pair{cmbChangeV, y}}) {
        combo->clearItems();
        for (const QString& step : ChangeSteps(data(), att))
            combo->addItem(step);
        combo->setListIndex(0); // its Click takes the step
    }
}

} // namespace tlvdea
