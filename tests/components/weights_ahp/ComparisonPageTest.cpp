// The comparison page worked with the mouse: the element buttons, the matrix grid (headings and diagonal
// included), the statement, the level buttons' captions per scale, the criterion lists and the tabs.
#include "WizardWindow.h"

#include <platform/controls/ControlProperties.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Units.h>

namespace tolvane_ahp::test {
namespace {

using platform::twipsToPixelsRounded;

// Each number goes through the platform's conversion on its own, so halves such as 1147.5 twips,
// 76.5 pixels at 15 twips each, fall the way the platform rounds them.
QRect pixelRect(double left, double top, double width, double height)
{
    return {twipsToPixelsRounded(left), twipsToPixelsRounded(top), twipsToPixelsRounded(width),
            twipsToPixelsRounded(height)};
}

class ComparisonPage : public ::testing::Test {
protected:
    // Starts the wizard on the given hierarchy and presses Next once, from page 0 to the
    // comparison page. Tests that first need a choice on page 0 build the window themselves.
    void open(mdTlvMain d = officeSites())
    {
        w = std::make_unique<WizardWindow>(std::move(d));
        w->click("cmdNext");
    }
    // Where the pointer's tip stands on the verbal scale, to the panel's pixel.
    double pointerHeight() const
    {
        auto& panel = w->get<platform::PictureBox>(QStringLiteral("picVerbalPanel"));
        return panel.childPosition(w->get(QStringLiteral("picScalePointer"))).y();
    }
    // Form and grid each keep the current pair, and both must agree. With n elements the button
    // number is (row - 1) * n + col: for n = 3, row 3 and column 1 give 2 * 3 + 1 = 7.
    void expectPair(int b, int row, int col) const
    {
        EXPECT_EQ(w->form->CurPairButton, b);
        EXPECT_EQ(w->form->CurRow, row);
        EXPECT_EQ(w->form->CurCol, col);
        EXPECT_EQ(w->grid().row(), row);
        EXPECT_EQ(w->grid().col(), col);
        EXPECT_EQ(w->grid().rowSel(), row) << "the pair's cell alone is selected";
        EXPECT_EQ(w->grid().colSel(), col);
    }

    std::unique_ptr<WizardWindow> w;
};

TEST_F(ComparisonPage, ThreeElementsOpenOnTheFirstPair)
{
    open();
    const frmPairComp& f = *w->form;
    // 3 x 3 buttons with a button's gap, centred in the panel.
    EXPECT_EQ(w->get(QStringLiteral("picMatrix")).geometry(), pixelRect(1147.5, 847.5, 1680, 1680));
    // Each code is the row digit followed by the column digit. Entry 0 is blank because the
    // buttons count from 1.
    const QString codes[] = {"", "11", "12", "13", "21", "22", "23", "31", "32", "33"};
    ASSERT_EQ(f.PairCodes.size(), 10u);
    for (int b = 0; b <= 9; ++b)
        EXPECT_EQ(f.PairCodes[b], codes[b]) << b;
    const int plain[] = {0, DiagonalPicture, UpperCurrentPicture, UpperPicture, LowerPicture, DiagonalPicture,
                         UpperPicture, LowerPicture, LowerPicture, DiagonalPicture};
    for (int b = 1; b <= 9; ++b) {
        SCOPED_TRACE(b);
        const int j = (b - 1) / 3 + 1, k = (b - 1) % 3 + 1;
        const platform::PictureBox& e = w->button(b);
        EXPECT_TRUE(e.isVisible());
        // Buttons and gaps are both 240 twips, with a gap at each edge too, so n buttons need 2n +
        // 1 units: 7 * 240 = 1680 for three. Button 6, in row 2 and column 3, starts 5 * 240 =
        // 1200 from the left and 3 * 240 = 720 from the top.
        EXPECT_EQ(e.geometry(), pixelRect((2 * k - 1) * 240, (2 * j - 1) * 240, 240, 240));
        EXPECT_EQ(e.isEnabled(), j != k);
        EXPECT_EQ(w->pixels(e.picture()), w->elemPicture(plain[b]));
    }
    // The form holds more buttons than three elements need; those past n * n, and button 0, must
    // stay out of sight.
    for (int b = 10; b <= frmPairComp::ElemButtonCount; ++b)
        EXPECT_FALSE(w->button(b).isVisible()) << b;
    EXPECT_FALSE(w->button(0).isVisible());
    // The grey square shows as drawn on a disabled button.
    const QImage shown = w->button(5).grab().toImage();
    EXPECT_EQ(shown.pixelColor(8, 8), QColor(192, 192, 192));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(15, 15), QColor(128, 128, 128));

