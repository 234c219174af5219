// The value-judgement and results tables as the running program fills them: after the real priority
// wizard on an opened file and after reopening it, for a DEA file opened from disk, and after the DEA
// weights and priority exports of the fake wizards, each landing in the document it was launched for.
#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <MouseDrag.h>
#include <PriorityFixtures.h>
#include <TlvFixture.h>
#include <fakes/FakeLog.h>
#include <fakes/FakePrilvaneDll.h>
#include <fakes/FakeTlvWeights.h>

#include "RealCurvanaSupport.h"

#include <state/DocumentState.h>
#include <state/Program.h>
#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>

#include <decision/DecisionFile.h>

#include <platform/components/Component.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

namespace {

using platform::Variant;
using platform::VariantArray;

const QString Mark = QString(QChar(0x00A4));

// The tab strip's tab k (from 1) clicked with the mouse.
void clickTab(document::frmTemplate& window, int k)
{
    QTabBar* bar = window.tsTablePanels->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(k - 1).center());
    QApplication::processEvents();
}

// Columns 1 to 3 of a row joined by " | ".
std::string row(const platform::FlexGrid& grid, int r)
{
    return QStringList{grid.textMatrix(r, 1), grid.textMatrix(r, 2), grid.textMatrix(r, 3)}
        .join(QStringLiteral(" | "))
        .toStdString();
}

// Every cell's text but the date and time rows.
std::vector<QString> textsBesidesTheMoment(const platform::FlexGrid& grid)
{
    std::vector<QString> texts;
    for (int r = 0; r < grid.rows(); ++r)
        if (r != 2 && r != 3)
            for (int c = 0; c < grid.cols(); ++c)
                texts.push_back(grid.textMatrix(r, c));
    return texts;
}

bool inFront(const document::frmTemplate& window, int panel)
{
    const QObjectList& stack = window.Container[0]->parentWidget()->children();
    for (int k = 0; k < 5; ++k)
        if (k != panel && stack.indexOf(window.Container[k]) > stack.indexOf(window.Container[panel]))
            return false;
    return true;
}

// File > Close, then File > Open of the same file and the table's tab clicked: the same texts but the
// fill's moment, the document unmodified; closing it again asks nothing.
void expectReopenedAlike(harness::MainWindowHarness& app, document::frmTemplate* window, const QString& path, int tab,
                         const std::vector<QString>& before)
{
    window->menus.click(QStringLiteral("mnuFClose"));
    QApplication::processEvents();
    ASSERT_EQ(document::ActiveDocumentWindow(), nullptr);
    window = hosting::test::openFile(app, path, false);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(state::docSlot(window->slot()).state.IsModified);
    clickTab(*window, tab);
    EXPECT_TRUE(inFront(*window, tab - 1));
    EXPECT_EQ(textsBesidesTheMoment(tab == 4 ? *window->gridVJInfo : *window->gridPCInfo), before);
    const std::size_t shown = app.ui.messages().size();
    window->menus.click(QStringLiteral("mnuFClose"));
    QApplication::processEvents();
    EXPECT_EQ(document::ActiveDocumentWindow(), nullptr);
    EXPECT_EQ(app.ui.messages().size(), shown) << "closing asks nothing";
}

