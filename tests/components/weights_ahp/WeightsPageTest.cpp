// The weights page on the real window: the table and the chart of the criterion chosen on the comparison
// page, then of each choice in its own list, drawn on picCritWeights.
#include "WizardWindow.h"

#include <platform/core/Units.h>

namespace tolvane_ahp::test {
namespace {

constexpr platform::OleColor BarRed = platform::RGB(255, 0, 0);

class WeightsPage : public ::testing::Test {
protected:
    void open(mdTlvMain d)
    {
        w = std::make_unique<WizardWindow>(std::move(d));
        w->click("cmdNext");
    }
    platform::FlexGrid& table() const { return w->get<platform::FlexGrid>(QStringLiteral("gridCritWeights")); }
    platform::PictureBox& chart() const { return w->get<platform::PictureBox>(QStringLiteral("picCritWeights")); }
    void expectTable(const std::vector<std::pair<QString, QString>>& rows) const
    {
        platform::FlexGrid& t = table();
        ASSERT_EQ(t.rows(), static_cast<int>(rows.size()) + 1);
        ASSERT_EQ(t.cols(), 2);
        // A heading alone cannot be fixed; with rows below it, it is.
        EXPECT_EQ(t.fixedRows(), rows.empty() ? 0 : 1) << "the heading stays fixed";
        EXPECT_EQ(t.textMatrix(0, 0), "Sub-Criteria");
        EXPECT_EQ(t.textMatrix(0, 1), "Weights");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(t.textMatrix(static_cast<int>(i) + 1, 0), rows[i].first) << i;
            EXPECT_EQ(t.textMatrix(static_cast<int>(i) + 1, 1), rows[i].second) << i;
        }
    }
    // Is the bar of the item whose slot is centred at height y red at x (chart units)?
    bool redAt(double x, double y) const { return chart().point(x, y) == BarRed; }

    std::unique_ptr<WizardWindow> w;
};

mdTlvMain judgedSites()
{
    mdTlvMain d = officeSites();
    const double p[] = {0.6369861123, 0.2582847123, 0.1047291754};
    for (int i = 1; i <= 3; ++i)
        d.PairCompData[1].Element(i, 0) = Variant(p[i - 1]);
    return d;
}

TEST_F(WeightsPage, NextShowsTheComparedCriterionTopDown)
{
    open(judgedSites());
    w->click("cmdNext");
    EXPECT_TRUE(chart().isVisible());
    EXPECT_EQ(w->get<platform::Label>(QStringLiteral("lbl4")).caption(), "Target criterion:");
    expectTable({{"Running costs", "0.637"}, {"Accessibility", "0.2583"}, {"Quiet", "0.1047"}});
    EXPECT_EQ(table().colWidth(0), platform::pixelsToTwips(platform::twipsToPixelsRounded(2100)));
    EXPECT_EQ(table().colWidth(1), platform::pixelsToTwips(platform::twipsToPixelsRounded(1000)));
    EXPECT_EQ(w->get<platform::ComboBox>(QStringLiteral("cmbTargetCrit2")).listIndex(), 0);
    // Element 1's bar in the top slot (70.8 .. 95.8) to x = 63.7, element 3's in the bottom one to 10.5.
    EXPECT_TRUE(redAt(1, 83.3));
    EXPECT_TRUE(redAt(62.5, 83.3));
    EXPECT_FALSE(redAt(65, 83.3));
    EXPECT_TRUE(redAt(9.5, 16.7));
    EXPECT_FALSE(redAt(12, 16.7));
    EXPECT_FALSE(redAt(50, 33.3)) << "slots are a quarter empty";
    EXPECT_EQ(chart().point(5, 105), platform::RGB(255, 255, 255)) << "the window background";
}

TEST_F(WeightsPage, EachChoiceInTheListDrawsItsCriterionAgain)
{
    open(judgedSites());
    w->choose("cmbTargetCrit1", 1);
    w->click("cmdNext");
    expectTable({{"Rent", "0.5"}, {"Space", "0.5"}});
    EXPECT_TRUE(redAt(49, 25));
    EXPECT_FALSE(redAt(51, 25));

    // The same item again draws anew: a mark made since is gone.
    chart().line({20, 40}, {30, 60}, platform::RGB(0, 0, 255), platform::LineForm::FilledBox);
    w->choose("cmbTargetCrit2", 1);
    EXPECT_NE(chart().point(25, 50), platform::RGB(0, 0, 255));

    w->choose("cmbTargetCrit2", 2); // node 3: no elements
    expectTable({});
    for (const double y : {10.0, 50.0, 90.0})
        EXPECT_FALSE(redAt(1, y)) << y;

    w->choose("cmbTargetCrit2", 0);
    expectTable({{"Running costs", "0.637"}, {"Accessibility", "0.2583"}, {"Quiet", "0.1047"}});
    EXPECT_EQ(w->get<platform::ComboBox>(QStringLiteral("cmbTargetCrit1")).listIndex(), 1)
        << "the weights page changes nothing of the comparison page";
    EXPECT_EQ(w->form->CurTargetCrit, 2);
}

TEST_F(WeightsPage, AJudgementShowsOnTheNextVisitAndRefillsDrawNothing)
{
    mdTlvMain d = officeSites();
    d.PairCompData[1] = hostRecord({2, 3, 4});
    d.PairCompData[1].SelScaleType = 3;
    d.PairCompBackup = d.PairCompData;
    open(std::move(d));
    w->clickButton(3);
    w->click("cmdScale4"); // refills both lists
    EXPECT_EQ(table().textMatrix(0, 0), "") << "not built before the page is entered";
    w->click("cmdNext");
    // a12 = 1, a13 = 5, a23 = 1: the principal eigenvector, worked independently of the wizard.
    expectTable({{"Running costs", "0.519"}, {"Accessibility", "0.3035"}, {"Quiet", "0.1775"}});
    EXPECT_TRUE(redAt(50.5, 83.3));
    EXPECT_FALSE(redAt(53, 83.3));
}

TEST_F(WeightsPage, OneElementFillsThreeQuartersOfTheChartAndEqualPrioritiesReadAlike)
{
    mdTlvMain d = officeSites();
    d.PairCompData[1] = hostRecord({2});
    d.PairCompData[2] = hostRecord({5, 6, 3});
    d.PairCompBackup = d.PairCompData;
    open(std::move(d));
    w->click("cmdNext");
    expectTable({{"Running costs", "1"}});
    EXPECT_TRUE(redAt(99, 13.5));
    EXPECT_TRUE(redAt(99, 86.5));
    EXPECT_FALSE(redAt(50, 11));
    EXPECT_FALSE(redAt(50, 89));
    w->choose("cmbTargetCrit2", 1);
    expectTable({{"Rent", "0.3333"}, {"Space", "0.3333"}, {"Accessibility", "0.3333"}});
}

TEST_F(WeightsPage, NoListedCriterionShowsTheHeadingAlone)
{
    mdTlvMain d = officeSites();
    for (PairCompRecord& r : d.PairCompData)
        r.Created = 0;
    d.PairCompBackup = d.PairCompData;
    open(std::move(d));
    w->click("cmdNext");
    EXPECT_EQ(w->get<platform::ComboBox>(QStringLiteral("cmbTargetCrit2")).listCount(), 0);
    expectTable({});
    EXPECT_FALSE(redAt(1, 50));
}

} // namespace
} // namespace tolvane_ahp::test
