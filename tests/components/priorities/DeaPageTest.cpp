// The DEA page as a window over fixture A with the real solver: the interval step, the evaluation and its
// result views, the layouts of the priority tables, the weight views, and what Finish and Cancel raise.
// The page is made directly and its events recorded; message boxes go to the scripted responder.
#include "DeaPageFixture.h"

#include <HangGuard.h>

#include <frmPlvDEA.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QGuiApplication>
#include <QTest>

namespace prilvane::testing {
namespace {

using platform::Variant;
using platform::VariantArray;

// The first choice in the list is already loaded when the page opens, so the grids are checked
// before anything is clicked. VPRIntervals is indexed over benefit and cost attributes together:
// index 1 is b2 and index 3 is c2.
TEST_F(DeaPage, OpensOnTheIntervalsOfTheChosenSource)
{
    EXPECT_EQ(page->caption(), "Priority Computation Wizard: DEA");
    EXPECT_TRUE(inFront(page->picTabs[0]));
    EXPECT_FALSE(page->cmdBack->isEnabled());
    EXPECT_FALSE(page->cmdFinish->isEnabled());
    EXPECT_EQ(sink.messages.value(0), "Select value preference regions to calculate Alternatives' priorities by "
                                      "using Data Envelopment Analysis.");
    EXPECT_EQ(page->cmbVPRs->list(0), "The previous value judgments of DEA_DIRECT");
    EXPECT_EQ(page->cmbVPRs->list(1), "The final value preference regions");
    platform::FlexGrid* b = page->gridBValPrefRegion;
    platform::FlexGrid* c = page->gridCValPrefRegion;
    EXPECT_EQ(b->rows(), 2 + 5);
    const double widths[] = {400, 3000, 2400, 3000, 420};
    for (int col = 0; col < 5; ++col)
        EXPECT_NEAR(b->colWidth(col), widths[col], 15) << col;
    EXPECT_EQ(cell(b, 1, 1), "ATTRIBUTES");
    EXPECT_EQ(cell(b, 1, 2), "WEIGHT RATIOS");
    EXPECT_EQ(cell(c, 1, 3), "THE VPR.");
    const auto rowTexts = [&](platform::FlexGrid* g, int row) {
        return std::vector<QString>{cell(g, row, 0), cell(g, row, 1), cell(g, row, 2), cell(g, row, 3)};
    };
    // The reference attribute is compared with itself, so its ratio is the plain number 1 and its
    // row carries the mark; the other rows give the lower and upper bound with two decimals. Data
    // starts at row 2, below two header rows.
    EXPECT_EQ(rowTexts(b, 2), (std::vector<QString>{"¤", "b1", "Wb1/Wb1", "1"}));
    EXPECT_EQ(rowTexts(b, 3), (std::vector<QString>{"", "b2", "Wb2/Wb1", "[0.50,    2.00]"}));
    EXPECT_EQ(rowTexts(c, 3), (std::vector<QString>{"", "c2", "Wc2/Wc1", "[0.50,    1.50]"}));

    // The final regions (none stored) and back: each choice reloads from the document.
    page->cmbVPRs->setListIndex(1);
    // A region that was never stored reads as a plain 0, not as an interval from 0.00 to 0.00.
    EXPECT_EQ(cell(b, 3, 3), "0");
    EXPECT_EQ(page->state().VPRSource, 1);
    page->cmbVPRs->setListIndex(0);
    EXPECT_EQ(cell(b, 3, 3), "[0.50,    2.00]");
    // The grid text alone would not prove the reload, since the model works from the state; b2's
    // upper bound must be back there too.
    EXPECT_FLOAT_EQ(page->state().VPRIntervals[1].Upper, 2.0f);
}

TEST_F(DeaPage, RegionsTheModelCannotTakeAreRefusedOnTheStepThatChoosesThem)
{
    page->cmbVPRs->setListIndex(1); // the final regions: nothing stored
    // The answer is queued before the step is taken, because the box asks the scripted responder
    // at the moment it is raised, inside next().
    ui.answerMessage(platform::vbOK);
    next();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, DeaUnusableRegionsText + QStringLiteral("\n\nElicit the DEA attribute weights "
                                                                             "first: Process > Determine Attribute "
                                                                             "Weights."));
    EXPECT_EQ(ui.messages()[0].title, "Priority Computation Wizard: DEA");
    EXPECT_EQ(page->state().CurStep, 0);
    EXPECT_TRUE(inFront(page->picTabs[0]));
    // Usable regions chosen again, the step goes on.
    page->cmbVPRs->setListIndex(0);
    next();
    // The count is still 1, so the second attempt raised no box of its own.
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(page->state().CurStep, 1);
}

// Constant returns alternate between pictures 1 and 2, variable returns between 3 and 4. Choosing
// an option shows the first picture of its pair at once, without waiting for a tick.
TEST_F(DeaPage, ReturnsToScalePicturesAlternateWhileTheStepIsShown)
{
    next();
    EXPECT_EQ(page->lblStep2->caption(), " Clarify the preferential characteristics of returns-to-scale (RTS) in "
                                          "seeking for value-efficient alternative(s).");
    EXPECT_EQ(page->Timer1->interval(), 200);
    choose(page->optCRTS);
    EXPECT_EQ(page->rtsPicture(), 1);
    // The tick handler is called directly, so the sequence 1, 2, 1 does not depend on 200 ms
    // really passing.
    page->Timer1_Timer();
    EXPECT_EQ(page->rtsPicture(), 2);
    page->Timer1_Timer();
    EXPECT_EQ(page->rtsPicture(), 1);
    choose(page->optVRTS);
    EXPECT_EQ(page->state().RTSType, ReturnsToScale::Variable);
    EXPECT_EQ(page->rtsPicture(), 3);
    page->Timer1_Timer();
    EXPECT_EQ(page->rtsPicture(), 4);
    choose(page->optCRTS);
    next();
    // Leaving the step sets the interval to 0 and coming back sets it to 200 again; a change to
    // the step logic has to keep both halves.
    EXPECT_EQ(page->Timer1->interval(), 0);
    back();
    EXPECT_EQ(page->Timer1->interval(), 200);
}

TEST_F(DeaPage, TheEvaluationFillsTheResultViews)
{
    evaluate();
    ASSERT_EQ(page->state().CurStep, 2);
    EXPECT_TRUE(inFront(page->picTabs[2]));
    EXPECT_TRUE(page->cmdBack->isEnabled());
    EXPECT_TRUE(page->cmdFinish->isEnabled());
    EXPECT_EQ(page->tsDEAResults->selectedItem(), 1);
    EXPECT_TRUE(inFront(page->picTabCont[0]));
    EXPECT_TRUE(sink.messages.contains("Preparing data ..."));
    EXPECT_TRUE(sink.messages.contains("Operating the Value-focused DEA model for evaluating the alternative: A3 ..."));
    platform::FlexGrid* g = page->gridPriInfo;
    EXPECT_EQ(column(g, 0), (std::vector<QString>{"A0", "A1", "A2", "A3"}));
    EXPECT_EQ(column(g, 1), (std::vector<QString>{"100.00%", "100.00%", "86.50%", "41.02%"}));
    // Constant returns leave the free term of the model at zero, so this column is 0.00000 for all
    // four alternatives. It takes other values under variable returns.
    EXPECT_EQ(column(g, 2), (std::vector<QString>(4, "0.00000")));
    EXPECT_EQ(column(g, 3), (std::vector<QString>(4, "Constant")));
    // Equal scores share a rank and the ranks behind them are skipped: A0 and A1 both have 100.00%
    // and rank 1, so A2 is 3 and not 2, and A3 is 4.
    EXPECT_EQ(column(g, 4), (std::vector<QString>{"1", "1", "3", "4"}));
    // One evaluation also writes its scores into the robustness table, where they stand as the
    // original results beside figures that come later.
    EXPECT_EQ(column(page->gridNewAltRobstPri, 1), column(g, 1));

    // The envelopment of A0 and its table.
    EXPECT_EQ(page->lstAlternatives->list(0), "1 -- A0");
    EXPECT_EQ(page->lblCurAlt->caption(), "A0");
    platform::FlexGrid* agg = page->gridAggBandC;
    EXPECT_EQ((std::vector<QString>{cell(agg, 0, 0), cell(agg, 0, 1), cell(agg, 0, 2), cell(agg, 0, 3)}),
              (std::vector<QString>{"A", "AggB", "AggC", "B/C"}));
    // This table has a single header row, so its column is read from row 1, while the priority
    // tables are read from row 2.
    EXPECT_EQ(column(agg, 3, 1), (std::vector<QString>{"1.6365", "1.0714", "1.2308", "0.4999"}));

    // Another target with the mouse, and the same one again, redraw the chart.
    QTest::mouseClick(page->tsDEAResults, Qt::LeftButton, {}, QPoint(160, 10));
    page->lstAlternatives->setFocus();
    // visualItemRect answers in viewport coordinates, which is why the click is sent to the
    // viewport and not to the list itself.
    const QRect second = page->lstAlternatives->visualItemRect(page->lstAlternatives->item(1));
    QTest::mouseClick(page->lstAlternatives->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(page->lblCurAlt->caption(), "A1");
    EXPECT_EQ(page->state().TargetAlt, 1);
    QTest::keyClick(page->lstAlternatives, Qt::Key_Down);
    EXPECT_EQ(page->lblCurAlt->caption(), "A2");
    // The targeted alternative chosen again draws its chart again.
    const auto drawn = [&] {
        // A cleared picture has one colour throughout, so a single pixel that differs from the top
        // left corner is enough to count as a drawing.
        const QImage image = page->picEnvelopmentChart->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return true;
        return false;
    };
    // The old chart is wiped first; otherwise its pixels would satisfy the check below even if the
    // click drew nothing.
    page->picEnvelopmentChart->cls();
    ASSERT_FALSE(drawn());
    // Item 2 is already the current one, so the click changes no index. The redraw therefore
    // cannot hang on a change of selection alone.
    const QRect third = page->lstAlternatives->visualItemRect(page->lstAlternatives->item(2));
    QTest::mouseClick(page->lstAlternatives->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(page->lblCurAlt->caption(), "A2");
    EXPECT_TRUE(drawn());

    // A click while the page is busy changes nothing.
    page->core().setIsBusy(1);
    // The list takes the new index, but a busy page must not follow it: the caption stays on A2
    // although the index now points at A0.
    page->lstAlternatives->setListIndex(0);
    EXPECT_EQ(page->lblCurAlt->caption(), "A2");
    page->core().setIsBusy(0);
}

TEST_F(DeaPage, WeightViewsByTheirButtons)
{
    evaluate();
    QTest::mouseClick(page->tsDEAResults, Qt::LeftButton, {}, QPoint(300, 10));
    platform::FlexGrid* b = page->gridWeightsB;
    EXPECT_EQ(cell(b, 0, 1), "b1");
    EXPECT_EQ(cell(b, 1, 2), "Wb2");
    EXPECT_EQ(cell(page->gridWeightsC, 1, 1), "Wc1");
    EXPECT_GE(b->colWidth(0), 600 - 15);
    EXPECT_GE(b->colWidth(1), 1000 - 15);
    // The run wrote the normalised weights; the relative view divides by the reference's weight.
    EXPECT_EQ(cell(b, 2, 1), "0.6667");
    EXPECT_EQ(page->lblBAttWTitle->caption(), "Normalized weights on the benefit-oriented attributes");
    QTest::mouseClick(page->cmdRelWeights, Qt::LeftButton);
    EXPECT_EQ(page->lblBAttWTitle->caption(), "Relative weights on the benefit-oriented attributes");
    EXPECT_EQ(page->lblCAttWTitle->caption(), "Relative weights on the cost-oriented attributes");
    EXPECT_EQ(cell(b, 2, 1), "1");
    // The division uses the weights as stored, rounded to four decimals: 0.3333 / 0.6667 =
    // 0.49993, shown as 0.4999 and not as 0.5. The reference divided by itself gives the 1 in the
    // column before.
    EXPECT_EQ(cell(b, 2, 2), "0.4999");
    // The other view's button is in front, in the same place.
    EXPECT_EQ(page->cmdNormWeights->parentWidget()->children().last(), page->cmdNormWeights);
    // Qt keeps a parent's children in stacking order, so the last child is the one on top. Equal
    // geometry then means that the button in front covers the other completely, and a click in
    // that place can reach just one of them.
    EXPECT_EQ(page->cmdNormWeights->geometry(), page->cmdRelWeights->geometry());
    QTest::mouseClick(page->cmdNormWeights, Qt::LeftButton);
    EXPECT_EQ(cell(b, 2, 2), "0.3333");
    EXPECT_EQ(page->cmdNormWeights->parentWidget()->children().last(), page->cmdRelWeights);
}

TEST_F(DeaPage, PriorityTablesOfTheThreeKinds)
{
    // No evaluation is needed here: captions and the names of the alternatives are in the tables
    // before any score exists.
    next();
    struct Case {
        platform::FlexGrid* grid;
        int cols;
        QString lastCaption;
    };
    const Case cases[] = {{page->gridPriInfo, 5, "Pri."},
                          {page->gridNewAltVPRsPri, 9, "Pri."},
                          {page->gridNewAltRobstPri, 10, "H. VES"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        EXPECT_EQ(c.grid->cols(), c.cols);
        // Two header rows and one row for each of the four alternatives of fixture A.
        EXPECT_EQ(c.grid->rows(), 6);
        EXPECT_EQ(c.grid->mergedRange(0, 0), QRect(0, 0, 1, 2)); // the blank corner over both header rows
        EXPECT_EQ(cell(c.grid, 1, c.cols - 1), c.lastCaption);
        EXPECT_EQ(cell(c.grid, 2, 0), "A0");
    }
    // "The original results" once over its columns; "Pri." of the first kind over both header rows.
    EXPECT_EQ(page->gridPriInfo->mergedRange(0, 1), QRect(1, 0, 3, 1));
    // mergedRange takes row and column, but the rectangle it returns counts columns as x and rows
    // as y. Row 0, column 4 gives QRect(4, 0, 1, 2): column 4, one column wide, over rows 0 and 1.
    EXPECT_EQ(page->gridPriInfo->mergedRange(0, 4), QRect(4, 0, 1, 2));
    // In both wider tables the new figures begin at column 5, after the name and four columns of
    // original results; they take four columns here and five in the robustness table.
    EXPECT_EQ(page->gridNewAltVPRsPri->mergedRange(0, 5), QRect(5, 0, 4, 1));
    EXPECT_EQ(page->gridNewAltRobstPri->mergedRange(0, 5), QRect(5, 0, 5, 1));
    // Laid out again, the value cells stay.
    page->gridPriInfo->setTextMatrix(2, 1, "kept");
    page->LayoutPriGrid(*page->gridPriInfo, PriGridKind::Original);
    EXPECT_EQ(cell(page->gridPriInfo, 2, 1), "kept");
    // Clearing is the counterpart of the layout: it empties the values and leaves the captions.
    // Since the layout keeps old values, it cannot be relied on to remove the figures of an
    // earlier run.
    page->ClearPriInfoGrid();
    EXPECT_EQ(cell(page->gridPriInfo, 2, 1), "");
    EXPECT_EQ(cell(page->gridPriInfo, 0, 1), "The original results");
}

TEST_F(DeaPage, FinishExportsInOrderAndCancelExportsNothing)
{
    evaluate();
    QTest::mouseClick(page->cmdFinish, Qt::LeftButton);
    // The order is part of the contract: the data and the solver settings are handed over before
    // the page is unloaded, and the program is unloaded last.
    EXPECT_EQ(sink.endEvents(),
              (std::vector<std::string>{"ExportDEAData", "ExportSimploSettings", "UnloadPage", "UnloadPrilvane"}));
    EXPECT_EQ(sink.RTSType, 0);
    ASSERT_EQ(sink.exported.size(), 6u);
    // The first three exports are the value, the upper bound and the lower bound, in that order
    // and not in rising order. For b2, at index 1, they read 1, 2 and 0.5.
    const std::vector<double> expected[] = {{1, 1, 1, 1}, {1, 2, 1, 1.5}, {1, 0.5, 1, 0.5}};
    for (int a = 0; a < 3; ++a)
        for (int j = 0; j < 4; ++j) {
            // The receiver gets variants, so the stored type counts as well as the number: the
            // interval parts must be Single, and the ranks below 16-bit integers.
            EXPECT_EQ(sink.exported[a](j).type(), platform::VarType::Single);
            EXPECT_FLOAT_EQ(static_cast<float>(sink.exported[a](j).numberOrZero()), static_cast<float>(expected[a][j]));
        }
    EXPECT_NEAR(sink.exported[3](2).numberOrZero(), 0.864968, 1e-6);
    EXPECT_EQ(sink.exported[4](3), Variant(std::int16_t{4}));
    EXPECT_EQ(sink.IterationTimes, 100);
    EXPECT_DOUBLE_EQ(sink.ZeroApproxVal, 1e-9);
    EXPECT_FALSE(page->core().mSimplo());

    // The recorded events are emptied so that the second list holds what closing raises and
    // nothing left from Finish. The same page object can be used again because unloading is just
    // an event to the recording sink.
    sink.events.clear();
    page->core().setSimplo(nullptr);
    page->close(); // the close box is Cancel
    EXPECT_EQ(sink.endEvents(), (std::vector<std::string>{"UnloadPage", "UnloadPrilvane"}));
}

// Every control that shows on a step lies inside the page the step panels span: none reaches past its
// right or bottom border.
TEST_F(DeaPage, EveryShownControlOfEveryStepStaysInsideThePage)
{
    // The width comes from a step panel, not from the page, so a control that reaches past the
    // panel counts as outside even if the page itself is wider.
    const QRect pageArea(0, 0, page->picTabs[0]->width(), page->height());
    const auto outside = [&] {
        // The result is text and not a flag, so that a failing comparison with the empty string
        // names each offending control with its position and size.
        QStringList names;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // isVisible is also false for a child of a hidden parent, so controls of hidden panels
            // drop out. A widget that is a window of its own has no place inside the page.
            if (!w->isVisible() || w->isWindow())
                continue;
            // Controls sit in nested panels, and their own coordinates are relative to the direct
            // parent; mapTo brings them all to the page's origin before they are compared.
            const QRect r(w->mapTo(page.get(), QPoint(0, 0)), w->size());
            if (!pageArea.contains(r))
                names << QStringLiteral("%1 %2,%3 %4x%5")
                             .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                            : w->objectName())
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height());
        }
        return names.join(QStringLiteral("; ")).toStdString();
    };
    EXPECT_EQ(outside(), "") << "the intervals";
    next();
    EXPECT_EQ(outside(), "") << "the returns to scale";
    next();
    for (int tab = 1; tab <= 3; ++tab) {
        page->tsDEAResults->setSelectedItem(tab);
        EXPECT_EQ(outside(), "") << "the results, tab " << tab;
    }
    next();
    EXPECT_EQ(outside(), "") << "the approach";
    choose(page->optAppCones);
    next();
    EXPECT_EQ(outside(), "") << "the region editor";
    // The two approaches branch from the same step, so the editor has to be left before the
    // robustness test can be chosen.
    back();
    choose(page->optAppRobustness);
    next();
    EXPECT_EQ(outside(), "") << "the robustness test";
}

TEST_F(DeaPage, StepsByNextAndBack)
{
    enum Action { Start, Next, Back, Robustness, Narrowing };
    struct Row {
        Action action;
        int step;
        // The panel is kept apart from the step because they are not one to one: the robustness
        // test is step 5 when entered from the approach and step 6 when entered from the editor,
        // yet both show panel 5. The step number tells Back where to return, to 3 or to 4.
        int panel;
        bool back, next, finish;
    };
    // The rows run in order on one page, each starting from the state the row before left. Back on
    // step 0 and Next on step 3 with no approach chosen both stay where they are. Finish becomes
    // available with the results at step 2 and is taken away again by going back to step 1.
    const Row rows[] = {
        {Start, 0, 0, false, true, false},  {Back, 0, 0, false, true, false},   {Next, 1, 1, true, true, false},
        {Back, 0, 0, false, true, false},   {Next, 1, 1, true, true, false},    {Next, 2, 2, true, true, true},
        {Back, 1, 1, true, true, false},    {Next, 2, 2, true, true, true},     {Next, 3, 3, true, true, true},
        {Next, 3, 3, true, true, true},     {Back, 2, 2, true, true, true},     {Next, 3, 3, true, true, true},
        {Narrowing, 4, 4, true, true, true}, {Next, 6, 5, true, false, true},   {Back, 4, 4, true, true, true},
        {Back, 3, 3, true, true, true},     {Robustness, 5, 5, true, false, true}, {Back, 3, 3, true, true, true},
    };
    // Narrow enough to scroll: column 5 becomes the leftmost scrolling column at the editor.
    page->gridNewAltVPRsPri->resize(240, page->gridNewAltVPRsPri->height());
    int k = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(k++);
        switch (r.action) {
        case Start: break;
        case Next: next(); break;
        case Back: back(); break;
        case Robustness:
            choose(page->optAppRobustness);
            next();
            break;
        case Narrowing:
            choose(page->optAppCones);
            next();
            break;
        }
        EXPECT_EQ(page->state().CurStep, r.step);
        EXPECT_TRUE(inFront(page->picTabs[static_cast<std::size_t>(r.panel)]));
        EXPECT_EQ(page->cmdBack->isEnabled(), r.back);
        EXPECT_EQ(page->cmdNext->isEnabled(), r.next);
        EXPECT_EQ(page->cmdFinish->isEnabled(), r.finish);
        // Column 5 is the first of the figures for the narrowed regions, so the editor brings them
        // into view. This holds on entry from the approach and also on coming back from step 6.
        if (r.step == 4) {
            EXPECT_EQ(page->gridNewAltVPRsPri->leftCol(), 5);
        }
    }
    EXPECT_TRUE(sink.messages.contains("Move one of the arrow marks under a weight ratio interval to change it."));
    EXPECT_TRUE(sink.messages.contains("Investigating efficiency robustness of the alternatives. Please wait ..."));
}