TEST(InfoTablesRun, PrioritiesOfAnOpenedFileFillTheResultsTableAndReopenAsSaved)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("Fixture M.ORX");
    common::DecisionRecords fixture = prilvane::test::FixtureM();
    ASSERT_TRUE(common::writeDecisionFile(path, fixture).succeeded());
    document::frmTemplate* window = hosting::test::openFile(app, path, true);
    ASSERT_NE(window, nullptr);
    const int slot = window->slot();

    orvex::test::WizardDriver driver;
    for (const QString& pressed : {QStringLiteral("&Next >"), QStringLiteral("&Finish")})
        driver.add(pressed.toStdString(), [] { return QApplication::activeModalWidget(); }, [pressed] {
            platform::CommandButton* b = hosting::test::button(pressed);
            ASSERT_NE(b, nullptr) << pressed.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        });
    window->menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
    ASSERT_TRUE(driver.finished()) << driver.pending();

    const platform::FlexGrid& grid = *window->gridPCInfo;
    EXPECT_EQ(window->tsTablePanels->selectedItem(), 5);
    EXPECT_TRUE(inFront(*window, 4));
    EXPECT_EQ(grid.textMatrix(1, 1), "MODEL: Multiple Attributes Additive Value Function");
    EXPECT_EQ(row(grid, 7), " Alt 1  | 62.50% | 1");
    EXPECT_EQ(row(grid, 8), "Alt 2 | 47.50% | 4");
    EXPECT_EQ(row(grid, 9), "Alt 3 | 45.00% | 5");
    EXPECT_EQ(row(grid, 10), "Alt 4 | 50.00% | 2");
    EXPECT_EQ(row(grid, 11), "Alt 5 | 50.00% | 2");
    EXPECT_EQ(grid.textMatrix(13, 1), "2. FINAL ATTRIBUTE WEIGHTS");
    EXPECT_EQ(row(grid, 14), "ATTRIBUTES | WEIGHTS | ");
    // The weights as the page exported them: the fixture's 2, 1 and 1.
    EXPECT_EQ(row(grid, 15), "A | 2 | ");
    EXPECT_EQ(row(grid, 16), "B | 1 | ");
    EXPECT_EQ(row(grid, 17), "C | 1 | ");
    EXPECT_EQ(grid.rows(), 5 + 3 + 14);
    EXPECT_FALSE(state::docSlot(slot).state.IsModified);
    EXPECT_EQ(app.main->sbStatusBar->panelText(1), " Ready") << "the save's text, the last of the run";

    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    EXPECT_EQ(saved.DocStatus.WorkflowStage, 70);
    EXPECT_EQ(saved.DocResults.ResultModel, "Multiple Attributes Additive Value Function");
    EXPECT_EQ(saved.DocResults.AltPriOrder[2], Variant(common::Integer(5)));
    const std::vector<QString> before = textsBesidesTheMoment(grid);

    expectReopenedAlike(app, window, path, 5, before);
}

QWidget* visibleWindow(const QString& caption)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == caption)
            return w;
    return nullptr;
}

// The page's button clicked with the mouse.
void clickButton(QWidget* page, const char* caption)
{
    ASSERT_NE(page, nullptr) << caption;
    for (auto* b : page->findChildren<QPushButton*>())
        if (b->text() == QLatin1String(caption) && b->isVisible())
            return QTest::mouseClick(b, Qt::LeftButton);
    ADD_FAILURE() << "no button " << caption;
}

// The decision written with the codec, opened with File > Open and its weights item chosen.
document::frmTemplate* openForWeights(harness::MainWindowHarness& app, const QString& path,
                                      const common::DecisionRecords& fixture)
{
    EXPECT_TRUE(common::writeDecisionFile(path, fixture).succeeded());
    document::frmTemplate* window = hosting::test::openFile(app, path, true);
    if (window)
        window->menus.click(QStringLiteral("mnuPElicitAttWeights"));
    return window;
}

// For the driver: the visible window of this caption.
std::function<QWidget*()> captioned(const char* caption)
{
    return [caption] { return visibleWindow(QString::fromLatin1(caption)); };
}

// What a direct MAVT weighting leaves: weights, lower and upper bounds, and their texts on the sheet.
struct MavtDirectResult {
    std::array<double, 3> weights, lower, upper;
    std::array<std::array<const char*, 3>, 3> texts; // per attribute: weight, lower, upper
};

