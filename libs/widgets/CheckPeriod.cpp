/*
 * Looks for a second point in the text and deletes the character before the caret by selecting and
 * replacing it.
 */
#include "CheckPeriod.h"

#include <platform/controls/TextBox.h>

namespace common {

void CheckPeriod(platform::TextBox& box)
{
    const QString text = box.text();
    const int first = text.indexOf(QLatin1Char('.'));
    if (first < 0 || text.indexOf(QLatin1Char('.'), first + 1) < 0)
        return;
    const int caret = box.selStart();
    if (caret < 1) // nothing was typed before the caret
        return;
    // In "1.2." with the caret at 4, the character at 3 goes, leaving "1.2".
    box.setSelStart(caret - 1);
    box.setSelLength(1);
    box.setSelText(QString());
}

} // namespace common