TEST_F(DeaPage, BackFromTheEditorEvaluatesTheRegionsOfTheSourceAgain)
{
    evaluate();
    next();
    choose(page->optAppCones);
    next();
    ASSERT_EQ(page->state().CurStep, 4);
    // A narrowing as the editor makes it: b2 to (0.5, 0.75, 1) and the re-evaluation.
    page->core().setVPRInterval(1, {0.5f, 0.75f, 1.0f});
    // The corners follow from the intervals and the run follows from both, so these calls keep
    // this order after any change of an interval. The run reports success by an empty string.
    ASSERT_TRUE(page->core().CalVPRVertices());
    page->core().CalAggValues();
    ASSERT_EQ(page->core().RunValueFocusedDEA(DeaRunMode::NarrowedRegions), QString());
    // The narrowed run overwrites the scores in the document itself, not just the cells of the
    // editor's table.
    EXPECT_NEAR(platform::CDbl(data->DocResults.AltPriorityVal[3]), 0.392865, 1e-6);
    EXPECT_EQ(column(page->gridNewAltVPRsPri, 5), (std::vector<QString>{"100.00%", "100.00%", "84.63%", "39.29%"}));

    // Going back has to restore the intervals and also run the model again. Restoring the
    // intervals alone would leave A3 at 0.392865 in the document, although the regions now in
    // force give 0.410187.
    back();
    EXPECT_EQ(page->state().CurStep, 3);
    EXPECT_FLOAT_EQ(page->state().VPRIntervals[1].Upper, 2.0f);
    EXPECT_NEAR(platform::CDbl(data->DocResults.AltPriorityVal[2]), 0.864968, 1e-6);
    EXPECT_NEAR(platform::CDbl(data->DocResults.AltPriorityVal[3]), 0.410187, 1e-6);
    EXPECT_EQ(column(page->gridPriInfo, 1), (std::vector<QString>{"100.00%", "100.00%", "86.50%", "41.02%"}));
    EXPECT_NEAR(page->state().AttW(0, 0).numberOrZero(), 0.6667, 1e-6);
}

