// One attribute's value preference region: the interval of its weight ratio to its group's reference
// attribute, with a point ratio inside it. Single precision, as the decision data hand the ratios over.
#pragma once

namespace dea {

struct ValuePrefRegion {
    float Lower = 0;
    float Value = 0;
    float Upper = 0;

    friend bool operator==(const ValuePrefRegion&, const ValuePrefRegion&) = default;
};

} // namespace dea
