// The trade-off page as a user drives it, on TO4 (linear value functions): its set-ups, the target list
// with its refusals and the reference pair, points dragged with the mouse, the region grown by the nudge
// buttons, scores typed with the Enter key, the range check's message, Enter's refusal of invalid pairs,
// the results step, Finish and Cancel with their events, and Print. Messages go to a scripted responder.
#include "TradeOffFixture.h"

#include <frmTradeOffsB.h>

#include <MouseDrag.h>

#include <widgets/AttributeFaces.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/Line.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/Shape.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/controls/Toolbar.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/drawing/Printer.h>
#include <platform/grid/FlexGrid.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace tlvdea;
using orvex::test::centre;
using platform::Variant;

namespace {

// Records what the page sends to its host, so that a test can compare it after the page has been
// driven. Calls are logged in events in the order they arrive, which lets a test check both the
// set of events and their sequence; messages go to a list of their own. Each Page owns one Sink,
// so nothing carries over between tests.
struct Sink : TlvPageEvents {
    QStringList messages;
    std::vector<std::string> events;
    QString vjType;
    double refAttWR = 0;
    std::vector<double> weights;
    // One list for each exported array, in the order of ExportABScores' parameters: points[3][0]
    // is BY of attribute 0 and points[4][0] its orientation. The order must stay that of the
    // arrays table below.
    std::array<std::vector<double>, 9> points;
    void UnloadTolvane(std::int16_t f, bool done) override
    {
        events.push_back("UnloadTolvane(" + std::to_string(f) + (done ? ", True)" : ", False)"));
    }
    void UnloadTlvTradeOffsB() override { events.emplace_back("UnloadTlvTradeOffsB"); }
    void ExportTradeOffsBW(const QString& type, std::int16_t, std::int16_t, Variant& ref, VariantArray& W, VariantArray&,
                           VariantArray&) override
    {
        events.emplace_back("ExportTradeOffsBW");
        vjType = type;
        refAttWR = platform::CDbl(ref);
        // Emptied first, because a second export would otherwise be appended to the first. The
        // loop runs over the array's own bounds and does not assume that it starts at 0.
        weights.clear();
        for (int i = W.lbound(); i <= W.ubound(); ++i)
            weights.push_back(platform::CDbl(W(i)));
    }
    void ExportABScores(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY, VariantArray& O,
                        VariantArray& ALX, VariantArray& ALY, VariantArray& AUX, VariantArray& AUY) override
    {
        // Logged before the arrays are looked at, so the event counts even when the page has no
        // points to hand over.
        events.push_back("ExportABScores");
        const std::array<VariantArray*, 9> arrays{&AX, &AY, &BX, &BY, &O, &ALX, &ALY, &AUX, &AUY};
        for (std::size_t f = 0; f < 9; ++f) {
            points[f].clear();
            // An array without dimensions has no bounds to ask for. Returning here leaves
            // points[0] empty when the first array is undimensioned, which the Finish test checks,
            // and also skips the read of O(0) below.
            if (arrays[f]->dims() == 0)
                return; // nothing to store
            for (int i = arrays[f]->lbound(); i <= arrays[f]->ubound(); ++i)
                points[f].push_back(platform::CDbl((*arrays[f])(i)));
        }
        // Reached when all nine arrays have dimensions. The type is noted separately because the
        // CDbl conversion above loses it: an Integer 1 and a Double 1 would look the same in
        // points.
        orientationIsInteger = O(0).type() == platform::VarType::Integer;
    }
    void SendMasseges(const QString& Msg) override { messages << Msg; }
    bool orientationIsInteger = false;
};

// The page on its own copy of the TO4 data, shown and active, with the scripted responder in place
// of real dialogs. A test queues the answers it expects before the action that opens the message,
// then reads the outcome from the page's controls, from the working data d and from sink.
struct Page {
    explicit Page(const std::function<void(TlvMainData&)>& setup = {})
        : ui(platform::ScriptedUi::Mode::Strict), scope(ui), d(std::make_shared<TlvMainData>(deatest::to4()))
    {
        d->OrvexDir = QStringLiteral("/opt/orvex");
        d->FileIndex = 4;
        d->DecisionRead = true;
        d->ABPointsHandedOver = true; // as the document window's launch hands them over
        // The setup runs after the defaults, so it can override any of them (the Finish test
        // clears ABPointsHandedOver this way), and before the page is created, because the page
        // chooses its set-up and first pair from this data.
        if (setup)
            setup(*d);
        page = std::make_unique<frmTradeOffsB>(d);
        // The sink is connected before the page is shown, so that events raised while it is being
        // shown reach it.
        connection = page->Advise(sink);
        page->showModeless();
        page->activateWindow();
        // Keyboard focus in Qt belongs to the active window; without this wait the hasFocus checks
        // and the Tab and Enter tests would depend on timing. EXPECT is used because the fatal
        // ASSERT macros return from the function and cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }
    // Disconnected before any member is destroyed, so that the page cannot report to the sink
    // while it is being torn down.
    ~Page() { connection.disconnect(); }
    // The order of the members matters, since they are destroyed in reverse: the page goes before
    // the data, the sink and the scripted services it uses. Moving page above them would leave it
    // with dangling partners at the end of a test.
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope;
    Sink sink;
    std::shared_ptr<TlvMainData> d;
    std::unique_ptr<frmTradeOffsB> page;
    platform::EventConnection connection;
};

// A stored direct judgement of TO4: 1.5 in [1.2, 1.8] for attribute 0, 1.2 for 2; references 1 and 3.
void storedDirect(TlvMainData& d)
{
    d.records.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    // Four lists with one entry per attribute: the ratios, their lower bounds, their upper bounds
    // and the judged flags. The references have 1 in all three, and attribute 2's bounds both
    // equal its ratio, so its region is collapsed.
    deatest::setRatios(d, {1.5, 1, 1.2, 1}, {1.2, 1, 1.2, 1}, {1.8, 1, 1.2, 1}, {true, true, true, true});
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, centre(w)); }
void clickButton(platform::Toolbar* tb, const char* key) { click(tb->buttonWidget(QString::fromLatin1(key))); }

// Replaces the whole text of a box, as the selected text is overwritten by the first key. No Enter
// is sent: the caller decides whether the score is committed by Enter, by Tab or not at all.
// Moving the focus here also leaves the box that had it before.
void typeInto(platform::TextBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Picks a target in the opened list, as the user does.
void pickTarget(frmTradeOffsB& p, int att)
{
    // Home puts the cursor on the first row whatever was selected, so att Down keys reach the row
    // of the zero-based attribute att. The list's own selectedItem counts from 1. The page may end
    // on another target than the one picked: a reference leads to the reference pair, and an
    // attribute on its reference's level is refused.
    p.imgcmbTargetAtt->setFocus();
    p.imgcmbTargetAtt->showPopup();
    QTest::keyClick(p.imgcmbTargetAtt->view(), Qt::Key_Home);
    for (int i = 0; i < att; ++i)
        QTest::keyClick(p.imgcmbTargetAtt->view(), Qt::Key_Down);
    QTest::keyClick(p.imgcmbTargetAtt->view(), Qt::Key_Return);
}

// Drags a point with the mouse to a place (twips) of the plotting area.
void dragPoint(frmTradeOffsB& p, platform::ImageBox* point, double x, double y)
{
    QTest::mousePress(point, Qt::LeftButton, {}, centre(point));
    // Fifteen twips make one pixel here, so 1500 twips become pixel 100. The place is then
    // expressed in the point's own coordinates, because the mouse events are sent to the point's
    // widget and not to the plotting area. Fractions of a pixel are cut off, so places should be
    // multiples of 15.
    const QPoint at = point->mapFromGlobal(p.picTradeOffsRange->mapToGlobal(QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15))));
    QTest::mouseMove(point, at);
    QTest::mouseRelease(point, Qt::LeftButton, {}, at);
}