TEST_F(DeaPage, RobustnessOfEachChosenAlternative)
{
    evaluate();
    next();
    choose(page->optAppRobustness);
    next();
    ASSERT_EQ(page->state().CurStep, 5);
    EXPECT_TRUE(sink.messages.contains("Testing efficiency robustness of the alternative: A0"));
    // The corners are the combinations of interval ends: b2 and c2 have two ends each and the
    // references are fixed, so there are 2 x 2 = 4. A0 is efficient at 2 of them, which gives the
    // 0.5 in the table below.
    EXPECT_EQ(page->lblEVP->caption(), "4");
    EXPECT_EQ(page->lblValEffTimes->caption(), "2");
    EXPECT_EQ(page->lblLVES->caption(), "0.605");
    EXPECT_EQ(page->lblAVES->caption(), "0.833");
    EXPECT_EQ(page->lblHVES->caption(), "1.");
    platform::FlexGrid* g = page->gridNewAltRobstPri;
    EXPECT_EQ((std::vector<QString>{cell(g, 2, 5), cell(g, 2, 6), cell(g, 2, 7), cell(g, 2, 8), cell(g, 2, 9)}),
              (std::vector<QString>{"0.5", "1", "0.605", "0.833", "1"}));
    EXPECT_EQ(column(g, 6), (std::vector<QString>{"1", "2", "3", "4"}));

    // The button names the view it would switch to, not the one on show. After the third click it
    // reads Overview, so the next choice of an alternative has a changed view to reset.
    QTest::mouseClick(page->cmdDistType, Qt::LeftButton);
    EXPECT_EQ(page->cmdDistType->text(), "Overview");
    QTest::mouseClick(page->cmdDistType, Qt::LeftButton);
    EXPECT_EQ(page->cmdDistType->text(), "Frequency");
    QTest::mouseClick(page->cmdDistType, Qt::LeftButton);

    // The next alternative by the keys of the focused list: the chart back to its overview, A1 tested.
    page->cmbAltList->setFocus();
    QTest::keyClick(page->cmbAltList, Qt::Key_Down);
    EXPECT_EQ(page->cmbAltList->listIndex(), 1);
    EXPECT_EQ(page->cmdDistType->text(), "Frequency");
    EXPECT_EQ(cell(g, 3, 5), "0.5");
    // A1 now reaches the same 0.5 as A0, so both rank first and A2 stays third; before A1 was
    // tested it stood second.
    EXPECT_EQ(column(g, 6), (std::vector<QString>{"1", "1", "3", "4"}));
    EXPECT_EQ(charts->GridLineColor, 9);
    EXPECT_TRUE(charts->GridFullFrame);

    // Back and in again: the earlier figures are gone before the first test runs again.
    back();
    // The text is planted in A1's row on purpose. Entering the step tests A0 first, so nothing
    // would overwrite row 3, and the cell can be empty only if the table was cleared.
    page->gridNewAltRobstPri->setTextMatrix(3, 7, "stale");
    next();
    EXPECT_EQ(cell(g, 3, 7), "");
}

