#include "QtUiServices.h"

#include "Dialogs.h"
#include "Help.h"
#include "MsgBox.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QStyle>

namespace platform {

namespace {

QMessageBox::Icon qtIcon(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton qtButton(int result)
{
    switch (result) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// The messages join their sentences with a bare carriage return, which a Qt label does not break on.
QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

FileDialogResult runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode((request.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    else if (!(request.flags & cdlOFNOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.front()));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FileDialogResult::cancel();
    return FileDialogResult::chosen(dialog.selectedFiles().front(),
                                    static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
}

// A message box sizes itself to its text and buttons alone, so a short message ("File error 3.") made a
// window too narrow for the window manager to show its title beside the frame's buttons. The box is
// kept at least as wide as its title in the system's title font, bold as window managers draw it, plus
// room for an icon and three buttons.
void keepTitleVisible(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int buttonRoom = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + buttonRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

int QtUiServices::messageBox(const MessageBoxRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(request.text));
    box.setIcon(qtIcon(request.icon));

    const std::vector<int> results = buttonResults(request.buttons);
    for (int result : results)
        box.addButton(qtButton(result));
    box.setDefaultButton(qtButton(defaultResult(request.buttons, request.defaultButton)));
    keepTitleVisible(box);
    if (!request.helpFile.isEmpty()) {
        auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &box);
        QObject::connect(help, &QShortcut::activated, &box,
                         [file = request.helpFile, context = request.helpContext] { ShowHelp(file, context); });
    }
    // Escape and the close box follow Qt's rule: the lone button, else Cancel, else No (Yes/No) or
    // Abort (Abort/Retry/Ignore), the answers that leave things as they are.
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (int result : results) {
        if (qtButton(result) == pressed)
            return result;
    }
    return defaultResult(request.buttons, request.defaultButton);
}

void QtUiServices::beep()
{
    QApplication::beep();
}

FileDialogResult QtUiServices::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

FileDialogResult QtUiServices::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QColor> QtUiServices::chooseColor(const ColorDialogRequest& request)
{
    const QColor chosen = QColorDialog::getColor(request.initial, QApplication::activeWindow(), request.title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtUiServices::chooseFont(const FontDialogRequest& request)
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, request.initial, QApplication::activeWindow(), request.title);
    if (!accepted)
        return std::nullopt;
    return chosen;
}

} // namespace platform
