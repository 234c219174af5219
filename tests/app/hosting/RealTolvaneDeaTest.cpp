// The DEA weights wizard with no fake in place: the real component from bin/components, launched from the
// document window's Process menu and from the main window's toolbar, its pages worked with the mouse, and
// its result stored in the document.
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <MouseDrag.h>

#include <hosting/WizardHost.h>
#include <state/DocSlots.h>
#include <state/WorkflowStage.h>

#include <decision/DecisionFile.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/TextBox.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/PictureBox.h>
#include <platform/core/Conversions.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using platform::Variant;

namespace {

// Benefit attributes 0, 1, 2 and cost attributes 3, 4 at stage 50, with a stored direct judgement
// (references 1 and 3, ratio 2) and trade-off points exact in single precision.
document::frmTemplate& branchesDocument(harness::MainWindowHarness& app, bool stored = true)
{
    document::frmTemplate& window = app.newDocument();
    auto& r = state::docSlot(window.slot()).records;
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AltNum = 2;
    r.DecisionFileHeader.AttNum = 5;
    r.DocAlternatives.AltName[0] = QStringLiteral("North");
    r.DocAlternatives.AltName[1] = QStringLiteral("South");
    const char* names[] = {"Loans", "Deposits", "Customers", "Staff", "Rent"};
    const double weights[] = {1.5, 1, 0.8, 1, 0.6};
    const double upper[] = {1.8, 1, 0.9, 1, 0.7};
    const double lower[] = {1.2, 1, 0.5, 1, 0.5};
    for (int i = 0; i < 5; ++i) {
        r.DocAttributes.AttName[i] = QString::fromLatin1(names[i]);
        r.DocAttributes.AttProperty[i] = i < 3 ? QStringLiteral("0") : QStringLiteral("1");
        // The first attribute sits on node 2, so the five take nodes 2 to 6.
        r.DocAttributes.AttCritID[i] = static_cast<common::Integer>(i + 2);
        // The two references, Deposits and Staff, carry 1 as weight and as both bounds; the others
        // are judged relative to the reference of their own group.
        r.DocWeights.Weights[i] = weights[i];
        r.DocWeights.WeightsH[i] = upper[i];
        r.DocWeights.WeightsL[i] = lower[i];
        auto& p = r.DocABCoords[i];
        // These fractions are sums of powers of two, so a pass through single precision changes
        // nothing and the tests can compare the points with plain equality.
        p.AX = Variant(12.5f + i);
        p.AY = Variant(30.25f);
        p.BX = Variant(5.0f);
        p.BY = Variant(50.0f + i);
        p.AOrientation = static_cast<common::Integer>(i % 3);
        p.ALX = Variant(4.75f);
        p.ALY = Variant(33.5f);
        p.AUX = Variant(4.125f);
        p.AUY = Variant(33.5f);
    }
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    r.DocWeights.BRefAttID = Variant(common::Integer{1});
    r.DocWeights.CRefAttID = Variant(common::Integer{3});
    r.DocWeights.RefAttWR = Variant(2.0);
    if (!stored) {
        // Replaces the whole weights record, references and ratio included, so it has to come
        // after the filling above. The trade-off points are a separate record and stay.
        r.DocWeights = {};
        r.DocWeights.VJType = QStringLiteral("No approach used");
    }
    state::SetWorkflowStage(window, 50);
    // The wizard reads the decision file as last saved: the harness's saves write nothing, so the file
    // is written here under the document's name.
    auto& state = state::docSlot(window.slot()).state;
    state.FileFolder = app.programFolder() + QStringLiteral("/");
    state.FileName = QStringLiteral("Branches.ORX");
    EXPECT_TRUE(common::writeDecisionFile(state::DocumentPath(window.slot()), r).succeeded());
    return window;
}

QWidget* page(const char* name)
{
    // The wizard's pages are separate top-level windows. Returning null while a page is not
    // visible lets this lookup serve both as the driver's condition for a step and as a check that
    // the page has closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// Element `index` of a control array of the page, found by its design name.
QWidget* element(const char* pageName, const char* name, int index)
{
    // The elements of an array share one object name, so the Index property tells them apart.
    // Elements that exist but are not shown are passed over.
    for (QWidget* w : page(pageName)->findChildren<QWidget*>(QString::fromLatin1(name)))
        if (w->property("Index").toInt() == index && w->isVisible())
            return w;
    ADD_FAILURE() << name << "(" << index << ")";
    return nullptr;
}

void click(const char* pageName, const char* button)
{
    // Needs the named page to be in front already; the driver's steps see to that by waiting for
    // page() to find it.
    QTest::mouseClick(page(pageName)->findChild<platform::CommandButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Next, Next on the rank and reference form, then Finish on the judgement page, each when its page is in
// front.
void finishThrough(const char* judgementPage)
{
    // Steps are queued first and carried out while the loop below pumps events. The method page is
    // registered as modeless, the pages after it are not.
    orvex::test::WizardDriver driver;
    driver.addModeless("method page: Next", [] { return page("frmTlvSelMethod"); },
                        [] { click("frmTlvSelMethod", "cmdNext"); });
    driver.add("rank page: Next, reference page: Next", [] { return page("frmIniImpOrder"); }, [] {
        // Ranking and references are two pages of one form. The first Next turns to the references
        // and the second leaves the form, so both clicks belong to one step: the form's name could
        // not tell the pages apart.
        click("frmIniImpOrder", "cmdNext");
        click("frmIniImpOrder", "cmdNext");
    });
    driver.add("judgement page: Finish", [judgementPage] { return page(judgementPage); },
                [judgementPage] { click(judgementPage, "cmdFinish"); });
    // Pumps events in slices of at most 5 ms until no step is left waiting.
    while (!driver.pending().empty())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(driver.finished());
    // Deferred deletions are delivered explicitly, so the closed forms are gone before the caller
    // looks at the host and the pages.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(RealTolvaneDea, AStoredDirectJudgementFinishedAgainFromTheDocumentWindow)
{
    harness::MainWindowHarness app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document::frmTemplate& window = branchesDocument(app);
    // A copy, not a reference: the slot's records are rewritten by Finish, and the comparison
    // below needs the values from before.
    const common::DecisionRecords before = state::docSlot(window.slot()).records;
    // The same menu item opens the AHP wizard for a document of that method; here the document's
    // ModelDEA leads to the DEA component.
    window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    ASSERT_NE(page("frmTlvSelMethod"), nullptr) << "the method page opens modeless";
    ASSERT_TRUE(hosting::HostOf(window).mTolvaneDEA);

    finishThrough("frmDirectB");
    EXPECT_FALSE(hosting::HostOf(window).mTolvaneDEA);
    EXPECT_EQ(page("frmTlvSelMethod"), nullptr);

    const common::DecisionRecords& r = state::docSlot(window.slot()).records;
    EXPECT_EQ(r.DocWeights.VJType, "DEA_DIRECT");
    EXPECT_EQ(r.DocWeights.BRefAttID, Variant(common::Integer{1}));
    EXPECT_EQ(r.DocWeights.CRefAttID, Variant(common::Integer{3}));
    // Compared as a number, so the check does not depend on the type the variant holds.
    EXPECT_EQ(platform::CDbl(r.DocWeights.RefAttWR), 2.0);
    // Nothing was changed on the way through, so weights, bounds and points must come back
    // exactly, without any rounding from being shown on the pages.
    EXPECT_EQ(r.DocWeights.Weights, before.DocWeights.Weights);
    EXPECT_EQ(r.DocWeights.WeightsH, before.DocWeights.WeightsH);
    EXPECT_EQ(r.DocWeights.WeightsL, before.DocWeights.WeightsL);
    EXPECT_EQ(r.DocABCoords, before.DocABCoords);
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
}

TEST(RealTolvaneDea, TradeOffsFromTheToolbarKeepTheDocumentsPoints)
{
    harness::MainWindowHarness app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document::frmTemplate& window = branchesDocument(app);
    const common::DecisionRecords before = state::docSlot(window.slot()).records;
    platform::Toolbar* bar = app.main->toolbar(QStringLiteral("tbValueFunctions"));
    // Fatal, since the click below needs both the toolbar and an enabled button.
    ASSERT_TRUE(bar && bar->buttonEnabled(QStringLiteral("ValueJudgments")));
    QTest::mouseClick(bar->buttonWidget(QStringLiteral("ValueJudgments")), Qt::LeftButton);
    QWidget* method = page("frmTlvSelMethod");
    ASSERT_NE(method, nullptr);
    auto* list = method->findChild<platform::ListBox*>(QStringLiteral("lstMethods"));
    // Row 1 of the list is the trade-off approach, chosen here in place of the document's stored
    // direct one; the judgement page that follows is therefore frmTradeOffsB. The item's rectangle
    // is in viewport coordinates, hence the viewport as target.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

    finishThrough("frmTradeOffsB");
    // Launched from the toolbar, the component is held by the main window's host and not by the
    // document window's.
    EXPECT_FALSE(hosting::HostOf(*app.main).mTolvaneDEA);
    const common::DecisionRecords& r = state::docSlot(window.slot()).records;
    EXPECT_EQ(r.DocWeights.VJType, "DEA_TRADEOFFS");
    // Switching the approach changes the type alone here: the weights from the direct judgement
    // stay as they were.
    EXPECT_EQ(r.DocWeights.Weights, before.DocWeights.Weights);
    EXPECT_EQ(r.DocABCoords, before.DocABCoords) << "no points handed over, none stored";
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
}

TEST(RealTolvaneDea, AttributesDraggedIntoRanksAndReferencesClickedThenRebuiltOnTheNextLaunch)
{
    harness::MainWindowHarness app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    document::frmTemplate& window = branchesDocument(app, false);
    // Runs one complete launch. The caller supplies the work on the rank form, which has to end
    // with that form left by its second Next; the direct page is handled the same way both times.
    const auto launchAndRank = [&window](std::function<void()> rank) {
        window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
        orvex::test::WizardDriver driver;
        driver.addModeless("method page: Next", [] { return page("frmTlvSelMethod"); },
                           [] { click("frmTlvSelMethod", "cmdNext"); });
        driver.add("rank page, then reference page", [] { return page("frmIniImpOrder"); }, rank);
        driver.add("direct page: Enter on the first target, the other one picked and entered, Finish",
                   [] { return page("frmDirectB"); }, [] {
                       // Enter takes the target as offered, with neither a handle moved nor a
                       // number typed.
                       click("frmDirectB", "cmdEnter");
                       // Attribute 3, the cost group's one to judge, picked in the opened list.
                       auto* combo = page("frmDirectB")->findChild<QComboBox*>(QStringLiteral("imgcmbTargetAtt"));
                       combo->showPopup();
                       QAbstractItemView* view = combo->view();
                       // The view has to be on screen before its row can be clicked.
                       ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
                       // The list holds the attributes in document order counted from 0, so row 3
                       // is attribute 3, Staff.
                       QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                         view->visualRect(view->model()->index(3, 0)).center());
                       // Waits for the popup to close, so that the next click reaches the page's
                       // Enter button and not the open list.
                       QTRY_VERIFY(!view->isVisible());
                       click("frmDirectB", "cmdEnter");
                       click("frmDirectB", "cmdFinish");
                   });
        while (!driver.pending().empty())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(driver.finished());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const char* form = "frmIniImpOrder";
    launchAndRank([form] {
        using orvex::test::dragTo;
        // Loans and Deposits share the top level. The Add button supplies the second level, which
        // has to exist before Customers can be dropped on it; the cost group then gets Staff above
        // Rent in the same way.
        dragTo(element(form, "cmdAttA", 0), element(form, "picOrder", 0));
        dragTo(element(form, "cmdAttA", 1), element(form, "picOrder", 0));
        QTest::mouseClick(element(form, "cmdAdd", 0), Qt::LeftButton);
        dragTo(element(form, "cmdAttA", 2), element(form, "picOrder", 1));
        dragTo(element(form, "cmdAttA1", 0), element(form, "picOrder1", 0));
        QTest::mouseClick(element(form, "cmdAdd1", 0), Qt::LeftButton);
        // Rent is still unplaced at this point, and Next stays disabled until both groups are
        // completely ranked.
        EXPECT_FALSE(page(form)->findChild<platform::CommandButton*>(QStringLiteral("cmdNext"))->isEnabled());
        dragTo(element(form, "cmdAttA1", 1), element(form, "picOrder1", 1));
        click(form, "cmdNext");
        // The buttons count within their group: 1 is Deposits among the benefits and Rent among
        // the costs. What gets stored is the attribute's index in the document, so Rent arrives as
        // 4.
        QTest::mouseClick(element(form, "cmdAttButtons", 1), Qt::LeftButton);
        QTest::mouseClick(element(form, "cmdAttButtons1", 1), Qt::LeftButton);
        click(form, "cmdNext");
    });
    const common::DecisionRecords& r = state::docSlot(window.slot()).records;
    EXPECT_EQ(r.DocWeights.VJType, "DEA_DIRECT");
    EXPECT_EQ(r.DocWeights.BRefAttID, Variant(common::Integer{1}));
    EXPECT_EQ(r.DocWeights.CRefAttID, Variant(common::Integer{4}));
    EXPECT_EQ(platform::CDbl(r.DocWeights.RefAttWR), 1.0);
    // Being level with the reference gives 1, as for Loans beside Deposits; Customers, ranked
    // below, gets 0.8 and Staff, ranked above Rent, gets 1.2. No range was opened, so both bounds
    // equal the weight.
    const double weights[] = {1, 1, 0.8, 1.2, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.DocWeights.Weights[i], weights[i]) << i;
        EXPECT_EQ(r.DocWeights.WeightsL[i], weights[i]) << i;
        EXPECT_EQ(r.DocWeights.WeightsH[i], weights[i]) << i;
    }
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);

    // The host saved the result; the next launch reads it and rebuilds the ranking and the references.
    EXPECT_TRUE(common::writeDecisionFile(state::DocumentPath(window.slot()), r).succeeded());
    launchAndRank([form] {
        EXPECT_TRUE(page(form)->findChild<platform::CommandButton*>(QStringLiteral("cmdNext"))->isEnabled());
        // Both cost attributes already stand on levels of their own, and no further level is
        // offered.
        EXPECT_FALSE(element(form, "cmdAdd1", 0)->isEnabled());
        click(form, "cmdNext");
        // Next is enabled without a click on any attribute button, unlike in the first launch.
        EXPECT_TRUE(page(form)->findChild<platform::CommandButton*>(QStringLiteral("cmdNext"))->isEnabled())
            << "both stored references designated again";
        click(form, "cmdNext");
    });
    // r refers to the live slot, so these lines read what the second Finish stored.
    EXPECT_EQ(r.DocWeights.CRefAttID, Variant(common::Integer{4}));
    EXPECT_EQ(r.DocWeights.Weights[3], 1.2);
}

namespace {

// D6: benefit Loans, Deposits, Customers (0, 2, 5) and cost Staff, Rent, Upkeep (1, 3, 4) at stage 50 with no
// weights.
common::DecisionRecords d6()
{
    common::DecisionRecords r;
    r.DecisionFileHeader.FormatTag = QStringLiteral("2000");
    r.DecisionFileHeader.DecisionTitle = QStringLiteral("Branch efficiency");
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = 6;
    r.DecisionFileHeader.AltNum = 2;
    r.DecisionFileHeader.CritCount = 6;
    r.DocHierarchy.TotalCritNum = 7;
    // One root and six nodes below it make the total of 7; the attributes take nodes 2 to 7.
    r.DocHierarchy.LevelCritNum[0] = 1;
    r.DocHierarchy.LevelCritNum[1] = 6;
    r.DocStatus.WorkflowStage = 50;
    r.DocAlternatives.AltName[0] = QStringLiteral("North");
    r.DocAlternatives.AltName[1] = QStringLiteral("South");
    // Benefits and costs are interleaved, so an attribute's index differs from its place in its
    // group: Upkeep is attribute 4 but the third cost. A mix-up of the two numberings would show
    // in the stored references.
    const char* names[] = {"Loans", "Staff", "Deposits", "Rent", "Upkeep", "Customers"};
    for (int j = 0; j < 6; ++j) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(names[j]);
        r.DocAttributes.AttProperty[j] = j == 0 || j == 2 || j == 5 ? QStringLiteral("0") : QStringLiteral("1");
        r.DocAttributes.AttCritID[j] = static_cast<common::Integer>(j + 2);
    }
    r.DocWeights.VJType = QStringLiteral("No approach used");
    return r;
}

template <class T = QWidget>
T* named(const char* pageName, const char* name)
{
    // The page has to be visible, as its lookup result is used directly.
    return page(pageName)->findChild<T*>(QString::fromLatin1(name));
}

// Item `index` (1-based) picked in the opened list of the direct page's targets.
void pickTarget(int index)
{
    auto* combo = named<QComboBox>("frmDirectB", "imgcmbTargetAtt");
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Turns the 1-based item into a 0-based row: item 6 is row 5, Customers.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index - 1, 0)).center());
    QTRY_VERIFY(!view->isVisible());
}

