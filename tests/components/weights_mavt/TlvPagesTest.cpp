// The real pages, driven by their buttons: the method selection page and the direct page's frame (steps,
// Next, Back, Finish, the restore of stored judgements). Their events go to a recording sink.
#include "TlvFixture.h"

#include <frmDirectA.h>
#include <frmTlvSelMethod.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;
using platform::Variant;
using tlvtest::Stored;

namespace {

struct Recorder : TlvPageEvents {
    // Events are kept in the order they arrive, so a test can check the sequence as well as the
    // set.
    std::vector<std::string> events;
    QStringList messages;
    struct Export {
        QString VJType;
        std::int16_t RefAttID = -1;
        // Kept as VariantArray and not as plain doubles, so that the tests can also check the
        // bounds and the element types.
        VariantArray Weights, WeightsH, WeightsL;
    };
    std::vector<Export> exports;

    void ShowTlvDirect() override { events.push_back("ShowTlvDirect"); }
    void ShowTlvTradeOffsA() override { events.emplace_back("ShowTlvTradeOffsA"); }
    void ShowTlvSelMethod() override { events.emplace_back("ShowTlvSelMethod"); }
    void UnloadDirectA() override { events.push_back("UnloadDirectA"); }
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override
    {
        events.push_back("UnloadTolvane(" + std::to_string(fIndex) + (WeightsDone ? ", True)" : ", False)"));
    }
    void ExportDirectAW(const QString& VJType, std::int16_t RefAttID, VariantArray& Weights, VariantArray& WeightsH,
                        VariantArray& WeightsL) override
    {
        events.push_back("ExportDirectAW");
        exports.push_back({VJType, RefAttID, Weights, WeightsH, WeightsL});
    }
    void ExportTradeOffsW(const QString&, VariantArray&, VariantArray&, VariantArray&) override
    {
        // Only the name is logged, so exports holds direct judgements alone.
        events.emplace_back("ExportTradeOffsW");
    }
    void SendMasseges(const QString& Msg) override
    {
        events.push_back("SendMasseges");
        messages << Msg;
    }
};

std::shared_ptr<TlvMainData> decisionData(int attNum, const Stored& stored = {})
{
    // The page and the test share this object: a test can set ratios the page will use, and can
    // read what the page stored in them.
    auto d = std::make_shared<TlvMainData>();
    d->OrvexDir = QStringLiteral("/opt/orvex");
    d->FileIndex = 5;
    d->records = tlvtest::decision(attNum, stored);
    // The records are filled in memory without a file being read, so the flag has to be set by
    // hand.
    d->DecisionRead = true;
    return d;
}

// A page with its events recorded from before its load.
template <class Page>
struct Opened {
    // The members are set up in the order of their declaration: recorder, page, connection. The
    // page is shown only after that, because it already sends its first message while loading.
    explicit Opened(std::shared_ptr<TlvMainData> data) : page(std::move(data)), connection(page.Advise(recorder))
    {
        page.showModeless();
    }
    // Disconnecting comes before any member is destroyed, so nothing the page does while closing
    // reaches the recorder.
    ~Opened() { connection.disconnect(); }
    Recorder recorder;
    Page page;
    platform::EventConnection connection;
};

void click(platform::CommandButton* button)
{
    // A disabled button ignores the mouse click, and without this check the test would go on as if
    // it had been pressed.
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

std::vector<double> doublesOf(const VariantArray& a)
{
    std::vector<double> v;
    // Runs from the array's own lower bound, so it does not depend on where the indices start.
    for (int i = a.lbound(); i <= a.ubound(); ++i) {
        EXPECT_EQ(a(i).type(), platform::VarType::Double);
        v.push_back(a(i).numberOrZero());
    }
    return v;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance,
                const char* what)
{
    // Stops before the loop, which indexes both lists by the expected length. A tolerance of 0
    // asks for exact equality.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " element " << i;
}

// Drops attribute i on position positions[i], adding positions as needed, as the user's drops do (the
// drags themselves are driven with the mouse in the ordering tests).
void placeOnPositions(frmDirectA& p, const std::vector<int>& positions)
{
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Positions count from 1. An empty page starts with two of them, so {1, 1, 1} adds none,
        // while a target of 3 would first press Add once.
        while (p.Order->OrderPosNum < positions[i])
            p.cmdAdd_Click();
        // The drop handler belongs to a row of the picture array, so the position number is first
        // turned into its row.
        p.picOrder_DragDrop(p.Order->rowOf(positions[i]), (*p.cmdAttA)[static_cast<int>(i)], 0, 0);
    }
}

// These are compared letter for letter with the page's captions, so a change of wording there has
// to be made here as well.
const QString Step0 = QStringLiteral("Value Judgment Wizard: Give an importantce order of the attirbutes");
const QString Step1 = QStringLiteral("Value Judgment Wizard: Select reference attributes for pairwise comparisons");
const QString Step2 = QStringLiteral("Value Judgment Wizard: Estimate intervals of the weight ratios");
const QString Step3 = QStringLiteral("Value Judgment Wizard: Results of the value judgments");

} // namespace

