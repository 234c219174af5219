// Fuzz target of the decision-file reader: any bytes, read as the main program reads a file and as the
// wizards read theirs. The reader must not crash or trip a sanitizer, and what it does not refuse must be a
// document the analyses can compute with: every field they compute with a finite number the four-decimal
// fixed-point type holds, the model code, workflow stage and value scale ones the program writes, the
// counts within the format's limits.
#include <decision/DecisionFile.h>

#include <platform/core/Variant.h>

#include <QByteArrayView>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

using namespace common;
using platform::Currency;
using platform::Variant;
using platform::VarType;

[[noreturn]] void fail(const char* what, int index)
{
    std::fprintf(stderr, "accepted a document with %s (index %d)\n", what, index);
    std::abort();
}

void expectNumber(double v, const char* what, int index)
{
    if (!std::isfinite(v) || std::fabs(v) > 922337203685477.0)
        fail(what, index);
}

void expectFinite(double v, const char* what, int index)
{
    if (!std::isfinite(v))
        fail(what, index);
}

// Empty, texts and the whole-number kinds read as numbers in range; the others must hold one.
void expectNumber(const Variant& v, const char* what, int index)
{
    if (v.type() == VarType::Single || v.type() == VarType::Double || v.type() == VarType::Date)
        expectNumber(v.numberOrZero(), what, index);
}

void checkAccepted(const DecisionRecords& r, DecisionFileGroups groups)
{
    const DecisionFileHeader& h = r.DecisionFileHeader;
    if (h.AttNum < 0 || h.AttNum > MaxAttributes || h.AltNum < 0 || h.AltNum > MaxAlternatives)
        fail("a count off the format's limits", 0);
    if (h.SelMCDAMethod != ModelMAVT && h.SelMCDAMethod != ModelAHP && h.SelMCDAMethod != ModelDEA)
        fail("a model code the program never writes", h.SelMCDAMethod);
    const int stage = r.DocStatus.WorkflowStage;
    if (stage != 0 && stage != 10 && stage != 30 && stage != 40 && stage != 50 && stage != 60 && stage != 70)
        fail("a workflow stage the program never stores", stage);
    if (r.DocValueFunctions.MaxVal < 0)
        fail("a negative value scale", r.DocValueFunctions.MaxVal);
    for (int j = 0; j < h.AttNum; ++j) {
        for (int a = 0; a < h.AltNum; ++a)
            expectNumber(r.DocValues.AttVData(a, j), "a single-attribute value", a + 100 * j);
        expectFinite(r.DocValueFunctions.ScoreMinimum[j], "a lowest score", j);
        expectFinite(r.DocValueFunctions.ScoreMaximum[j], "a highest score", j);
        expectNumber(r.DocWeights.Weights[j], "a weight", j);
        expectNumber(r.DocWeights.WeightsH[j], "an upper weight", j);
        expectNumber(r.DocWeights.WeightsL[j], "a lower weight", j);
    }
    expectNumber(r.DocWeights.RefAttWR, "a ratio of the references", 0);
    if (groups == DecisionFileGroups::ThroughWeights)
        return;
    for (int j = 0; j < h.AttNum; ++j) {
        expectNumber(r.DocResults.FinalWeights[j], "a final weight", j);
        expectNumber(r.DocResults.FinalWeightsU[j], "a final upper weight", j);
        expectNumber(r.DocResults.FinalWeightsL[j], "a final lower weight", j);
    }
    for (int a = 0; a < h.AltNum; ++a)
        expectNumber(r.DocResults.AltPriorityVal[a], "a priority", a);
    if (groups == DecisionFileGroups::ThroughResults)
        return;
    if (r.DocHierarchy.TotalCritNum < 0 || r.DocHierarchy.TotalCritNum > MaxCritNodes)
        fail("a node count off the format's limits", r.DocHierarchy.TotalCritNum);
    if (h.SelMCDAMethod == ModelDEA)
        for (int j = 0; j < h.AttNum; ++j)
            for (int a = 0; a < h.AltNum; ++a)
                if (r.DEAAttWeights.contains(a, j))
                    expectNumber(r.DEAAttWeights(a, j), "a DEA weight", a + 100 * j);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    for (const DecisionFileGroups groups :
         {DecisionFileGroups::All, DecisionFileGroups::ThroughResults, DecisionFileGroups::ThroughWeights}) {
        DecisionRecords records;
        records.DecisionFileHeader.DecisionTitle = QStringLiteral("untouched");
        const DecisionFileResult result = decodeDecisionFile(bytes, records, groups);
        if (result.succeeded())
            checkAccepted(records, groups);
        else if (records.DecisionFileHeader.DecisionTitle != QStringLiteral("untouched"))
            fail("a refused file that changed the records", 0);
    }
    return 0;
}