TEST_F(DeaPage, ModelSettingsEvaluateAgainAndHelp)
{
    data->OrvexDir = QStringLiteral("/opt/orvex");
    evaluate();
    QTest::mouseClick(page->cmdSimploSettings, Qt::LeftButton);
    EXPECT_EQ(sink.endEvents(), (std::vector<std::string>{"ShowSimploSettings"}));

    // One iteration, as the settings dialog would store it: every program stops at the limit with the
    // solver's message, every score is 0 and every alternative ranks first.
    data->DocStatus.SimplexSettings.IterationTimes = 1;
    // Each of the four alternatives raises its own box, so four answers must be waiting before the
    // evaluation starts.
    for (int i = 0; i < 4; ++i)
        ui.answerMessage(platform::vbOK);
    sink.messages.clear();
    QTest::mouseClick(page->cmdReEval, Qt::LeftButton);
    EXPECT_EQ(ui.messages().size(), 4u);
    EXPECT_EQ(column(page->gridPriInfo, 1), (std::vector<QString>(4, "0.00%")));
    EXPECT_EQ(column(page->gridPriInfo, 4), (std::vector<QString>(4, "1")));
    EXPECT_EQ(sink.messages.value(sink.messages.size() - 1),
              "The DEA model has no optimal solution for: A0, A1, A2, A3. Their scores are shown as 0.");

    // With the limit restored the first scores return exactly, so a run without solutions leaves
    // nothing behind that disturbs the next one.
    data->DocStatus.SimplexSettings.IterationTimes = 100;
    QTest::mouseClick(page->cmdReEval, Qt::LeftButton);
    EXPECT_EQ(column(page->gridPriInfo, 1), (std::vector<QString>{"100.00%", "100.00%", "86.50%", "41.02%"}));

    ui.answerMessage(platform::vbOK);
    QTest::mouseClick(page->cmdHelp, Qt::LeftButton);
    // Four boxes came from the failed run, so the help message is the fifth, at index 4. Its path
    // is built from the directory set at the top of the test.
    ASSERT_EQ(ui.messages().size(), 5u);
    EXPECT_TRUE(ui.messages()[4].text.contains(QStringLiteral("/opt/orvex/Orvex.HLP"))) << ui.messages()[4].text.toStdString();
    EXPECT_TRUE(ui.messages()[4].text.contains(QStringLiteral("4005030")));
}

