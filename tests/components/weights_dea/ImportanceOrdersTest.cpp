// The rank page's arithmetic without a window: levels from the rank rows, rows from a stored judgement,
// the starting ratios and the trade-off points' copies. Every number is worked by hand from the rules.
#include "DeaFixture.h"

#include <ABPoints.h>
#include <ImportanceOrders.h>

#include <gtest/gtest.h>

using namespace tlvdea;
using platform::Variant;
using platform::VariantArray;
using platform::VarType;
using Rows = std::vector<std::vector<int>>; // group positions per rank row, top down

namespace {

// Builds the document data as if its decision had just been read. ResetJudgements runs last
// because it works on the records and the read flag set just before it.
TlvMainData dataOf(const std::vector<QString>& orientations, const deatest::Stored& stored = {})
{
    TlvMainData d;
    d.records = deatest::decision(orientations, stored);
    d.DecisionRead = true;
    ResetJudgements(d);
    return d;
}

// A group's rank rows as the user leaves them: one row per entry, the attributes dropped in order.
OrderPositions ranked(int size, const Rows& rows)
{
    OrderPositions m(size, weightratios::DeaOrderOptions);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A new model already has one row, so the first entry uses it and only later entries add
        // one. With no entries at all, that one empty row remains.
        if (r > 0)
            m.add();
        // Entries are top-down ranks counted from 1, while place wants the row's storage index, so
        // rowOf translates between them.
        for (const int att : rows[r])
            m.place(m.rowOf(static_cast<int>(r) + 1), att);
    }
    return m;
}

// An Empty element comes out as -1, which keeps a ratio that was never written apart from one that
// is 0.
std::vector<double> values(const VariantArray& a)
{
    std::vector<double> v;
    for (int i = a.lbound(); i <= a.ubound(); ++i)
        v.push_back(a(i).isEmpty() ? -1 : a(i).numberOrZero());
    return v;
}

} // namespace

TEST(GetFinalOrder, EmptyRowsAreSqueezedOutAndTheRowsStay)
{
    struct Case {
        const char* name;
        std::vector<QString> orientations;
        Rows benefit, cost;
        // Level 0 means the attribute was not placed. In the two lists below, element 0 is always
        // 0 and element k counts the attributes on level k, so {0, 1, 2} is one attribute on level
        // 1 and two on level 2.
        std::vector<std::int16_t> levels; // per document attribute
        std::vector<std::int16_t> BFinalOrder, CFinalOrder;
    };
    const QString b = QStringLiteral("0"), c = QStringLiteral("1");
    const std::vector<Case> cases{
        {"a, gap, b c", {b, b, b, c}, {{0}, {}, {1, 2}}, {{0}}, {1, 2, 2, 1}, {0, 1, 2}, {0, 1}},
        {"two gaps on top", {b, b, b, c}, {{}, {}, {0}}, {{0}}, {1, 0, 0, 1}, {0, 1}, {0, 1}},
        // Groups interleaved in the document: positions are the group's own.
        {"interleaved", {b, c, b, c, b}, {{2}, {0, 1}}, {{}, {1, 0}}, {2, 1, 2, 1, 1}, {0, 1, 2}, {0, 2}},
        {"nothing placed in a group", {b, b, c}, {}, {{0}}, {0, 0, 1}, {0}, {0, 1}},
    };
    // Interleaved case: the benefit group is document attributes 0, 2 and 4, so group position 2
    // on top gives attribute 4 level 1, and 0 and 2 share level 2. The cost group's empty first
    // row is skipped, which puts attributes 1 and 3 on level 1.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TlvMainData d = dataOf(k.orientations);
        const int benefitSize = static_cast<int>(GroupAttributes(d, Group::Benefit).size());
        const int costSize = static_cast<int>(GroupAttributes(d, Group::Cost).size());
        const OrderPositions benefit = ranked(benefitSize, k.benefit);
        const OrderPositions cost = ranked(costSize, k.cost);
        // OrderPosNum counts empty rows too: with "a, gap, b c" it stays 3 although the group ends
        // up with two levels.
        const OrderPositions before = benefit;
        GetFinalOrder(d, benefit, cost);
        EXPECT_EQ(d.ImportanceOrder, k.levels);
        EXPECT_EQ(d.BFinalOrder, k.BFinalOrder);
        EXPECT_EQ(d.BLevelNum, static_cast<std::int16_t>(k.BFinalOrder.size() - 1));
        EXPECT_EQ(d.CFinalOrder, k.CFinalOrder);
        EXPECT_EQ(d.CLevelNum, static_cast<std::int16_t>(k.CFinalOrder.size() - 1));
        EXPECT_EQ(benefit.OrderPosNum, before.OrderPosNum) << "the rows on screen keep their empty ones";
    }
    // A group without attributes has no level.
    TlvMainData d = dataOf({QStringLiteral("0"), QStringLiteral("0")});
    GetFinalOrder(d, ranked(2, {{0, 1}}), OrderPositions(0, weightratios::DeaOrderOptions));
    EXPECT_EQ(d.CLevelNum, 0);
    EXPECT_EQ(d.CFinalOrder, std::vector<std::int16_t>{0});
}

