// Writes the seed corpus of the decision-file fuzz target: the tests' decisions (MAVT, AHP-free MAVT on
// the scale 100, DEA with results and DEA weights), each written by the program's own codec, into the
// folder given as the only argument.
#include <DeaDecisions.h>
#include <SendoraFixtures.h>
#include <Sens6Decision.h>

#include <decision/DecisionFile.h>

#include <QDir>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// A DEA fixture of the priority page's tests with the flat hierarchy and the DEA weights a saved
// evaluation adds.
common::DecisionRecords savedDea(const prilvane::testing::DeaDecision& d)
{
    common::DecisionRecords r = prilvane::testing::RecordsOf(d);
    r.DecisionFileHeader.CritCount = r.DecisionFileHeader.AttNum;
    orvex::test::SetFlatHierarchy(r);
    r.DEAAttWeights.redim(0, r.DecisionFileHeader.AltNum - 1, 0, r.DecisionFileHeader.AttNum - 1);
    for (int a = 0; a < r.DecisionFileHeader.AltNum; ++a)
        for (int j = 0; j < r.DecisionFileHeader.AttNum; ++j)
            r.DEAAttWeights(a, j) = platform::Variant(1.0 / (1 + a + j));
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    const std::vector<std::pair<QString, common::DecisionRecords>> decisions = {
        {"MAVT3.ORX", sendora::test::Mavt3()},
        {"MAVT3-100.ORX", sendora::test::Mavt3Hundred()},
        {"MAVT12.ORX", sendora::test::Mavt12()},
        {"SENS6.ORX", snddea::test::Sens6()},
        {"SENS6-VRTS.ORX", snddea::test::Sens6(true, 100)},
        {"DEA4.ORX", savedDea(prilvane::testing::FixtureA())},
        {"DEA8.ORX", savedDea(prilvane::testing::FixtureB())},
        {"DEA51.ORX", savedDea(prilvane::testing::FixtureC())},
    };
    int failures = 0;
    for (const auto& [name, records] : decisions) {
        const common::DecisionFileResult written = common::writeDecisionFile(folder.filePath(name), records);
        if (!written.succeeded()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(written.message));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