// The value-judgement tab in front with the result under its captions, the document saved (stage 60 and
// the numbers read back with the codec), the pointer back to normal and the unload handler's status text
// after the save's.
void expectMavtDirectResult(harness::MainWindowHarness& app, document::frmTemplate& window, const QString& path,
                            const MavtDirectResult& expected)
{
    EXPECT_EQ(window.tsTablePanels->selectedItem(), 4);
    EXPECT_TRUE(inFront(window, 3));
    const platform::FlexGrid& sheet = *window.gridVJInfo;
    EXPECT_EQ(sheet.textMatrix(1, 1), "APPROACH: Rating the attributes directly");
    EXPECT_EQ(row(sheet, 5), "ATTRIBUTES | WEIGHTS | LOWER BOUNDS");
    EXPECT_EQ(sheet.textMatrix(5, 4), "UPPER BOUNDS");
    for (int i = 0; i < 3; ++i)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(sheet.textMatrix(6 + i, col), col == 1 ? QStringLiteral("Attribute %1").arg(i + 1)
                                                             : QString::fromLatin1(expected.texts[i][col - 2]))
                << 6 + i << "," << col;
    EXPECT_FALSE(state::docSlot(window.slot()).state.IsModified);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(app.main->sbStatusBar->panelText(1), " Ready.") << "the unload handler's text after the save's";

    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    EXPECT_EQ(saved.DocStatus.WorkflowStage, 60);
    EXPECT_EQ(saved.DocWeights.VJType, "MAVT_DIRECT");
    EXPECT_EQ(saved.DocWeights.RefAttID(), Variant(common::Integer(0)));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(saved.DocWeights.Weights[i], expected.weights[i], 1e-12) << i;
        EXPECT_NEAR(saved.DocWeights.WeightsL[i], expected.lower[i], 1e-12) << i;
        EXPECT_NEAR(saved.DocWeights.WeightsH[i], expected.upper[i], 1e-12) << i;
    }
}

// Element `index` of a control array of the page: element 0 carries the design name, the loaded elements
// sit beside it.
QWidget* element(QWidget* page, const char* name, int index)
{
    QWidget* first = page ? page->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    if (first)
        for (QObject* o : first->parentWidget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && w->metaObject() == first->metaObject() && w->property("Index").toInt() == index)
                return w;
    ADD_FAILURE() << name << "(" << index << ")";
    return nullptr;
}

template <class T = QWidget>
T* named(QWidget* page, const char* name)
{
    T* control = page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!control)
        ADD_FAILURE() << "no control " << name;
    return control;
}

void clickNamed(QWidget* page, const char* name) { QTest::mouseClick(named(page, name), Qt::LeftButton); }

// Item `index` (from 1) of the image combo picked in its opened list with the mouse.
void pick(platform::ImageCombo* combo, int index)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index - 1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

// A ratio typed into its box and confirmed with the Enter key.
void typeRatio(QWidget* page, const char* box, const char* text)
{
    auto* b = named<platform::TextBox>(page, box);
    ASSERT_NE(b, nullptr);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, QString::fromLatin1(text));
    QTest::keyClick(b, Qt::Key_Return);
}