// Ranks run from the largest weight down. In the first case 1.5, 1.5, 1.0, 0.8 become ranks 1, 1,
// 2, 3, listed by attribute as {2, 1, 1, 3}.
TEST(GetPreviousOrder, StoredPointWeightsRankTheGroup)
{
    struct Case {
        const char* name;
        std::vector<double> weights; // of benefit attributes 0 .. n - 1; one cost attribute follows
        std::vector<std::int16_t> attOrder;
        // Indexed by rank up to the group's size, with element 0 left at 0. Four attributes on
        // three ranks therefore end in a 0 for the unused rank 4.
        std::vector<std::int16_t> orderAttNum;
        // True while there are fewer ranks than attributes in the group. A negative weight uses up
        // no rank, so three attributes with one negative leave room for a third row.
        bool canAdd;
    };
    const std::vector<Case> cases{
        {"equal weights share a row", {1.0, 1.5, 1.5, 0.8}, {2, 1, 1, 3}, {0, 2, 1, 1, 0}, true},
        {"a weight of 0 is the last row", {1.0, 0, 1.5}, {2, 3, 1}, {0, 1, 1, 1}, false},
        {"a negative weight gets no rank", {1.0, -1, 0.5}, {1, 0, 2}, {0, 1, 1, 0}, true},
        {"each alone in its row", {0.3, 0.2, 0.1}, {1, 2, 3}, {0, 1, 1, 1}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<QString> orientations(k.weights.size(), QStringLiteral("0"));
        orientations.push_back(QStringLiteral("1"));
        deatest::Stored stored = deatest::storedDirect();
        stored.Weights = k.weights;
        // The cost weight exceeds every benefit weight, so it would take rank 1 and push the
        // others down if the two groups were ranked together.
        stored.Weights.push_back(4.0);
        stored.WeightsL = stored.WeightsH = stored.Weights;
        const TlvMainData d = dataOf(orientations, stored);
        const StoredRanks r = GetPreviousOrder(d, GroupAttributes(d, Group::Benefit));
        EXPECT_EQ(r.AttOrder, k.attOrder);
        EXPECT_EQ(r.OrderAttNum, k.orderAttNum);
        // Unranked attributes carry 0, so the highest entry is the number of ranks.
        EXPECT_EQ(r.OrderNum, *std::max_element(k.attOrder.begin(), k.attOrder.end()));
        OrderPositions model(static_cast<int>(k.weights.size()), weightratios::DeaOrderOptions);
        model.rebuild(r.AttOrder, r.OrderNum, r.OrderAttNum);
        EXPECT_EQ(model.canAddPosition, k.canAdd) << "Add and Insert";
        // Just the first case has four weights, so the geometry is checked for two attributes
        // sharing rank 1.
        if (k.weights.size() == 4) {
            // Rows n h + 140 high from 120 on, buttons in attribute order from 60 below their row's top,
            // at the rebuilt buttons' Left 600.
            const std::vector<double> tops{model.rows[0].top, model.rows[1].top, model.rows[2].top};
            // With h = 315, rank 1 holds two buttons and is 2 * 315 + 140 = 770 high, ending at
            // 890. A gap of 120 gives 1010; a one-button row is 455 high, so the third starts at
            // 1465 + 120 = 1585 and ends at 2040.
            EXPECT_EQ(tops, (std::vector<double>{120, 1010, 1585}));
            EXPECT_EQ(model.rows[0].height, 770);
            const std::vector<double> buttons{model.buttons[0].top, model.buttons[1].top, model.buttons[2].top,
                                              model.buttons[3].top};
            // Attributes 1 and 2 share rank 1 at 120 + 60 = 180 and 180 + 315 = 495. Attribute 0
            // stands at 1010 + 60 and attribute 3 at 1585 + 60.
            EXPECT_EQ(buttons, (std::vector<double>{1070, 180, 495, 1645}));
            EXPECT_EQ(model.buttons[3].left, 600);
            EXPECT_EQ(model.lastRowBottom(), 2040);
        }
        const StoredRanks cost = GetPreviousOrder(d, GroupAttributes(d, Group::Cost));
        EXPECT_EQ(cost.AttOrder, std::vector<std::int16_t>{1}) << "the cost group ranks its own weights only";
    }
}

TEST(StartingRatios, LevelsAgainstTheReferenceOrTheStoredIntervals)
{
    // Benefit 0-3 on levels 1, 2, 2, 3 with the reference 1 (level 2 of 3); cost 4, 5 on levels 2, 1 with
    // the reference 5; attribute 6's orientation reads 2: a cost attribute in the lists, no ratio here.
    const QString b = QStringLiteral("0"), c = QStringLiteral("1");
    deatest::Stored stored = deatest::storedDirect();
    stored.Weights = {1.5, 1, 1.1, 0.8, 0.7, 1, 2};
    stored.WeightsH = {1.8, 1, 1.2, 0.9, 0.8, 1, 3};
    stored.WeightsL = {1.2, 1, 1.0, 0.5, 0.6, 1, 1};
    // The lambda captures stored by reference, so the key it sets stays there, while the weights
    // remain the ones that the stored cases below compare against.
    const auto prepared = [&](const QString& key, bool changed) {
        stored.VJType = key;
        TlvMainData d = dataOf({b, b, b, b, c, c, QStringLiteral("2")}, stored);
        // Attribute 6 sits on level 1 like the cost reference, so a ratio of 1 would appear for it
        // if its orientation were not taken into account.
        d.ImportanceOrder = {1, 2, 2, 3, 2, 1, 1};
        d.BRefAttID = 1;
        d.CRefAttID = 5;
        d.OrdersChanged = changed;
        return d;
    };

    TlvMainData d = prepared(QStringLiteral("No approach used"), false);
    CalcIniWeightRatios(d);
    // A level above the reference's gives 1.2, the same level 1.0 and a level below 0.8. The -1 is
    // attribute 6, whose element is still Empty.
    const std::vector<double> computed{1.2, 1.0, 1.0, 0.8, 0.8, 1.0, -1};
    EXPECT_EQ(values(d.WeightsL), computed);
    EXPECT_EQ(values(d.Weights), computed);
    EXPECT_EQ(values(d.WeightsH), computed);
    // The references 1 and 5 count as judged, and so does attribute 2, which shares its
    // reference's level. The other starting ratios still await a judgement.
    EXPECT_EQ(d.Judged, (std::vector<bool>{false, true, true, false, false, true, false}));
    for (int i = 0; i < 6; ++i)
        for (const VariantArray* a : {&d.WeightsL, &d.Weights, &d.WeightsH})
            EXPECT_EQ((*a)(i).type(), VarType::Double) << i;
    // The reference ratio is a 16-bit Integer when computed, unlike the Double ratios, and comes
    // back as a Double 2.0 when it is taken from the record.
    EXPECT_EQ(d.RefAttWR.type(), VarType::Integer);
    EXPECT_EQ(d.RefAttWR.numberOrZero(), 1);

    struct Case {
        const char* key;
        bool changed;
        bool stored;
    };
    // The stored intervals are used when the key is one of the two DEA methods and the orders are
    // unchanged. A DIRECT key of another family is not enough.
    for (const Case& k : {Case{"DEA_DIRECT", false, true}, Case{"DEA_TRADEOFFS", false, true},
                          Case{"DEA_DIRECT", true, false}, Case{"MAVT_DIRECT", false, false},
                          Case{"No approach used", true, false}}) {
        SCOPED_TRACE(std::string(k.key) + (k.changed ? ", changed" : ""));
        TlvMainData s = prepared(QString::fromLatin1(k.key), k.changed);
        SetStartingRatios(s);
        if (k.stored) {
            EXPECT_EQ(values(s.Weights), stored.Weights);
            EXPECT_EQ(values(s.WeightsH), stored.WeightsH);
            EXPECT_EQ(values(s.WeightsL), stored.WeightsL);
            EXPECT_EQ(s.Judged, std::vector<bool>(7, true));
            EXPECT_EQ(s.RefAttWR, Variant(2.0));
            // The stored path fills every attribute, including attribute 6, which the computed
            // path leaves Empty.
            EXPECT_EQ(s.Weights(6).type(), VarType::Double);
        } else {
            EXPECT_EQ(values(s.Weights), computed);
            EXPECT_EQ(s.RefAttWR, Variant(std::int16_t{1}));
        }
    }
}

TEST(ABPoints, ZeroRecordsAfterAReadAndTheHostsPointsTakenAsSingles)
{
    TlvMainData d = dataOf(deatest::fiveAttributes());
    // Emptied first, so the five zero records can only come from ClearABPoints sizing the list by
    // the attributes.
    d.ABPoints.clear();
    ClearABPoints(d);
    EXPECT_EQ(d.ABPoints, std::vector<ABPointRec>(5));
    EXPECT_EQ(d.ABPointsSaved, d.ABPoints);
    EXPECT_FALSE(d.ABPointsHandedOver);
    for (const VariantArray& a : ExportABPoints(d))
        EXPECT_EQ(a.dims(), 0) << "nothing handed over: no element to store";

    std::array<VariantArray, 9> in;
    for (VariantArray& a : in)
        a = VariantArray(0, 4);
    for (int i = 0; i < 5; ++i)
        for (int f = 0; f < 9; ++f)
            in[f](i) = Variant(10.0 * f + i);
    in[0](1) = Variant(QStringLiteral("12.5"));
    in[4](2) = Variant(1.6);
    in[5](3) = Variant(QStringLiteral("north"));
    in[8] = VariantArray(0, 2); // short: attributes 3 and 4 keep their zero corner
    in[8](0) = Variant(0.1);
    TakeABPoints(d, {&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], &in[6], &in[7], &in[8]});
    EXPECT_TRUE(d.ABPointsHandedOver);
    EXPECT_EQ(d.ABPoints[1].AX, 12.5f);
    // The orientation is rounded to a whole number; cutting 1.6 off would give 1.
    EXPECT_EQ(d.ABPoints[2].AOrientation, 2);
    EXPECT_EQ(d.ABPoints[3].ALX, 0.0f) << "a text that is no number";
    // 0.1 as a double differs from 0.1f, so this holds only because the value is narrowed to
    // single on the way in.
    EXPECT_EQ(d.ABPoints[0].AUY, 0.1f);
    EXPECT_EQ(d.ABPoints[3].AUY, 0.0f);
    EXPECT_EQ(d.ABPoints[4].BY, 34.0f);
    EXPECT_EQ(d.ABPointsSaved, d.ABPoints);
    d.ABPoints[4].AX = 99;
    EXPECT_EQ(d.ABPointsSaved[4].AX, 4.0f) << "the saved copy keeps the host's points";

    const ABArrays out = ExportABPoints(d);
    for (const VariantArray& a : out) {
        EXPECT_EQ(a.lbound(), 0);
        EXPECT_EQ(a.ubound(), 4);
    }
    // The export takes the live points, 99 here, and not the saved copy, which still has 4.
    EXPECT_EQ(out[0](4), Variant(99.0f));
    EXPECT_EQ(out[4](2), Variant(std::int16_t{2}));
    EXPECT_EQ(out[3](4), Variant(34.0f));
}