// ---- selection page ----

TEST(frmTlvSelMethod, PreselectsTheStoredMethodAndDescribesIt)
{
    struct Case {
        const char* stored;
        int index;
        const char* name;
        const char* description;
    };
    const char* direct = "Give attribute weights directly";
    const char* tradeOffs = "Elict attribute weights by numerical trade-off between two random alternatives. The "
                            "weights will be infered by multi-linear regression.";
    // In these cases only MAVT_TRADEOFFS selects the second method; another method's key, the
    // default text and an empty key all fall back to Direct.
    const std::vector<Case> cases{
        {"MAVT_TRADEOFFS", 1, "TradeOffs_A:", tradeOffs},
        {"MAVT_DIRECT", 0, "Direct:", direct},
        {"AHP_PAIRWISE_COMPARISONS", 0, "Direct:", direct},
        {"No approach used", 0, "Direct:", direct},
        {"", 0, "Direct:", direct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Opened<frmTlvSelMethod> o(decisionData(3, {c.stored, {}, {}, {}, {}}));
        frmTlvSelMethod& p = o.page;
        EXPECT_EQ(p.caption(), "Value Judgment Wizard");
        // This message is sent while the page loads, and it is caught because the recorder was
        // connected before that.
        EXPECT_EQ(o.recorder.messages, QStringList{"Select a method to make value judgments between the attributes."});
        ASSERT_EQ(p.lstMethods->listCount(), 2);
        EXPECT_EQ(p.lstMethods->list(0), "Direct");
        EXPECT_EQ(p.lstMethods->list(1), "TradeOffs");
        EXPECT_EQ(p.lstMethods->listIndex(), c.index);
        EXPECT_EQ(p.lblSelectedMethodName->caption(), c.name);
        EXPECT_EQ(p.lblDescription->caption(), c.description);
        EXPECT_FALSE(p.cmdBack->isEnabled());
        EXPECT_FALSE(p.cmdFinish->isEnabled());

        // Choosing the other method changes the selection only.
        p.lstMethods->setListIndex(1 - c.index);
        EXPECT_EQ(p.lblSelectedMethodName->caption(), c.name);
    }
}

TEST(frmTlvSelMethod, NextCancelHelpAndActivation)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    Opened<frmTlvSelMethod> o(decisionData(3));
    frmTlvSelMethod& p = o.page;
    // Drops what was recorded during loading, so the list below starts with the first click.
    o.recorder.events.clear();

    click(p.cmdNext);
    p.lstMethods->setListIndex(1);
    click(p.cmdNext);
    // With nothing selected, Next sends no event: the four clicks up to Cancel leave only three
    // entries.
    p.lstMethods->setListIndex(-1);
    click(p.cmdNext);
    click(p.cmdCancel);
    EXPECT_EQ(o.recorder.events,
              (std::vector<std::string>{"ShowTlvDirect", "ShowTlvTradeOffsA", "UnloadTolvane(5, False)"}));

    // Queued before the click, because the help message is opened and answered within it.
    ui.answerMessage(platform::vbOK);
    click(p.cmdHelp);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.contains("\"/opt/orvex/Orvex.HLP\"")) << ui.messages()[0].text.toStdString();
    EXPECT_TRUE(ui.messages()[0].text.contains("4005025"));

    // Every activation disables Back and Finish again.
    p.setFormActive(false);
    // Both buttons are switched on by hand while the page is inactive, so finding them disabled
    // afterwards can only come from the activation.
    p.cmdBack->setEnabled(true);
    p.cmdFinish->setEnabled(true);
    p.setFormActive(true);
    EXPECT_FALSE(p.cmdBack->isEnabled());
    EXPECT_FALSE(p.cmdFinish->isEnabled());
}