// Three attributes, the second cost-oriented, linear value functions, the value table built: stage 40,
// no weights yet. The user picks Direct, drags the attributes into the order 3, 1, 2 (attribute 1 on the
// second position, attribute 2 on a third one added for it, attribute 3 on the first), makes attribute 1
// the reference, types the ratio interval [0.5, 0.8] for attribute 2 and [2, 3] for attribute 3, each
// entered with Enter, and finishes.
TEST(InfoTablesRun, MavtWeightsJudgedDirectlyFillTheJudgementTableAndReopenAsSaved)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("Office.ORX");
    common::DecisionRecords fixture = tlvtest::decision(3);
    fixture.DocAttributes.AttProperty[1] = QStringLiteral("1");
    fixture.DocStatus.WorkflowStage = 40;
    document::frmTemplate* window = openForWeights(app, path, fixture);
    ASSERT_NE(window, nullptr);
    const auto direct = [] { return QApplication::activeModalWidget(); };
    orvex::test::WizardDriver driver;
    driver.addModeless("selection: Direct, Next", captioned("Value Judgment Wizard"), [] {
        QWidget* page = visibleWindow(QStringLiteral("Value Judgment Wizard"));
        auto* methods = page->findChild<platform::ListBox*>();
        ASSERT_NE(methods, nullptr);
        ASSERT_EQ(methods->list(0), "Direct");
        QTest::mouseClick(methods->viewport(), Qt::LeftButton, {}, methods->visualItemRect(methods->item(0)).center());
        clickButton(page, "&Next >");
    });
    driver.add("order by drag", captioned("Value Judgment Wizard: Give an importantce order of the attirbutes"),
               [direct] {
                   using orvex::test::dragTo;
                   QWidget* page = direct();
                   dragTo(element(page, "cmdAttA", 0), element(page, "picOrder", 1));
                   clickNamed(page, "cmdAdd");
                   dragTo(element(page, "cmdAttA", 1), element(page, "picOrder", 2));
                   dragTo(element(page, "cmdAttA", 2), element(page, "picOrder", 0));
                   clickNamed(page, "cmdNext");
               });
    driver.add("reference", captioned("Value Judgment Wizard: Select reference attributes for pairwise comparisons"),
               [direct] {
                   QWidget* page = direct();
                   QTest::mouseClick(element(page, "cmdAttButtons", 0), Qt::LeftButton);
                   clickNamed(page, "cmdNext");
               });
    driver.add("ratios: Enter twice, Finish",
               captioned("Value Judgment Wizard: Estimate intervals of the weight ratios"),
               [direct] {
                   QWidget* page = direct();
                   auto* targets = named<platform::ImageCombo>(page, "imgcmbTargetAtt");
                   ASSERT_NE(targets, nullptr);
                   ASSERT_EQ(targets->selectedItem(), 2) << "the page opens on attribute 2";
                   typeRatio(page, "txtWRLower", "0.5");
                   clickNamed(page, "cmdEnter");
                   pick(targets, 3);
                   typeRatio(page, "txtWRUpper", "3");
                   typeRatio(page, "txtWRLower", "2");
                   clickNamed(page, "cmdEnter");
                   clickNamed(page, "cmdFinish");
               });
    orvex::test::runSteps(driver);

    // Ratio bounds L = (1, 0.5, 2), H = (1, 0.8, 3): each lower bound over the sum of the upper ones (4.8),
    // each upper over the sum of the lower ones (3.5), the weight their middle.
    const MavtDirectResult expected{{83.0 / 336, 559.0 / 3360, 107.0 / 168},
                                    {5.0 / 24, 5.0 / 48, 5.0 / 12},
                                    {2.0 / 7, 8.0 / 35, 6.0 / 7},
                                    {{{"0.247", "0.2083", "0.2857"},
                                      {"0.1664", "0.1042", "0.2286"},
                                      {"0.6369", "0.4167", "0.8571"}}}};
    expectMavtDirectResult(app, *window, path, expected);
    const std::vector<QString> before = textsBesidesTheMoment(*window->gridVJInfo);

    expectReopenedAlike(app, window, path, 4, before);
}

// A direct judgement on record comes back into the wizard and is finished again as it was.
TEST(InfoTablesRun, AStoredMavtJudgementFinishedAgainFillsTheJudgementTableAndReopensAsSaved)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("Office.ORX");
    // A direct judgement on record (ratio intervals against attribute 1), value functions received.
    common::DecisionRecords fixture = tlvtest::decision(3, tlvtest::storedDirect());
    fixture.DocStatus.WorkflowStage = 50;
    document::frmTemplate* window = openForWeights(app, path, fixture);
    ASSERT_NE(window, nullptr);
    orvex::test::WizardDriver driver;
    driver.addModeless("selection: Next", captioned("Value Judgment Wizard"),
                       [] { clickButton(visibleWindow(QStringLiteral("Value Judgment Wizard")), "&Next >"); });
    for (const char* caption : {"Value Judgment Wizard: Give an importantce order of the attirbutes",
                                "Value Judgment Wizard: Select reference attributes for pairwise comparisons"})
        driver.add(caption, captioned(caption), [] { clickButton(QApplication::activeModalWidget(), "&Next >"); });
    driver.add("ratios: Finish", captioned("Value Judgment Wizard: Estimate intervals of the weight ratios"),
               [] { clickButton(QApplication::activeModalWidget(), "&Finish"); });
    orvex::test::runSteps(driver);

    // The stored weights 17/70, 27/140 and 22/35 with lower bounds 0.2, 0.1, 0.4 and upper 2/7, 2/7, 6/7.
    const MavtDirectResult expected{{17.0 / 70, 27.0 / 140, 22.0 / 35},
                                    {0.2, 0.1, 0.4},
                                    {2.0 / 7, 2.0 / 7, 6.0 / 7},
                                    {{{"0.2429", "0.2", "0.2857"},
                                      {"0.1929", "0.1", "0.2857"},
                                      {"0.6286", "0.4", "0.8571"}}}};
    expectMavtDirectResult(app, *window, path, expected);
    const std::vector<QString> before = textsBesidesTheMoment(*window->gridVJInfo);

    expectReopenedAlike(app, window, path, 4, before);
}

