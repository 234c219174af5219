/*
 * Fills the attribute combo box, flags one attribute as judged and fills it again, checking that
 * the second fill marks that entry, keeps the selected row and raises Click once.
 */
#include <FillAttList.h>

#include <platform/controls/ListControls.h>

#include <gtest/gtest.h>

using namespace curvana;

TEST(FillAttList, MarksJudgedAttributesAndKeepsTheSelection)
{
    CvnMainData d;
    d.decision.AttNum = 3;
    d.decision.AttName = platform::VariantArray(0, 2);
    d.decision.AttName(0) = platform::Variant("Price");
    d.decision.AttName(1) = platform::Variant("Comfort");
    d.decision.AttName(2) = platform::Variant("Range");
    d.run.AttDone = {false, false, false};

    platform::ComboBox list(platform::ComboBox::DropdownList);
    FillAttList(list, d);
    list.setListIndex(2);

    d.run.AttDone[1] = true;
    int clicks = 0;
    // Connected only after the first fill and the selection, so the count covers the second fill
    // alone.
    QObject::connect(&list, &platform::ComboBox::Click, [&] { ++clicks; });
    FillAttList(list, d);
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.list(0), QStringLiteral("Price"));
    EXPECT_EQ(list.list(1), QStringLiteral(" \u00A4 Comfort"));
    EXPECT_EQ(list.list(2), QStringLiteral("Range"));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(clicks, 1); // selecting again runs the list's Click once, as the classic list did
}