// The pixels of the region's blue line on the plotting area.
int regionPixels(const frmTradeOffsB& p)
{
    const QImage image = p.picTradeOffsRange->image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == QColor(0, 0, 255) ? 1 : 0;
    return n;
}

// The four score boxes in the order A first, A second, B first, B second, so that one comparison
// shows whether anything in the pair moved.
QStringList boxes(const frmTradeOffsB& p)
{
    return {p.txtTradeOffAFirstScore->text(), p.txtTradeOffASecondScore->text(), p.txtTradeOffBFirstScore->text(),
            p.txtTradeOffBSecondScore->text()};
}

} // namespace

TEST(frmTradeOffsB, FreshSetUpListsTargetsAndShowsTheFirstPair)
{
    Page o;
    frmTradeOffsB& p = *o.page;
    EXPECT_EQ(o.sink.messages, QStringList{" Give your preference between the two selected criteria."});
    ASSERT_EQ(p.imgcmbTargetAtt->itemCount(), 4);
    EXPECT_EQ(p.imgcmbTargetAtt->itemKey(1), "Benefit1");
    EXPECT_EQ(p.imgcmbTargetAtt->itemKey(4), "Cost2");
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 1);
    EXPECT_EQ(p.TargetAttID, 0);
    EXPECT_EQ(p.PairRefAttID, 1);
    // These scores encode the starting ratio 1.2. On ranges of 10 and 100, A is worse by (3.33 -
    // 1) / 10 = 0.233 on the target and better by (33.33 - 5.33) / 100 = 0.28 on the reference,
    // and 0.28 / 0.233 = 1.2. The two labels below are A minus B on each axis.
    EXPECT_EQ(boxes(p), (QStringList{"1", "33.33", "3.33", "5.33"}));
    EXPECT_EQ(p.labTradeOffDiff1->caption(), "-2.33");
    EXPECT_EQ(p.labTradeOffDiff2->caption(), "28");
    EXPECT_EQ(p.lblTradeOffFirstAtt->caption(), "Attribute 1");
    EXPECT_EQ(p.lblTradeOffSecondAtt->caption(), "Attribute 2");
    EXPECT_EQ(p.cmbChangeH->list(0), "0.33");
    EXPECT_EQ(p.cmbChangeV->list(1), "2.50");
    // The steps in use match the first entries of the two lists; 0.33 and 3.33 are a thirtieth of
    // the ranges 10 and 100 to two decimals.
    EXPECT_DOUBLE_EQ(p.HorizontalStep, 0.33);
    EXPECT_DOUBLE_EQ(p.VerticalStep, 3.33);
    EXPECT_TRUE(p.tbMovLeft->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled()) << "unjudged starting ratios";
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_EQ(o.d->ABPoints[0].AOrientation, 0);
    EXPECT_EQ(o.d->ABPoints[0].ALX, o.d->ABPoints[0].AX) << "collapsed";
    // Ticks of 0..10 and 0..100 at every sixth, as integer parts of single-precision sums; the labels by a
    // benefit target's corners.
    QStringList x, y;
    for (int k = 0; k < 7; ++k) {
        x << p.labPCX[k]->caption();
        y << p.labPCY[k]->caption();
    }
    // A sixth of 10 is 1.67, so the ticks fall on 0, 1.67, 3.33, 5, 6.67, 8.33 and 10 and are cut,
    // not rounded: 1.67 reads "1" and 6.67 reads "6".
    EXPECT_EQ(x, (QStringList{"0", "1", "3", "5", "6", "8", "10"}));
    EXPECT_EQ(y, (QStringList{"0", "16", "33", "50", "66", "83", "100"}));
    EXPECT_EQ(p.labPCLowest->caption(), "WORST");
    EXPECT_EQ(o.ui.beeps(), 0);

    // Either reference gives the reference pair: no region, no nudges.
    for (int att : {1, 3}) {
        pickTarget(p, att);
        EXPECT_EQ(p.TargetAttID, 3) << att;
        EXPECT_EQ(p.PairRefAttID, 1) << att;
        EXPECT_FALSE(p.tbMovLeft->isEnabled());
        EXPECT_FALSE(p.tbCertain->isEnabled());
        EXPECT_EQ(p.lblWeightRatio->caption(), "1.00/1") << "A above B on both axes";
    }
    pickTarget(p, 2);
    EXPECT_EQ(p.TargetAttID, 2);
    EXPECT_EQ(p.PairRefAttID, 3);
    EXPECT_EQ(boxes(p), (QStringList{"4.33", "33.33", "3.33", "45.33"}));
    EXPECT_TRUE(p.tbMovUp->isEnabled());
}

TEST(frmTradeOffsB, WithoutTheInconsistencyControlOnlyTheInvalidLampShows)
{
    for (const bool control : {true, false}) {
        Page o([control](TlvMainData& d) { d.InconsistencyControl = control ? 1 : 0; });
        frmTradeOffsB& p = *o.page;
        for (std::size_t lamp = 0; lamp < 3; ++lamp) {
            const bool shown = lamp == 1 || control;
            // isVisibleTo asks whether the lamp would show within the page, so the check reads the
            // lamp's own state and not that of the window on the screen.
            EXPECT_EQ(p.Lamps.shpAlarm[lamp]->isVisibleTo(&p), shown) << lamp << " " << control;
            EXPECT_EQ(p.Lamps.lblAlarm[lamp]->isVisibleTo(&p), shown) << lamp << " " << control;
        }
    }
}

