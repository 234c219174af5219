/*
 * Lays out a decision's attributes in two groups of grid rows, benefit above cost, with a ratio
 * label and a region per row. The work takes two passes that share DeaGroupRows:
 * WriteDeaGroupCaptions writes both caption rows and finds where each group's reference stands,
 * then WriteDeaGroupAttributes fills the rows below from that record. The captions must come
 * first, and both calls need the same input, or labels and rows no longer match.
 */
#include "DeaRatioGroups.h"

#include "InfoTableTexts.h"

#include <decision/CountBenefitAtts.h>

#include <platform/core/Conversions.h>

#include <algorithm>

namespace tables {

namespace {

using platform::Variant;

const QChar ReferenceMark(0x00A4);
// Sets the alignment alone, so the mark takes the boldness and colour its cell already has.
constexpr CellStyle MarkStyle{platform::FlexGrid::AlignRightCenter, std::nullopt, std::nullopt};

// Keeps the loops inside the fixed attribute arrays: a negative count reads as 0, one above
// MaxAttributes as MaxAttributes.
int attributeCount(const DeaGroupInput& input) { return std::clamp(input.AttNum, 0, common::MaxAttributes); }

bool isBenefit(const DeaGroupInput& input, int j) { return common::IsBenefitAtt(input.attributes.AttProperty[j]); }

// Cost rows take the attributes whose orientation reads exactly 1; the cost reference position counts
// every attribute that is not benefit-oriented.
bool isCostRow(const DeaGroupInput& input, int j)
{
    return common::GroupOf(input.attributes, j) == common::AttGroup::Cost;
}

// Reference ids are compared with the attribute index by value: Empty reads 0, Integer 2 equals Double 2.
bool isReference(const Variant& id, int j) { return platform::CDbl(id) == j; }

void writeCaptions(platform::FlexGrid& grid, int row, const QString& groupCaption, const CellStyle& nameStyle)
{
    WriteCell(grid, row, 1, nameStyle, groupCaption);
    WriteCell(grid, row, 2, CentredCaptionStyle, QStringLiteral("WEIGHT RATIOS"));
    WriteCell(grid, row, 3, CentredCaptionStyle, QStringLiteral("THE VALUE PREFERENCE REGION"));
}

void writeAttribute(platform::FlexGrid& grid, int row, int j, const QString& label, bool reference,
                    const DeaGroupInput& input, const DeaRatios& ratios)
{
    // The name gets a style of its own: a name written where a caption stood before must not show bold blue.
    WriteCell(grid, row, 1, LeftValueStyle, input.attributes.AttName[j]);
    WriteCell(grid, row, 2, CentredValueStyle, label);
    // Column 0 is written for the reference row alone; the other rows leave that cell as it
    // stands.
    if (reference) {
        WriteCell(grid, row, 0, MarkStyle, QString(ReferenceMark));
        WriteCell(grid, row, 3, CentredValueStyle, ReferenceRatioText(ratios.point[j]));
    } else {
        WriteCell(grid, row, 3, CentredValueStyle, RegionText(ratios.lower[j], ratios.upper[j], ratios.point[j]));
    }
}

} // namespace

DeaGroupRows WriteDeaGroupCaptions(platform::FlexGrid& grid, int firstCaptionRow, const DeaGroupInput& input)
{
    DeaGroupRows rows;
    rows.benefitCaptionRow = firstCaptionRow;
    writeCaptions(grid, firstCaptionRow, QStringLiteral("BENEFIT-ORIENTED ATTRIBUTES"), input.nameCaptionStyle);
    const int n = attributeCount(input);
    const int B = common::CountBenefitAtts(input.attributes, n);
    int benefit = 0, cost = 0;
    for (int j = 0; j < n; ++j) {
        if (isBenefit(input, j)) {
            ++benefit;
            if (isReference(input.BRefAttID, j))
                rows.benefitRefPosition = benefit;
        } else {
            ++cost;
            if (isReference(input.CRefAttID, j))
                rows.costRefPosition = cost;
        }
    }
    // With firstCaptionRow 4 and B = 3, the benefit rows are 5 to 7, row 8 stays empty and the
    // cost caption goes to row 9; without benefit attributes it would go to row 6.
    rows.costCaptionRow = firstCaptionRow + B + 2;
    writeCaptions(grid, rows.costCaptionRow, QStringLiteral("COST-ORIENTED ATTRIBUTES"), input.nameCaptionStyle);
    return rows;
}

void WriteDeaGroupAttributes(platform::FlexGrid& grid, const DeaGroupRows& rows, const DeaGroupInput& input,
                             const DeaRatios& ratios)
{
    const int n = attributeCount(input);
    int k = 0;
    for (int j = 0; j < n; ++j)
        if (isBenefit(input, j)) {
            // k numbers the benefit attributes from 1 in document order, the same count that gave
            // benefitRefPosition: if attributes 0 and 2 are benefit-oriented and 2 is the
            // reference, the labels read Wb1/Wb2 and Wb2/Wb2.
            ++k;
            writeAttribute(grid, rows.benefitCaptionRow + k, j,
                           QStringLiteral("Wb%1/Wb%2").arg(k).arg(rows.benefitRefPosition),
                           isReference(input.BRefAttID, j), input, ratios);
        }
    int m = 0;
    for (int j = 0; j < n; ++j)
        if (isCostRow(input, j)) {
            ++m;
            writeAttribute(grid, rows.costCaptionRow + m, j, QStringLiteral("Wc%1/Wc%2").arg(m).arg(rows.costRefPosition),
                           isReference(input.CRefAttID, j), input, ratios);
        }
}

} // namespace tables
