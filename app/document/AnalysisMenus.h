// The sensitivity-analysis items of a document window's Analysis menu, by the document's model.
#pragma once

namespace document {
class frmTemplate;
}

namespace document {

// MAVT (0) and AHP (1) show only the MAVT bar chart, DEA (5) only the three DEA charts; any other model
// code changes nothing. The gradient and scroll charts stay hidden for every model.
void ShowSAMenus(document::frmTemplate& window, int slot);

} // namespace document