TEST(frmTradeOffsB, TabsClickedBringTheirFrameToTheFront)
{
    Page o(storedDirect);
    frmTradeOffsB& p = *o.page;
    auto* bar = p.tbsTradeOffs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QWidget* panel = p.framePCNumericalC->parentWidget();
    ASSERT_EQ(p.frameJdgUnctn->parentWidget(), panel);
    const QPoint middle = p.framePCNumericalC->geometry().center();
    // Both frames share one parent, so the stacking order decides which one the user sees. childAt
    // returns the topmost visible child at the point, which may be a control inside the frame,
    // hence the ancestor test.
    const auto inFront = [&](const QWidget* frame) {
        const QWidget* hit = panel->childAt(middle);
        return hit && (hit == frame || frame->isAncestorOf(hit));
    };
    EXPECT_TRUE(inFront(p.framePCNumericalC));
    EXPECT_FALSE(inFront(p.frameJdgUnctn));
    // The second tab comes first because the page opens on the first; clicking that one straight
    // away would prove nothing. The tab bar counts from 0 and selectedItem from 1.
    for (const int tab : {1, 0}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        EXPECT_EQ(p.tbsTradeOffs->selectedItem(), tab + 1);
        EXPECT_TRUE(inFront(tab == 1 ? p.frameJdgUnctn : p.framePCNumericalC)) << tab;
    }
}

TEST(frmTradeOffsB, SetUpsByTheStoredKeyAndTheOrders)
{
    // A stored trade-off judgement of attribute 0: 1.5 in [1.2, 1.8] as a horizontal region around A.
    const ABPointRec stored{4.3333f, 33.3333f, 3.3333f, 48.33f, 1, 4.583f, 33.3333f, 4.166f, 33.3333f};
    struct Case {
        const char* key;
        bool ordersChanged;
        bool judged; // else the starting ratios the changed orders gave
        SetUpKind kind;
        bool finish;
    };
    const Case cases[] = {
        {"DEA_TRADEOFFS", false, true, SetUpKind::Stored, true},
        {"DEA_TRADEOFFS", true, false, SetUpKind::New, false},
        {"DEA_DIRECT", true, false, SetUpKind::FromDirect, false}, // starting ratios: no judgement to finish with
        {"MAVT_DIRECT", false, false, SetUpKind::New, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " changed " << c.ordersChanged);
        Page o([&c, &stored](TlvMainData& d) {
            d.records.DocWeights.VJType = QString::fromLatin1(c.key);
            d.OrdersChanged = c.ordersChanged;
            // Every case gets the stored record, including those that must not use it. A set-up
            // that picked it up by mistake would show 4.3333 in place of 0.9993.
            d.ABPoints[0] = stored;
            if (c.judged)
                deatest::setRatios(d, {1.5, 1, 1.2, 1}, {1.2, 1, 1.2, 1}, {1.8, 1, 1.2, 1}, {true, true, true, true});
        });
        frmTradeOffsB& p = *o.page;
        EXPECT_EQ(p.TargetAttID, 0);
        if (c.kind == SetUpKind::Stored) {
            EXPECT_EQ(p.CurrentABPoints, stored);
            EXPECT_GT(regionPixels(p), 1) << "the stored region drawn";
        } else {
            // Attribute 0 has the starting ratio 1.2 in each of these cases, so the New and the
            // FromDirect set-ups propose the same points; what tells them apart on the page is the
            // region drawn.
            EXPECT_NEAR(p.CurrentABPoints.AX, 0.9993, 1e-4) << "proposed for 1.2";
            EXPECT_EQ(p.CurrentABPoints.AOrientation, 0);
            EXPECT_EQ(p.CurrentABPoints.ALX, p.CurrentABPoints.AX) << "collapsed";
            // Fresh proposals draw no region; the direct set-up draws its collapsed one, a dot at most.
            EXPECT_LE(regionPixels(p), c.kind == SetUpKind::New ? 0 : 1);
        }
        EXPECT_EQ(p.cmdNext->isEnabled(), c.finish);
        EXPECT_EQ(p.cmdFinish->isEnabled(), c.finish);
    }
}

// Bounds accepted with the inconsistency control on that touch their neighbour's, resumed on the page:
// from the direct judgement (regions placed from the bounds) and from the trade-off points such a set-up
// stores. The benefit group is attribute 0, the reference 1 and attribute 4 on three levels. Each target
// reads Consistent with Enter enabled, and Enter on the unchanged judgement keeps its numbers.
TEST(frmTradeOffsB, ResumedBoundsThatTouchTheirNeighboursReadConsistent)
{
    // In these cases a smaller level number means a larger ratio: level 1 holds the highest
    // interval and level 3 the lowest. The bounds meet exactly at the touching value, so the
    // consistency check has to accept equality.
    struct Case {
        const char* touching;
        std::vector<std::int16_t> levels; // attributes 0 .. 4
        double lo0, hi0, lo4, hi4;
        const char* caption0;
        const char* caption4;
    };
    const Case cases[] = {
        // Reference first: 0 in [0.70, 0.90], 4 in [0.30, 0.70] below it.
        {"0.70", {2, 1, 1, 2, 3}, 0.7, 0.9, 0.3, 0.7, "0.70/1,    0.90/1", "0.30/1,    0.70/1"},
        // Reference in the middle: both touch its ratio 1.
        {"1.00", {1, 2, 1, 2, 3}, 1.0, 1.5, 0.5, 1.0, "1.00/1,    1.50/1", "0.50/1,    1.00/1"},
        // Reference last: 0 in [2.50, 3.00] above 4 in [1.50, 2.50].
        {"2.50", {1, 3, 1, 2, 2}, 2.5, 3.0, 1.5, 2.5, "2.50/1,    3.00/1", "1.50/1,    2.50/1"},
    };
    const auto decision = [](const Case& c, TlvMainData& d) {
        // A fifth attribute needs an entry in each per-attribute list: orientation, value
        // function, level, points and ratios. All of them must be in place before the page is
        // created.
        d.records.DecisionFileHeader.AttNum = 5;
        d.records.DocAttributes.AttProperty[4] = QStringLiteral("0");
        deatest::setLinear(d.records, 4, deatest::tAxis);
        d.ImportanceOrder = c.levels;
        d.BLevelNum = *std::max_element(c.levels.begin(), c.levels.end());
        d.ABPoints.resize(5);
        d.InconsistencyControl = 1;
        d.records.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
        deatest::setRatios(d, {(c.lo0 + c.hi0) / 2, 1, 1.2, 1, (c.lo4 + c.hi4) / 2}, {c.lo0, 1, 1.2, 1, c.lo4},
                           {c.hi0, 1, 1.2, 1, c.hi4}, {true, true, true, true, true});
    };
    for (const Case& c : cases) {
        for (const char* source : {"DEA_DIRECT", "DEA_TRADEOFFS"}) {
            SCOPED_TRACE(testing::Message() << "touching at " << c.touching << ", resumed from " << source);
            Page o([&](TlvMainData& d) {
                decision(c, d);
                if (QLatin1String(source) == QLatin1String("DEA_TRADEOFFS")) {
                    // The points a trade-off judgement resumed from these bounds stores.
                    TlvMainData placed = d;
                    ProposeFromDirect(placed);
                    d.ABPoints = placed.ABPoints;
                    d.records.DocWeights.VJType = QString::fromLatin1(source);
                }
            });
            frmTradeOffsB& p = *o.page;
            // Attribute 4 is picked first because the page opens on attribute 0; coming back to 0
            // afterwards makes both targets go through a real change of target.
            for (const int t : {4, 0}) {
                SCOPED_TRACE(testing::Message() << "target " << t);
                pickTarget(p, t);
                ASSERT_EQ(p.TargetAttID, t);
                EXPECT_EQ(p.lblWeightRatio->caption(), t == 0 ? c.caption0 : c.caption4);
                EXPECT_EQ(p.AlarmState, 2) << "Consistent";
                EXPECT_TRUE(p.cmdEnter->isEnabled());
                click(p.cmdEnter);
                // The comparison is exact on purpose. Scores kept to hundredths do not give a
                // ratio back exactly: with 48.33 in place of 48.3333, the ratio 1.5 would read
                // (48.33 - 33.3333) / 10 = 1.4997. Enter on an unchanged judgement therefore has
                // to keep the bounds it was given.
                EXPECT_DOUBLE_EQ(platform::CDbl(o.d->WeightsL(t)), t == 0 ? c.lo0 : c.lo4);
                EXPECT_DOUBLE_EQ(platform::CDbl(o.d->WeightsH(t)), t == 0 ? c.hi0 : c.hi4);
            }
        }
    }
}