void dragHandle(int k, QPoint to)
{
    // The target point is in the chart's coordinates, not the handle's. Handle 0 stands for the
    // lower bound and handle 1 for the upper.
    QWidget* chart = named("frmDirectB", "picTradeOffsRange");
    orvex::test::Drag drag(named("frmDirectB", k == 0 ? "picHandle0" : "picHandle1"));
    drag.moveTo(chart, to);
    drag.dropOn(chart, to);
}

QString boxText(const char* name) { return named<platform::TextBox>("frmDirectB", name)->text(); }

} // namespace

TEST(RealTolvaneDea, ADirectJudgementByMouseAndKeysIsStoredAndResumed)
{
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("D6.ORX");
    // The document is opened from this file, so it has to be written first.
    ASSERT_TRUE(common::writeDecisionFile(path, d6()).succeeded());
    document::frmTemplate* window = hosting::test::openFile(app, path, true);
    ASSERT_NE(window, nullptr);
    const char* form = "frmIniImpOrder";
    const char* direct = "frmDirectB";

    window->menus.click(QStringLiteral("mnuPElicitAttWeights"));
    {
        orvex::test::WizardDriver driver;
        driver.addModeless("method page: Next", [] { return page("frmTlvSelMethod"); },
                           [] { click("frmTlvSelMethod", "cmdNext"); });
        driver.add("rank page: levels by dragging, references clicked", [] { return page("frmIniImpOrder"); }, [form] {
            using orvex::test::dragTo;
            // Three benefit levels, one attribute each, which takes two clicks on Add: Loans, then
            // Deposits, then Customers.
            dragTo(element(form, "cmdAttA", 0), element(form, "picOrder", 0));
            QTest::mouseClick(element(form, "cmdAdd", 0), Qt::LeftButton);
            dragTo(element(form, "cmdAttA", 1), element(form, "picOrder", 1));
            QTest::mouseClick(element(form, "cmdAdd", 0), Qt::LeftButton);
            dragTo(element(form, "cmdAttA", 2), element(form, "picOrder", 2));
            dragTo(element(form, "cmdAttA1", 0), element(form, "picOrder1", 0));
            QTest::mouseClick(element(form, "cmdAdd1", 0), Qt::LeftButton);
            // Rent and Upkeep are dropped on the same level, below Staff.
            dragTo(element(form, "cmdAttA1", 1), element(form, "picOrder1", 1));
            dragTo(element(form, "cmdAttA1", 2), element(form, "picOrder1", 1));
            click(form, "cmdNext");
            QTest::mouseClick(element(form, "cmdAttButtons", 1), Qt::LeftButton);  // Deposits
            QTest::mouseClick(element(form, "cmdAttButtons1", 2), Qt::LeftButton); // Upkeep
            click(form, "cmdNext");
        });
        driver.add("direct page: three targets and the references judged, Finish", [direct] { return page(direct); },
                   [direct] {
                       // Loans comes up as the first target. Ranked above its reference Deposits,
                       // it starts at 1.20, and the drag then raises the upper bound alone, to
                       // 1.60.
                       EXPECT_EQ(boxText("txtWRLower"), "1.20");
                       dragHandle(1, QPoint(120, 60));
                       EXPECT_EQ(boxText("txtWRUpper"), "1.60");
                       click(direct, "cmdEnter");
                       pickTarget(2);
                       // Staff is accepted as offered, which makes both its bounds 1.2.
                       click(direct, "cmdEnter");
                       pickTarget(6);
                       auto* lower = named<platform::TextBox>(direct, "txtWRLower");
                       lower->setFocus();
                       // Selecting the old text makes the keys replace it instead of adding to it;
                       // Return then commits the number, which is shown again with two decimals.
                       lower->selectAll();
                       QTest::keyClicks(lower, "0.5");
                       QTest::keyClick(lower, Qt::Key_Return);
                       EXPECT_EQ(boxText("txtWRLower"), "0.50");
                       click(direct, "cmdEnter");
                       // Deposits is the benefit reference, so judging it compares the two
                       // references with each other. The drag ends up as the ratio 2 checked
                       // below, not as a weight.
                       pickTarget(3);
                       dragHandle(0, QPoint(90, 72));
                       click(direct, "cmdEnter");
                       // Rent was not picked at all, yet Finish is available: it shares the level
                       // of its reference Upkeep and keeps the weight 1.
                       EXPECT_TRUE(named(direct, "cmdFinish")->isEnabled());
                       click(direct, "cmdFinish");
                   });
        while (!driver.pending().empty())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(driver.finished());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const common::DecisionRecords& r = state::docSlot(window->slot()).records;
    EXPECT_EQ(r.DocWeights.VJType, "DEA_DIRECT");
    // Document indexes again: the second benefit button is attribute 2 and the third cost button
    // attribute 4.
    EXPECT_EQ(r.DocWeights.BRefAttID, Variant(common::Integer{2}));
    EXPECT_EQ(r.DocWeights.CRefAttID, Variant(common::Integer{4}));
    EXPECT_EQ(platform::CDbl(r.DocWeights.RefAttWR), 2.0);
    // The weight is the middle of the bounds: (1.2 + 1.6) / 2 = 1.4 for Loans and (0.5 + 0.8) / 2
    // = 0.65 for Customers, whose upper bound keeps the 0.8 offered for an attribute ranked below
    // its reference.
    const double lower[] = {1.2, 1.2, 1, 1, 1, 0.5}, upper[] = {1.6, 1.2, 1, 1, 1, 0.8}, point[] = {1.4, 1.2, 1, 1, 1, 0.65};
    for (int i = 0; i < 6; ++i) {
        // The middle is computed, so the comparison allows for the last few bits of a double.
        EXPECT_DOUBLE_EQ(r.DocWeights.WeightsL[i], lower[i]) << i;
        EXPECT_DOUBLE_EQ(r.DocWeights.WeightsH[i], upper[i]) << i;
        EXPECT_DOUBLE_EQ(r.DocWeights.Weights[i], point[i]) << i;
    }
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
    common::DecisionRecords saved;
    // Here the file is not written by the test after Finish, so reading it back shows what the
    // launch itself saved.
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    EXPECT_EQ(saved.DocWeights, r.DocWeights) << "the saved file reads back the same";
    EXPECT_EQ(saved.DocStatus.WorkflowStage, 60);

    // Launched again: the stored judgement, attribute 0's handles where Enter left them.
    window->menus.click(QStringLiteral("mnuPElicitAttWeights"));
    orvex::test::WizardDriver again;
    again.addModeless("method page: Next", [] { return page("frmTlvSelMethod"); }, [] { click("frmTlvSelMethod", "cmdNext"); });
    again.add("rank and reference pages as stored: Next, Next", [] { return page("frmIniImpOrder"); }, [form] {
        click(form, "cmdNext");
        click(form, "cmdNext");
    });
    again.add("direct page: the stored judgement, Cancel", [direct] { return page(direct); }, [direct] {
        EXPECT_EQ(boxText("txtWRLower"), "1.20");
        EXPECT_EQ(boxText("txtWRUpper"), "1.60");
        auto* chart = named<platform::PictureBox>(direct, "picTradeOffsRange");
        // P(1.2) = (147, 75.6) and P(1.6) = (110.25, 75.6), shown at the nearest pixel.
        EXPECT_EQ(chart->childPosition(*named(direct, "picHandle0")), QPointF(144, 73));
        EXPECT_EQ(chart->childPosition(*named(direct, "picHandle1")), QPointF(107, 73));
        // A stored judgement counts as complete at once, without another Enter on any target.
        EXPECT_TRUE(named(direct, "cmdNext")->isEnabled());
        EXPECT_TRUE(named(direct, "cmdFinish")->isEnabled());
        click(direct, "cmdCancel");
    });
    while (!again.pending().empty())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(again.finished());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
