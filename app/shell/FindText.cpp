#include "FindText.h"

#include "DocumentWindows.h"
#include "TextTarget.h"

#include <document/frmTemplate.h>

#include <platform/core/Strings.h>
#include <platform/ui/MsgBox.h>

namespace shell {

SearchOutcome FindText()
{
    document::frmTemplate* window = ActiveDocumentWindow();
    if (!window)
        return SearchOutcome::NothingSearched;
    // The document window's own focus: while the Find dialog is active the application's is its text box.
    TextTarget target(window->focusWidget());
    if (!target.isValid())
        return SearchOutcome::NothingSearched;

    const qint64 offset = target.selStart() == SearchCaretPos ? 1 : 0;
    const qint64 start = target.selStart() + offset;
    QString text = target.text();
    QString sought = SearchText;
    if (SearchMatchCase == 0) {
        text = platform::UCase(text);
        sought = platform::UCase(sought);
    }

    qint64 pos = 0; // 1-based, 0 for none
    if (SearchDirection == 1) {
        pos = text.indexOf(sought, start) + 1;
    } else if (start - 1 >= 1) {
        // The scan starts one position before the caret.
        pos = text.lastIndexOf(sought, start - 2) + 1;
    }

    const bool found = pos != 0;
    if (found)
        target.select(static_cast<int>(pos - 1), static_cast<int>(sought.size()));
    else
        platform::MsgBox(QStringLiteral("Cannot find \"") + SearchText + QLatin1Char('"'), platform::vbOKOnly);
    SearchCaretPos = target.selStart();
    return found ? SearchOutcome::Found : SearchOutcome::NotFound;
}

} // namespace shell