TEST(frmTradeOffsB, ATargetOnItsReferencesLevelIsRefused)
{
    for (const auto& [orientation, word] : {std::pair{"1", "cost-oriented"}, std::pair{"0", "benefit-oriened"}}) {
        // The init-capture makes a plain variable of the structured binding, which C++17 does not
        // allow a lambda to capture directly.
        Page o([orientation = orientation](TlvMainData& d) {
            d.records.DecisionFileHeader.AttNum = 5;
            d.records.DocAttributes.AttProperty[4] = QString::fromLatin1(orientation);
            deatest::setLinear(d.records, 4, deatest::tAxis);
            // Level 2 is the reference's level in both groups, so the same value serves the cost
            // and the benefit case.
            d.ImportanceOrder.push_back(2);
            d.ABPoints.resize(5);
            deatest::setRatios(d, {1.2, 1, 1.2, 1, 1}, {1.2, 1, 1.2, 1, 1}, {1.2, 1, 1.2, 1, 1}, {false, true, false, true, true});
        });
        frmTradeOffsB& p = *o.page;
        const QStringList before = boxes(p);
        // Queued before the pick, because the message opens while the pick is still being handled.
        o.ui.answerMessage(platform::vbOK);
        pickTarget(p, 4);
        ASSERT_EQ(o.ui.messages().size(), 1u);
        // The text is compared letter for letter, including the spelling of the orientation word
        // in the table above; a change to the page's wording has to be made here too.
        EXPECT_EQ(o.ui.messages()[0].text, QStringLiteral("The selected attribute is in the same group with the reference "
                                                          "attribute for the ") +
                                               word + " ones. It is not necessary to make tradeoffs between them.");
        EXPECT_EQ(o.ui.messages()[0].icon, platform::vbExclamation);
        EXPECT_EQ(o.ui.messages()[0].title, "Orvex");
        EXPECT_EQ(o.ui.beeps(), 1);
        // A refusal has to undo the list as well as the pair. If the list stayed on the refused
        // entry, it would name a target whose scores are not the ones shown.
        EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 1) << "the previous entry again";
        EXPECT_EQ(p.TargetAttID, 0);
        EXPECT_EQ(boxes(p), before);
    }
}

TEST(frmTradeOffsB, StoredDirectRatiosGiveRegionsAndTypedScoresARatio)
{
    Page o(storedDirect);
    frmTradeOffsB& p = *o.page;
    EXPECT_EQ(p.lblWeightRatio->caption(), "1.20/1,    1.80/1");
    EXPECT_EQ(p.CurrentABPoints.AOrientation, 1);
    EXPECT_NEAR(p.CurrentABPoints.ALX, 4.583, 0.0011);
    EXPECT_TRUE(p.cmdNext->isEnabled());
    EXPECT_TRUE(p.cmdFinish->isEnabled());
    EXPECT_EQ(p.AlarmState, 2);

    // Typed scores and the Enter key: the region collapses onto A and keeps its direction.
    typeInto(p.txtTradeOffAFirstScore, "4.6667");
    typeInto(p.txtTradeOffASecondScore, "33.3333");
    QTest::keyClick(p.txtTradeOffASecondScore, Qt::Key_Return);
    // Both bounds read the same because the region is now the single point A: (48.33 - 33.3333) /
    // 100 = 0.15 against (4.6667 - 3.3333) / 10 = 0.1333 gives 1.1247, shown as 1.12.
    EXPECT_EQ(p.lblWeightRatio->caption(), "1.12/1,    1.12/1");
    EXPECT_EQ(p.CurrentABPoints.AOrientation, 1);
    EXPECT_FLOAT_EQ(p.CurrentABPoints.ALX, 4.6667f);
    EXPECT_FLOAT_EQ(o.d->ABPoints[0].AX, 4.3333335f) << "the working record waits for Enter";
    click(p.cmdEnter);
    EXPECT_FLOAT_EQ(o.d->ABPoints[0].AX, 4.6667f);
    EXPECT_FLOAT_EQ(o.d->ABPoints[0].BX, 3.3333333f) << "B's boxes untouched: B keeps its scores";
    // The tolerance is tight enough to catch B's score being read back from its box. With the
    // displayed 3.33 in place of 3.3333 the ratio would be 1.1219.
    EXPECT_NEAR(platform::CDbl(o.d->Weights(0)), 1.1247, 0.0006);
    // The mark in front of the name shows that the target has been judged; Re-start All takes it
    // away again.
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(1), QStringLiteral(" \u00A4 Attribute 1"));

    // Out of range: the message, the focus back in the box, the points unchanged.
    const ABPointRec kept = p.CurrentABPoints;
    o.ui.answerMessage(platform::vbOK);
    typeInto(p.txtTradeOffAFirstScore, "12");
    QTest::keyClick(p.txtTradeOffAFirstScore, Qt::Key_Return);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_EQ(o.ui.messages()[0].text, "The data you entered should be in the relevant score range [0, 10]!");
    EXPECT_TRUE(p.ScoreError);
    EXPECT_EQ(p.CurrentABPoints, kept);
    // The refused text stays in the box and is selected, so the next key typed replaces it.
    EXPECT_EQ(p.txtTradeOffAFirstScore->selectedText(), "12");
    // Leaving the box by Tab refuses once, and the focus comes back with the text selected.
    o.ui.answerMessage(platform::vbOK);
    QTest::keyClick(p.txtTradeOffAFirstScore, Qt::Key_Tab);
    // Lets queued focus changes run before the checks. The count of 2 covers the Enter refusal
    // above and one for Tab; a third message would mean that returning the focus had triggered the
    // check again.
    QApplication::processEvents();
    EXPECT_EQ(o.ui.messages().size(), 2u);
    EXPECT_TRUE(p.txtTradeOffAFirstScore->hasFocus());
    EXPECT_EQ(p.txtTradeOffAFirstScore->selectedText(), "12");
    EXPECT_EQ(p.CurrentABPoints, kept);
    // Up on the box adds a hundredth of the range.
    typeInto(p.txtTradeOffAFirstScore, "4.33");
    typeInto(p.txtTradeOffBFirstScore, "3.33");
    // The difference follows the typing: 4.33 - 3.33 = 1 is shown although Enter was not pressed
    // in B's box.
    EXPECT_EQ(p.labTradeOffDiff1->caption(), "1");
    emit p.tbScoreChanger[0]->ButtonClick(QStringLiteral("Up"));
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "4.43");
}