// Attributes C1 (cost, the cost reference), B1, B2 (benefit, B2 the reference), C2 (cost), three
// alternatives, DEA trade-offs, priorities computed: stage 70.
common::DecisionRecords deaDecision()
{
    common::DecisionRecords r = prilvane::test::FixtureM();
    auto& h = r.DecisionFileHeader;
    h.SelMCDAMethod = common::ModelDEA;
    h.AltNum = 3;
    h.AttNum = 4;
    const char* names[] = {"C1", "B1", "B2", "C2"};
    const char* orientations[] = {"1", "0", "0", "1"};
    const double lower[] = {1, 0.8, 0.9, 0.5}, point[] = {1, 1, 1, 0.5}, upper[] = {1, 1.25, 1.1, 0.5};
    for (int j = 0; j < 4; ++j) {
        r.DocAttributes.AttName[j] = QString::fromLatin1(names[j]);
        r.DocAttributes.AttProperty[j] = QString::fromLatin1(orientations[j]);
        r.DocWeights.WeightsL[j] = lower[j];
        r.DocWeights.Weights[j] = point[j];
        r.DocWeights.WeightsH[j] = upper[j];
        r.DocResults.FinalWeightsL[j] = Variant(lower[j]);
        r.DocResults.FinalWeights[j] = Variant(point[j]);
        r.DocResults.FinalWeightsU[j] = Variant(upper[j]);
        r.DocHierarchy.CritName[j + 2] = r.DocAttributes.AttName[j];
        r.DocHierarchy.CritTag[j + 2] = QStringLiteral("00100%1").arg(j + 1);
    }
    r.DocHierarchy.TotalCritNum = 5;
    r.DocWeights.VJType = QStringLiteral("DEA_TRADEOFFS");
    r.DocWeights.CRefAttID = Variant(common::Integer(0));
    r.DocWeights.BRefAttID = Variant(common::Integer(2));
    r.DocResults.ResultModel = QStringLiteral("Value-focused DEA model - VRTS");
    const double efficiencies[] = {1, 0.8, 0.655};
    for (int i = 0; i < 3; ++i) {
        r.DocResults.AltPriorityVal[i] = Variant(efficiencies[i]);
        r.DocResults.AltPriOrder[i] = Variant(static_cast<common::Integer>(i + 1));
    }
    r.DocStatus.WorkflowStage = 70;
    return r;
}