    EXPECT_EQ(w->caption("lbl1"), "Target criterion:");
    EXPECT_EQ(w->caption("lbl3"), "Consistency ratio:");
    EXPECT_EQ(w->caption("lblTargetCrit"), "With respect to Best site");
    EXPECT_EQ(w->caption("lblFirstCrit"), "Running costs");
    EXPECT_EQ(w->caption("lblJdgStatement"), "is STRONGLY more IMPORTANT than");
    EXPECT_EQ(w->caption("lblSecondCrit"), "Accessibility");
    EXPECT_EQ(w->caption("lblConsisRatio"), "0.0000") << "an empty ratio reads 0";
    // STRONGLY is level 4 of 8, the middle of a scale that runs from 0 to 100, so the tip stands
    // at 50.
    EXPECT_NEAR(pointerHeight(), 50, 0.4);
    expectPair(2, 1, 2);
    EXPECT_EQ(w->cellPicture(1, 2), w->arrowPicture(LeftArrow));
}

TEST_F(ComparisonPage, TheGridShowsTheScaleLabelsBelowTheCaptions)
{
    open();
    platform::FlexGrid& g = w->grid();
    ASSERT_EQ(g.rows(), 4);
    ASSERT_EQ(g.cols(), 4);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.geometry(), pixelRect(2493.5, (3435 - 1060) / 2.0 - 315, 3908, 1060));
    // Headings are cut to eight characters, which keeps the blank in "Running "; a shorter name
    // stays whole. The cell across the diagonal holds the reciprocal, 1/5 for 5.
    const char* texts[4][4] = {{"", "Running ", "Accessib", "Quiet"},
                               {"Running ", "1", "5", "1"},
                               {"Accessib", "1/5", "1", "1"},
                               {"Quiet", "1", "1", "1"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(g.textMatrix(r, c), texts[r][c]) << r << "," << c;
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.colWidth(c), 975) << "977 twips to the whole pixel";
        EXPECT_EQ(g.colAlignment(c), platform::FlexGrid::AlignCenterCenter);
    }
    for (int i = 1; i <= 3; ++i) {
        // The back colour is read from the current cell, so row and column are set first. i % 3 +
        // 1 picks a cell off the diagonal: columns 2, 3 and 1 for rows 1, 2 and 3. Colours are
        // compared after conversion because vbButtonFace is a system colour and not a plain RGB
        // value.
        g.setRow(i);
        g.setCol(i);
        EXPECT_EQ(platform::oleToQColor(g.cellBackColor()), platform::oleToQColor(platform::vbButtonFace)) << i;
        g.setCol(i % 3 + 1);
        EXPECT_NE(platform::oleToQColor(g.cellBackColor()), platform::oleToQColor(platform::vbButtonFace)) << i;
    }
}

TEST_F(ComparisonPage, AButtonClickMovesTheDotAndTheArrow)
{
    open();
    // Pair (2, 1) is the judgement of (1, 2) read the other way: the names change places and
    // "more" becomes "less", at the same level. The button and the cell left behind must lose
    // their marks.
    w->clickButton(4);
    expectPair(4, 2, 1);
    EXPECT_EQ(w->caption("lblJdgStatement"), "is STRONGLY less IMPORTANT than");
    EXPECT_EQ(w->caption("lblFirstCrit"), "Accessibility");
    EXPECT_EQ(w->caption("lblSecondCrit"), "Running costs");
    EXPECT_EQ(w->pixels(w->button(4).picture()), w->elemPicture(LowerCurrentPicture));
    EXPECT_EQ(w->pixels(w->button(2).picture()), w->elemPicture(UpperPicture));
    EXPECT_EQ(w->cellPicture(2, 1), w->arrowPicture(UpArrow));
    EXPECT_EQ(w->cellPicture(1, 2), w->arrowPicture(NoArrow));
    EXPECT_NEAR(pointerHeight(), 50, 0.4) << "1/5 is level 4 on the other side";

    w->clickButton(5); // the diagonal is disabled
    expectPair(4, 2, 1);
    w->clickButton(6);
    expectPair(6, 2, 3);
    EXPECT_EQ(w->caption("lblJdgStatement"), "is EQUALLY IMPORTANT as");
    EXPECT_NEAR(pointerHeight(), 0, 0.4);
    EXPECT_EQ(w->pixels(w->button(4).picture()), w->elemPicture(LowerPicture));
    EXPECT_EQ(w->cellPicture(2, 1), w->arrowPicture(NoArrow));
}

