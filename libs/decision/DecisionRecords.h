// The records of one decision document, as the decision file holds them (fourteen groups in file order).
//
// Every record is a plain value type with the designed field names. A value-initialised record
// (`DocScores{}`) is the fresh state: zeros, empty texts, Empty values. Arrays hold all entries up to
// the format's bounds; AttNum, AltNum and TotalCritNum tell how many are in use.
#pragma once

#include "FixedGrid.h"

#include <platform/core/Integer.h>
#include <platform/core/Variant.h>

#include <QString>

#include <array>
#include <cstdint>

namespace common {

using platform::Variant;
using platform::Integer;

inline constexpr int MaxAttributes = 31;   // attributes 0..30
inline constexpr int MaxAlternatives = 51; // alternatives 0..50
inline constexpr int MaxCritNodes = 50;    // criterion nodes 1..50; element 0 of node arrays is unused
inline constexpr int NodeArraySize = MaxCritNodes + 1;
inline constexpr int HierarchyLevels = 6;  // LevelCritNum 0..5
inline constexpr int MaxSamplePoints = 11; // value-function sample points 0..10
inline constexpr int PCMatrixOrder = 10;   // pairwise-comparison matrices 0..9 by 0..9
inline constexpr int MaxPCElements = 9;    // CritNum of a pairwise-comparison record

// SelMCDAMethod codes.
inline constexpr Integer ModelMAVT = 0;
inline constexpr Integer ModelAHP = 1;
inline constexpr Integer ModelDEA = 5;

// Group 1.
struct DecisionFileHeader {
    QString FormatTag; // "2000" once saved; never checked on reading
    QString Reserved1;
    QString Reserved2;
    QString DecisionTitle;
    QString DecisionGoal;
    QString SituationText; // plain-text copy of the decision situation, see makeSituationText
    Integer SelMCDAMethod = 0;
    Integer CritCount = 0; // criteria below the overall objective: TotalCritNum - 1
    Integer AttNum = 0;
    Integer AltNum = 0;

    friend bool operator==(const DecisionFileHeader&, const DecisionFileHeader&) = default;
};

inline constexpr const char* CurrentFormatTag = "2000";

// The solver settings that travel with a document.
struct SolverSettings {
    Integer IterationTimes = 0;
    double ZeroApproxVal = 0;

    friend bool operator==(const SolverSettings&, const SolverSettings&) = default;
};

// Group 2: 30 bytes, no strings.
struct DocStatus {
    Integer WorkflowStage = 0;
    Integer HierarchyArrange = 0; // 1 horizontal, 0 vertical
    Integer HierarchyProtected = 0;
    Integer TablePivoted = 0;
    Integer TableArrangement = 0;
    Integer ScoresProtected = 0;
    SolverSettings SimplexSettings;
    double SpareValue = 0;

    friend bool operator==(const DocStatus&, const DocStatus&) = default;
};

// Group 3.
struct DocAlternatives {
    std::array<QString, MaxAlternatives> AltName;
    std::array<QString, MaxAlternatives> AltDescription;

    friend bool operator==(const DocAlternatives&, const DocAlternatives&) = default;
};

// Group 4.
struct DocAttributes {
    std::array<QString, MaxAttributes> AttName;
    std::array<QString, MaxAttributes> AttDefinition;
    std::array<QString, MaxAttributes> AttProperty; // "0" benefit, anything else cost
    std::array<Integer, MaxAttributes> AttCritID{}; // node 1..50 standing for the attribute

    friend bool operator==(const DocAttributes&, const DocAttributes&) = default;
};

// Group 5: performance scores, indexed (alternative, attribute).
struct DocScores {
    FixedGrid<Variant, MaxAlternatives, MaxAttributes> AltPScore;

    friend bool operator==(const DocScores&, const DocScores&) = default;
};

// Group 6: single-attribute values, indexed (alternative, attribute).
struct DocValues {
    FixedGrid<double, MaxAlternatives, MaxAttributes> AttVData;

    friend bool operator==(const DocValues&, const DocValues&) = default;
};

// Group 7: per attribute unless noted.
struct DocValueFunctions {
    std::array<double, MaxAttributes> ScoreMinimum{};
    std::array<double, MaxAttributes> ScoreMaximum{};
    std::array<double, MaxAttributes> ScoreMiddle{};
    std::array<double, MaxAttributes> ScoreSpare1{};
    std::array<double, MaxAttributes> ScoreSpare2{};
    Integer MaxVal = 0; // value scale of every function: 1 or 100
    std::array<Integer, MaxAttributes> VFTechniqueID{};
    std::array<Integer, MaxAttributes> SmpSize{}; // at most MaxSamplePoints
    FixedGrid<Variant, MaxAttributes, MaxSamplePoints> SmpX; // (attribute, sample point)
    FixedGrid<Variant, MaxAttributes, MaxSamplePoints> SmpY;
    std::array<Integer, MaxAttributes> VFunType{}; // 0 linear, 1 non-linear
    std::array<double, MaxAttributes> VFunParA{};
    std::array<double, MaxAttributes> VFunParB{};
    std::array<double, MaxAttributes> VFunParC{};
    std::array<double, MaxAttributes> VFunParD{};

    // The fourth and fifth fields by their meaning: the score of value 0 and the score of value 1.
    std::array<double, MaxAttributes>& ScoreWorst() { return ScoreSpare1; }
    const std::array<double, MaxAttributes>& ScoreWorst() const { return ScoreSpare1; }
    std::array<double, MaxAttributes>& ScoreBest() { return ScoreSpare2; }
    const std::array<double, MaxAttributes>& ScoreBest() const { return ScoreSpare2; }