// Nine benefit and eight cost attributes whose intervals beside the references are all open: 256 x 128
// corner pairs, one more than a robustness test can count.
DeaDecision OnePairTooMany()
{
    DeaDecision d;
    for (int j = 0; j < 17; ++j) {
        const bool cost = j >= 9;
        // A reference has equal bounds and adds no corners, while any other attribute doubles the
        // count of its group. Eight open benefits give 2^8 = 256 and seven open costs 2^7 = 128;
        // with one attribute fewer the test would be allowed.
        const bool reference = j == 0 || j == 9;
        d.attributes.push_back(QStringLiteral("Att%1").arg(j));
        d.orientation.push_back(cost ? QStringLiteral("1") : QStringLiteral("0"));
        d.WeightsL.push_back(reference ? 1 : 0.5);
        d.Weights.push_back(1);
        d.WeightsH.push_back(reference ? 1 : 1.5);
    }
    for (int i = 0; i < 3; ++i) {
        d.alternatives.push_back(QStringLiteral("A%1").arg(i));
        std::vector<double> row;
        // The values run from 0.1 to 0.9 in steps of 0.05. As 3 and 17 share no factor, each row
        // takes all 17 values once, and the term in i shifts the order: A1 starts at 0.1 + 0.05 *
        // 7 = 0.45.
        for (int j = 0; j < 17; ++j)
            row.push_back(0.1 + 0.05 * ((i * 7 + j * 3) % 17));
        d.values.push_back(row);
    }
    // Both identifiers count through the whole attribute list, so the cost reference is 9, the
    // first cost attribute, and not 0 within its group.
    d.BRefAttID = 0;
    d.CRefAttID = 9;
    return d;
}