TEST_F(ComparisonPage, GridClicksChoosePairsAndHeadingsOrTheDiagonalKeepThePair)
{
    open();
    platform::FlexGrid& g = w->grid();
    w->clickCell(g, 3, 1);
    expectPair(7, 3, 1);
    EXPECT_EQ(w->pixels(w->button(7).picture()), w->elemPicture(LowerCurrentPicture));
    EXPECT_EQ(w->pixels(w->button(2).picture()), w->elemPicture(UpperPicture));
    EXPECT_EQ(w->cellPicture(3, 1), w->arrowPicture(UpArrow));
    EXPECT_EQ(w->cellPicture(1, 2), w->arrowPicture(NoArrow));
    // A column heading, a row heading, a diagonal cell and the corner. expectPair also looks at
    // the grid's own selection, so after such a click it must stand on (3, 1) again, not only the
    // form's fields.
    for (const auto& [r, c] : {std::pair{0, 2}, {2, 0}, {2, 2}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << r << "," << c);
        w->clickCell(g, r, c);
        expectPair(7, 3, 1);
        EXPECT_EQ(w->caption("lblFirstCrit"), "Quiet");
        EXPECT_EQ(w->cellPicture(3, 1), w->arrowPicture(UpArrow));
    }
    w->clickCell(g, 1, 3);
    expectPair(3, 1, 3);
    EXPECT_EQ(w->caption("lblJdgStatement"), "is EQUALLY IMPORTANT as");
    EXPECT_EQ(w->pixels(w->button(7).picture()), w->elemPicture(LowerPicture));
}

TEST_F(ComparisonPage, PreferenceWording)
{
    // The wording is chosen on page 0, which open() would already have left by pressing Next.
    w = std::make_unique<WizardWindow>(officeSites());
    QWidget& option = w->get(QStringLiteral("optPreference"));
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2)); // on its mark
    w->click("cmdNext");
    EXPECT_EQ(w->caption("lblJdgStatement"), "is STRONGLY more PREFERRED over");
    w->clickButton(4);
    EXPECT_EQ(w->caption("lblJdgStatement"), "is STRONGLY less PREFERRED over");
    w->clickButton(3);
    EXPECT_EQ(w->caption("lblJdgStatement"), "is EQUALLY PREFERRED as");
}

TEST_F(ComparisonPage, ALevelButtonJudgesAndTheGridFollows)
{
    open();
    w->clickButton(3);
    // Judges the current pair (1, 3) and writes the reciprocal into (3, 1). The matrix is then
    // consistent: 5 for (1, 2) times 1 for (2, 3) is 5, the value of (1, 3), so the ratio is 0. It
    // now reads with three decimals, where an empty ratio shows four.
    w->click("cmdScale4");
    EXPECT_EQ(w->caption("lblJdgStatement"), "is STRONGLY more IMPORTANT than");
    EXPECT_EQ(w->grid().textMatrix(1, 3), "5");
    EXPECT_EQ(w->grid().textMatrix(3, 1), "1/5");
    EXPECT_EQ(w->caption("lblConsisRatio"), "0.000") << "rows 2 and 3 are a fifth of row 1";
    EXPECT_EQ(w->cellPicture(1, 3), w->arrowPicture(LeftArrow));
}

