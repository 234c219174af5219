// The document window's AHP weights item with no fake in place: the real component from bin/components,
// its modeless window worked with the mouse through both pages, and its results stored in the document.
#include <CaptionFit.h>
#include <MainWindowHarness.h>

#include <state/DocSlots.h>
#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>

#include <decision/DecisionFile.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using platform::Variant;

namespace {

// Nodes 1 "Best site" (children 2, 3, 4), 2 "Costs" (children 5, 6), 3 "Access" and 4 "Quiet" with no
// children, 5 "Rent", 6 "Space"; attributes on nodes 5, 6, 3, 4; every comparison record empty but for
// the fundamental scale, stage 50.
document::frmTemplate& officeDocument(harness::MainWindowHarness& app)
{
    document::frmTemplate& window = app.newDocument();
    auto& r = state::docSlot(window.slot()).records;
    auto& h = r.DecisionFileHeader;
    h.SelMCDAMethod = common::ModelAHP;
    h.AltNum = 2;
    h.AttNum = 4;
    r.DocAlternatives.AltName[0] = QStringLiteral("North");
    r.DocAlternatives.AltName[1] = QStringLiteral("South");
    const char* attNames[] = {"Rent", "Space", "Access", "Quiet"};
    // Attribute order and node order differ: attribute 0, Rent, sits on node 5, while attribute 2,
    // Access, sits on node 3. The weights checked at the end follow the attribute order.
    const common::Integer attNodes[] = {5, 6, 3, 4};
    for (int i = 0; i < 4; ++i) {
        r.DocAttributes.AttName[i] = QString::fromLatin1(attNames[i]);
        r.DocAttributes.AttProperty[i] = QStringLiteral("0");
        r.DocAttributes.AttCritID[i] = attNodes[i];
    }
    auto& hy = r.DocHierarchy;
    hy.TotalCritNum = 6;
    // Nodes count from 1, so entry 0 of these three tables is padding.
    const char* names[] = {"", "Best site", "Costs", "Access", "Quiet", "Rent", "Space"};
    // A child's tag is its parent's tag plus three digits for its place among its siblings: Space
    // is the second child of Costs (001001), hence 001001002. The tags and the child counts below
    // describe the same tree, so they have to be changed together.
    const char* tags[] = {"", "001", "001001", "001002", "001003", "001001001", "001001002"};
    const common::Integer sub[] = {0, 3, 2, 0, 0, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        hy.CritName[k] = QString::fromLatin1(names[k]);
        hy.CritTag[k] = QString::fromLatin1(tags[k]);
        hy.SubCritNum[k] = sub[k];
        hy.CritProperty[k] = QStringLiteral("0");
    }
    // Only the scale: the launch prepares the comparisons from the hierarchy.
    for (int k = 1; k <= 6; ++k)
        r.DocPCData[k].SelScaleType = 3;
    state::SetWorkflowStage(window, 50);
    // The wizard reads the decision file as last saved: the harness's saves write nothing, so the file
    // is written here under the document's name.
    auto& state = state::docSlot(window.slot()).state;
    // Folder and name have to be in place before DocumentPath is asked where to write.
    state.FileFolder = app.programFolder() + QStringLiteral("/");
    state.FileName = QStringLiteral("Office.ORX");
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    EXPECT_TRUE(common::writeDecisionFile(state::DocumentPath(window.slot()), r).succeeded());
    return window;
}

QWidget* wizardWindow()
{
    // A hidden window does not count as found, so the same lookup tells that the wizard has opened
    // and, after Finish, that it is gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPairComp") && w->isVisible())
            return w;
    return nullptr;
}

template <class T = QWidget>
T& control(const char* name)
{
    QWidget* window = wizardWindow();
    // findChild matches the class as well as the object name, so asking for a Label under the name
    // of another kind of control finds nothing and is reported by that name.
    T* c = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        ADD_FAILURE() << "no control " << name;
    return *c;
}

void click(const char* name) { QTest::mouseClick(&control(name), Qt::LeftButton); }

QString caption(const char* name) { return control<platform::Label>(name).caption(); }

void clickCell(platform::FlexGrid& g, int r, int c)
{
    // visualRect answers in viewport coordinates, so the click has to go to the viewport; sent to
    // the grid itself it would be off by the frame.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(r, c)).center());
}

void choose(const char* list, int p)
{
    auto& combo = control<platform::ComboBox>(list);
    // The list is opened first because the click lands on a row of the popup's view. Positions
    // count from 0, so 1 picks node 2.
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(p, 0)).center());
}

