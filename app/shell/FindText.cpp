#include "FindText.h"

#include "DocumentWindows.h"
#include "TextTarget.h"
#include "frmFind.h"

#include <document/frmTemplate.h>

#include <platform/controls/Buttons.h>
#include <platform/core/Strings.h>
#include <platform/ui/MsgBox.h>

#include <QPointer>

namespace shell {

void FindText()
{
    document::frmTemplate* window = ActiveDocumentWindow();
    if (!window)
        return;
    // The document window's own focus: while the Find dialog is active the application's is its text box.
    TextTarget target(window->focusWidget());
    if (!target.isValid())
        return;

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

    QPointer<frmFind> dialog = OpenFindDialog();
    if (pos != 0) {
        target.select(static_cast<int>(pos - 1), static_cast<int>(sought.size()));
        if (dialog)
            dialog->setTop(500);
    } else {
        platform::MsgBox(QStringLiteral("Cannot find \"") + SearchText + QLatin1Char('"'), platform::vbOKOnly);
        if (dialog)
            dialog->CmdCancel->setValue(true);
    }
    SearchCaretPos = target.selStart();
}

} // namespace shell
