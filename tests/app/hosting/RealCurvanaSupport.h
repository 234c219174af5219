// What the tests of the real components in the program share: the program's own saving and opening with a
// count of the saves, a file opened by the File menu, the buttons of the window in front, and the value
// table's cells.
#pragma once

#include <MainWindowHarness.h>

#include <state/DocumentFiles.h>
#include <document/frmTemplate.h>
#include <shell/DocumentWindows.h>
#include <shell/DecisionFileCommands.h>
#include <shell/FileCommands.h>

#include <platform/controls/Buttons.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QStringList>

#include <string>

namespace hosting::test {

// The program's own saving and opening, counting the saves of a document.
class CountedFiles final : public state::DocumentFiles {
public:
    bool SaveActiveDocument(int slot, document::frmTemplate& window) override
    {
        ++saves;
        return shell::ProgramDocumentFiles().SaveActiveDocument(slot, window);
    }
    bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path) override
    {
        return shell::ProgramDocumentFiles().SaveDecisionFile(slot, window, path);
    }
    void OpenDecisionFile(const QString& path) override { shell::ProgramDocumentFiles().OpenDecisionFile(path); }
    int saves = 0;

private:
    state::ScopedDocumentFiles scope_{*this};
};

// A decision file opened with File > Open; without its decision situation the program says so first.
inline document::frmTemplate* openFile(harness::MainWindowHarness& app, const QString& path, bool withoutSituation)
{
    app.ui.answerOpen(path);
    if (withoutSituation)
        app.ui.answerMessage(platform::vbOK);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    return document::ActiveDocumentWindow();
}

// The button `caption` of the modal window in front, or null.
inline platform::CommandButton* button(const QString& caption)
{
    QWidget* page = QApplication::activeModalWidget();
    if (!page)
        return nullptr;
    for (auto* b : page->findChildren<platform::CommandButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// The texts of the value table's cells below and right of its headings, row by row.
inline std::string valueCells(const document::frmTemplate& window)
{
    const platform::FlexGrid& grid = *window.gridVTValues;
    QStringList cells;
    for (int row = 2; row < grid.rows(); ++row)
        for (int col = 2; col < grid.cols(); ++col)
            if (!grid.textMatrix(row, col).isEmpty())
                cells << grid.textMatrix(row, col);
    return cells.join(QStringLiteral(" | ")).toStdString();
}

} // namespace hosting::test
