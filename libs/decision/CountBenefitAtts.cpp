#include "CountBenefitAtts.h"

#include <platform/core/Conversions.h>

#include <algorithm>

namespace common {

int CountBenefitAtts(const DocAttributes& attributes, int AttNum)
{
    int count = 0;
    for (int j = 0; j < std::min(AttNum, MaxAttributes); ++j)
        if (platform::Val(attributes.AttProperty[static_cast<std::size_t>(j)]) == 0)
            ++count;
    return count;
}

} // namespace common
