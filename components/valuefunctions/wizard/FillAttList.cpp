/*
 * Rebuilds the attribute list while keeping the selection; entry j of the list stands for
 * attribute j.
 */
#include "FillAttList.h"

#include <platform/core/Conversions.h>
#include <platform/controls/ListControls.h>

namespace curvana {

void FillAttList(platform::ComboBox& list, const CvnMainData& data)
{
    static const QString doneMark = QStringLiteral(" \u00A4 ");
    const int selected = list.listIndex();
    list.clearItems();
    for (int j = 0; j < data.decision.AttNum; ++j) {
        const QString name = data.decision.AttName.contains(j) ? platform::CStr(data.decision.AttName(j)) : QString();
        // AttDone may be shorter than AttNum; attributes beyond its end count as not judged.
        const bool done = j < static_cast<int>(data.run.AttDone.size()) && data.run.AttDone[j];
        list.addItem(done ? doneMark + name : name);
    }
    list.setListIndex(selected);
}

} // namespace curvana
