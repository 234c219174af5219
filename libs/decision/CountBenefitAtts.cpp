/*
 * Sorts attributes into benefit, cost or neither by the number their orientation text reads as,
 * and counts the benefit ones. The other functions go through the GroupOf that takes a text, so a
 * change there reaches the count as well.
 */
#include "CountBenefitAtts.h"

#include <platform/core/Conversions.h>

#include <algorithm>

namespace common {

AttGroup GroupOf(const QString& AttProperty)
{
    const double orientation = platform::Val(AttProperty);
    if (orientation == 0)
        return AttGroup::Benefit;
    return orientation == 1 ? AttGroup::Cost : AttGroup::Other;
}

AttGroup GroupOf(const DocAttributes& records, int att)
{
    return GroupOf(records.AttProperty.at(static_cast<std::size_t>(att)));
}

bool IsBenefitAtt(const QString& AttProperty) { return GroupOf(AttProperty) == AttGroup::Benefit; }

int CountBenefitAtts(const DocAttributes& attributes, int AttNum)
{
    const int n = std::min(AttNum, MaxAttributes);
    int count = 0;
    for (int j = 0; j < n; ++j)
        if (IsBenefitAtt(attributes.AttProperty[j]))
            ++count;
    return count;
}

} // namespace common
