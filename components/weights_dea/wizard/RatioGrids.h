// The result grids of both judgement pages: the benefit grid gridBVJ and the cost grid gridCVJ, laid out
// and filled from the wizard's ratios. The pages call them from their Next in the order SetJVTableB,
// SetJVTableC, Fill_gridBVJ, Fill_gridCVJ; the widths are measured in the page's own font.
#pragma once

#include <mdTlvMain.h>

class QWidget;

namespace platform {
class FlexGrid;
}

namespace tlvdea {

// Five columns, the group's attribute count plus the header row, centred columns, the headers.
void SetJVTableB(platform::FlexGrid& gridBVJ, const QWidget& page, const TlvMainData& d);
void SetJVTableC(platform::FlexGrid& gridCVJ, const QWidget& page, const TlvMainData& d);
// One row per attribute of the group, in attribute order.
void Fill_gridBVJ(platform::FlexGrid& gridBVJ, const TlvMainData& d);
void Fill_gridCVJ(platform::FlexGrid& gridCVJ, const TlvMainData& d);

} // namespace tlvdea