TEST(frmTradeOffsB, NudgesGrowTheRegionUpToTheRangeAndBack)
{
    Page o(storedDirect);
    frmTradeOffsB& p = *o.page;
    // From a collapsed region at A(4.3333, 33.3333), 0.33 a click.
    pickTarget(p, 2);
    pickTarget(p, 0);
    // Acts on the page's current points only. The recorded region in ABPoints[0] keeps its width,
    // which is what Certain brings back at the end of the test.
    CollapseRegion(p.CurrentABPoints);
    // Thirteen clicks take 13 x 0.33 = 4.29 off 4.3333 and leave 0.0433. The fourteenth would go
    // below the range and stops at 0 exactly, which also disables the button.
    for (int i = 0; i < 14; ++i)
        clickButton(p.tbMovLeft, "MovLeft");
    EXPECT_EQ(p.CurrentABPoints.ALX, 0);
    EXPECT_FALSE(p.tbMovLeft->buttonEnabled(QStringLiteral("MovLeft")));
    EXPECT_FALSE(p.tbMovUp->buttonEnabled(QStringLiteral("MovUp"))) << "a horizontal region";
    EXPECT_FALSE(p.cmbChangeV->isEnabled());
    // Counting back from 0, thirteen clicks reach 4.29. One more would give 4.62, past A, so it
    // stops at A's own score and the region is collapsed again.
    for (int i = 0; i < 13; ++i)
        clickButton(p.tbMovLeft, "MovLeftBack");
    EXPECT_TRUE(p.tbMovLeft->buttonEnabled(QStringLiteral("MovLeft"))) << "the next click enabled it again";
    EXPECT_NEAR(p.CurrentABPoints.ALX, 4.29, 1e-4);
    clickButton(p.tbMovLeft, "MovLeftBack");
    EXPECT_EQ(p.CurrentABPoints.ALX, p.CurrentABPoints.AX);
    EXPECT_FALSE(p.tbMovLeft->buttonEnabled(QStringLiteral("MovLeftBack")));
    // Certain reloads the recorded region.
    clickButton(p.tbCertain, "Certain");
    EXPECT_EQ(p.CurrentABPoints, o.d->ABPoints[0]);
}

TEST(frmTradeOffsB, PointsDraggedWithTheMouseReadTheirScores)
{
    QTemporaryDir dir;
    Page o([&](TlvMainData& d) { d.OrvexDir = dir.path(); });
    frmTradeOffsB& p = *o.page;
    // 360 twips a score horizontally, 36 vertically.
    dragPoint(p, p.shpPCA, 1500, 1200);
    // 1500 / 360 = 4.17 from the left. The vertical axis grows upwards while twips grow downwards,
    // so the second score is (3600 - 1200) / 36 = 66.67.
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "4.17");
    EXPECT_EQ(p.txtTradeOffASecondScore->text(), "66.67");
    EXPECT_EQ(p.CurrentABPoints.AOrientation, 0);
    EXPECT_FLOAT_EQ(p.CurrentABPoints.ALX, p.CurrentABPoints.AX);
    // The border gives the range's end.
    dragPoint(p, p.shpPCB, 0, 3600 - 15);
    EXPECT_EQ(p.txtTradeOffBFirstScore->text(), "0");
    // Outside the area: a beep, nothing moves.
    const QStringList before = boxes(p);
    const int beeps = o.ui.beeps();
    QTest::mousePress(p.shpPCB, Qt::LeftButton, {}, centre(p.shpPCB));
    // A place on the surrounding graph but off the plotting area. The press happens on B as usual,
    // so it is the place of the drop that is refused.
    const QPoint outside = p.shpPCB->mapFromGlobal(p.picPCGraph->mapToGlobal(QPoint(5, 5)));
    QTest::mouseMove(p.shpPCB, outside);
    QTest::mouseRelease(p.shpPCB, Qt::LeftButton, {}, outside);
    // Only an increase is asked for, since the move and the release may each beep.
    EXPECT_GT(o.ui.beeps(), beeps);
    EXPECT_EQ(boxes(p), before);
    // A dropped on its own image reads its centre back with "0.0#"; B dropped on A counts as a drop there.
    dragPoint(p, p.shpPCA, 1800, 1800);
    QTest::mousePress(p.shpPCA, Qt::LeftButton, {}, centre(p.shpPCA));
    // One pixel away and back again: a real drag whose drop lands on A's own image.
    QTest::mouseMove(p.shpPCA, centre(p.shpPCA) + QPoint(1, 0));
    QTest::mouseRelease(p.shpPCA, Qt::LeftButton, {}, centre(p.shpPCA));
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "5.0");
    EXPECT_EQ(p.txtTradeOffASecondScore->text(), "50.0");
    QTest::mousePress(p.shpPCB, Qt::LeftButton, {}, centre(p.shpPCB));
    const QPoint onA = p.shpPCB->mapFromGlobal(p.shpPCA->mapToGlobal(centre(p.shpPCA)));
    QTest::mouseMove(p.shpPCB, onA);
    QTest::mouseRelease(p.shpPCB, Qt::LeftButton, {}, onA);
    // The differing format shows which path was taken: B reads "5" like an ordinary drop on the
    // area, while A read "5.0" from its own image.
    EXPECT_EQ(p.txtTradeOffBFirstScore->text(), "5");
    EXPECT_EQ(p.txtTradeOffAFirstScore->text(), "5.0") << "A's scores stay";
}