TEST(RealTolvaneAhp, JudgedThroughBothPagesAndFinishedIntoTheDocument)
{
    harness::MainWindowHarness app;
    // Delivers deletions still posted from earlier deleteLater calls, so that no old window is
    // left to be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document::frmTemplate& window = officeDocument(app);
    window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    ASSERT_NE(wizardWindow(), nullptr) << "the wizard opens modeless";
    ASSERT_TRUE(hosting::HostOf(window).mTolvaneAHP);
    {
        // The launch prepared neutral comparisons: node 1 compares 2, 3, 4 and node 2 compares 5, 6.
        const auto& pc = state::docSlot(window.slot()).records.DocPCData;
        // Entry 0 is padding, which makes the index the node number.
        const std::vector<std::vector<int>> children{{}, {2, 3, 4}, {5, 6}};
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            const int n = static_cast<int>(children[k].size());
            EXPECT_EQ(pc[k].Created, -1);
            // Fatal on a mismatch, since the loop below indexes the matrix by this count.
            ASSERT_EQ(pc[k].CritNum, n);
            for (int i = 1; i <= n; ++i) {
                // Row 0 holds the children's node numbers and column 0 their weights; the
                // judgements start at (1, 1). Before any judgement the weights are equal: 1/3 each
                // under node 1, 1/2 each under node 2.
                EXPECT_EQ(pc[k].Element(0, i), Variant(static_cast<common::Integer>(children[k][i - 1])));
                EXPECT_EQ(pc[k].Element(i, 0), Variant(1.0 / n));
                // Walks the diagonal from the top right: (1, 3), (2, 2), (3, 1) for three
                // children. It includes the cells judged further down, (1, 3) of node 1 and (1, 2)
                // of node 2, so their later values must come from the clicks.
                EXPECT_EQ(pc[k].Element(i, n + 1 - i), Variant(common::Integer(1)));
            }
        }
        // Nodes 3 and 4 have nothing to compare and still get a record marked as created, whereas
        // the record of node 5, a leaf too, stays untouched.
        for (int k = 3; k <= 4; ++k) {
            EXPECT_EQ(pc[k].Created, -1) << k;
            EXPECT_EQ(pc[k].CritNum, 0) << k;
        }
        EXPECT_EQ(pc[5].Created, 0);
    }

    EXPECT_EQ(captionfit::Clipped(*wizardWindow()), "") << "scale types";
    click("cmdNext");
    EXPECT_EQ(captionfit::Clipped(*wizardWindow()), "") << "verbal comparisons";
    QTabBar* tabs = control<platform::TabStrip>("tsPairComp").findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); // "&Matrix"
    auto& grid = control<platform::FlexGrid>("gridMatrix");
    // Row 1 against column 3 is Costs against Quiet, the first and third children of node 1.
    clickCell(grid, 1, 3);
    EXPECT_EQ(caption("lblJdgStatement"), "is EQUALLY IMPORTANT as");
    // Button 3 has the dot: a red middle in its cyan square; button 2 is plain cyan again.
    const QImage three = control<platform::PictureBox>("picElemButton3").picture().toImage();
    const QImage two = control<platform::PictureBox>("picElemButton2").picture().toImage();
    ASSERT_FALSE(three.isNull());
    // The point (7, 7) lies inside the dot and (4, 4) in the square around it.
    EXPECT_EQ(three.pixelColor(7, 7), QColor(255, 0, 0));
    EXPECT_EQ(three.pixelColor(4, 4), QColor(0, 255, 255));
    EXPECT_EQ(two.pixelColor(7, 7), QColor(0, 255, 255));
    click("cmdScale4"); // "Strong"
    EXPECT_EQ(grid.textMatrix(1, 3), "5");
    EXPECT_EQ(grid.textMatrix(3, 1), "1/5");
    // With a single 5 among ones the largest eigenvalue is 1 + 5^(1/3) + 5^(-1/3) = 3.2948. The
    // index is (3.2948 - 3) / 2 = 0.1474, and 0.1474 / 0.52 gives 0.283.
    EXPECT_EQ(caption("lblConsisRatio"), "0.283");
    EXPECT_EQ(captionfit::Clipped(*wizardWindow()), "") << "matrix";

    choose("cmbTargetCrit1", 1); // node 2
    // Two children plus the heading row. The selection moves to (1, 2), the pair above the
    // diagonal, so the scale button can be clicked without choosing a cell first.
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 2);
    click("cmdScale2"); // "Moderate"
    EXPECT_EQ(grid.textMatrix(1, 2), "3");
    EXPECT_EQ(grid.textMatrix(2, 1), "1/3");
    // One pair cannot contradict itself, so a matrix of two is consistent whatever the judgement.
    EXPECT_EQ(caption("lblConsisRatio"), "0.000");
    // Both lists show the same marks: Best site and Costs have children and are judged by now,
    // Access has nothing to compare.
    for (const char* list : {"cmbTargetCrit1", "cmbTargetCrit2"}) {
        auto& combo = control<platform::ComboBox>(list);
        EXPECT_EQ(combo.list(0), QStringLiteral(" \u00a4 Best site")) << list;
        EXPECT_EQ(combo.list(1), QStringLiteral(" \u00a4 Costs")) << list;
        EXPECT_EQ(combo.list(2), QStringLiteral("Access")) << list;
    }

    choose("cmbTargetCrit1", 2); // node 3: no pair
    EXPECT_EQ(caption("lblJdgStatement"), "");
    EXPECT_FALSE(control("cmdScale4").isEnabled());
    click("cmdNext");
    auto& table = control<platform::FlexGrid>("gridCritWeights");
    auto& chart = control<platform::PictureBox>("picCritWeights");
    constexpr platform::OleColor Red = platform::RGB(255, 0, 0);
    // Only the heading row, as node 3 was the last one chosen and has no children; at (1, 50),
    // where the middle one of three bars would begin, there is no red.
    EXPECT_EQ(table.rows(), 1);
    EXPECT_NE(chart.point(1, 50), Red);
    choose("cmbTargetCrit2", 1);
    ASSERT_EQ(table.rows(), 3);
    EXPECT_EQ(table.textMatrix(1, 1), "0.75");
    EXPECT_EQ(table.textMatrix(2, 1), "0.25");
    choose("cmbTargetCrit2", 0);
    ASSERT_EQ(table.rows(), 4);
    // The weights of this matrix are the normalised geometric means of its rows: 1.7100, 1 and
    // 0.5848 over their sum 3.2948. They show up to four decimals without trailing zeros, so
    // 0.5190 reads 0.519.
    EXPECT_EQ(table.textMatrix(1, 1), "0.519");
    EXPECT_EQ(table.textMatrix(2, 1), "0.3035");
    EXPECT_EQ(table.textMatrix(3, 1), "0.1775");
    EXPECT_EQ(captionfit::Clipped(*wizardWindow()), "") << "weights";
    // Bars top down to x = 51.90, 30.35 and 17.75, each a pixel's width either side of its end.
    const double ends[] = {51.90, 30.35, 17.75};
    // The chart runs from 0 to 100 both ways with y upwards: three bars share the height, their
    // middles at 5/6, 3/6 and 1/6 of it, and a weight of 0.519 ends at 51.90.
    const double middles[] = {83.33, 50, 16.67};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.point(ends[i] - 1, middles[i]), Red);
        EXPECT_NE(chart.point(ends[i] + 1, middles[i]), Red);
    }

    click("cmdFinish");
    EXPECT_EQ(wizardWindow(), nullptr);
    EXPECT_FALSE(hosting::HostOf(window).mTolvaneAHP);
    const common::DecisionRecords& r = state::docSlot(window.slot()).records;
    EXPECT_EQ(r.DocWeights.VJType, "AHP_PAIRWISE_COMPARISONS");
    // Python transcription of the iteration; numpy's eigenvectors agree to 5e-6.
    const double weights[] = {0.389249353, 0.129749786, 0.303509168, 0.177491693};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(r.DocWeights.Weights[i], weights[i], 1e-8) << i;
    // The judged cells come back as singles, where the launch had put the Integer 1.
    EXPECT_EQ(r.DocPCData[1].Element(1, 3), Variant(5.0f));
    EXPECT_EQ(r.DocPCData[2].Element(1, 2), Variant(3.0f));
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);

    // The value-judgement table in front with the weights.
    EXPECT_EQ(window.tsTablePanels->selectedItem(), 4);
    const platform::FlexGrid& sheet = *window.gridVJInfo;
    EXPECT_EQ(sheet.textMatrix(1, 1), "APPROACH: Pairwise Comparisons between the Attributes");
    const char* shown[][2] = {{"Rent", "0.3892"}, {"Space", "0.1297"}, {"Access", "0.3035"}, {"Quiet", "0.1775"}};
    for (int i = 0; i < 4; ++i) {
        // The attributes start at row 6 of the sheet, in document order and with four decimals.
        EXPECT_EQ(sheet.textMatrix(6 + i, 1), shown[i][0]) << i;
        EXPECT_EQ(sheet.textMatrix(6 + i, 2), shown[i][1]) << i;
    }
}

} // namespace