TEST_F(ComparisonPage, OddLevelCaptionsAndGridTextsFollowEveryChangeOfScale)
{
    w = std::make_unique<WizardWindow>(officeSites());
    auto& table = w->get<platform::PictureBox>(QStringLiteral("picScaleTypes"));
    // Level k reads 2^k in the first case, k in the second, (10 + k) / (10 - k) in the third and k
    // + 1 in the fourth. For level 4 that gives 16, 4, 14 / 6 = 2.33 and 5. The second scale shows
    // the opposite judgement as a negative number, the others as a reciprocal.
    struct Case {
        double x; // a column of the scale-type table
        const char* captions[4];
        const char* cell12;
        const char* cell21;
    };
    // Element (1, 2) is step 12 of whichever scale: converted with the scale.
    const Case cases[] = {{150, {"2", "8", "32", "128"}, "16", "1/16"},
                          {200, {"1", "3", "5", "7"}, "4", "-4"},
                          {240, {"1.22", "1.86", "3.00", "5.67"}, "2.33", "1/2.33"},
                          {280, {"2", "4", "6", "8"}, "5", "1/5"}};
    bool onPageOne = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The window opens on page 0; after the first round it stands on the comparison page and
        // must go back to reach the table.
        if (onPageOne)
            w->click("cmdBack");
        QTest::mouseClick(&table, Qt::LeftButton, {}, table.toPixels(c.x, 50).toPoint());
        w->click("cmdNext");
        onPageOne = true;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->get<platform::CommandButton>(QStringLiteral("cmdScale%1").arg(2 * i + 1)).text(), c.captions[i]);
        for (const int even : {0, 2, 4, 6, 8})
            EXPECT_FALSE(w->get<platform::CommandButton>(QStringLiteral("cmdScale%1").arg(even)).text().front().isDigit());
        EXPECT_EQ(w->grid().textMatrix(1, 2), c.cell12);
        EXPECT_EQ(w->grid().textMatrix(2, 1), c.cell21);
        EXPECT_EQ(w->caption("lblJdgStatement"), "is STRONGLY more IMPORTANT than");
        EXPECT_EQ(w->cellPicture(1, 2), w->arrowPicture(LeftArrow));
    }
}

TEST_F(ComparisonPage, TheScaleChangesWhileThePageIsBuilt)
{
    // The comparison page is built at load; a change of scale on page 0 rebuilds its texts at once.
    w = std::make_unique<WizardWindow>(officeSites());
    auto& table = w->get<platform::PictureBox>(QStringLiteral("picScaleTypes"));
    QTest::mouseClick(&table, Qt::LeftButton, {}, table.toPixels(150, 50).toPoint());
    EXPECT_EQ(w->grid().textMatrix(1, 2), "16");
    EXPECT_EQ(w->get<platform::CommandButton>(QStringLiteral("cmdScale1")).text(), "2");
    EXPECT_EQ(w->get<platform::CommandButton>(QStringLiteral("cmdScale3")).text(), "8");
}

TEST_F(ComparisonPage, ChoosingACriterionRebuildsOnlyForAnother)
{
    open();
    w->clickButton(7);
    // Choosing the criterion already shown must not rebuild the page, or the pair would fall back
    // to button 2.
    w->choose("cmbTargetCrit1", 0); // the one shown
    expectPair(7, 3, 1);
    EXPECT_TRUE(w->button(9).isVisible());

    w->choose("cmbTargetCrit1", 1); // node 2: two elements
    // The list counts from 0 and the nodes from 1, so entry 1 is node 2.
    EXPECT_EQ(w->form->CurTargetCrit, 2);
    expectPair(2, 1, 2);
    for (int b = 1; b <= frmPairComp::ElemButtonCount; ++b)
        EXPECT_EQ(w->button(b).isVisible(), b <= 4) << b;
    // Two elements need 5 * 240 = 1200 twips. That is 480 less than for three, so the square
    // starts 240 further in and keeps its centre.
    EXPECT_EQ(w->get(QStringLiteral("picMatrix")).geometry(), pixelRect(1387.5, 1087.5, 1200, 1200));
    EXPECT_EQ(w->caption("lblTargetCrit"), "With respect to Running costs");
    EXPECT_EQ(w->caption("lblFirstCrit"), "Rent");
    EXPECT_EQ(w->caption("lblSecondCrit"), "Space");
    EXPECT_EQ(w->grid().rows(), 3);
    EXPECT_EQ(w->grid().fixedRows(), 1);
    EXPECT_EQ(w->grid().fixedCols(), 1);
    EXPECT_EQ(w->pixels(w->button(2).picture()), w->elemPicture(UpperCurrentPicture));
    EXPECT_EQ(w->cellPicture(1, 2), w->arrowPicture(LeftArrow));

    // A judgement marks the criterion in both lists at the same position.
    w->click("cmdScale2");
    // Two elements have a single judgement, which nothing can contradict, so the ratio is 0
    // whatever level is chosen.
    EXPECT_EQ(w->caption("lblConsisRatio"), "0.000");
    for (const char* list : {"cmbTargetCrit1", "cmbTargetCrit2"}) {
        auto& combo = w->get<platform::ComboBox>(QString::fromLatin1(list));
        EXPECT_EQ(combo.list(1), QStringLiteral(" \u00a4 Running costs")) << list;
        EXPECT_EQ(combo.list(0), "Best site") << list;
        EXPECT_EQ(combo.listIndex(), 1) << list;
    }
}

