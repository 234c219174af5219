/*
 * Turns attribute data and weight intervals into the texts and column widths of a five-column
 * grid, one group of attributes at a time. The rows take two passes over the attributes: the first
 * finds the reference's running number, which the ratio symbol of each row needs, and the second
 * writes the cells.
 */
#include "RatioGridTexts.h"

#include <decision/CountBenefitAtts.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>

namespace tlvdea {

namespace {

int whole(double twips) { return static_cast<int>(platform::roundHalfEven(twips)); }

QString bound(const Variant& v) { return platform::Format(v, QStringLiteral("0.00")); }

} // namespace

const std::array<QString, RatioGridCols>& RatioGridHeaders()
{
    static const std::array<QString, RatioGridCols> headers{QStringLiteral("ID"), QStringLiteral("Attributes"),
                                                            QStringLiteral("Weights"), QStringLiteral("Weight ratios"),
                                                            QStringLiteral("Ratio ranges")};
    return headers;
}

std::array<int, RatioGridCols> RatioGridWidths(double weightsTextWidth, double ratiosTextWidth, double gridWidth)
{
    // The grid width is rounded before the integer division, so 1000.6 twips become 1001 and then
    // 333.
    return {whole(weightsTextWidth), whole(gridWidth) / 3, whole(1.6 * weightsTextWidth), whole(1.6 * ratiosTextWidth),
            whole(2.5 * ratiosTextWidth)};
}

std::vector<RatioGridRow> RatioGridRows(const TlvMainData& d, Group group)
{
    const common::AttGroup attGroup = group == Group::Benefit ? common::AttGroup::Benefit : common::AttGroup::Cost;
    const int reference = group == Group::Benefit ? d.BRefAttID : d.CRefAttID;
    const QString symbol = group == Group::Benefit ? QStringLiteral("Wb") : QStringLiteral("Wc");
    const auto inGroup = [&](int i) { return common::GroupOf(d.AttProperty(i)) == attGroup; };

    // The reference's own running number in its group.
    int r = 0;
    // The reference is counted before the loop stops: with group members at indices 0, 2 and 3 and
    // reference 2, r ends as 2 and the ratios read Wb1/Wb2, Wb2/Wb2, Wb3/Wb2.
    for (int i = 0; i < d.AttNum(); ++i) {
        if (inGroup(i))
            ++r;
        if (i == reference)
            break;
    }

    std::vector<RatioGridRow> rows;
    int k = 0;
    for (int i = 0; i < d.AttNum(); ++i) {
        if (!inGroup(i))
            continue;
        // Counts group members only, so it differs from i + 1 once an attribute outside the group
        // has come earlier.
        ++k;
        const QString weight = symbol + QString::number(k);
        const QString range = i == reference ? platform::CStr(d.Weights(i))
                                             : bound(d.WeightsL(i)) + QStringLiteral(",     ") + bound(d.WeightsH(i));
        rows.push_back({QString::number(k), d.AttName(i).trimmed(), weight,
                        weight + u'/' + symbol + QString::number(r), range});
    }
    return rows;
}

} // namespace tlvdea
