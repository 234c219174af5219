// The contents of the direct page's steps, as far as its frame needs them until the ordering panel, the
// judgement chart and the results grid are built: every attribute starts on the first order position,
// the reference step shows one button per attribute, the initial ratios follow the importance levels,
// and the judgement step proposes no target.
#include "frmDirectA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

namespace tolvane {

namespace {
// Used both to size the buttons and to stack them, so that stacked buttons touch without
// overlapping.
constexpr double AttButtonHeight = 315;
}

// Adds one hidden button for each attribute. Handlers elsewhere use cmdAttButtons[i] for attribute
// i, which holds only if the list is empty on entry, since the buttons are appended.
void frmDirectA::IniAttList()
{
    const TlvMainData& d = data();
    for (int i = 0; i < d.AttNum(); ++i) {
        auto* button = new platform::CommandButton(d.AttName(i).trimmed(), picOP);
        platform::setControlTag(*button, QStringLiteral("A%1").arg(i));
        platform::moveControl(*button, 770, 0, 3135, AttButtonHeight);
        button->setVisible(false);
        // The index is captured by value, so each button keeps its own number after the loop ends.
        connect(button, &platform::CommandButton::Click, this,
                [this, i] { cmdAttButtons_Click(static_cast<std::int16_t>(i)); });
        cmdAttButtons.push_back(button);
    }
}

// Puts all attributes on position 1 and counts them as placed, so Next can be enabled at once.
void frmDirectA::IniOrderList()
{
    const int n = data().AttNum();
    OrderPosNum = 1;
    std::fill(AttOrderPos.begin(), AttOrderPos.end(), 1);
    // Positions count from 1, so the vector has n + 1 entries and entry 0 stays at zero here.
    OrderPosSize.assign(n + 1, 0);
    OrderPosSize[1] = static_cast<std::int16_t>(n);
    PlacedAttNum = static_cast<std::int16_t>(n);
    cmdNext->setEnabled(true);
}

void frmDirectA::Drow_Rectangle(std::int16_t) {}

// Turns order positions into importance levels without gaps. Positions 3, 1, 3 out of 3 give
// levels 2, 1, 2, because the empty position 2 is passed over.
void frmDirectA::GetFinalOrder()
{
    TlvMainData& d = data();
    const int n = d.AttNum();
    std::vector<std::int16_t> levelOfPosition(OrderPosNum + 1, 0);
    std::int16_t levels = 0;
    for (int pos = 1; pos <= OrderPosNum; ++pos)
        if (std::find(AttOrderPos.begin(), AttOrderPos.end(), pos) != AttOrderPos.end())
            levelOfPosition[pos] = ++levels;
    d.OrderGrpNum = levels;
    // There are at most n levels, and entry 0 counts attributes without a valid position, so n + 1
    // entries cover every index used below.
    d.OrderGrpSize.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        const int pos = AttOrderPos[i];
        // The range test guards the lookup: a position below 1 or above OrderPosNum becomes level
        // 0.
        d.ImportanceOrder[i] = pos >= 1 && pos <= OrderPosNum ? levelOfPosition[pos] : 0;
        ++d.OrderGrpSize[d.ImportanceOrder[i]];
    }
}

void frmDirectA::DisplayPreviousOrder() { PlacedAttNum = static_cast<std::int16_t>(data().AttNum()); }

void frmDirectA::DisplayOrderList() {}