TEST(InfoTablesRun, AnOpenedDeaFileShowsItsRatioGroupsOnBothTabs)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("Dea.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, deaDecision()).succeeded());
    document::frmTemplate* window = hosting::test::openFile(app, path, true);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(state::docSlot(window->slot()).state.IsModified);

    clickTab(*window, 5);
    EXPECT_TRUE(inFront(*window, 4));
    const platform::FlexGrid& results = *window->gridPCInfo;
    EXPECT_EQ(results.textMatrix(1, 1), "MODEL: Value-focused DEA model - VRTS");
    EXPECT_EQ(row(results, 7), " Alt 1  | 100.00% | 1");
    EXPECT_EQ(row(results, 8), "Alt 2 | 80.00% | 2");
    EXPECT_EQ(row(results, 9), "Alt 3 | 65.50% | 3");
    EXPECT_EQ(row(results, 12), "BENEFIT-ORIENTED ATTRIBUTES | WEIGHT RATIOS | THE VALUE PREFERENCE REGION");
    EXPECT_EQ(row(results, 13), "B1 | Wb1/Wb2 | [0.80,    1.25]");
    EXPECT_EQ(row(results, 14), "B2 | Wb2/Wb2 | 1");
    EXPECT_EQ(results.textMatrix(14, 0), Mark);
    EXPECT_EQ(row(results, 16), "COST-ORIENTED ATTRIBUTES | WEIGHT RATIOS | THE VALUE PREFERENCE REGION");
    EXPECT_EQ(row(results, 17), "C1 | Wc1/Wc1 | 1");
    EXPECT_EQ(results.textMatrix(17, 0), Mark);
    EXPECT_EQ(row(results, 18), "C2 | Wc2/Wc1 | 0.5");

    clickTab(*window, 4);
    EXPECT_TRUE(inFront(*window, 3));
    const platform::FlexGrid& judgements = *window->gridVJInfo;
    EXPECT_EQ(judgements.textMatrix(1, 1), "APPROACH: Numerical pairwise tradeoffs between the attributes");
    EXPECT_EQ(judgements.textMatrix(2, 1), "DATE: None");
    EXPECT_EQ(row(judgements, 6), "B1 | Wb1/Wb2 | [0.80,    1.25]");
    EXPECT_EQ(row(judgements, 7), "B2 | Wb2/Wb2 | 1");
    EXPECT_EQ(row(judgements, 10), "C1 | Wc1/Wc1 | 1");
    EXPECT_EQ(row(judgements, 11), "C2 | Wc2/Wc1 | 0.5");
    EXPECT_EQ(judgements.rows(), 15);
}

VariantArray values(std::initializer_list<double> list)
{
    VariantArray a(0, static_cast<int>(list.size()) - 1);
    int i = 0;
    for (const double v : list)
        a(i++) = Variant(v);
    return a;
}

