// The DEA weights wizard's trade-off page through the real program and component: TO4 opened with
// File > Open, the document window's Process menu, the method, rank and reference pages by their
// buttons, scores typed into the page's boxes with the Enter key, Enter and Finish; the judgement and its
// points in the document and in the saved file, and the stored points shown again on the next launch.
#include "RealCurvanaSupport.h"

#include <MainWindowHarness.h>
#include <ModalDriver.h>
#include <TradeOffFixture.h>

#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>
#include <state/DocSlots.h>
#include <state/Program.h>

#include <decision/DecisionFile.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/controls/Toolbar.h>
#include <platform/core/Conversions.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::Variant;

QWidget* shown(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

template <class T>
T* control(const char* page, const char* name)
{
    QWidget* p = shown(page);
    return p ? p->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

void click(const char* page, const char* button)
{
    auto* b = control<platform::CommandButton>(page, button);
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

QString ratioCaption()
{
    QWidget* page = shown("frmTradeOffsB");
    for (auto* l : page->findChildren<platform::Label*>())
        if (l->caption().contains(QStringLiteral("/1")) || l->caption().contains(QStringLiteral("Infinity")))
            return l->caption();
    return {};
}

// TO4 with a stored direct judgement: 1.5 in [1.2, 1.8] for attribute 0, 1.2 for the cost attribute 2,
// references 1 and 3, the references' ratio 1.
common::DecisionRecords to4Direct()
{
    deatest::Stored stored{QStringLiteral("DEA_DIRECT"),
                           Variant(std::int16_t{1}),
                           Variant(std::int16_t{3}),
                           Variant(1.0),
                           {1.5, 1, 1.2, 1},
                           {1.8, 1, 1.2, 1},
                           {1.2, 1, 1.2, 1}};
    return deatest::to4Decision(stored);
}

// `situation`: the decision situation's file lies beside the decision (the program's saves write it).
document::frmTemplate* open(harness::MainWindowHarness& app, const QString& path, bool situation)
{
    app.ui.answerOpen(path);
    if (!situation)
        app.ui.answerMessage(platform::vbOK); // the message that none does
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    return document::ActiveDocumentWindow();
}

// Method page: the trade-offs, Next; the rank and the reference pages: Next, Next; then `onPage` on the
// trade-off page. `launch` opens the wizard: the document window's Process menu unless given.
void runToTradeOffs(document::frmTemplate& window, const std::function<void()>& onPage,
                    const std::function<void()>& launch = {})
{
    orvex::test::WizardDriver driver;
    driver.addModeless("method page: trade-offs, Next", [] { return shown("frmTlvSelMethod"); }, [] {
        auto* list = control<platform::ListBox>("frmTlvSelMethod", "lstMethods");
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        EXPECT_EQ(list->item(1)->text(), "Numerial Pairwise TradeOffs");
        click("frmTlvSelMethod", "cmdNext");
    });
    driver.add("rank page: Next, reference page: Next", [] { return shown("frmIniImpOrder"); }, [] {
        click("frmIniImpOrder", "cmdNext");
        click("frmIniImpOrder", "cmdNext");
    });
    driver.add("trade-off page", [] { return shown("frmTradeOffsB"); }, onPage);
    if (launch)
        launch();
    else
        window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    while (!driver.pending().empty())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(driver.finished());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void typeInto(platform::TextBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QStringList boxes()
{
    QStringList texts;
    for (const char* name : {"txtScore1", "txtScore2", "txtScore3", "txtScore4"})
        texts << control<platform::TextBox>("frmTradeOffsB", name)->text();
    return texts;
}

// Picks a target in the opened list by the keys, as the user does.
void pickTarget(int att)
{
    auto* list = control<platform::ImageCombo>("frmTradeOffsB", "imgcmbTargetAtt");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_Home);
    for (int i = 0; i < att; ++i)
        QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
}

void launchFromToolbar(harness::MainWindowHarness& app)
{
    platform::Toolbar* bar = app.main->toolbar(QStringLiteral("tbValueFunctions"));
    ASSERT_TRUE(bar && bar->buttonEnabled(QStringLiteral("ValueJudgments")));
    QTest::mouseClick(bar->buttonWidget(QStringLiteral("ValueJudgments")), Qt::LeftButton);
}

void expectJudged(const common::DecisionRecords& r)
{
    EXPECT_EQ(r.DocWeights.VJType, "DEA_TRADEOFFS");
    EXPECT_NEAR(r.DocWeights.Weights[0], 1.12, 1e-9);
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
    const common::DocABCoords& p = r.DocABCoords[0];
    EXPECT_FLOAT_EQ(platform::CSng(p.AX), 4.6667f);
    EXPECT_FLOAT_EQ(platform::CSng(p.AY), 33.3333f);
    EXPECT_NEAR(platform::CSng(p.BX), 3.3333, 1e-4);
    EXPECT_NEAR(platform::CSng(p.BY), 48.33, 0.011);
    EXPECT_EQ(p.ALX, p.AX);
    EXPECT_EQ(p.AUX, p.AX);
    EXPECT_EQ(p.ALY, p.AY);
    EXPECT_EQ(p.AUY, p.AY);
    EXPECT_EQ(p.AOrientation, 1) << "typed scores keep the region's direction";
}

} // namespace

TEST(RealTolvaneDeaTradeOffs, AJudgementTypedEnteredFinishedAndShownAgain)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files; // the program's own opening and saving
    const QString path = state::MyDecisionsFolder() + QStringLiteral("TO4.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, to4Direct()).succeeded());
    document::frmTemplate* window = open(app, path, false);
    ASSERT_NE(window, nullptr);

    runToTradeOffs(*window, [] {
        EXPECT_EQ(ratioCaption(), "1.20/1,    1.80/1");
        typeInto(control<platform::TextBox>("frmTradeOffsB", "txtScore1"), QStringLiteral("4.6667"));
        typeInto(control<platform::TextBox>("frmTradeOffsB", "txtScore2"), QStringLiteral("33.3333"));
        QTest::keyClick(control<platform::TextBox>("frmTradeOffsB", "txtScore2"), Qt::Key_Return);
        EXPECT_EQ(ratioCaption(), "1.12/1,    1.12/1");
        click("frmTradeOffsB", "cmdEnter");
        click("frmTradeOffsB", "cmdFinish");
    });
    EXPECT_FALSE(hosting::HostOf(*window).mTolvaneDEA);
    expectJudged(state::docSlot(window->slot()).records);
    common::DecisionRecords saved;
    ASSERT_TRUE(common::readDecisionFile(path, saved).succeeded());
    expectJudged(saved);

    // Reopened and launched again: the stored points as they are, Next and Finish on.
    window->close();
    QApplication::processEvents();
    document::frmTemplate* again = open(app, path, true);
    ASSERT_NE(again, nullptr);
    runToTradeOffs(*again, [] {
        EXPECT_EQ(ratioCaption(), "1.12/1,    1.12/1");
        EXPECT_TRUE(control<platform::CommandButton>("frmTradeOffsB", "cmdNext")->isEnabled());
        EXPECT_TRUE(control<platform::CommandButton>("frmTradeOffsB", "cmdFinish")->isEnabled());
        click("frmTradeOffsB", "cmdCancel");
    });
    EXPECT_FALSE(hosting::HostOf(*again).mTolvaneDEA);

    // From the main window's toolbar no points are handed over: the page proposes from the stored ratio,
    // and Finish leaves the document's points as they are.
    const common::DecisionRecords before = state::docSlot(again->slot()).records;
    runToTradeOffs(
        *again,
        [] {
            EXPECT_EQ(ratioCaption(), "1.12/1,    1.12/1");
            EXPECT_EQ(control<platform::TextBox>("frmTradeOffsB", "txtScore1")->text(), "1");
            click("frmTradeOffsB", "cmdFinish");
        },
        [&app] { launchFromToolbar(app); });
    EXPECT_FALSE(hosting::HostOf(*app.main).mTolvaneDEA);
    const common::DecisionRecords& after = state::docSlot(again->slot()).records;
    EXPECT_EQ(after.DocWeights.VJType, "DEA_TRADEOFFS");
    EXPECT_EQ(after.DocABCoords, before.DocABCoords) << "no zero or proposed points stored over the document's";
    expectJudged(after);
}

TEST(RealTolvaneDeaTradeOffs, StoredTradeOffsWithoutPointsFromTheToolbarAreProposedFromTheirRatios)
{
    harness::MainWindowHarness app;
    hosting::test::CountedFiles files;
    // A judged TO4 (1.12 for attribute 0, 1.2 for the cost attribute 2) whose trade-off points are all zero.
    deatest::Stored stored{QStringLiteral("DEA_TRADEOFFS"), Variant(std::int16_t{1}), Variant(std::int16_t{3}),
                           Variant(1.0),  {1.12, 1, 1.2, 1}, {1.12, 1, 1.2, 1}, {1.12, 1, 1.2, 1}};
    common::DecisionRecords records = deatest::to4Decision(stored);
    records.DocStatus.WorkflowStage = 60;
    const QString path = state::MyDecisionsFolder() + QStringLiteral("TO4Z.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, records).succeeded());
    document::frmTemplate* window = open(app, path, false);
    ASSERT_NE(window, nullptr);
    const common::DecisionRecords before = state::docSlot(window->slot()).records;
    ASSERT_EQ(before.DocABCoords[0], common::DocABCoords{});

    runToTradeOffs(
        *window,
        [] {
            EXPECT_EQ(ratioCaption(), "1.12/1,    1.12/1");
            EXPECT_EQ(boxes(), (QStringList{"1", "33.33", "3.33", "7.2"})) << "A(0.9993, 33.3333), B(3.3333, 7.2)";
            EXPECT_TRUE(control<platform::CommandButton>("frmTradeOffsB", "cmdFinish")->isEnabled());
            pickTarget(2);
            EXPECT_EQ(boxes(), (QStringList{"4.33", "33.33", "3.33", "45.33"})) << "A(4.329, 33.3333), B(3.3333, 45.33)";
            pickTarget(0);
            click("frmTradeOffsB", "cmdEnter");
            click("frmTradeOffsB", "cmdFinish");
        },
        [&app] { launchFromToolbar(app); });
    EXPECT_FALSE(hosting::HostOf(*app.main).mTolvaneDEA);
    const common::DecisionRecords& after = state::docSlot(window->slot()).records;
    EXPECT_EQ(after.DocWeights.VJType, "DEA_TRADEOFFS");
    EXPECT_NEAR(after.DocWeights.Weights[0], 1.12, 1e-9) << "the proposal's ratio 1.1197 entered, as the document keeps it";
    EXPECT_NEAR(after.DocWeights.Weights[2], 1.2, 1e-9);
    EXPECT_EQ(after.DocABCoords, before.DocABCoords) << "no points were handed over, none are stored";
}
