/*
 * Sets the paragraph indent and wrap width of the decision situation box; the window overload
 * passes its own box on to the other.
 */
#include "DS.h"

#include "frmTemplate.h"

#include <platform/controls/ControlProperties.h>
#include <platform/richtext/RichTextBox.h>

#include <cmath>

namespace document {

void WrapDecisionSituation(platform::RichTextBox& RTBoxDS)
{
    // The width is rounded before the subtraction: 5000.6 becomes 5001 and the margin 4621.
    RTBoxDS.setRightMargin(static_cast<int>(std::lround(platform::controlWidth(RTBoxDS))) - 380);
}

void FormatDecisionSituation(platform::RichTextBox& RTBoxDS)
{
    RTBoxDS.setSelIndent(120);
    WrapDecisionSituation(RTBoxDS);
}

void FormatDecisionSituation(frmTemplate& window)
{
    FormatDecisionSituation(*window.RTBoxDS);
}

} // namespace document
