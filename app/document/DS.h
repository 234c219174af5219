// The decision situation's paragraph indent and right margin, set after a decision file is opened.
#pragma once

namespace platform {
class RichTextBox;
}

namespace document {

class frmTemplate;

// The current selection's paragraph indented 120 twips; lines wrap 380 twips before the box's right edge.
void FormatDecisionSituation(platform::RichTextBox& RTBoxDS);
// The same on the window's decision situation RTBoxDS.
void FormatDecisionSituation(frmTemplate& window);

} // namespace document
