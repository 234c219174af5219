/*
 * Filters keys for a score box by zeroing paste shortcuts and printable characters other than
 * digits and the point.
 */
#include "ScoreBoxKeys.h"

#include "CheckPeriod.h"

#include <platform/core/KeyCodes.h>
#include <platform/drawing/PictureBox.h>

namespace common {

void FilterScoreKeyDown(int& keyCode, int shift)
{
    if ((keyCode == platform::vbKey::Insert && (shift & platform::ShiftMask)) ||
        (keyCode == 'V' && (shift & platform::CtrlMask)))
        keyCode = 0;
}

bool FilterScoreKeyPress(platform::TextBox& box, int& keyAscii)
{
    // 22 is the control character that Ctrl+V produces.
    if (keyAscii == 22) {
        keyAscii = 0;
        return false;
    }
    // Enter keeps its code and is the one key reported as true.
    if (keyAscii == 13)
        return true;
    if (keyAscii >= 32) {
        CheckPeriod(box);
        if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != '.')
            keyAscii = 0;
    }
    return false;
}

} // namespace common