TEST(frmTlvSelMethod, TradeOffsNeedsThreeAttributes)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    // The stored key preselects the trade-off method, so Next can be pressed without choosing from
    // the list.
    Opened<frmTlvSelMethod> o(decisionData(2, {"MAVT_TRADEOFFS", {}, {}, {}, {}}));
    o.recorder.events.clear();
    ui.answerMessage(platform::vbOK);
    click(o.page.cmdNext);
    // The refusal comes before any event is sent. The page stays open, and the user can still
    // choose the direct method.
    EXPECT_TRUE(o.recorder.events.empty());
    EXPECT_EQ(ui.beeps(), 1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "The trade-off method needs at least three attributes. Please use the direct method.");
    EXPECT_EQ(ui.messages()[0].icon, platform::vbExclamation);
    EXPECT_EQ(ui.messages()[0].buttons, platform::vbOKOnly);
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
    EXPECT_TRUE(o.page.isVisible());
}

// ---- direct page ----

TEST(frmDirectA, StepsNextAndBackWithoutAStoredJudgement)
{
    Opened<frmDirectA> o(decisionData(3));
    frmDirectA& p = o.page;
    EXPECT_EQ(p.caption(), Step0);
    EXPECT_EQ(p.CurStep, 0);
    EXPECT_EQ(o.recorder.messages, QStringList{"Order the attributes according to their relative importance."});
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled()) << "nothing placed yet";
    EXPECT_EQ(p.restoring(), RestoreKind::None);
    // All three attributes on one position form a single level, which is enough for Next: it asks
    // that every attribute is placed, not that they differ.
    placeOnPositions(p, {1, 1, 1});
    EXPECT_TRUE(p.cmdNext->isEnabled()) << "every attribute placed";

    click(p.cmdNext);
    EXPECT_EQ(p.caption(), Step1);
    EXPECT_EQ(p.CurStep, 1);
    // No reference has been chosen, so the label is empty; data still holds attribute 0 as the
    // reference, and the next step works with it.
    EXPECT_TRUE(p.lblRefAtt->caption().isEmpty());
    EXPECT_TRUE(p.cmdNext->isEnabled()) << "goes on with the reference as it stands";

    click(p.cmdNext);
    EXPECT_EQ(p.caption(), Step2);
    EXPECT_EQ(p.CurStep, 2);
    EXPECT_EQ(o.recorder.messages.last(), " Indicate a value reference region on the two selected attributes.");
    // One handle position for each attribute.
    EXPECT_EQ(p.HandlePos.size(), 3u);
    EXPECT_EQ(p.ChartSize, 252);
    // One importance level: every attribute holds 1 and is judged; nothing to judge, Finish possible.
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());
    EXPECT_FALSE(p.cmdEnter->isEnabled());

    click(p.cmdNext);
    EXPECT_EQ(p.caption(), Step3);
    EXPECT_TRUE(p.cmdBack->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled());

    click(p.cmdBack); // 3 to 2
    EXPECT_EQ(p.caption(), Step2);
    EXPECT_EQ(p.CurStep, 2);
    // Finish was enabled when this step was reached by Next; reached by Back it is disabled, and
    // the way to it leads through Next again.
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_TRUE(p.cmdNext->isEnabled());

    // An item is planted in the list so that its removal on the way back can be seen.
    p.imgcmbTargetAtt->addItem(1, QStringLiteral("Benefit1"), QStringLiteral("Attribute 1"));
    click(p.cmdBack); // 2 to 1: caption and buttons as they were
    EXPECT_EQ(p.caption(), Step2);
    // CurStep tells the step here; the caption still shows the text of the ratio step.
    EXPECT_EQ(p.CurStep, 1);
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_TRUE(p.cmdBack->isEnabled());
    EXPECT_EQ(p.imgcmbTargetAtt->itemCount(), 0);

    (*p.cmdAttButtons)[1]->click();
    // The buttons count from 0 and the names from 1, so button 1 belongs to "Attribute 2".
    EXPECT_EQ(p.lblRefAtt->caption(), "Attribute 2");
    // isVisibleTo asks whether the control would show if the page did, so the check does not
    // depend on the state of the page's window.
    EXPECT_TRUE(p.picIndicator->isVisibleTo(&p));
    click(p.cmdBack); // 1 to 0
    EXPECT_EQ(p.caption(), Step0);
    EXPECT_EQ(p.CurStep, 0);
    EXPECT_TRUE(p.cmdNext->isEnabled());
    // Going back to the ordering takes the choice of a reference back: the timer's interval is 0,
    // the label is empty and the indicator is hidden.
    EXPECT_EQ(p.Timer1->interval(), 0);
    EXPECT_TRUE(p.lblRefAtt->caption().isEmpty());
    EXPECT_FALSE(p.picIndicator->isVisibleTo(&p));

    o.recorder.events.clear();
    click(p.cmdBack); // 0: back to the selection
    // The selection page is asked for first, and only then does this page ask to be unloaded.
    EXPECT_EQ(o.recorder.events, (std::vector<std::string>{"ShowTlvSelMethod", "UnloadDirectA"}));
}