TEST(AddScrollValue, TheNewLastRowAndTheTwoAboveComeIntoView)
{
    // Rows of one attribute each: the fourth ends at 2300, past the 2280 high viewport.
    OrderPositions group(6, weightratios::DeaOrderOptions);
    EXPECT_EQ(AddScrollValue(group, 0, 2280, 32000), std::nullopt);
    group.add();
    group.add();
    // Three rows end at 1725, and even a next row's top at 1845 would lie inside the 2280
    // viewport.
    EXPECT_EQ(AddScrollValue(group, 2, 2280, 32000), std::nullopt) << "1845 fits";
    const int fourth = group.add();
    // The fourth row overshoots by 20 only, yet the value goes further, so that the row two places
    // above the new one stands 60 below the top edge.
    EXPECT_EQ(AddScrollValue(group, fourth, 2280, 32000), 635) << "rank 2's Top 695 less 60";
    EXPECT_EQ(AddScrollValue(group, fourth, 2280, 500), 500) << "within the bar's range";

    // Five attributes in rank 1 make it 1735 high; Add's row 1 ends at 2430 and no row -1 exists.
    OrderPositions crowded(6, weightratios::DeaOrderOptions);
    for (int a = 0; a < 5; ++a)
        crowded.place(0, a);
    EXPECT_DOUBLE_EQ(crowded.rows[0].height, 1735);
    const int second = crowded.add();
    EXPECT_DOUBLE_EQ(crowded.rows[1].top + crowded.rows[1].height, 2430);
    // With no row two places above, the value is just the overshoot: 2430 - 2280 = 150.
    EXPECT_EQ(AddScrollValue(crowded, second, 2280, 32000), 150);
}
