// Step 3 of the DEA page: the choice between narrowing the intervals and testing robustness.
#include "DeaPageLayout.h"
#include "frmPlvDEA.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>

namespace prilvane {

using namespace dea_layout;

// Fills panel 3, which must already exist. The introduction is a child of the panel, while the
// option buttons and their explanations are children of the frame, so their positions count from
// the frame's corner.
void frmPlvDEA::buildApproachStep()
{
    using platform::moveControl;
    platform::PictureBox& step = *picTabs[3];
    // The label numbers do not follow the order on screen: 0 is the introduction, 2 explains the
    // robustness option at 780, and 1 explains the narrowing option at 1860.
    lblStep4[0] = new platform::Label(QStringLiteral("    To seek for the most preferred alternative, you may make "
                                                     "further discrimination between alternatives."),
                                      &step);
    moveControl(*lblStep4[0], 240, 300, PageWidth - 480, 495);
    lblStep4[0]->setWordWrap(true);
    frameApproach = new platform::Frame(QStringLiteral("Selected approach for discrimination"), &step);
    moveControl(*frameApproach, 240, 960, PageWidth - 480, 2640);
    optAppRobustness = new platform::OptionButton(QStringLiteral("Investigating efficiency robustness"), frameApproach);
    moveControl(*optAppRobustness, 240, 420, 6000, 315);
    lblStep4[2] = new platform::Label(
        QStringLiteral("    (if you would like to test robustnesses of valued-efficiencies of the alternatives witnin "
                       "the whole  value preference regions)"),
        frameApproach);
    // Starting at 600 instead of 240 indents the text under its option. The width is 12000 - 1440
    // = 10560, so it ends at 11160, inside the frame's 11520.
    moveControl(*lblStep4[2], 600, 780, PageWidth - 1440, 495);
    lblStep4[2]->setWordWrap(true);
    optAppCones = new platform::OptionButton(QStringLiteral("Narrowing down the value preference regions"), frameApproach);
    moveControl(*optAppCones, 240, 1500, 6000, 315);
    lblStep4[1] = new platform::Label(QStringLiteral("    (if you would like to adjust the previous value judgments)"),
                                      frameApproach);
    moveControl(*lblStep4[1], 600, 1860, PageWidth - 1440, 495);
    lblStep4[1]->setWordWrap(true);
}

} // namespace prilvane
