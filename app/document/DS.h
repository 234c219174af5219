// The decision situation's paragraph indent and right margin, set after a decision file is opened.
#pragma once

namespace platform {
class RichTextBox;
}

namespace document {

class frmTemplate;

// Lines wrap 380 twips before the box's right edge. Set before a text is loaded, the text is laid out once,
// at that width.
void WrapDecisionSituation(platform::RichTextBox& RTBoxDS);
// The current selection's paragraph indented 120 twips, and the wrap above.
void FormatDecisionSituation(platform::RichTextBox& RTBoxDS);
// The same on the window's decision situation RTBoxDS.
void FormatDecisionSituation(frmTemplate& window);

} // namespace document
