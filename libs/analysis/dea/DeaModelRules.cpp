/*
 * Checks whether a DEA model and its values can be evaluated, and words the messages for the user.
 * Each check returns the first text that applies, or an empty string when it finds nothing to
 * refuse. CheckDeaModel builds on CheckGroupSizes and CheckGroup, while CheckDeaValues looks at
 * the alternatives' values independently of the regions.
 */
#include "DeaModelRules.h"

#include "CornerWeights.h"

#include <algorithm>

namespace dea {

const QString NeedsBothGroupsText =
    QStringLiteral("DEA needs at least one benefit-oriented and one cost-oriented attribute.");
// The limits 13 and 1000000 are typed into these texts, so a change to MaxGroupAttributes or
// MaxBound has to be repeated here.
const QString GroupTooLargeText = QStringLiteral("DEA can evaluate at most 13 attributes in each group.");
const QString UnusableRegionsText =
    QStringLiteral("The selected value preference regions cannot be used for DEA: every bound must be a number "
                   "from 0 to 1000000, and the weights of a group must not all be 0.");

const QString NeedsAlternativesText = QStringLiteral("DEA needs at least one alternative to evaluate.");
const QString UnusableValuesText =
    QStringLiteral("The single-attribute values cannot be used for DEA: every value must be a number from 0 to "
                   "the value scale, and the value scale must be at least 1.");

QString CheckGroupSizes(int benefitCount, int costCount)
{
    if (benefitCount <= 0 || costCount <= 0)
        return NeedsBothGroupsText;
    if (benefitCount > MaxGroupAttributes || costCount > MaxGroupAttributes)
        return GroupTooLargeText;
    return {};
}

QString CheckDeaModel(std::span<const ValuePrefRegion> benefit, std::span<const ValuePrefRegion> cost)
{
    // Sizes go first because CheckGroup's size problems would otherwise all be reported as
    // unusable regions.
    if (QString refusal = CheckGroupSizes(static_cast<int>(benefit.size()), static_cast<int>(cost.size()));
        !refusal.isEmpty())
        return refusal;
    if (CheckGroup(benefit) != GroupProblem::None || CheckGroup(cost) != GroupProblem::None)
        return UnusableRegionsText;
    return {};
}

QString CheckDeaValues(const common::DocValues& values, int altNum, int attNum, int MaxVal)
{
    if (altNum < 1)
        return NeedsAlternativesText;
    if (MaxVal < 1)
        return UnusableValuesText;
    // The counts are capped at the document's maximum dimensions, so larger arguments do not lead
    // to reads beyond them.
    for (int j = 0; j < std::min(attNum, common::MaxAttributes); ++j)
        for (int i = 0; i < std::min(altNum, common::MaxAlternatives); ++i) {
            const double v = values.AttVData(i, j);
            // Written so that NaN fails as well.
            if (!(v >= 0 && v <= MaxVal))
                return UnusableValuesText;
        }
    return {};
}

QString NoOptimumText(const QStringList& trimmedNames)
{
    if (trimmedNames.isEmpty())
        return {};
    return QStringLiteral("The DEA model has no optimal solution for: ") + trimmedNames.join(QStringLiteral(", "))
        + QStringLiteral(". Their scores are shown as 0.");
}

} // namespace dea