TEST_F(ComparisonPage, BackAndNextFromALargerCriterionShowOnlyTheFirstCriterionsButtons)
{
    mdTlvMain d = officeSites();
    // Node 1 compares two elements, node 2 three.
    d.PairCompData[1] = hostRecord({2, 3});
    d.PairCompData[2] = hostRecord({5, 6, 4});
    d.PairCompBackup = d.PairCompData;
    open(std::move(d));
    // Leaves the page on node 2 with button 8 chosen, a number that a 2 x 2 matrix does not have.
    // Next opens on node 1 again, so buttons 5 to 9 must be hidden and the pair must start afresh
    // at button 2.
    w->choose("cmbTargetCrit1", 1);
    w->clickButton(8);
    w->click("cmdBack");
    w->click("cmdNext");
    for (int b = 1; b <= 9; ++b)
        EXPECT_EQ(w->button(b).isVisible(), b <= 4) << b;
    expectPair(2, 1, 2);
    EXPECT_EQ(w->grid().rows(), 3);
}

TEST_F(ComparisonPage, CriteriaWithoutAPairShowNoButtonAndOnlyTheGridsHeadings)
{
    mdTlvMain d = officeSites();
    // Node 1 has one element; node 3 none.
    d.PairCompData[1] = hostRecord({2});
    d.PairCompBackup = d.PairCompData;
    open(std::move(d));
    for (int listed = 0; listed < 2; ++listed) {
        SCOPED_TRACE(listed);
        // One element gives a heading row, a heading column and a lone diagonal cell; none gives a
        // single cell. The click below therefore goes to (1, 1) in the first round and to (0, 0)
        // in the second.
        const int n = listed == 0 ? 1 : 0;
        for (int b = 1; b <= 9; ++b)
            EXPECT_FALSE(w->button(b).isVisible()) << b;
        EXPECT_FALSE(w->get(QStringLiteral("picMatrix")).isVisible());
        EXPECT_EQ(w->grid().rows(), n + 1);
        EXPECT_EQ(w->grid().cols(), n + 1);
        EXPECT_EQ(w->caption("lblTargetCrit"), listed == 0 ? "With respect to Best site" : "With respect to Accessibility");
        EXPECT_EQ(w->caption("lblFirstCrit"), "");
        EXPECT_EQ(w->caption("lblJdgStatement"), "");
        EXPECT_EQ(w->caption("lblSecondCrit"), "");
        EXPECT_FALSE(w->get(QStringLiteral("cmdScale0")).isEnabled());
        EXPECT_FALSE(w->get(QStringLiteral("picVerbalPanel")).isEnabled());
        w->clickCell(w->grid(), n, n); // the lone cell: nothing to choose
        EXPECT_EQ(w->form->CurRow, 0);
        if (listed == 0)
            w->choose("cmbTargetCrit1", 2); // node 3
    }
    // Back to a criterion with a pair: the grid has its headings again.
    w->choose("cmbTargetCrit1", 1);
    EXPECT_TRUE(w->get(QStringLiteral("picMatrix")).isVisible());
    EXPECT_EQ(w->grid().fixedRows(), 1);
    EXPECT_EQ(w->grid().fixedCols(), 1);
    expectPair(2, 1, 2);
}