TEST(frmDirectA, OneLevelFinishesWithEqualWeights)
{
    Opened<frmDirectA> o(decisionData(3));
    frmDirectA& p = o.page;
    placeOnPositions(p, {1, 1, 1});
    click(p.cmdNext);
    click(p.cmdNext);
    o.recorder.events.clear();
    click(p.cmdFinish);
    // The export has to come before the unload, since a host may release the wizard while handling
    // UnloadTolvane.
    EXPECT_EQ(o.recorder.events, (std::vector<std::string>{"ExportDirectAW", "UnloadTolvane(5, True)"}));
    ASSERT_EQ(o.recorder.exports.size(), 1u);
    EXPECT_EQ(o.recorder.exports[0].VJType, "MAVT_DIRECT");
    EXPECT_EQ(o.recorder.exports[0].RefAttID, 0);
    // On a single level every ratio is 1 in all three arrays, so each attribute gets 1 / 3 and the
    // interval has no width.
    for (const VariantArray* a : {&o.recorder.exports[0].Weights, &o.recorder.exports[0].WeightsH,
                                  &o.recorder.exports[0].WeightsL})
        expectNear(doublesOf(*a), {1.0 / 3, 1.0 / 3, 1.0 / 3}, 1e-15, "equal weights");
}

TEST(frmDirectA, FinishNormalisesTheRatioBoundsCrosswise)
{
    auto data = decisionData(3);
    Opened<frmDirectA> o(data);
    const std::vector<double> lower{1, 0.5, 2}, middle{1, 0.75, 2.5}, upper{1, 1, 3};
    for (int i = 0; i < 3; ++i) {
        // The ratios are written straight into the shared data, which saves going through the
        // steps that would normally produce them.
        data->WeightsL(i) = Variant(lower[i]);
        data->Weights(i) = Variant(middle[i]);
        data->WeightsH(i) = Variant(upper[i]);
    }
    data->RefAttID = 0;
    // The handler is called directly, because the Finish button is disabled while the page is on
    // its first step.
    o.page.cmdFinish_Click();
    ASSERT_EQ(o.recorder.exports.size(), 1u);
    const Recorder::Export& e = o.recorder.exports[0];
    EXPECT_EQ(e.Weights.lbound(), 0);
    EXPECT_EQ(e.Weights.ubound(), 2);
    // A lower bound is divided by the sum of the upper ones (1 + 1 + 3 = 5) and an upper bound by
    // the sum of the lower ones (3.5). Attribute 1 gives 0.5 / 5 = 0.1 and 1 / 3.5 = 2/7, and its
    // weight is their mean, 27/140. The middle ratios do not enter: 0.75 / 4.25 would be about
    // 0.176.
    expectNear(doublesOf(e.Weights), {17.0 / 70, 27.0 / 140, 22.0 / 35}, 1e-15, "W");
    expectNear(doublesOf(e.WeightsH), {2.0 / 7, 2.0 / 7, 6.0 / 7}, 1e-15, "WH");
    expectNear(doublesOf(e.WeightsL), {0.2, 0.1, 0.4}, 1e-15, "WL");
    // The ratios in the shared data stay as they were; only the exported arrays hold normalised
    // weights.
    EXPECT_EQ(doublesOf(data->WeightsL), lower);
    EXPECT_EQ(doublesOf(data->Weights), middle);
    EXPECT_EQ(doublesOf(data->WeightsH), upper);
}