TEST(frmTradeOffsB, EnterRefusesAnInvalidPair)
{
    // A stored record whose lower corner has B's target score: an unbounded ratio.
    const auto storedInfinity = [](TlvMainData& d) {
        d.records.DocWeights.VJType = QStringLiteral("DEA_TRADEOFFS");
        // The lower corner 3.3333 equals B's target score, so the lead on the target is 0 and the
        // ratio would be a division by zero. Attributes 2 and 3 get usable points, so that a valid
        // pair exists to switch to.
        d.ABPoints[0] = {4.3333f, 33.3333f, 3.3333f, 48.33f, 1, 3.3333f, 33.3333f, 4.166f, 33.3333f};
        d.ABPoints[3] = {43.3333f, 43.3333f, 33.3333f, 33.3333f, 0, 43.3333f, 43.3333f, 43.3333f, 43.3333f};
        d.ABPoints[2] = {4.329f, 33.3333f, 3.3333f, 45.33f, 0, 4.329f, 33.3333f, 4.329f, 33.3333f};
        deatest::setRatios(d, {1.5, 1, 1.2, 1}, {1.2, 1, 1.2, 1}, {1.8, 1, 1.2, 1}, {true, true, true, true});
    };
    // Attribute 0 on -50..-40: the proposal for 1.2 gives a negative ratio.
    const auto belowZero = [](TlvMainData& d) { deatest::setLinear(d.records, 0, {-50, -40, -50, -40}); };
    struct Case {
        const char* name;
        std::function<void(TlvMainData&)> setup;
        bool restart; // else chosen as target
    };
    const Case cases[] = {
        {"stored corner on B's target score, chosen", storedInfinity, false},
        {"negative proposal, chosen", belowZero, false},
        {"negative proposal after Re-start All", belowZero, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page o(c.setup);
        frmTradeOffsB& p = *o.page;
        EXPECT_EQ(p.AlarmState, 1) << "the first pair checked at load";
        // At load the invalid pair leaves Enter disabled. Once the target has been chosen or
        // restarted, Enter is enabled and the refusal has to come from the click itself, which is
        // what the rest of the loop checks.
        EXPECT_FALSE(p.cmdEnter->isEnabled());
        // Leaves the first pair, so that attribute 0 is set up again by a choice or by the restart
        // and not by the load.
        pickTarget(p, 2);
        if (c.restart) {
            click(p.cmdEnter); // the cost pair is valid: Re-start All is offered
            ASSERT_TRUE(p.cmdReStart->isEnabled());
            click(p.cmdReStart);
        } else {
            pickTarget(p, 0);
        }
        ASSERT_EQ(p.TargetAttID, 0);
        EXPECT_EQ(p.AlarmState, 1);
        EXPECT_TRUE(p.cmdEnter->isEnabled()) << "offered as for every pair";
        // Everything that Enter could write is copied before the click, so that a refusal which
        // records only part of the judgement is caught as well.
        const double before = platform::CDbl(o.d->Weights(0));
        const std::vector<bool> judged = o.d->Judged;
        const ABPointRec points = o.d->ABPoints[0];
        const int beeps = o.ui.beeps();
        click(p.cmdEnter);
        EXPECT_EQ(o.ui.beeps(), beeps + 1);
        EXPECT_EQ(p.AlarmState, 1);
        EXPECT_EQ(p.Timer1->interval(), 300) << "the Invalid lamp blinking";
        EXPECT_DOUBLE_EQ(platform::CDbl(o.d->Weights(0)), before) << "nothing recorded";
        EXPECT_EQ(o.d->Judged, judged);
        EXPECT_EQ(o.d->ABPoints[0], points);
        EXPECT_TRUE(o.ui.messages().empty());
    }

    // The reference pair with A and B on one target score.
    Page o(storedInfinity);
    frmTradeOffsB& p = *o.page;
    pickTarget(p, 3);
    typeInto(p.txtTradeOffAFirstScore, "30");
    typeInto(p.txtTradeOffBFirstScore, "30");
    QTest::keyClick(p.txtTradeOffAFirstScore, Qt::Key_Return);
    EXPECT_EQ(p.lblWeightRatio->caption(), "Infinity!");
    // The handler is called directly, so the refusal is tested whatever the state of the button.
    p.cmdEnter_Click();
    EXPECT_EQ(platform::CDbl(o.d->RefAttWR), 1) << "RefAttWR stays";
}

TEST(frmTradeOffsB, FinishCancelAndTheResultsStep)
{
    {
        Page o(storedDirect);
        frmTradeOffsB& p = *o.page;
        click(p.cmdNext);
        EXPECT_EQ(p.windowTitle(), "Value Judgment Wizard: Results of the value judgments");
        EXPECT_EQ(p.gridBVJ->rows(), 3);
        EXPECT_FALSE(p.cmdNext->isEnabled());
        click(p.cmdBack);
        EXPECT_TRUE(p.picTabs[0]->isVisible());
        // Coming back from the results step leaves Finish disabled on the first step, so the test
        // goes through the results again before finishing.
        EXPECT_FALSE(p.cmdFinish->isEnabled());
        click(p.cmdNext);
        click(p.cmdFinish);
        // The host receives the weights, then the scores, and is told to unload last; the unload
        // has to come after both exports. True marks a finished judgement, and Cancel sends False
        // with no export at all.
        EXPECT_EQ(o.sink.events, (std::vector<std::string>{"ExportTradeOffsBW", "ExportABScores", "UnloadTolvane(4, True)"}));
        EXPECT_EQ(o.sink.vjType, "DEA_TRADEOFFS");
        ASSERT_EQ(o.sink.points[0].size(), 4u);
        EXPECT_NEAR(o.sink.points[3][0], 48.33, 0.011);
        EXPECT_EQ(o.sink.points[4][0], 1);
        EXPECT_TRUE(o.sink.orientationIsInteger);
        const ABPointRec& never = o.d->ABPoints[1]; // the benefit reference's record, never shown
        EXPECT_NEAR(never.AX, 43.3333, 1e-4);
        EXPECT_FLOAT_EQ(static_cast<float>(o.sink.points[0][1]), never.AX);
        EXPECT_FLOAT_EQ(static_cast<float>(o.sink.points[3][1]), never.BY);
    }
    {
        Page o;
        click(o.page->cmdCancel);
        EXPECT_EQ(o.sink.events, std::vector<std::string>{"UnloadTolvane(4, False)"});
    }
    // Launched where no points were handed over: the host keeps the points it has.
    Page o([](TlvMainData& d) {
        storedDirect(d);
        d.ABPointsHandedOver = false;
    });
    // Finish works straight from the first step here, because the stored judgement is complete
    // when the page opens.
    click(o.page->cmdFinish);
    EXPECT_EQ(o.sink.events, (std::vector<std::string>{"ExportTradeOffsBW", "ExportABScores", "UnloadTolvane(4, True)"}));
    // The event is raised with undimensioned arrays, which tells the host that there is nothing to
    // replace.
    EXPECT_TRUE(o.sink.points[0].empty());
}

TEST(frmTradeOffsB, PrintsThePageWithAWhiteChart)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    Page o(storedDirect);
    frmTradeOffsB& p = *o.page;
    platform::Printer().setOutputFile(pdf);
    click(p.cmdTolvanePrint);
    // The output file is cleared at once, so that later print jobs do not write to this one.
    platform::Printer().setOutputFile(QString());
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    // pdfinfo and pdftoppm are external programs that have to be on the path; if one cannot be
    // started, the wait returns false and the test ends there.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
    QProcess render;
    const QString png = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only ".png" to the given name and no page number, which is
    // why the name is passed without an extension and completed below.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, png});
    ASSERT_TRUE(render.waitForFinished());
    const QImage printed(png + QStringLiteral(".png"));
    ASSERT_FALSE(printed.isNull());
    // A cell of the area away from the points and the region: white on paper.
    const QPoint cell = p.picTradeOffsRange->mapTo(&p, QPoint(5, 5));
    // One factor, the ratio of the widths, is used on both axes because the page is printed to
    // scale. Using the ratio of the heights for y would miss the cell whenever paper and page
    // differ in shape.
    EXPECT_EQ(QColor(printed.pixel(cell.x() * printed.width() / p.width(), cell.y() * printed.width() / p.width())),
              QColor(Qt::white));
    EXPECT_EQ(p.picTradeOffsRange->backColor(), platform::vbWindowBackground) << "its design colour afterwards";
    EXPECT_TRUE(o.ui.messages().empty());

    // Without a printer the user names the file; a cancel prints nothing and says nothing.
    platform::PrinterCanvas::setPrintersHidden(true);
    o.ui.cancelDialog(platform::ScriptedUi::DialogKind::Save);
    click(p.cmdTolvanePrint);
    EXPECT_TRUE(o.ui.messages().empty());
    const QString named = dir.filePath(QStringLiteral("named.pdf"));
    o.ui.answerSave(named);
    click(p.cmdTolvanePrint);
    EXPECT_TRUE(QFile::exists(named));
    // A job that cannot be written (a folder named) is reported through the one print routine's message,
    // and the chart gets its colour back all the same.
    o.ui.answerSave(dir.path());
    o.ui.answerMessage(platform::vbOK);
    click(p.cmdTolvanePrint);
    // The size is tested in the same expression so that an empty list is never indexed, without
    // needing an ASSERT before the reset below.
    EXPECT_TRUE(o.ui.messages().size() == 1 && o.ui.messages()[0].text.endsWith(" cannot be saved: is a directory."));
    EXPECT_EQ(p.picTradeOffsRange->backColor(), platform::vbWindowBackground);
    platform::PrinterCanvas::setPrintersHidden(false);
    // Every queued answer has been used, so each of the dialogs expected above did open.
    EXPECT_EQ(o.ui.pending(), 0u);
}