// Reads the level count and sizes that GetFinalOrder fills, so it has to run after it. Missing
// rows and labels are added, then the levels are placed from the top down.
void frmDirectA::DisplayFinalOrder()
{
    const TlvMainData& d = data();
    // One row per level, the level's buttons stacked in it in index order.
    while (static_cast<int>(picO.size()) < d.OrderGrpNum) {
        auto* row = new platform::PictureBox(picOP);
        // Element 0 is the pattern for new rows and labels, so picO and lblOID must each hold one
        // beforehand.
        platform::copyControlProperties(*picO[0], *row);
        row->setBackColor(picO[0]->backColor());
        picO.push_back(row);
        auto* label = new platform::Label(QString(), picOP);
        platform::copyControlProperties(*lblOID[0], *label);
        label->setStyleSheet(lblOID[0]->styleSheet());
        label->setFont(lblOID[0]->font());
        label->setAutoFillBackground(true);
        // Only the size of picO is tested by the loop, so the labels have to grow in step with the
        // rows.
        lblOID.push_back(label);
    }
    double top = 120;
    for (int level = 1; level <= d.OrderGrpNum; ++level) {
        platform::PictureBox& row = *picO[level - 1];
        platform::Label& label = *lblOID[level - 1];
        // Three buttons give 3 * 315 + 140 = 1085, which leaves 60 above the stack and 80 below
        // it.
        platform::moveControl(row, 540, top, 3615, d.OrderGrpSize[level] * AttButtonHeight + 140);
        platform::moveControl(label, 240, top, 315, 255);
        label.setCaption(QString::number(level));
        row.setVisible(true);
        label.setVisible(true);
        platform::zOrder(row, 0);
        platform::zOrder(label, 0);
        int placed = 0;
        for (int i = 0; i < d.AttNum(); ++i) {
            if (d.ImportanceOrder[i] != level)
                continue;
            // The count of buttons already in this row sets the offset: in a row at 120 the first
            // lies at 180 and the second at 495.
            platform::setControlTop(*cmdAttButtons[i], top + 60 + placed * AttButtonHeight);
            cmdAttButtons[i]->setVisible(true);
            platform::zOrder(*cmdAttButtons[i], 0);
            ++placed;
        }
        // The next row starts 120 below this one: after a row at 120 that is 1085 high, it starts
        // at 1325, give or take the widget's rounding.
        top += platform::controlHeight(row) + 120;
    }
    // Never lower than the frame, so a short order still fills it.
    platform::setControlHeight(*picOP, std::max(top, platform::controlHeight(*picOrderFrame)));
}

void frmDirectA::cmdAttButtons_Click(std::int16_t Index)
{
    TlvMainData& d = data();
    lblRefAtt->setCaption(d.AttName(Index));
    d.RefAttID = Index;
    const platform::CommandButton& button = *cmdAttButtons[Index];
    // Takes the button's present place from the widget, so DisplayFinalOrder has to have
    // positioned it first.
    platform::setControlTop(*picIndicator, platform::controlTop(button) +
                                               (platform::controlHeight(button) - platform::controlHeight(*picIndicator)) * 0.5);
    picIndicator->setVisible(true);
    platform::zOrder(*picIndicator, 0);
    if (!lblRefAtt->caption().isEmpty())
        cmdNext->setEnabled(true);
}

// A higher level number means less important, so it gets 0.8, a lower one 1.2 and the same level
// 1.0. With the reference on level 2, levels 1, 2, 3 give 1.2, 1.0, 0.8; how far apart the levels
// are makes no difference.
void frmDirectA::CalcIniWeightRatios()
{
    TlvMainData& d = data();
    const int r = d.RefAttID;
    for (int i = 0; i < d.AttNum(); ++i) {
        double ratio = 1.0;
        if (d.ImportanceOrder[i] > d.ImportanceOrder[r]) {
            ratio = 0.8;
        } else if (d.ImportanceOrder[i] < d.ImportanceOrder[r]) {
            ratio = 1.2;
        } else {
            // Attributes on the reference's level, itself included, need no comparison and count
            // as judged.
            d.Judged[i] = true;
        }
        d.WeightsL(i) = Variant(ratio);
        d.Weights(i) = Variant(ratio);
        d.WeightsH(i) = Variant(ratio);
    }
}

// Only sends the prompt and reports that no target was found; TargetAttID is left unchanged.
bool frmDirectA::ListAtt()
{
    raise([](TlvPageEvents& e) {
        e.SendMasseges(QStringLiteral(" Indicate a value reference region on the two selected attributes."));
    });
    return false;
}

void frmDirectA::IniJudgmentStatusA(std::int16_t) {}

void frmDirectA::IniJudgmentStatusB(std::int16_t) {}

void frmDirectA::SetJVTable() {}

void frmDirectA::Fill_gridVJ() {}

} // namespace tolvane
