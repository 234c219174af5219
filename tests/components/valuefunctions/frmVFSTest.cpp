// The frmVFS window as it opens over a page: always on the first tab, the attribute's definition
// and orientation there, the function on the second; OK hides it and says so once.
#include "PageFixture.h"

#include <MidPointFunction.h>
#include <frmVFS.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>

#include <gtest/gtest.h>

using namespace curvana;
using namespace curvana::test;

TEST(SpecificationWindow, ShowsTheCurrentAttributeAsItStoodAtLoad)
{
    auto d = document({{QStringLiteral("Quality"), "0", 10, 25, 40, {10, 40}},
                       {QStringLiteral("Price"), "1", 10, 25, 40, {10, 40}}});
    leaveRangesStep(*d);
    d->run.CurAttID = 1;
    ASSERT_TRUE(CalMidPointVF(*d, 1, 20));
    frmVFS window(d);
    RecordingSink sink;
    const auto connection = window.Advise(sink);
    window.load();
    EXPECT_EQ(window.caption(), "Specification");
    EXPECT_EQ(window.tsPanel().selectedItem(), 1);
    EXPECT_EQ(window.tsPanel().tabCaption(1), "About the attribute");
    EXPECT_EQ(window.tsPanel().tabCaption(2), "Function formula");
    EXPECT_EQ(window.txtCUFDefinition().text(), "The Price of the offer.");
    EXPECT_EQ(window.labCUFProperty().caption(), "Cost-oriented.");
    EXPECT_EQ(window.lblFType().caption(), "Non-Linear");
    EXPECT_EQ(window.formulaKey(), "MidPointCost");
    EXPECT_EQ(window.lblParameter(0).caption(), "-0.309017");
    EXPECT_EQ(window.lblParameter(1).caption(), "1.443635");
    EXPECT_EQ(window.lblParameter(2).caption(), "");
    EXPECT_EQ(window.lblMax().caption(), "40");
    EXPECT_EQ(window.lblMin().caption(), "10");

    // Later changes do not reach an open window.
    ASSERT_TRUE(CalMidPointVF(*d, 1, 25));
    EXPECT_EQ(window.lblFType().caption(), "Non-Linear");

    // The panel of the selected tab lies in front.
    const auto inFront = [&](int panel) {
        const QObjectList& order = window.children();
        return order.indexOf(&window.picPanel(panel)) > order.indexOf(&window.picPanel(1 - panel));
    };
    EXPECT_TRUE(inFront(0));
    window.tsPanel().setSelectedItem(2);
    EXPECT_TRUE(inFront(1));

    window.show();
    window.cmdOK().setValue(true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sink.events, QStringList{"UnloadCvnVFS"});
}