TEST(frmDirectA, RestoresAStoredDirectJudgementAndExportsItAgain)
{
    auto data = decisionData(3, tlvtest::storedDirect());
    Opened<frmDirectA> o(data);
    frmDirectA& p = o.page;
    EXPECT_EQ(p.restoring(), RestoreKind::Ratios);
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_EQ(p.Order->OrderPosNum, 3);
    // The order follows the stored middle weights 0.243, 0.193 and 0.629: attribute 2 comes first,
    // attribute 0 second and attribute 1 third.
    EXPECT_EQ(p.Order->AttOrderPos, (std::vector<std::int16_t>{2, 3, 1}));
    // Element 0 belongs to no position, because positions count from 1; each of the three
    // positions holds one attribute.
    EXPECT_EQ(p.Order->OrderPosSize, (std::vector<std::int16_t>{0, 1, 1, 1}));

    click(p.cmdNext);
    // Next hands the positions over to the shared data as importance levels.
    EXPECT_EQ(data->ImportanceOrder, (std::vector<std::int16_t>{2, 3, 1}));
    EXPECT_EQ(data->OrderGrpNum, 3);
    EXPECT_EQ(p.lblRefAtt->caption(), "Attribute 1");
    EXPECT_TRUE(p.cmdNext->isEnabled());
    // A reference chosen here gives way to the stored one.
    (*p.cmdAttButtons)[2]->click();
    EXPECT_EQ(data->RefAttID, 2);

    click(p.cmdNext);
    // The stored reference is put back on the way into the ratio step, replacing the 2 chosen just
    // before.
    EXPECT_EQ(data->RefAttID, 0);
    // Each stored array is divided by the reference's own entry in that array. For attribute 2 the
    // lower ratio is 0.4 / 0.2 = 2, the upper (6/7) / (2/7) = 3 and the middle (22/35) / (17/70) =
    // 44/17. The middle is therefore not the 2.5 halfway between the bounds.
    expectNear(doublesOf(data->WeightsL), {1, 0.5, 2}, 1e-12, "lower ratios");
    expectNear(doublesOf(data->Weights), {1, 27.0 / 34, 44.0 / 17}, 1e-12, "middles");
    expectNear(doublesOf(data->WeightsH), {1, 1, 3}, 1e-12, "upper ratios");
    EXPECT_EQ(data->Judged, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());

    click(p.cmdFinish);
    ASSERT_EQ(o.recorder.exports.size(), 1u);
    const Recorder::Export& e = o.recorder.exports[0];
    EXPECT_EQ(e.RefAttID, 0);
    // Normalising the restored ratios leads back to the stored weights, so opening and finishing a
    // judgement unchanged does not shift it. The tolerance allows for the extra divisions.
    expectNear(doublesOf(e.Weights), {17.0 / 70, 27.0 / 140, 22.0 / 35}, 1e-12, "W");
    expectNear(doublesOf(e.WeightsH), {2.0 / 7, 2.0 / 7, 6.0 / 7}, 1e-12, "WH");
    expectNear(doublesOf(e.WeightsL), {0.2, 0.1, 0.4}, 1e-12, "WL");

    // Back from the ratio step keeps the levels' rows counted.
    p.LoadedRowMax = 1;
    click(p.cmdBack);
    EXPECT_EQ(p.LoadedRowMax, 3);
    // Leaving the ratio step backwards clears all the judged marks, the reference's included.
    EXPECT_EQ(data->Judged, (std::vector<bool>{false, false, false}));
}