class DeaPageOfTooManyPairs : public DeaPage {
protected:
    DeaPageOfTooManyPairs() : DeaPage(OnePairTooMany()) {}
};

TEST_F(DeaPageOfTooManyPairs, RobustnessTestsTheDesignCannotCountAreRefusedBeforeTheStepChanges)
{
    // The plain evaluation is not subject to the limit and must still succeed with this many
    // corners.
    evaluate();
    ASSERT_EQ(page->state().CurStep, 2);
    ASSERT_EQ(page->state().NBVert * page->state().NCVert, 32768);
    const QString refusal = "The robustness test would solve 32768 linear programs for each alternative; at most "
                            "32767 are possible. Narrow down the value preference regions first.";
    next();
    // From the approach (towards step 5) and from the editor (towards step 6): the box, and the step
    // stays with the normal pointer.
    struct Case {
        QWidget* option;
        int from;
    };
    for (const Case c : {Case{page->optAppRobustness, 3}, Case{page->optAppCones, 4}}) {
        SCOPED_TRACE(c.from);
        choose(c.option);
        if (c.from == 4) {
            next();
            ASSERT_EQ(page->state().CurStep, 4);
        }
        sink.messages.clear();
        // The count is taken anew in each case, so the check for exactly one more box does not
        // depend on what was raised before.
        const std::size_t shown = ui.messages().size();
        ui.answerMessage(platform::vbOK);
        next();
        ASSERT_EQ(ui.messages().size(), shown + 1);
        EXPECT_EQ(ui.messages().back().text, refusal);
        EXPECT_EQ(ui.messages().back().title, "Priority Computation Wizard: DEA");
        EXPECT_EQ(ui.messages().back().icon, platform::vbExclamation);
        EXPECT_EQ(page->state().CurStep, c.from);
        EXPECT_TRUE(inFront(page->picTabs[static_cast<std::size_t>(c.from)]));
        EXPECT_TRUE(page->cmdNext->isEnabled());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(sink.messages.contains("Investigating efficiency robustness of the alternatives. Please wait ..."));
        // An empty list shows that the refusal came before the step began to set itself up, not
        // after part of it was filled.
        EXPECT_EQ(page->cmbAltList->listCount(), 0);
        if (c.from == 4)
            back();
    }
}