TEST(frmTradeOffsB, ZeroStoredPointsAreProposedFromTheResumedRatios)
{
    // A stored trade-off judgement whose points are all zero records: set up as from direct ratios.
    Page o([](TlvMainData& d) {
        d.records.DocWeights.VJType = QStringLiteral("DEA_TRADEOFFS");
        deatest::setRatios(d, {1.12, 1, 1.2, 1}, {1.12, 1, 1.2, 1}, {1.12, 1, 1.2, 1}, {true, true, true, true});
    });
    frmTradeOffsB& p = *o.page;
    EXPECT_EQ(p.lblWeightRatio->caption(), "1.12/1,    1.12/1");
    EXPECT_NEAR(p.CurrentABPoints.AX, 0.9993, 1e-4);
    EXPECT_NEAR(p.CurrentABPoints.AY, 33.3333, 1e-4);
    EXPECT_NEAR(p.CurrentABPoints.BX, 3.3333, 1e-4);
    // The ratio is carried by B's second score alone. AX is 0.9993 as in the proposal for 1.2,
    // while BY moves from 5.33 to 7.2: (33.33 - 7.2) / 100 = 0.2613 over 0.2334 gives 1.12.
    EXPECT_NEAR(p.CurrentABPoints.BY, 7.2, 0.011);
    // Attribute 2 has not been shown yet, so the points are proposed for the targets at set-up and
    // not only when one is picked.
    EXPECT_NEAR(o.d->ABPoints[2].AX, 4.329, 1e-4);
    EXPECT_NEAR(o.d->ABPoints[2].BY, 45.33, 0.011);
    EXPECT_TRUE(p.cmdFinish->isEnabled());
}

TEST(frmTradeOffsB, ReferencePairEnteredBlinkingAndRestart)
{
    Page o(storedDirect);
    frmTradeOffsB& p = *o.page;
    // The reference pair records the references' ratio only.
    pickTarget(p, 3);
    typeInto(p.txtTradeOffAFirstScore, "50");
    QTest::keyClick(p.txtTradeOffAFirstScore, Qt::Key_Return);
    // State 0 belongs to the reference pair, which is not checked against the orders. The other
    // states used here are 1 for invalid, 2 for consistent and 3 for inconsistent.
    EXPECT_EQ(p.AlarmState, 0);
    click(p.cmdEnter);
    // (v(43.3333) - v(33.3333)) / (v(50) - v(33.3333)) = 0.6
    EXPECT_NEAR(platform::CDbl(o.d->RefAttWR), 0.6, 1e-4);
    EXPECT_DOUBLE_EQ(platform::CDbl(o.d->Weights(0)), 1.5) << "no other ratio changes";

    // An invalid pair blinks lamp 1 yellow and white; an inconsistent one lamp 2 orange and white.
    pickTarget(p, 0);
    // A score of 3 puts A below B's 3.3333 while B is also ahead on the reference. The ratio
    // becomes 0.15 / -0.0333 = -4.5, and a negative ratio is invalid.
    typeInto(p.txtTradeOffAFirstScore, "3");
    QTest::keyClick(p.txtTradeOffAFirstScore, Qt::Key_Return);
    ASSERT_EQ(p.AlarmState, 1);
    EXPECT_EQ(p.Timer1->interval(), 300);
    const platform::OleColor lit = p.Lamps.shpAlarm[1]->fillColor();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Lamps.shpAlarm[1]->fillColor() != lit; }, 2000)) << "blinked by the timer";
    // Two direct calls show both colours whichever one was lit, hence the comparison as a set. The
    // real timer cannot fire in between, because the event loop does not run. The colours hold red
    // in the low byte, so 0xFFFF is yellow.
    p.Timer1_Timer();
    const platform::OleColor first = p.Lamps.shpAlarm[1]->fillColor();
    p.Timer1_Timer();
    EXPECT_EQ((std::set<platform::OleColor>{first, p.Lamps.shpAlarm[1]->fillColor()}),
              (std::set<platform::OleColor>{0xFFFF, 0xFFFFFF}));
    typeInto(p.txtTradeOffAFirstScore, "4.33");
    QTest::keyClick(p.txtTradeOffAFirstScore, Qt::Key_Return);
    // Four clicks move the right corner to 4.33 + 1.32 = 5.65, where the ratio is 0.15 / 0.2317 =
    // 0.65. That is below the reference's 1, so the pair is valid but contradicts the order.
    for (int i = 0; i < 4; ++i)
        clickButton(p.tbMovRight, "MovRight");
    ASSERT_EQ(p.AlarmState, 3) << p.lblWeightRatio->caption().toStdString();
    // The state number and the lamp index differ: state 3 lights lamp 2. Unlike an invalid pair,
    // an inconsistent one has Enter disabled and blinks faster, every 100 ms against 300.
    EXPECT_FALSE(p.cmdEnter->isEnabled());
    EXPECT_EQ(p.Timer1->interval(), 100);
    p.Timer1_Timer();
    const platform::OleColor second = p.Lamps.shpAlarm[2]->fillColor();
    p.Timer1_Timer();
    EXPECT_EQ((std::set<platform::OleColor>{second, p.Lamps.shpAlarm[2]->fillColor()}),
              (std::set<platform::OleColor>{0x80FF, 0xFFFFFF}));

    // Re-start All: starting ratios again, the references' ratio kept, Finish only for a full judgement.
    clickButton(p.tbCertain, "Certain");
    click(p.cmdEnter);
    ASSERT_TRUE(p.cmdReStart->isEnabled());
    click(p.cmdReStart);
    EXPECT_DOUBLE_EQ(platform::CDbl(o.d->Weights(0)), 1.2);
    EXPECT_NEAR(platform::CDbl(o.d->RefAttWR), 0.6, 1e-4);
    EXPECT_FALSE(p.cmdFinish->isEnabled());
    EXPECT_FALSE(p.cmdNext->isEnabled());
    EXPECT_FALSE(p.cmdReStart->isEnabled());
    EXPECT_EQ(p.imgcmbTargetAtt->itemText(1), "Attribute 1") << "no judged mark";
}

