// The whole state of one run of the value-function wizard: the document's data as the host handed it
// over, the working copies that the pages edit and finally export, and the run state.
//
// One object per wizard object (two wizards of two documents never share it); every page of that
// wizard works on the same object, so no page keeps a private copy of the document.
#pragma once

#include <platform/core/Conversions.h>
#include <platform/core/Variant.h>

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace curvana {

using platform::CDbl;
using platform::Variant;
using platform::VariantArray;

// Highest sample-point index: at most 11 points per attribute.
inline constexpr int MaxSmpIndex = 10;

// Technique codes, also the page numbers of the technique pages; the settings page is page 8.
enum VFTechnique : std::int16_t {
    MidPoint = 0,
    DirectRating = 1,
    CurveDrawing = 2,
    CategoryIdentification = 3,
    DifferenceStandardSequence = 4,
    Bisection = 5,
    VariableProbability = 6,
    VariableCertainty = 7,
};
inline constexpr std::int16_t SettingsPage = 8;

// The document's decision data as received.
struct DecisionData {
    QString OrvexDir;
    std::int16_t SelMCDAMethod = 0; // 0 MAVT, 1 AHP, 5 DEA
    std::int16_t AltNum = 0;
    std::int16_t AttNum = 0;
    VariantArray AltPScore; // (alternative, attribute)
    VariantArray AttVData;  // (alternative, attribute); recomputed and exported at Finish
    VariantArray AttName;
    VariantArray AttDefinition;
    VariantArray AttProperty; // 0 (or "0") benefit-oriented, anything else cost-oriented
};
inline constexpr std::int16_t DEAMethod = 5;

// The value functions as received; never changed during a run (the pages' Restore reads them).
struct ReceivedVFunData {
    VariantArray ScoreMinimum;
    VariantArray ScoreMiddle;
    VariantArray ScoreMaximum;
    std::int16_t MaxVal = 1;
    VariantArray VFTechniqueID;
    VariantArray SmpSize;
    VariantArray SmpX; // (attribute, 0 to 10)
    VariantArray SmpY;
    VariantArray VFunParA;
    VariantArray VFunParB;
    VariantArray VFunParC;
    VariantArray VFunParD;
    VariantArray VFunType;
};

// The working copies the pages edit; exported at Finish exactly as they stand.
struct WorkingVFunData {
    VariantArray ScoreMinimum;
    VariantArray ScoreMiddle;
    VariantArray ScoreMaximum;
    std::int16_t MaxVal = 1;
    // Exported as one Variant holding the per-attribute array, so it is kept as one.
    Variant VFTechniqueID{VariantArray()};
    VariantArray SmpSize;
    VariantArray SmpX; // (attribute, 0 to 10)
    VariantArray SmpY;
    VariantArray VFunParA;
    VariantArray VFunParB;
    VariantArray VFunParC;
    VariantArray VFunParD;
    VariantArray VFunType; // 0 linear, 1 non-linear
    VariantArray AttProperty; // orientation the wizard uses (all 0 for a DEA document)
    VariantArray ScoreBest;   // score of value 1
    VariantArray ScoreWorst;  // score of value 0

    VariantArray& techniques() { return VFTechniqueID.arrayValue(); }
    const VariantArray& techniques() const { return VFTechniqueID.arrayValue(); }
};

// One attribute's value function as a run hands it back: all eleven point elements (the category
// technique keeps its sequence orientation in element 10 of the values), the size, type, technique,
// middle score and parameters.
struct AttFunction {
    Variant SmpSize;
    std::array<Variant, MaxSmpIndex + 1> SmpX{};
    std::array<Variant, MaxSmpIndex + 1> SmpY{};
    Variant VFunType;
    Variant VFTechniqueID;
    Variant ScoreMiddle;
    Variant VFunParA;
    Variant VFunParB;
    Variant VFunParC;
    Variant VFunParD;
};

struct SeqPoint {
    std::int16_t first = 0;
    std::int16_t second = 0;
    std::int16_t third = 0;
};

struct RunState {
    std::int16_t CurAttID = 0;
    std::int16_t SelTechnique = 0;
    std::vector<bool> RangeChanged; // per attribute
    std::vector<bool> AttDone;      // per attribute
    // Per attribute, the function as the user's last judgement in this run left it; a page may rebuild
    // the working points afterwards for its own display (another technique, another size), which is no
    // judgement. Empty until a judgement ends, and again after Restore or a widened range.
    std::vector<std::optional<AttFunction>> JudgedFunction;
    std::int16_t CurSmpPointID = 0;
    std::vector<SeqPoint> SeqPoints;
    // The category page opens with seven categories one step apart; the frmVFS window reads
    // these also for a category function built in an earlier run.
    std::int16_t CatSize = 7;
    float CatScaleFactor = 1;
};

struct CvnMainData {
    DecisionData decision;
    ReceivedVFunData received;
    WorkingVFunData working;
    RunState run;
};

// Derives the working ranges, best and worst scores, middle scores, parameters and function types
// from the received data when the user leaves the ranges step of the settings page.
void InitVFunWorkData(CvnMainData& data);

// Starts the working techniques and sample points from the received ones, as the host's hand-over does
// before any page opens.
void TakeReceivedFunctions(CvnMainData& data);

// Copies the received ranges into the working ones and sizes the per-attribute flags, as the settings
// page does when it loads.
void LoadWorkingRanges(CvnMainData& data);

// The orientation of working AttProperty(att): true for benefit-oriented.
bool isBenefit(const CvnMainData& data, int att);
// The working sample size of att, rounded and limited to 1..11.
int workingSmpSize(const CvnMainData& data, int att);
// Working sample points 0 to n - 1 of att as node lists.
std::vector<double> workingNodesX(const CvnMainData& data, int att, int n);
std::vector<double> workingNodesY(const CvnMainData& data, int att, int n);

} // namespace curvana