TEST(InfoTablesRun, DeaExportsFillTheTablesOfTheDocumentTheyWereLaunchedFor)
{
    harness::MainWindowHarness app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto log = std::make_shared<fakes::WizardLog>();
    std::weak_ptr<fakes::FakeTlvDEA> made;
    platform::ScopedFactoryRegistration fake(Tlv_DEAClassId, [&] {
        auto w = std::make_shared<fakes::FakeTlvDEA>(log);
        made = w;
        return w;
    });
    document::frmTemplate& launched = app.newDocument();
    // The slot table grows with the next document: the records are looked up each time.
    const auto stage = [&] { return state::docSlot(launched.slot()).records.DocStatus.WorkflowStage; };
    {
        common::DecisionRecords& r = state::docSlot(launched.slot()).records;
        r = deaDecision();
        r.DocWeights = {};
        r.DocResults = {};
    }
    state::SetWorkflowStage(launched, 50);
    launched.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    ASSERT_TRUE(made.lock());

    document::frmTemplate& other = app.newDocument();
    ASSERT_EQ(document::ActiveDocumentWindow(), &other);
    const auto savesOf = [&](const document::frmTemplate& w) {
        return std::count_if(app.saves.calls.begin(), app.saves.calls.end(), [&](const auto& c) { return c.window == &w; });
    };
    const auto savedBefore = savesOf(launched);
    {
        auto wizard = made.lock();
        Variant ratio(1.0);
        VariantArray w = values({1, 1, 1, 0.5}), wh = values({1, 1.25, 1.1, 0.5}), wl = values({1, 0.8, 0.9, 0.5});
        wizard->events.raise([&](Tlv_DEAEvents& s) { s.ExportDirectBW("DEA_DIRECT", 2, 0, ratio, w, wh, wl); });
        wizard->events.raise(
            [&](Tlv_DEAEvents& s) { s.UnloadTolvane(static_cast<std::int16_t>(launched.slot()), true); });
    }
    EXPECT_EQ(launched.tsTablePanels->selectedItem(), 4);
    EXPECT_TRUE(inFront(launched, 3));
    const platform::FlexGrid& judgements = *launched.gridVJInfo;
    EXPECT_EQ(judgements.textMatrix(1, 1), "APPROACH: Rating the attributes directly");
    EXPECT_EQ(row(judgements, 6), "B1 | Wb1/Wb2 | [0.80,    1.25]");
    EXPECT_EQ(row(judgements, 10), "C1 | Wc1/Wc1 | 1");
    EXPECT_EQ(savesOf(launched), savedBefore + 1);
    EXPECT_EQ(stage(), 60);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(other.gridVJInfo->textMatrix(1, 1), "") << "the active document is not the one launched for";
    EXPECT_EQ(other.tsTablePanels->selectedItem(), 1);

    // The priorities of a DEA document at stage 60 from the Process menu (variable returns to scale).
    platform::ScopedFactoryRegistration prilvane(PrilvaneClassId, [&] {
        return std::make_shared<fakes::FakePrilvaneDll>(log, [&](fakes::FakePrilvaneDll& p) {
            VariantArray point = values({1, 1, 1, 2}), upper = values({1, 1.25, 1.1, 2}),
                         lower = values({1, 0.8, 0.9, 2}), priorities = values({1, 0.8, 0.655}),
                         ranks = values({1, 2, 3}), attW(0, 2, 0, 3);
            p.events.raise([&](PrilvaneDllEvents& s) { s.ExportDEAData(1, point, upper, lower, priorities, ranks, attW); });
            p.events.raise([](PrilvaneDllEvents& s) { s.UnloadPrilvane(); });
        });
    });
    launched.menus.click(QStringLiteral("mnuPEvaluateAltOverallP"));
    EXPECT_EQ(launched.tsTablePanels->selectedItem(), 5);
    EXPECT_TRUE(inFront(launched, 4));
    const platform::FlexGrid& results = *launched.gridPCInfo;
    EXPECT_EQ(results.textMatrix(1, 1), "MODEL: Value-focused DEA model - VRTS");
    EXPECT_EQ(row(results, 7), " Alt 1  | 100.00% | 1");
    EXPECT_EQ(row(results, 9), "Alt 3 | 65.50% | 3");
    EXPECT_EQ(row(results, 18), "C2 | Wc2/Wc1 | 2");
    EXPECT_EQ(stage(), 70);
}

} // namespace

namespace {

QWidget* pairCompWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPairComp") && w->isVisible())
            return w;
    return nullptr;
}

template <class T = QWidget>
T* pairCompControl(const char* name)
{
    QWidget* window = pairCompWindow();
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The caption area of a criterion box, which takes the clicks.
QWidget* criterionBox(document::frmTemplate& window, int k)
{
    kontura::Ovalis& box = *window.hierarchy().ovslCrit[k];
    return box.childAt(box.rect().center());
}

} // namespace

