// The main window "Orvex": the toolbar strip with the five toolbars, the status bar, its own small menu
// (shown while no document window is open) and the workspace of document windows. Its load handler is the
// main part of start-up; closing it closes every document window first.
#pragma once

#include <platform/controls/Toolbar.h>
#include <platform/forms/MdiMainWindow.h>

#include <state/MainFrame.h>

#include <QPointer>

#include "frmStart.h"

#include <array>
#include <vector>

class QToolBar;

namespace platform {
class StatusBar;
}

namespace shell {

class frmMDI : public platform::MdiMainWindow, public state::MainFrame {
    Q_OBJECT
public:
    frmMDI();
    ~frmMDI() override;

    // The splash window that the load removes.
    void setSplash(frmStart* splash) { splash_ = splash; }

    // The toolbar strip and its five toolbars, each with an image list of its own.
    QToolBar* picTBPanel = nullptr;
    platform::Toolbar* tbFileAndEdit = nullptr;
    platform::Toolbar* tbDecisionSettings = nullptr;
    platform::Toolbar* tbValueFunctions = nullptr;
    platform::Toolbar* tbSensitivityAnalyses = nullptr;
    platform::Toolbar* tbHelp = nullptr;
    std::array<platform::ImageList, 5> lmglMDIToolBar;
    platform::StatusBar* sbStatusBar = nullptr;

    // The toolbar by its designed name; null for another name.
    platform::Toolbar* toolbar(const QString& name) const override;

    // Places the five toolbars side by side for layouts 0 to 5 (all alike); other layouts move nothing.
    void ArrangeToolbars(int layout) override;

    platform::StatusBar* statusPanels() const override { return sbStatusBar; }
    bool isCurrentDocument(const state::StageWindow& window) const override;
    platform::MdiMainWindow& workspace() override { return *this; }
    QWidget* toolbarStrip() const override;
    state::StageWindow* currentDocument() const override;

    // The main window's own commands.
    void mnuFNew_Click();
    void mnuFOpen_Click();
    void mnuFExit_Click();
    void mnuRecentFile_Click(int index);
    void mnuHContents_Click();
    void mnuHAbout_Click();

    // The toolbars' commands, by the clicked button's key. The wizards they launch are held, and their
    // events handled, by the window's wizard host (hosting::HostOf).
    void tbFileAndEdit_ButtonClick(const QString& key);
    void tbDecisionSettings_ButtonClick(const QString& key);
    void tbValueFunctions_ButtonClick(const QString& key);
    void tbSensitivityAnalyses_ButtonClick(const QString& key);
    void tbHelp_ButtonClick(const QString& key);

protected:
    void onLoad() override;                                               // MDIForm_Load
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override; // MDIForm_QueryUnload
    void onUnload(bool& cancel) override;                                 // MDIForm_Unload
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void menuClick(const QString& name);

    QPointer<frmStart> splash_;
};

// The lefts of toolbars of these widths placed side by side from 10 twips on, in exact twips.
std::vector<double> ToolbarLefts(const std::vector<double>& widths);

// The main window while it exists; null otherwise.
frmMDI* MainWindow();

} // namespace shell
