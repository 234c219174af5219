// What Finish hands back: a function the user did not judge goes back as it came, whatever page showed
// it; a judged one as its judgement left it. A window that only showed a function must not change it.
#include "CvnFixture.h"
#include "MarkerDrag.h"
#include "PageFixture.h"

#include <CvnTechniquePage.h>
#include <PageTable.h>
#include <frmCvnBisection.h>
#include <frmCvnDirectRating.h>
#include <frmCvnMidPoint.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/testing/ScriptedUi.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace curvana;
using namespace curvana::test;

namespace {

// A function as a technique stores it: the points' places as shares of the range (0 the minimum, 1 the
// maximum) and their values as shares from the worst end (0 worst, 1 best).
struct Shape {
    std::vector<double> at;
    std::vector<double> value;
};

// One stored shape per technique, in the spacing that technique leaves: equal score steps (direct rating,
// curve drawing), order-of-magnitude categories, equal value steps at judged scores.
const std::array<Shape, 8> StoredShapes = {{
    {{0, 0.25, 0.5, 0.75, 1}, {0, 0.38, 0.64, 0.84, 1}},                                    // mid-point
    {{0, 1.0 / 6, 2.0 / 6, 3.0 / 6, 4.0 / 6, 5.0 / 6, 1}, {0, 0.1, 0.28, 0.5, 0.7, 0.88, 1}}, // direct rating
    {{0, 0.25, 0.5, 0.75, 1}, {0, 0.42, 0.69, 0.88, 1}},                                    // curve drawing
    {{0, 1.0 / 32, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1}, {0, 0.05, 0.1, 0.2, 0.4, 0.65, 1}}, // categories
    {{0, 0.1, 0.3, 0.55, 1}, {0, 0.25, 0.5, 0.75, 1}},                                      // difference sequence
    {{0, 0.05, 0.12, 0.2, 0.3, 0.42, 0.55, 0.75, 1}, {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1}},
    {{0, 0.18, 0.41, 0.68, 1}, {0, 0.3, 0.55, 0.8, 1}}, // variable probability
    {{0, 0.14, 0.32, 0.59, 1}, {0, 0.25, 0.5, 0.75, 1}}, // variable certainty
}};

struct Range {
    double lo, hi;
    bool benefit;
};
// Price, cost-oriented, and Quality, benefit-oriented.
const std::array<Range, 2> Ranges = {{{15000, 26000, false}, {10, 40, true}}};
// The alternatives stand on sample points 0, 2 and 3: their values are those points' values.
const std::array<int, 3> AlternativeAt = {0, 2, 3};

double score(const Range& r, double share) { return r.lo + share * (r.hi - r.lo); }
double value(const Range& r, double share) { return r.benefit ? share : 1 - share; }

// The document with both attributes stored by `technique` in its shape, value scale 1.
std::shared_ptr<CvnMainData> storedBy(int technique)
{
    auto d = document({{QStringLiteral("Price"), "1", 15000, 19000, 26000, {15000, 15000, 15000}},
                       {QStringLiteral("Quality"), "0", 10, 20, 40, {10, 10, 10}}},
                      1, technique);
    const Shape& shape = StoredShapes[technique];
    const int n = static_cast<int>(shape.at.size());
    ReceivedVFunData& r = d->received;
    for (int j = 0; j < 2; ++j) {
        r.SmpSize(j) = integer(n);
        r.VFunType(j) = integer(1);
        for (int k = 0; k < n; ++k) {
            r.SmpX(j, k) = Variant(score(Ranges[j], shape.at[k]));
            r.SmpY(j, k) = Variant(value(Ranges[j], shape.value[k]));
        }
        if (technique == CategoryIdentification)
            r.SmpY(j, MaxSmpIndex) = integer(-1); // the sequence orientation "From maximum to minimum"
        if (technique == MidPoint) {
            r.VFunParA(j) = Variant(j == 0 ? "-0.412571" : "1.412571");
            r.VFunParB(j) = Variant(j == 0 ? "1.241372" : "-1.241372");
        }
        for (int i = 0; i < 3; ++i)
            d->decision.AltPScore(i, j) = Variant(score(Ranges[j], shape.at[AlternativeAt[i]]));
    }
    TakeReceivedFunctions(*d);
    return d;
}

// What the host receives on Finish.
struct Exported {
    VariantArray AttVData, ScoreMinimum, ScoreMiddle, ScoreMaximum, SmpSize, SmpX, SmpY, VFunParA, VFunParB,
        VFunParC, VFunParD, VFunType;
    Variant VFTechniqueID;
    std::int16_t MaxVal = 0;
};

struct ExportSink : RecordingSink {
    std::vector<Exported> exports;
    void ExportResults(VariantArray& AttVData, VariantArray& ScoreMinimum, VariantArray& ScoreMiddle,
                       VariantArray& ScoreMaximum, std::int16_t MaxVal, Variant& VFTechniqueID, VariantArray& SmpSize,
                       VariantArray& SmpX, VariantArray& SmpY, VariantArray& VFunParA, VariantArray& VFunParB,
                       VariantArray& VFunParC, VariantArray& VFunParD, VariantArray& VFunType) override
    {
        RecordingSink::ExportResults(AttVData, ScoreMinimum, ScoreMiddle, ScoreMaximum, MaxVal, VFTechniqueID, SmpSize,
                                     SmpX, SmpY, VFunParA, VFunParB, VFunParC, VFunParD, VFunType);
        exports.push_back({AttVData, ScoreMinimum, ScoreMiddle, ScoreMaximum, SmpSize, SmpX, SmpY, VFunParA,
                           VFunParB, VFunParC, VFunParD, VFunType, VFTechniqueID, MaxVal});
    }
};

platform::ComboBox& attributeList(CvnPage& page)
{
    if (auto* midPoint = dynamic_cast<frmCvnMidPoint*>(&page))
        return midPoint->cmbAttributes();
    return static_cast<CvnTechniquePage&>(page).cmbAttributes();
}

void press(QWidget& window, const QString& caption)
{
    for (auto* b : window.findChildren<platform::CommandButton*>())
        if (b->text() == caption) {
            b->setValue(true);
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// The technique page `viewed` opened on `d` as the settings page leaves it, both attributes shown in turn,
// then Finish; what the host received.
Exported viewAndFinish(const std::shared_ptr<CvnMainData>& d, int viewed)
{
    leaveRangesStep(*d);
    d->run.SelTechnique = static_cast<std::int16_t>(viewed);
    d->run.CurAttID = 0;
    ExportSink sink;
    std::unique_ptr<CvnPage> page = defaultPageTable().pages[viewed](d);
    const platform::EventConnection connection = page->Advise(sink);
    page->load();
    attributeList(*page).setListIndex(1);
    attributeList(*page).setListIndex(0);
    press(*page, QStringLiteral("&Finish"));
    EXPECT_EQ(sink.exports.size(), 1u);
    return sink.exports.empty() ? Exported{} : sink.exports.back();
}

// The next launch receives what the host stored from `e`.
std::shared_ptr<CvnMainData> receivedFrom(const std::shared_ptr<CvnMainData>& before, const Exported& e)
{
    auto d = std::make_shared<CvnMainData>();
    d->decision = before->decision;
    d->decision.AttVData = e.AttVData;
    ReceivedVFunData& r = d->received;
    r.ScoreMinimum = e.ScoreMinimum;
    r.ScoreMiddle = e.ScoreMiddle;
    r.ScoreMaximum = e.ScoreMaximum;
    r.MaxVal = e.MaxVal;
    r.VFTechniqueID = e.VFTechniqueID.arrayValue();
    r.SmpSize = e.SmpSize;
    r.SmpX = e.SmpX;
    r.SmpY = e.SmpY;
    r.VFunParA = e.VFunParA;
    r.VFunParB = e.VFunParB;
    r.VFunParC = e.VFunParC;
    r.VFunParD = e.VFunParD;
    r.VFunType = e.VFunType;
    TakeReceivedFunctions(*d);
    return d;
}

// att's function in `e` is the one received in `r`, element for element.
void expectHandedBackAsReceived(const Exported& e, const ReceivedVFunData& r, int att)
{
    EXPECT_EQ(e.SmpSize(att), r.SmpSize(att));
    for (int k = 0; k <= MaxSmpIndex; ++k) {
        EXPECT_EQ(e.SmpX(att, k), r.SmpX(att, k)) << "score " << k;
        EXPECT_EQ(e.SmpY(att, k), r.SmpY(att, k)) << "value " << k;
    }
    EXPECT_EQ(e.VFunType(att), r.VFunType(att));
    EXPECT_EQ(e.VFTechniqueID.arrayValue()(att), r.VFTechniqueID(att));
    EXPECT_EQ(e.ScoreMiddle(att), r.ScoreMiddle(att));
    EXPECT_EQ(e.VFunParA(att), r.VFunParA(att));
    EXPECT_EQ(e.VFunParB(att), r.VFunParB(att));
    EXPECT_EQ(e.ScoreMinimum(att), r.ScoreMinimum(att));
    EXPECT_EQ(e.ScoreMaximum(att), r.ScoreMaximum(att));
}

const char* const TechniqueNames[] = {"mid-point", "direct rating", "curve drawing", "categories",
                                      "difference sequence", "bisection", "variable probability",
                                      "variable certainty"};

} // namespace

TEST(HandedBack, FinishWithoutAJudgementHandsBackTheReceivedFunctionWhateverPageShowedIt)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    for (int stored = 0; stored < 8; ++stored)
        for (int viewed = 0; viewed < 8; ++viewed) {
            SCOPED_TRACE(std::string("stored by ") + TechniqueNames[stored] + ", shown on " + TechniqueNames[viewed]);
            const auto d = storedBy(stored);
            const Exported e = viewAndFinish(d, viewed);
            const Shape& shape = StoredShapes[stored];
            for (int att = 0; att < 2; ++att) {
                SCOPED_TRACE(att == 0 ? "Price" : "Quality");
                expectHandedBackAsReceived(e, d->received, att);
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(CDbl(e.AttVData(i, att)), value(Ranges[att], shape.value[AlternativeAt[i]]))
                        << "alternative " << i;
            }
        }
    EXPECT_TRUE(ui.messages().empty());
}

TEST(HandedBack, TenRoundsOfShowingAndFinishingLeaveTheValuesBitIdentical)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    // Price judged by direct rating with alternatives between its points; each round opens the wizard on
    // what the last one stored, shows the functions on another technique's page and finishes.
    auto d = storedBy(DirectRating);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            d->decision.AltPScore(i, j) = Variant(score(Ranges[j], 0.1 + 0.3 * i));
    std::vector<double> first;
    for (int round = 0; round < 10; ++round) {
        const int viewed = (Bisection + round) % 8;
        SCOPED_TRACE("round " + std::to_string(round) + ", shown on " + TechniqueNames[viewed]);
        const Exported e = viewAndFinish(d, viewed);
        std::vector<double> values;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                values.push_back(CDbl(e.AttVData(i, j)));
        if (round == 0)
            first = values;
        else
            EXPECT_EQ(values, first); // exactly: no drift from round to round
        for (int j = 0; j < 2; ++j)
            expectHandedBackAsReceived(e, storedBy(DirectRating)->received, j);
        d = receivedFrom(d, e);
    }
}

