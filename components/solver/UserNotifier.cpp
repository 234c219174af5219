/*
 * Forwards each solver notification straight to a platform call, keeping no state and handing
 * nothing back to the solver.
 */
#include "UserNotifier.h"

#include <platform/ui/MsgBox.h>

namespace simplo {

void UserNotifier::iterationLimitReached()
{
    // OK is the only button, so there is no choice to read back.
    platform::MsgBox(QStringLiteral("Simplo program excesses the maximum iteration times. Please adjust the settings "
                                    "for linear programming model and restart."),
                     platform::vbOKOnly + platform::vbInformation,
                     QStringLiteral("Revised Simplex Method for Simplo program"));
}

void UserNotifier::beep()
{
    platform::Beep();
}

} // namespace simplo