// A new document as a user builds it: a third criterion beside the default two and a sub-criterion under
// the second, the decision table typed in, the value table built, AHP appointed; the weights item then
// offers the AHP wizard the goal and the second criterion with their starting comparisons; one judgement
// on the goal's matrix, and the weights it finishes with show on the value-judgement tab.
TEST(InfoTablesRun, AhpWeightsOfANewDocumentStartFromItsHierarchy)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    app.goalDialog.answer = [](document::frmDDG& dialog) { dialog.CmdOK_Click(); };
    document::frmTemplate& window = app.newDocument();
    window.menus.click(QStringLiteral("mnuCBM_AddRight"));
    QWidget* second = criterionBox(window, 3);
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton);
    window.menus.click(QStringLiteral("mnuCBM_CrtSubcrit"));
    common::DecisionRecords& r = state::docSlot(window.slot()).records;
    ASSERT_EQ(r.DocHierarchy.TotalCritNum, 5);
    ASSERT_EQ(r.DecisionFileHeader.AttNum, 3);

    window.menus.click(QStringLiteral("mnuPSetLayout"));
    platform::FlexGrid& scores = *window.gridDTScores;
    for (int row = 1; row < scores.rows(); ++row)
        for (int col = 1; col < scores.cols(); ++col)
            scores.setTextMatrix(row, col, QString::number(row * 10 + col * 3));
    window.menus.click(QStringLiteral("mnuPIniPerfVal"));
    ASSERT_EQ(r.DocStatus.WorkflowStage, 40);
    app.ui.answerMessage(platform::vbYes); // another method loses data
    app.ui.answerSave(state::MyDecisionsFolder() + QStringLiteral("New AHP.ORX"));
    window.menus.click(QStringLiteral("mnuSelAHP"));
    ASSERT_EQ(r.DecisionFileHeader.SelMCDAMethod, common::ModelAHP);

    window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    ASSERT_NE(pairCompWindow(), nullptr) << "the wizard opens modeless";
    // Prepared before the wizard started: the goal compares its three criteria, the second criterion
    // its one sub-criterion.
    const int goal = 1, parent = 3;
    EXPECT_EQ(r.DocPCData[goal].CritNum, 3);
    EXPECT_EQ(r.DocPCData[parent].CritNum, 1);
    EXPECT_EQ(r.DocPCData[goal].Element(1, 0), Variant(1.0 / 3));

    QTest::mouseClick(pairCompControl<QWidget>("cmdNext"), Qt::LeftButton);
    auto* targets = pairCompControl<platform::ComboBox>("cmbTargetCrit1");
    ASSERT_NE(targets, nullptr);
    ASSERT_GE(targets->listCount(), 2);
    // The targets with something to compare come first: the goal, then the second criterion.
    EXPECT_EQ(targets->list(0), r.DocHierarchy.CritName[goal]);
    EXPECT_EQ(targets->list(1), r.DocHierarchy.CritName[parent]);
    auto* matrix = pairCompControl<platform::FlexGrid>("gridMatrix");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->rows(), 4) << "the goal's three criteria with their heading row";
    EXPECT_EQ(matrix->textMatrix(1, 2), "1");

    // On the matrix the first criterion is judged strongly more important than the third, on the scale a new
    // document starts with, the multiplicative one (2 to the power of the level).
    QTabBar* tabs = pairCompControl<QWidget>("tsPairComp")->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); // "&Matrix"
    QTest::mouseClick(matrix->viewport(), Qt::LeftButton, {}, matrix->visualRect(matrix->model()->index(1, 3)).center());
    QTest::mouseClick(pairCompControl<QWidget>("cmdScale4"), Qt::LeftButton); // "Strong"
    ASSERT_EQ(matrix->textMatrix(1, 3), "16");
    EXPECT_EQ(matrix->textMatrix(3, 1), "1/16");

    QTest::mouseClick(pairCompControl<QWidget>("cmdNext"), Qt::LeftButton);
    QTest::mouseClick(pairCompControl<QWidget>("cmdFinish"), Qt::LeftButton);
    EXPECT_EQ(pairCompWindow(), nullptr);
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
    EXPECT_EQ(window.tsTablePanels->selectedItem(), 4);
    const platform::FlexGrid& sheet = *window.gridVJInfo;
    EXPECT_EQ(sheet.textMatrix(1, 1), "APPROACH: Pairwise Comparisons between the Attributes");
    // The goal's matrix (1, 1, 16 / 1, 1, 1 / 1/16, 1, 1) weighs its rows by their geometric means, the cube
    // roots of 16, 1 and 1/16 over their sum: 0.6434, 0.2553, 0.1013; the second criterion passes its weight
    // whole to its one sub-criterion. Each attribute shows the weight of the node it stands on.
    const std::map<int, const char*> nodeWeights{{2, "0.6434"}, {5, "0.2553"}, {4, "0.1013"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.textMatrix(6 + i, 1), r.DocAttributes.AttName[i]);
        ASSERT_TRUE(nodeWeights.contains(r.DocAttributes.AttCritID[i]));
        EXPECT_EQ(sheet.textMatrix(6 + i, 2), nodeWeights.at(r.DocAttributes.AttCritID[i]));
    }
}