TEST_F(ComparisonPage, NineElementsFitThePanelAndTheTab)
{
    mdTlvMain d = hierarchy({{"Top", "001"}});
    // Node 1 and its nine elements, nodes 2 to 10. Records are indexed by node, so 11 are set up
    // with entry 0 unused. The names count one lower: node 10 is "Element number 9".
    d.TotalCritNum = 10;
    d.PairCompData.assign(11, PairCompRecord{});
    for (int k = 2; k <= 10; ++k)
        d.CritName[k] = QStringLiteral("Element number %1").arg(k - 1);
    d.PairCompData[1] = hostRecord({2, 3, 4, 5, 6, 7, 8, 9, 10});
    d.PairCompData[1].SelScaleType = 3;
    // A judgement that is no step of the scale.
    d.PairCompData[1].Element(1, 2) = Variant(2.5f);
    d.PairCompBackup = d.PairCompData;
    open(std::move(d));
    EXPECT_EQ(w->caption("lblJdgStatement"), "is EQUALLY IMPORTANT as") << "read as the equal step";
    // The cell keeps showing the stored value, although the statement can only name a step.
    EXPECT_EQ(w->grid().textMatrix(1, 2), "2.50");

    QWidget& panel = w->get(QStringLiteral("picMatrixPanel"));
    // At 240 twips a button, nine would need 19 * 240 = 4560, more than the 3375 given here, so
    // the buttons have to shrink with the matrix.
    EXPECT_EQ(w->get(QStringLiteral("picMatrix")).geometry(), pixelRect(300, 0, 3375, 3375));
    for (int b = 1; b <= 81; ++b) {
        const QRect inPanel(w->button(b).mapTo(&panel, QPoint(0, 0)), w->button(b).size());
        EXPECT_TRUE(panel.rect().contains(inPanel)) << b;
    }
    // The corners of the square can be chosen.
    w->clickButton(9);
    expectPair(9, 1, 9);
    w->clickButton(73);
    expectPair(73, 9, 1);
    EXPECT_EQ(w->caption("lblFirstCrit"), "Element number 9");

    platform::FlexGrid& g = w->grid();
    EXPECT_EQ(g.geometry(), pixelRect((8895 - 8790) / 2.0, (3435 - 2500) / 2.0 - 315, 8790, 2500));
    // Widths are turned into pixels one by one and then added, because rounding the total in twips
    // could hide the pixels that ten separate roundings add.
    int columns = 0;
    for (int c = 0; c <= 9; ++c)
        columns += platform::twipsToPixelsRounded(g.colWidth(c));
    EXPECT_LE(columns, g.viewport()->width()) << "every column shows whole";
    w->clickCell(g, 9, 8);
    expectPair(80, 9, 8);
    // Column 0 is the fixed heading, so 1 is the leftmost column when nothing is scrolled.
    EXPECT_EQ(g.leftCol(), 1) << "choosing the last column scrolls nothing away";
    w->clickCell(g, 1, 2);
    expectPair(2, 1, 2);
}

TEST_F(ComparisonPage, TabsByMouseAndByAccessKeyShowTheSamePair)
{
    open();
    auto& tabs = w->get<platform::TabStrip>(QStringLiteral("tsPairComp"));
    QWidget& verbal = w->get(QStringLiteral("picTab0"));
    QWidget& matrix = w->get(QStringLiteral("picTab1"));
    // The later sibling is drawn over the earlier one.
    auto inFront = [&](QWidget& tab) {
        // Qt keeps a parent's children in stacking order, the last on top. The comparison of
        // positions holds only because both pages have the same parent.
        const QObjectList& siblings = verbal.parentWidget()->children();
        QWidget& other = &tab == &verbal ? matrix : verbal;
        return siblings.indexOf(&tab) > siblings.indexOf(&other);
    };
    EXPECT_TRUE(inFront(verbal));
    QTabBar* bar = tabs.findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // The tab bar counts from 0 and selectedItem from 1, so the tab at index 1 is item 2.
    EXPECT_EQ(tabs.selectedItem(), 2);
    EXPECT_TRUE(inFront(matrix));
    w->clickCell(w->grid(), 3, 2);
    QTest::keyClick(w->form.data(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(tabs.selectedItem(), 1);
    EXPECT_TRUE(inFront(verbal));
    // The pair was chosen in the grid on the other tab; its button is (3 - 1) * 3 + 2 = 8, so both
    // tabs must follow one current pair.
    EXPECT_EQ(w->pixels(w->button(8).picture()), w->elemPicture(LowerCurrentPicture));
    QTest::keyClick(w->form.data(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(tabs.selectedItem(), 2);
    EXPECT_TRUE(inFront(matrix));
    expectPair(8, 3, 2);
}

} // namespace
} // namespace tolvane_ahp::test