TEST(HandedBack, AJudgementGoesBackAsMadeNotAsALaterPageShowsIt)
{
    platform::ScriptedUi ui;
    platform::ScopedUiServices scope(ui);
    // Price rated on the direct-rating page, then shown on the bisection page (its points rebuilt at equal
    // value steps, five of them) and on a sample size of its own: Finish hands back the rating.
    auto d = storedBy(CurveDrawing);
    leaveRangesStep(*d);
    d->run.SelTechnique = DirectRating;
    AttFunction judged;
    {
        frmCvnDirectRating rating(d);
        RecordingSink sink;
        const platform::EventConnection connection = rating.Advise(sink);
        rating.load();
        rating.show();
        dragMarker(rating.picScorePoint(2), 12, 0);
        ASSERT_TRUE(d->run.AttDone[0]);
        judged.SmpSize = d->working.SmpSize(0);
        judged.VFunType = d->working.VFunType(0);
        judged.VFTechniqueID = d->working.techniques()(0);
        for (int k = 0; k <= MaxSmpIndex; ++k) {
            judged.SmpX[k] = d->working.SmpX(0, k);
            judged.SmpY[k] = d->working.SmpY(0, k);
        }
        EXPECT_EQ(judged.VFTechniqueID, integer(DirectRating));
        EXPECT_NE(judged.SmpY[2], d->received.SmpY(0, 2)) << "the drag rated the point";
        rating.cmbSmpSize().setListIndex(3); // 11 points, no judgement
        press(rating, QStringLiteral("< &Back"));
    }
    d->run.SelTechnique = Bisection;
    ExportSink sink;
    frmCvnBisection bisection(d);
    const platform::EventConnection connection = bisection.Advise(sink);
    bisection.load();
    ASSERT_EQ(CDbl(d->working.SmpSize(0)), 9) << "the page shows its own points";
    press(bisection, QStringLiteral("&Finish"));
    ASSERT_EQ(sink.exports.size(), 1u);
    const Exported& e = sink.exports.back();
    EXPECT_EQ(e.SmpSize(0), judged.SmpSize);
    for (int k = 0; k <= MaxSmpIndex; ++k) {
        EXPECT_EQ(e.SmpX(0, k), judged.SmpX[k]) << k;
        EXPECT_EQ(e.SmpY(0, k), judged.SmpY[k]) << k;
    }
    EXPECT_EQ(e.VFunType(0), integer(1));
    EXPECT_EQ(e.VFTechniqueID.arrayValue()(0), integer(DirectRating));
    // Quality was only shown: as received.
    expectHandedBackAsReceived(e, d->received, 1);
}
