// The data of one DEA sensitivity wizard object, shared by its analysis forms and dialogs: the decision
// as it was last saved (records 1 to 9), the model prepared from it (attribute groups, value preference
// region, corner tables, aggregated values), and what the evaluations leave (efficiencies in the
// results copy, implied weights, u0 and the solver's result per alternative). Two wizard objects never
// share one.
#pragma once

#include <analysis/dea/CornerWeights.h>
#include <analysis/dea/ReturnsToScale.h>
#include <analysis/dea/ValuePrefRegion.h>
#include <decision/DecisionRecords.h>
#include <decision/RelatedRecords.h>
#include <platform/core/Variant.h>

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace snddea {

using common::Integer;
using dea::ReturnsToScale;
using dea::ValuePrefRegion;
using platform::Currency;
using platform::Variant;
using platform::VariantArray;

// Records 1 to 9 as the last good read left them (RelatedRecords). The evaluations write their
// efficiencies into DocResults.AltPriorityVal.
struct mdMain : common::RelatedRecords {
    QString OrvexDir;      // the program folder: the folder of the help file
    Integer FileIndex = 0; // the host's document slot; kept, never read
    QString PathAndFileName;

    // --- the prepared model -------------------------------------------------------------------------
    int nB = 0;
    int nC = 0;
    std::vector<int> BList; // attribute of each benefit position; one spare element
    std::vector<int> CList;
    int BRefPos = 0; // keep their value when no attribute matches the reference identifier
    int CRefPos = 0;
    std::vector<int> GroupRank;                  // per attribute, its rank by point weight ratio in its group
    std::vector<dea::ValuePrefRegion> ValuePrefRegion; // per attribute
    dea::VertexTable BVertices;
    dea::VertexTable CVertices;
    int nVB = 0;
    int nVC = 0;
    std::vector<std::vector<Currency>> AggValueTable; // [alternative][benefit corners, then cost corners]
    std::vector<double> OrigEfficiencies;

    // --- what the evaluations leave -----------------------------------------------------------------
    ReturnsToScale RTSType = ReturnsToScale::Constant;
    std::vector<std::vector<double>> ImpliedAttWeights; // [alternative][benefit positions, then cost]
    std::vector<double> AltU0;                          // u0 of the latest program of each alternative
    std::vector<int> AltSolveResult;                    // the solver's result of it (simplo::Result)
    // The region the efficiencies in DocResults.AltPriorityVal belong to: the document's final weight
    // ratios after a read, the prepared region after a full evaluation.
    std::vector<dea::ValuePrefRegion> EfficienciesRegion;
    // True once this object evaluated every alternative: the rank order is then its own.
    bool Evaluated = false;
    // The region AggValueTable was built from; empty before the first preparation.
    std::optional<std::vector<dea::ValuePrefRegion>> PreparedRegion;

    // The selected ratio of each group, a list position (bars form).
    int SelBRatio = 0;
    int SelCRatio = 0;

    int TargetAltIndex = 0;
    bool EnvelopChartLoading = false;

    // The counts of the header, within the records' bounds.
    int AltNum() const { return std::clamp<int>(DecisionFileHeader.AltNum, 0, common::MaxAlternatives); }
    int AttNum() const { return std::clamp<int>(DecisionFileHeader.AttNum, 0, common::MaxAttributes); }
    int MaxVal() const { return DocValueFunctions.MaxVal; }
};

// Replaces the record copies with those of a good read; the tables and evaluations of the previous
// reading are dropped, the groups and region stay until the next form prepares them.
void TakeRecords(mdMain& data, common::DecisionRecords&& records);

// The efficiencies' region of a read: per attribute FinalWeightsL, FinalWeights, FinalWeightsU as
// single-precision numbers.
std::vector<ValuePrefRegion> ResultsRegion(const mdMain& data);

} // namespace snddea
