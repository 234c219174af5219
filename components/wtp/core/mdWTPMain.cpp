/*
 * Divides the decision's attributes into a benefit and a cost list, and maps a group position back
 * to an attribute index, which works only after BuildAttGroupLists has filled the lists and
 * counts.
 */
#include "mdWTPMain.h"

#include <decision/CountBenefitAtts.h>

#include <platform/core/Conversions.h>

#include <algorithm>
#include <utility>

namespace paywick {

void BuildAttGroupLists(WtpMainData& data)
{
    const int n = std::clamp(data.AttNum(), 0, common::MaxAttributes);
    std::vector<Integer> b;
    std::vector<Integer> c;
    const double bRef = platform::CDbl(data.DocWeights.BRefAttID);
    const double cRef = platform::CDbl(data.DocWeights.CRefAttID);
    for (int i = 0; i < n; ++i) {
        if (common::IsBenefitAtt(data.DocAttributes.AttProperty[i])) {
            // The size before the push is the position attribute i is about to take: if attributes
            // 0 and 2 are benefits and the reference is 2, BRefPos becomes 1.
            if (bRef == i)
                data.BRefPos = static_cast<Integer>(b.size());
            b.push_back(static_cast<Integer>(i));
        } else {
            if (cRef == i)
                data.CRefPos = static_cast<Integer>(c.size());
            c.push_back(static_cast<Integer>(i));
        }
    }
    // The counts are taken before the spare zeros are appended, so they cover real attributes
    // only.
    data.BAttCount = static_cast<Integer>(b.size());
    data.CAttCount = static_cast<Integer>(c.size());
    b.push_back(0);
    c.push_back(0);
    data.BAttList = std::move(b);
    data.CAttList = std::move(c);
}

int AttOfPosition(const WtpMainData& data, int p)
{
    return p < data.BAttCount ? data.BAttList[p] : data.CAttList[p - data.BAttCount];
}

} // namespace paywick