TEST(frmTradeOffsB, WithoutAFirstTargetTheReferencePairShows)
{
    // With all four attributes on one level, each target shares its reference's level and would be
    // refused, so the reference pair is the only one left to open with.
    Page o([](TlvMainData& d) { d.ImportanceOrder = {2, 2, 2, 2}; });
    frmTradeOffsB& p = *o.page;
    EXPECT_EQ(p.TargetAttID, 3);
    EXPECT_EQ(p.PairRefAttID, 1);
    EXPECT_EQ(p.imgcmbTargetAtt->selectedItem(), 4);
    EXPECT_FALSE(p.tbCertain->isEnabled());
}

TEST(frmTradeOffsB, ChartTicksCornersMarksAndTheRegionClearedByADrop)
{
    // Attribute 0 on 2.5 .. 3.9, its reference on -5 .. 100.
    Page o([](TlvMainData& d) {
        deatest::setLinear(d.records, 0, {2.5, 3.9, 2.5, 3.9});
        deatest::setLinear(d.records, 1, {-5, 100, -5, 100});
    });
    frmTradeOffsB& p = *o.page;
    QStringList x;
    for (platform::Label* l : p.labPCX)
        x << l->caption();
    // A sixth of the range 1.4 is 0.233, so the ticks are 2.5, 2.73, 2.97, 3.2, 3.43, 3.67 and 3.9
    // before they are cut.
    EXPECT_EQ(x, (QStringList{"2", "2", "2", "3", "3", "3", "3"})) << "integer parts";
    EXPECT_EQ(p.labPCY[0]->caption(), "0") << "a first label of -5";
    EXPECT_EQ(p.labPCY[6]->caption(), "100");

    // Best and worst corners and the pictures by the kind of pair, on the plotting area (W = H = 3600).
    const auto centre = [](const platform::Shape& s) {
        return QPointF(s.left() + s.widthTwips() / 2, s.top() + s.heightTwips() / 2);
    };
    const std::array<QPixmap, 4> marks = common::AttributeMarks();
    const auto showsMark = [&](const platform::ImageBox* image, int mark) {
        // Compared as images, since QPixmap has no comparison of its own.
        return image->pixmap().toImage() == marks[static_cast<std::size_t>(mark)].toImage();
    };
    struct Case {
        int target;
        QPointF best, worst;
        int targetMark, referenceMark;
    };
    // Y counts downwards, so {3600, 0} is the top right corner. Two benefits are best there and
    // two costs at the bottom left. The reference pair has a cost on the horizontal and a benefit
    // on the vertical axis, so its best corner is the top left.
    for (const Case& c : {Case{0, {3600, 0}, {0, 3600}, 0, 1}, Case{2, {0, 3600}, {3600, 0}, 2, 3},
                          Case{3, {0, 0}, {3600, 3600}, 3, 1}}) {
        pickTarget(p, c.target);
        EXPECT_EQ(centre(*p.shpPCHighest), c.best) << c.target;
        EXPECT_EQ(centre(*p.shpPCLowest), c.worst) << c.target;
        EXPECT_TRUE(showsMark(p.imgTargetAtt, c.targetMark)) << c.target;
        EXPECT_TRUE(showsMark(p.imgRefAtt, c.referenceMark)) << c.target;
    }
    EXPECT_EQ(p.labPCHighest->caption(), "BEST");

    // A region drawn, then the reference pair or a drop: the area is cleared, its grid lines stay.
    const auto blue = [&p] { return regionPixels(p); };
    const auto growRegion = [&] {
        pickTarget(p, 2);
        // Attribute 2 starts with a collapsed region that has no direction yet, so the upward
        // nudges are allowed and make it a vertical one. The second call starts from the recorded
        // points again, because the pick reloads them.
        for (int i = 0; i < 5; ++i)
            clickButton(p.tbMovUp, "MovUp");
        EXPECT_GT(blue(), 0) << "the region's line";
    };
    growRegion();
    pickTarget(p, 3);
    EXPECT_EQ(blue(), 0) << "the reference pair has no region";
    growRegion();
    dragPoint(p, p.shpPCB, 900, 900);
    EXPECT_EQ(blue(), 0);
    for (platform::Line* line : p.gridLines)
        EXPECT_TRUE(line->isVisibleTo(p.picTradeOffsRange));
    // The drop also takes the region's direction away, so a following nudge may go either way.
    EXPECT_EQ(p.CurrentABPoints.AOrientation, 0);
}

TEST(frmTradeOffsB, HelpOpensItsTopicAndTheCloseBoxIsCancel)
{
    Page o;
    // Opening the help leads to a message here, so the answer has to be waiting before the click.
    // The text is searched for the path under the OrvexDir set by Page and for the topic's number.
    o.ui.answerMessage(platform::vbOK);
    click(o.page->cmdTolvaneHelp);
    ASSERT_EQ(o.ui.messages().size(), 1u);
    EXPECT_TRUE(o.ui.messages()[0].text.contains(QStringLiteral("/opt/orvex/Orvex.HLP")));
    EXPECT_TRUE(o.ui.messages()[0].text.contains(QStringLiteral("4005025")));
    EXPECT_TRUE(o.sink.events.empty()) << "the page stays";
    o.page->close();
    // The same event as from the Cancel button, and only once: closing the window must not report
    // a second unload.
    EXPECT_EQ(o.sink.events, std::vector<std::string>{"UnloadTolvane(4, False)"});
}