// A solver factory that makes nothing until it is told to give the real solver.
class DeaPageWithoutSolver : public DeaPage {
protected:
    // The base must not open the page yet: the members below, among them the replacing factory,
    // are built after the base constructor ends. The page is opened in the body, when the factory
    // is in place.
    DeaPageWithoutSolver() : DeaPage(FixtureA(), 60, std::make_shared<common::mdPlvGraphs>(), Load::Later)
    {
        ui.answerMessage(platform::vbOK); // the registry's report at load
        open();
    }
    // The order of these members matters. The real solver is created while the ordinary factory is
    // still registered; declared after the registration, it would come from the factory that
    // returns nothing. The counter and the flag also have to exist before the lambda can be
    // called.
    std::shared_ptr<clsSimplo> real = platform::CreateObject<clsSimplo>(QString::fromLatin1(clsSimploClassId));
    int made = 0;
    bool giveReal = false;
    platform::ScopedFactoryRegistration registration{QString::fromLatin1(clsSimploClassId), [this] {
        ++made;
        return giveReal ? std::shared_ptr<platform::ComponentObject>(real) : nullptr;
    }};
};

TEST_F(DeaPageWithoutSolver, NextFromTheReturnsToScaleTriesOnceMoreAndStaysWithoutASolver)
{
    ASSERT_TRUE(real);
    // Opening the page already asks for the solver once and reports the failure; the page stays
    // usable without one.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(page->core().mSimplo());
    ASSERT_EQ(ui.messages().size(), 1u);
    next();
    choose(page->optCRTS);
    ui.answerMessage(platform::vbOK);
    next();
    EXPECT_EQ(made, 2);
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].text, ui.messages()[0].text);
    EXPECT_EQ(page->state().CurStep, 1);
    EXPECT_TRUE(inFront(page->picTabs[1]));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(sink.messages.contains("Preparing data ..."));
    EXPECT_EQ(page->gridPriInfo->textMatrix(2, 1), "");

    // Once the solver can be made, the same Next evaluates.
    giveReal = true;
    // The page keeps no memory of the two failures. The counter reaches 3 and no more, so one
    // solver serves the evaluation of all four alternatives.
    next();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(page->state().CurStep, 2);
    EXPECT_EQ(column(page->gridPriInfo, 1), (std::vector<QString>{"100.00%", "100.00%", "86.50%", "41.02%"}));
}

