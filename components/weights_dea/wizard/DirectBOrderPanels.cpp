// The direct page's importance-order panels, one per group: a numbered row per level with a coloured
// button per attribute, scrolled when the rows do not fit; built once when the page loads. And the
// return to the starting ratios, which Re-start All runs.
#include "DesignedControls.h"
#include "frmDirectB.h"

#include <ImportanceOrders.h>

#include <widgets/PictureArray.h>

#include <decision/CountBenefitAtts.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>

#include <algorithm>

namespace tlvdea {

namespace {

using platform::moveControl;

constexpr double FrameHeight = 4500;
constexpr double SheetHeight = 32000;

} // namespace

// Parents are built before their children: picOP sits in picOrderFrame, and the rows, numbers and
// buttons sit in picOP. C++ initialises members in the order the class declares them, so that
// declaration order must keep this sequence. The sheet (32000) is far taller than the frame
// (4500), which shows only a slice of it.
OrderPanel::OrderPanel(QWidget& parent, double left, double top, double buttonLeft, platform::OleColor buttonColour)
    : picOrderFrame(designed(pictureBox(&parent, platform::vbButtonFace), left, top, 4275, FrameHeight)),
      picOP(designed(pictureBox(picOrderFrame, platform::vbWindowBackground), 0, 0, 4900, SheetHeight)),
      vsrO(designed(new platform::ScrollBar(Qt::Vertical, picOrderFrame), 3960, 0, 255, FrameHeight - 60)),
      picO(designed(pictureBox(picOP, platform::RGB(255, 255, 192)), 540, 120, 3375, 455)),
      lblOID(designed(colouredLabel(QStringLiteral("1"), picOP, platform::RGB(192, 255, 192)), 240, 120, 315, 255)),
      cmdAttButtons(designed(new platform::CommandButton(QString(), picOP), buttonLeft, 120, 2800, 315))
{
    platform::setControlBackColor(*cmdAttButtons[0], buttonColour);
    vsrO->hide();
    // Element 0 of each array exists from the start and stays hidden until CreateAttButtons or
    // displayOrder fills it.
    picO[0]->hide();
    lblOID[0]->hide();
    cmdAttButtons[0]->hide();
}

// Makes the buttons of both panels in one pass, with a counter for each panel so that both are
// numbered from 0. Attributes benefit, cost, benefit give B the buttons 0 and 1 with tags A0 and
// A2, and C the button 0 with tag C1.
void frmDirectB::CreateAttButtons()
{
    const TlvMainData& d = data();
    int b = 0;
    int c = 0;
    for (int i = 0; i < d.AttNum(); ++i) {
        const bool cost = !common::IsBenefitAtt(d.AttProperty(i));
        OrderPanel& panel = cost ? C : B;
        int& count = cost ? c : b;
        platform::CommandButton& button = *panel.cmdAttButtons.load(count);
        button.setText(d.AttName(i).trimmed());
        // The number after the letter is the attribute's index in the data, not the button's
        // index; displayOrder finds the button by it.
        platform::setControlTag(button, (cost ? QStringLiteral("C") : QStringLiteral("A")) + QString::number(i));
        platform::setControlBackColor(button, cost ? platform::RGB(192, 192, 255) : platform::RGB(255, 192, 192));
        button.show();
        platform::zOrder(button, 0);
        ++count;
    }
}

// Lays out one group's rows and moves its existing buttons onto them. CreateAttButtons must have
// run, since no button is made here.
void frmDirectB::displayOrder(OrderPanel& panel, bool benefit)
{
    const TlvMainData& d = data();
    const int levels = benefit ? d.BLevelNum : d.CLevelNum;
    const double h = platform::controlHeight(*panel.cmdAttButtons[0]);
    panel.vsrO->hide();
    moveControl(*panel.vsrO, platform::controlLeft(*panel.vsrO), 0, -1, platform::controlHeight(*panel.picOrderFrame) - 60);

    // The group's attributes in index order: benefit those whose orientation reads 0, cost exactly 1.
    std::vector<int> atts;
    // Runs parallel to atts: levelOf[a] is the level of attribute atts[a].
    std::vector<std::int16_t> levelOf;
    for (int i = 0; i < d.AttNum(); ++i) {
        if (common::GroupOf(d.AttProperty(i)) == (benefit ? common::AttGroup::Benefit : common::AttGroup::Cost)) {
            atts.push_back(i);
            levelOf.push_back(d.ImportanceOrder[static_cast<std::size_t>(i)]);
        }
    }
    // rowTop and rowHeight are indexed by level - 1, buttonTop by the position in levelOf and so
    // in atts.
    const weightratios::LevelLayout layout = weightratios::LayOutLevels(levels, levelOf, h);
    for (int k = 0; k < levels; ++k) {
        platform::PictureBox& row = *common::LoadPicture(panel.picO, k);
        platform::Label& number = *panel.lblOID.load(k);
        moveControl(row, platform::controlLeft(row), layout.rowTop[static_cast<std::size_t>(k)], -1,
                    layout.rowHeight[static_cast<std::size_t>(k)]);
        platform::setControlTag(row, QString::number(k + 1));
        platform::setControlTop(number, layout.rowTop[static_cast<std::size_t>(k)]);
        number.setCaption(QString::number(k + 1));
        row.show();
        platform::zOrder(row, 0);
        number.show();
        // Raised after the row because the two overlap: the number spans 240 to 555 and the row
        // starts at 540.
        platform::zOrder(number, 0);
    }
    // Each attribute's button by its tag, whatever order the buttons were made in.
    const int loaded = panel.cmdAttButtons.upperBound();
    for (std::size_t a = 0; a < atts.size(); ++a) {
        for (int b = 0; b <= loaded; ++b) {
            platform::CommandButton& button = *panel.cmdAttButtons[b];
            // Drops the tag's letter, so A2 is compared as 2.
            if (platform::controlTag(button).mid(1).toInt() != atts[a])
                continue;
            platform::setControlTop(button, layout.buttonTop[a]);
            button.show();
            platform::zOrder(button, 0);
        }
    }
    // With no levels the vectors may be empty, and back() on an empty vector is undefined, hence
    // the test. The bar appears only when the rows overrun the frame by more than 20: for a frame
    // of 4500, a bottom of 4510 shows none and 4530 does.
    const double bottom = levels > 0 ? layout.rowTop.back() + layout.rowHeight.back() : 0;
    if (bottom > platform::controlHeight(*panel.picOrderFrame) + 20)
        panel.vsrO->show();
    // The sheet's height as designed (the widget holds it in whole pixels).
    panel.vsrO->setMax(static_cast<int>(SheetHeight));
    panel.vsrO->setMin(0);
    panel.vsrO->setLargeChange(500);
    panel.vsrO->setSmallChange(100);
    panel.vsrO->setValue(0);
}

void frmDirectB::DisplayFinalOrder() { displayOrder(B, true); }

void frmDirectB::DisplayFinalOrder1() { displayOrder(C, false); }

void frmDirectB::ReStartJudgments()
{
    TlvMainData& d = data();
    // A named local, so it lives until the function returns and covers the recalculation and the
    // relisting.
    const platform::Hourglass busy;
    std::fill(d.Judged.begin(), d.Judged.end(), false);
    std::fill(TargetItems.begin(), TargetItems.end(), 0);
    imgcmbTargetAtt->clearItems();
    // The starting ratios against the references; the ratio between the references stays.
    const Variant refAttWR = d.RefAttWR;
    // Works on the whole record, which includes RefAttWR; the copy taken before is put back after,
    // so this order must stay.
    CalcIniWeightRatios(d);
    d.RefAttWR = refAttWR;
    ListAtt();
    // Tested after ListAtt, so the choice follows the state that the relisting leaves.
    if (isReferencePair())
        IniRefJudgmentStatus();
    else
        IniJudgmentStatusA(TargetAttID);
}

} // namespace tlvdea
