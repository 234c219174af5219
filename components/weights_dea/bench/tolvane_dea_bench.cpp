// Times the trade-off page's load from a stored direct judgement to its first pair, offscreen, window
// included: 31 attributes (16 benefit, 15 cost) with 11-point value functions, every interval beside the
// two references open, so every attribute gets a proposal from its point ratio and a region whose two
// corners are found by the score search. The proposals and regions alone are timed beside it. Asserts
// nothing.
//
//   tolvane_dea_bench [--rounds N]
#include <TradeOffSetup.h>
#include <frmTradeOffsB.h>

#include <QApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int AttNum = 31;
constexpr int Benefits = 16;

std::shared_ptr<tlvdea::TlvMainData> Decision()
{
    auto d = std::make_shared<tlvdea::TlvMainData>();
    common::DecisionRecords& r = d->records;
    r.DecisionFileHeader.FormatTag = QStringLiteral("2000");
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DecisionFileHeader.AttNum = AttNum;
    r.DecisionFileHeader.AltNum = 2;
    r.DocWeights.VJType = QStringLiteral("DEA_DIRECT");
    auto& v = r.DocValueFunctions;
    for (int j = 0; j < AttNum; ++j) {
        const bool benefit = j < Benefits;
        r.DocAttributes.AttName[j] = QStringLiteral("Attribute %1").arg(j + 1);
        r.DocAttributes.AttProperty[j] = benefit ? QStringLiteral("0") : QStringLiteral("1");
        const double top = 10.0 * (1 + j % 5);
        v.ScoreMinimum[j] = 0;
        v.ScoreMaximum[j] = top;
        v.ScoreWorst()[j] = benefit ? 0 : top;
        v.ScoreBest()[j] = benefit ? top : 0;
        v.SmpSize[j] = 11;
        for (int i = 0; i <= 10; ++i) {
            v.SmpX(j, i) = platform::Variant(top * i / 10);
            v.SmpY(j, i) = platform::Variant(std::sqrt(i / 10.0)); // concave, rising
        }
    }
    d->OrvexDir = QStringLiteral("/nonexistent");
    d->DecisionRead = true;
    d->BRefAttID = 0;
    d->CRefAttID = Benefits;
    d->BLevelNum = 3;
    d->CLevelNum = 3;
    d->ABPoints.assign(AttNum, tlvdea::ABPointRec{});
    d->ABPointsSaved = d->ABPoints;
    d->ABPointsHandedOver = true;
    d->Weights = d->WeightsL = d->WeightsH = platform::VariantArray(0, AttNum - 1);
    d->Judged.assign(AttNum, true);
    d->RefAttWR = platform::Variant(1.0);
    for (int j = 0; j < AttNum; ++j) {
        const bool reference = j == 0 || j == Benefits;
        // The references on level 2, the others above (ratios over 1) or below (under 1) by turns.
        const bool above = j % 2 == 0;
        d->ImportanceOrder.push_back(reference ? 2 : above ? 1 : 3);
        const double point = reference ? 1 : above ? 1.2 + 0.05 * (j % 7) : 0.5 + 0.04 * (j % 7);
        d->Weights(j) = platform::Variant(point);
        d->WeightsL(j) = platform::Variant(reference ? 1 : point * 0.9);
        d->WeightsH(j) = platform::Variant(reference ? 1 : point * 1.1);
    }
    return d;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rounds = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::atoi(argv[i + 1]);

    double pageBest = 1e9;
    double coreBest = 1e9;
    for (int round = 0; round < rounds; ++round) {
        auto core = Decision();
        const Clock::time_point c0 = Clock::now();
        tlvdea::ProposeFromDirect(*core);
        coreBest = std::min(coreBest, seconds(Clock::now() - c0));

        auto data = Decision();
        const Clock::time_point t0 = Clock::now();
        tlvdea::frmTradeOffsB page(data);
        page.showModeless();
        QApplication::processEvents();
        const double took = seconds(Clock::now() - t0);
        pageBest = std::min(pageBest, took);
        std::printf("round %d: page load to its first pair %.4f s (pair %d/%d)\n", round + 1, took, page.TargetAttID,
                    page.PairRefAttID);
    }
    std::printf("best of %d: page load %.4f s (target under 0.2 s); proposals and regions alone %.4f s\n", rounds,
                pageBest, coreBest);
    return 0;
}