    friend bool operator==(const DocValueFunctions&, const DocValueFunctions&) = default;
};

// Group 8.
struct DocWeights {
    QString VJType; // weighting method key, "No approach used" when none
    // The reference attribute: of MAVT direct rating, or of the benefit group in DEA (also called RefAttID).
    Variant BRefAttID;
    Variant CRefAttID; // DEA: reference attribute of the cost group
    Variant RefAttWR;  // DEA: weight ratio between the two reference attributes
    std::array<double, MaxAttributes> Weights{};
    std::array<double, MaxAttributes> WeightsH{};
    std::array<double, MaxAttributes> WeightsL{};
    QString SpareText;

    Variant& RefAttID() { return BRefAttID; }
    const Variant& RefAttID() const { return BRefAttID; }

    friend bool operator==(const DocWeights&, const DocWeights&) = default;
};

// Group 9.
struct DocResults {
    QString ResultModel;
    std::array<Variant, MaxAttributes> FinalWeights;
    std::array<Variant, MaxAttributes> FinalWeightsU;
    std::array<Variant, MaxAttributes> FinalWeightsL;
    std::array<Variant, MaxAlternatives> AltPriorityVal;
    std::array<Variant, MaxAlternatives> AltPriOrder;

    friend bool operator==(const DocResults&, const DocResults&) = default;
};

// Group 10: the criteria hierarchy; node k at index k (1..TotalCritNum).
struct DocHierarchy {
    Integer TotalCritNum = 0; // nodes including the overall objective; repeat count of groups 11 and 12
    std::array<Integer, HierarchyLevels> LevelCritNum{};
    float HierarchyLeft = 0;
    float HierarchyTop = 0;
    std::array<QString, NodeArraySize> CritName;
    std::array<QString, NodeArraySize> CritProperty;
    std::array<QString, NodeArraySize> CritDefinition;
    std::array<QString, NodeArraySize> CritTag;
    std::array<Integer, NodeArraySize> SubCritNum{};

    friend bool operator==(const DocHierarchy&, const DocHierarchy&) = default;
};

// Group 11: the pairwise comparisons of one criterion node.
struct DocPCData {
    Integer Created = 0; // -1 once the node's comparisons hold judgements
    Integer CritNum = 0; // compared elements, at most MaxPCElements
    Integer SelScaleType = 0;
    FixedGrid<Variant, PCMatrixOrder, PCMatrixOrder> ElementLow;
    FixedGrid<Variant, PCMatrixOrder, PCMatrixOrder> Element;
    FixedGrid<Variant, PCMatrixOrder, PCMatrixOrder> ElementHigh;

    friend bool operator==(const DocPCData&, const DocPCData&) = default;
};

// Group 12, first record per node: the node's box as drawn.
struct CritBoxRecord {
    QString Caption;
    float Left = 0;
    float Height = 0;
    float Top = 0;
    QString Tag;
    float Width = 0;
    Variant BackColor; // colours are Long values
    Variant BorderColor;
    Variant FillFrameColor;
    Integer BorderWidth = 0;
    Integer BorderStyle = 0;
    QString Font;
    Integer FontSize = 0;
    Integer Shape = 0;
    Integer Visible = 0; // -1 visible

    friend bool operator==(const CritBoxRecord&, const CritBoxRecord&) = default;
};

// Group 12, second record per node: the line joining the node's box to its parent's.
struct CritLineRecord {
    std::int32_t BorderColor = 0;
    Integer BorderStyle = 0;
    Integer BorderWidth = 0;
    QString Tag;
    Integer Visible = 0; // -1 visible
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;

    friend bool operator==(const CritLineRecord&, const CritLineRecord&) = default;
};

// Group 12: box and line of node k at index k.
struct DocHierarchyShapes {
    std::array<CritBoxRecord, NodeArraySize> CritBox;
    std::array<CritLineRecord, NodeArraySize> CritLine;

    friend bool operator==(const DocHierarchyShapes&, const DocHierarchyShapes&) = default;
};

// Group 13: the trade-off points of one attribute.
struct DocABCoords {
    Variant AX;
    Variant AY;
    Variant BX;
    Variant BY;
    Integer AOrientation = 0;
    Variant ALX;
    Variant ALY;
    Variant AUX;
    Variant AUY;

    friend bool operator==(const DocABCoords&, const DocABCoords&) = default;
};

// All fourteen groups of one document. Group 14, the DEA attribute weights, belongs to the document
// (one matrix per document, never shared), indexed (alternative, attribute) from 0; not dimensioned
// until weights are computed or a DEA file is read.
struct DecisionRecords {
    common::DecisionFileHeader DecisionFileHeader;
    common::DocStatus DocStatus;
    common::DocAlternatives DocAlternatives;
    common::DocAttributes DocAttributes;
    common::DocScores DocScores;
    common::DocValues DocValues;
    common::DocValueFunctions DocValueFunctions;
    common::DocWeights DocWeights;
    common::DocResults DocResults;
    common::DocHierarchy DocHierarchy;
    std::array<common::DocPCData, NodeArraySize> DocPCData; // node k at index k
    common::DocHierarchyShapes DocHierarchyShapes;
    std::array<common::DocABCoords, MaxAttributes> DocABCoords; // attribute j at index j
    platform::VariantArray DEAAttWeights;

    friend bool operator==(const DecisionRecords&, const DecisionRecords&) = default;
};

} // namespace common

namespace common {

// The plain-text copy of the decision situation kept in the header: a text longer than 4096 characters
// becomes its first 4096 characters and "...", any other text is followed by " ¤ ". A text that ends with
// " ¤ " already (the plain copy shown when the rich text was missing) keeps that one.
QString makeSituationText(const QString& plainText);

} // namespace common