TEST(frmDirectA, StoredJudgementsWithoutAReferenceOrWithEqualMiddles)
{
    struct Case {
        const char* name;
        Stored stored;
        std::vector<std::int16_t> levels;
        // Without a stored reference, the attribute whose middle weight lies nearest to halfway
        // between the largest and the smallest is taken.
        std::int16_t reference; // after step 1 to 2
    };
    const std::vector<Case> cases{
        // max 0.628571, min 0.192857, mid 0.410714: attribute 0 is nearest.
        {"direct judgement, reference Empty", tlvtest::storedDirect(Variant()), {2, 3, 1}, 0},
        // mid 0.35: attribute 1 (0.3) is nearest.
        {"middles 0.5, 0.3, 0.2", {"MAVT_DIRECT", {}, {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}, {0.5, 0.3, 0.2}}, {1, 2, 3}, 1},
        // Equal middles share a level; mid 0.3 is attribute 2's own.
        {"equal middles",
         {"MAVT_DIRECT", {}, {0.5, 0.5, 0.3, 0.1}, {0.5, 0.5, 0.3, 0.1}, {0.5, 0.5, 0.3, 0.1}},
         {1, 1, 2, 3},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The decision gets as many attributes as the case has weights, so no attribute is left
        // without a stored value.
        auto data = decisionData(static_cast<int>(c.stored.Weights.size()), c.stored);
        Opened<frmDirectA> o(data);
        frmDirectA& p = o.page;
        EXPECT_EQ(p.restoring(), RestoreKind::Ratios);
        click(p.cmdNext);
        EXPECT_EQ(data->ImportanceOrder, c.levels);
        EXPECT_EQ(p.lblRefAtt->caption(), "Attribute 1") << "Empty counts as attribute 0 in the walk";
        click(p.cmdNext);
        // The reference is settled only by this second Next, so it can differ from the attribute
        // the label has just shown.
        EXPECT_EQ(data->RefAttID, c.reference);
    }
}

TEST(frmDirectA, AnUnsoundTradeOffsJudgementRestoresItsOrderOnly)
{
    // These values include a weight above 1, a weight of 0 and a lower bound below 0. The page
    // takes only the order from them: 2, then 0.7, then 0 puts the attributes on levels 1, 3 and
    // 2.
    auto data = decisionData(3, {"MAVT_TRADEOFFS", {}, {2, 0, 0.7}, {2.2, 0.4, 0.8}, {1.8, -0.4, 0.6}});
    Opened<frmDirectA> o(data);
    frmDirectA& p = o.page;
    EXPECT_EQ(p.restoring(), RestoreKind::OrderOnly);
    // The restored order places every attribute, which is all that Next asks for on this step.
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    click(p.cmdNext);
    EXPECT_EQ(data->ImportanceOrder, (std::vector<std::int16_t>{1, 3, 2}));
    EXPECT_TRUE(p.lblRefAtt->caption().isEmpty());
    click(p.cmdNext);
    // Fresh initial ratios against the reference as it stands (0, on the first level).
    EXPECT_EQ(data->RefAttID, 0);
    // Both attributes below the first level start at 0.8, whether they stand on level 2 or 3.
    // Lower and upper are equal, so there is no interval yet, and only the reference counts as
    // judged.
    expectNear(doublesOf(data->WeightsL), {1, 0.8, 0.8}, 0, "lower ratios");
    expectNear(doublesOf(data->WeightsH), {1, 0.8, 0.8}, 0, "upper ratios");
    EXPECT_EQ(data->Judged, (std::vector<bool>{true, false, false}));
}

TEST(frmDirectA, AShortStoredJudgementStartsFresh)
{
    // A file that ends right after its key: the weights read as 0.
    auto data = decisionData(3, {"MAVT_DIRECT", {}, {}, {}, {}});
    Opened<frmDirectA> o(data);
    EXPECT_EQ(o.page.restoring(), RestoreKind::None);
    // A position of 0 means not placed. The page opens as for a new judgement, with two empty
    // positions, and Next stays disabled until the attributes are placed.
    EXPECT_EQ(o.page.Order->AttOrderPos, (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_EQ(o.page.Order->OrderPosNum, 2);
    EXPECT_FALSE(o.page.cmdNext->isEnabled());
}
