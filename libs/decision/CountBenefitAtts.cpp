#include "CountBenefitAtts.h"

#include <platform/core/Conversions.h>

#include <algorithm>

namespace common {

bool IsBenefitAtt(const QString& AttProperty) { return platform::Val(AttProperty) == 0; }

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