class DeaPageAtStage55 : public DeaPage {
protected:
    DeaPageAtStage55() : DeaPage(FixtureA(), 55) {}
};

// At this stage the interval step is left out, so step 1 is the first and Back is disabled on it.
// The tables still have to be laid out, although the step that normally comes before was never
// shown.
TEST_F(DeaPageAtStage55, OpensOnTheReturnsToScaleAndEvaluatesIntoLaidOutGrids)
{
    EXPECT_EQ(page->state().CurStep, 1);
    EXPECT_TRUE(inFront(page->picTabs[1]));
    EXPECT_FALSE(page->cmdBack->isEnabled());
    EXPECT_EQ(page->lblStep2->caption(),
              " Clarify your preferential return-to-scale (RTS) in seeking for the most preferred alternative.");
    next();
    EXPECT_EQ(page->state().CurStep, 2);
    EXPECT_EQ(column(page->gridPriInfo, 4), (std::vector<QString>{"1", "1", "3", "4"}));
}

// Counts the paints of a set of widgets.
class PaintCounter : public QObject {
public:
    // The widgets are held as plain pointers and used again in the destructor, so they must
    // outlive the counter.
    explicit PaintCounter(std::vector<QWidget*> widgets) : widgets_(std::move(widgets))
    {
        for (QWidget* w : widgets_)
            w->installEventFilter(this);
    }
    ~PaintCounter() override
    {
        for (QWidget* w : widgets_)
            w->removeEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting does not suppress the
        // painting it measures.
        return false;
    }

private:
    std::vector<QWidget*> widgets_;
};

class DeaPageOfFixtureB : public DeaPage {
protected:
    DeaPageOfFixtureB() : DeaPage(FixtureB()) {}
};

// The evaluation writes the result grids and repaints its progress chart after every alternative with no
// event processed between. On a shown page, under both returns to scale and again and again, every run
// ends (a hang ends the program), the chart grows alternative by alternative, and no grid paints while the
// run goes on: a grid painted then would still have the ranges of its new texts pending.
TEST_F(DeaPageOfFixtureB, EvaluationsOnAShownPageRepaintOnlyTheirChartWhileTheyRun)
{
    // A window that is not yet exposed gets no paint events, and the counts below would then say
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    next();
    std::vector<QWidget*> grids;
    // The grids scroll, and their contents are painted on the viewport, so a filter on the grid
    // itself would miss those paints.
    for (platform::FlexGrid* g : {page->gridPriInfo, page->gridAggBandC, page->gridWeightsB, page->gridWeightsC,
                                  page->gridNewAltVPRsPri, page->gridNewAltRobstPri})
        grids.push_back(g->viewport());
    const QString running = QStringLiteral("Operating the Value-focused DEA model for evaluating the alternative: ");
    for (int round = 0; round < 3; ++round) {
        for (QWidget* option : {static_cast<QWidget*>(page->optCRTS), static_cast<QWidget*>(page->optVRTS)}) {
            SCOPED_TRACE(::testing::Message() << "round " << round << (option == page->optCRTS ? " CRTS" : " VRTS"));
            choose(option);
            // Repaints still pending from the choice or from going back are worked off before the
            // counters exist, so they are not charged to the run.
            QCoreApplication::processEvents();
            PaintCounter gridPaints(grids);
            PaintCounter chartPaints({page->picAltPriorities});
            // At each alternative's status text: the paints so far.
            std::vector<std::pair<int, int>> atAlternative;
            // The handler refers to locals of this round, so it is taken off the sink again before
            // they go out of scope.
            sink.onMessage = [&](const QString& msg) {
                if (msg.startsWith(running))
                    atAlternative.emplace_back(gridPaints.paints, chartPaints.paints);
            };
            {
                const orvex::test::HangGuard guard("the DEA evaluation");
                next();
            }
            sink.onMessage = nullptr;
            ASSERT_EQ(atAlternative.size(), 8u);
            // The last reading is compared with the first and not with zero, because paints before
            // the first alternative are allowed. Eight readings enclose seven alternatives, hence
            // the seven chart paints.
            EXPECT_EQ(atAlternative.back().first, atAlternative.front().first) << "grids painted during the run";
            EXPECT_EQ(atAlternative.back().second - atAlternative.front().second, 7) << "one chart paint per alternative";
            EXPECT_EQ(page->state().CurStep, 2);
            for (const QString& rank : column(page->gridPriInfo, 4))
                EXPECT_FALSE(rank.isEmpty());
            // The check runs the event loop while it waits, which lets the postponed grid paints
            // arrive; without it, grids that never repaint at all would also pass.
            QTRY_VERIFY2(gridPaints.paints > atAlternative.back().first, "the grids paint once the run is over");
            back();
        }
    }
}

} // namespace
} // namespace prilvane::testing
