// The DEA weight ratios as both information tables show them: a benefit-oriented and a cost-oriented
// group, each under its caption row, one row per attribute with its name, its ratio label against the
// group's reference ("Wb2/Wb1", "Wc1/Wc3") and its value preference region; "¤" marks the reference's row.
// The value-judgement table writes them from the document's weights, the results table from its results,
// at another row and with its own caption style.
#pragma once

#include "InfoTableCells.h"

#include <decision/DecisionRecords.h>

#include <platform/core/Variant.h>

#include <array>

namespace tables {

// The ratios of every attribute: the point value and the bounds of its ratio to its group's reference.
struct DeaRatios {
    const std::array<platform::Variant, common::MaxAttributes>& point;
    const std::array<platform::Variant, common::MaxAttributes>& upper;
    const std::array<platform::Variant, common::MaxAttributes>& lower;
};

struct DeaGroupInput {
    const common::DocAttributes& attributes;
    int AttNum;
    const platform::Variant& BRefAttID;
    const platform::Variant& CRefAttID;
    // Caption cells of column 1; those of columns 2 and 3 are centred, bold and blue in both tables.
    CellStyle nameCaptionStyle;
};

// Where the groups stand, worked out while their captions are written.
struct DeaGroupRows {
    int benefitCaptionRow = 0;
    int costCaptionRow = 0;
    int benefitRefPosition = 0; // 1-based among the benefit attributes; 0: no benefit attribute is the reference
    int costRefPosition = 0;    // likewise among the attributes that are not benefit-oriented
};

// Both caption rows: the benefit group's at firstCaptionRow, the cost group's two rows below the last
// benefit row (one row between them stays empty).
DeaGroupRows WriteDeaGroupCaptions(platform::FlexGrid& grid, int firstCaptionRow, const DeaGroupInput& input);
// The attribute rows of both groups under the captions written before.
void WriteDeaGroupAttributes(platform::FlexGrid& grid, const DeaGroupRows& rows, const DeaGroupInput& input,
                             const DeaRatios& ratios);

} // namespace tables
