// The attribute list of a technique page: every attribute by name, those already judged marked.
#pragma once

#include <mdCvnMain.h>

namespace platform {
class ComboBox;
}

namespace curvana {

// Fills the list with the attribute names, " ¤ " before each attribute already judged (AttDone), and
// selects the entry that was selected before. Selecting it raises the list's Click at once, as the
// classic list did; callers that must not react to it guard their handler around the call.
void FillAttList(platform::ComboBox& list, const CvnMainData& data);

} // namespace curvana
