// The order-group list on the ratio step's tab "Importance order": one numbered row per importance
// level holding the buttons of its attributes, laid out afresh each time the page enters the step.
#include "AttributeColours.h"
#include <widgets/PictureArray.h>
#include "frmDirectA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

#include <cmath>

namespace tolvane {

// Creates the list with element 0 of three control arrays, from which DisplayOrderList loads the
// others. The list is a picture inside the tab, and scrolling slides it behind the tab's edge.
void frmDirectA::buildOrderList()
{
    using platform::moveControl;
    picOrderList = new platform::PictureBox(picOrderTab);
    picOrderList->setBackColor(platform::vbWindowBackground);
    moveControl(*picOrderList, -180, -60, 4900, 6000);
    vscrbOrderList = new platform::ScrollBar(Qt::Vertical, picOrderTab);
    moveControl(*vscrbOrderList, 3000, 0, 195, 1575);
    auto* row0 = new platform::PictureBox(picOrderList);
    row0->setBackColor(0x00C0FFFF);
    moveControl(*row0, 540, 120, 2595, 495);
    picOrderGrp = std::make_unique<platform::ControlArray<platform::PictureBox>>(row0);
    auto* number0 = new platform::Label(QStringLiteral("1"), picOrderList);
    number0->setAlignment(Qt::AlignCenter);
    platform::setControlBackColor(*number0, 0x00C0FFC0);
    moveControl(*number0, 240, 120, 315, 255);
    lblOrderGrp = std::make_unique<platform::ControlArray<platform::Label>>(number0);
    auto* button0 = new platform::CommandButton(QString(), picOrderList);
    platform::setControlBackColor(*button0, BenefitColour);
    moveControl(*button0, 600, 180, 2445, 315);
    // Hidden until DisplayOrderList has given it a name and a colour.
    button0->setVisible(false);
    cmdAttBtn = std::make_unique<platform::ControlArray<platform::CommandButton>>(button0);
    // The bar's value is the distance the list moves up: at 500 its top lies at -500. Both signals
    // make the same move.
    connect(vscrbOrderList, &platform::ScrollBar::Change, this,
            [this] { platform::setControlTop(*picOrderList, -vscrbOrderList->value()); });
    connect(vscrbOrderList, &platform::ScrollBar::Scroll, this,
            [this] { platform::setControlTop(*picOrderList, -vscrbOrderList->value()); });
}

// Loads and names the attribute buttons once, but lays out rows, button positions and scroll range
// at each call, since the importance order may have changed in between.
void frmDirectA::DisplayOrderList()
{
    const TlvMainData& d = data();
    const int n = d.AttNum();
    const double h = platform::controlHeight(*(*cmdAttBtn)[0]);
    // Once only, because top0 is read from element 0, which the layout below moves; a second run
    // would stack the buttons from a shifted start.
    if (!AttBtnLoaded) {
        const double top0 = platform::controlTop(*(*cmdAttBtn)[0]);
        for (int i = 0; i < n; ++i) {
            platform::CommandButton& button = *cmdAttBtn->load(i);
            // A provisional stack: with a height of 315 and a start at 180, button 2 goes to 180 +
            // 630 + 60 = 870. The level layout then moves the buttons that have a row.
            platform::setControlTop(button, top0 + i * h + 30 * i);
            button.setText(d.AttName(i).trimmed());
            platform::setControlBackColor(button, AttributeColour(d.IsBenefit(i)));
            button.setVisible(true);
            platform::zOrder(button, 0);
        }
        AttBtnLoaded = true;
    }
    const double tabHeight = platform::controlHeight(*picOrderTab);
    platform::setControlHeight(*picOrderList, tabHeight);
    vscrbOrderList->setVisible(false);
    platform::moveControl(*vscrbOrderList, platform::controlLeft(*vscrbOrderList), 0, -1, tabHeight - 60);

    const int g = d.OrderGrpNum;
    const LevelLayout layout = LayOutLevels(g, d.ImportanceOrder, h);
    for (int k = 0; k < g; ++k) {
        // Level k + 1 uses element k of both arrays; loading it here lets the number of levels
        // grow between calls.
        platform::PictureBox& row = *common::LoadPicture(*picOrderGrp, k);
        platform::Label& number = *lblOrderGrp->load(k);
        platform::moveControl(row, 540, layout.rowTop[k], -1, layout.rowHeight[k]);
        platform::setControlTag(row, QString::number(k + 1));
        row.setVisible(true);
        platform::zOrder(row, 0);
        platform::setControlTop(number, layout.rowTop[k]);
        number.setCaption(QString::number(k + 1));
        number.setVisible(true);
        platform::zOrder(number, 0);
    }
    // Buttons are raised after the rows, or the yellow boxes would cover them. An attribute whose
    // level lies outside 1 to g has no row, so its button stays where it is.
    for (int i = 0; i < n; ++i) {
        if (d.ImportanceOrder[i] < 1 || d.ImportanceOrder[i] > g)
            continue;
        platform::CommandButton& button = *(*cmdAttBtn)[i];
        platform::setControlTop(button, layout.buttonTop[i]);
        button.setVisible(true);
        platform::zOrder(button, 0);
    }
    // The whole list's height, not the bottom of its last row: it scrolls until it leaves the window.
    const double listHeight = (layout.rowHeight.empty() ? h + 140 : layout.rowHeight[0]) + 400;
    // The first row's height plus 400, times the attribute count: a first row of 495 and 4
    // attributes give 895 * 4 = 3580.
    platform::setControlHeight(*picOrderList, listHeight * n);
    // The test on g keeps the index g - 1 valid when there are no levels. The bar appears once the
    // last row ends more than 20 twips below the tab.
    if (g > 0 && static_cast<float>(layout.rowTop[g - 1] + layout.rowHeight[g - 1]) > static_cast<float>(tabHeight + 20))
        vscrbOrderList->setVisible(true);
    vscrbOrderList->setMax(static_cast<int>(std::lround(listHeight * n)));
    vscrbOrderList->setMin(0);
    vscrbOrderList->setLargeChange(500);
    vscrbOrderList->setSmallChange(100);
    // A new layout starts at its top, whatever was scrolled before.
    vscrbOrderList->setValue(0);
}

} // namespace tolvane
