/*
 * Sets up the main window and turns its menu and toolbar clicks into commands, many of them on the
 * active document window. The constructor registers the window and the program's commands with the
 * lower layers, then builds menus, bars and status bar; onLoad later sets the folders, the
 * document slots and the bar positions and ends in the welcome dialog. Menu clicks arrive by item
 * name and toolbar clicks by button key. The destructor takes the registrations back.
 */
#include "frmMDI.h"

#include "DocumentWindows.h"
#include "EditCommands.h"
#include "DecisionFileCommands.h"
#include "FileCommands.h"
#include "frmAbout.h"
#include "frmStart.h"
#include "frmWelcome.h"
#include "ProgramDocumentCommands.h"
#include "RecentFiles.h"

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/ToolPictures.h>
#include <state/WorkflowStage.h>

#include <state/DocumentState.h>
#include <tables/TableServices.h>
#include <tables/frmPR.h>
#include <document/frmTemplate.h>
#include <document/HierarchyServices.h>
#include <hosting/WizardData.h>
#include <hosting/WizardHost.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/StatusBar.h>
#include <platform/core/Profile.h>
#include <platform/core/Units.h>
#include <platform/forms/Menus.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>

#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace shell {

namespace {
// A QPointer goes null by itself when the window is destroyed, so MainWindow() gives null both
// before the first window and after the last.
QPointer<frmMDI> theMainWindow;
} // namespace

frmMDI* MainWindow() { return theMainWindow.data(); }

frmMDI::frmMDI()
{
    // Registered before the menus and bars are built, so code called from here on can already find
    // the window, though not yet all of its parts.
    theMainWindow = this;
    state::InstallMainFrame(this);
    // What the lower floors save, open and run from the document windows' menus is the program's own from
    // here on.
    state::InstallDocumentFiles(&ProgramDocumentFiles());
    document::InstallDocumentCommands(&ProgramDocumentCommands());
    setWindowTitle(QStringLiteral("Orvex"));
    buildMenus();
    buildToolbars();

    sbStatusBar = new platform::StatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->addPanel(QStringLiteral("Ready"), 6000, platform::StatusBar::TextPanel, true);
    sbStatusBar->addPanel(QStringLiteral("SelMethod"), 1500);
    sbStatusBar->addPanel({}, 1500, platform::StatusBar::DatePanel);
    auto* bar = new QStatusBar(this);
    // The size grip would take room at the right end; without it the panels, added with a stretch
    // of 1, can fill the whole bar.
    bar->setSizeGripEnabled(false);
    bar->addWidget(sbStatusBar, 1);
    setStatusBar(bar);

    // Before the first document of the run the document buttons have nothing to act on.
    state::SetDocumentButtonsEnabled(false);
}

frmMDI::~frmMDI()
{
    // The wizards go first, so that their last events find the window still whole.
    delete &hosting::HostOf(*this);
    // Only the window that is still the installed one clears the registrations; if another window
    // has registered since, its commands must stay in place.
    if (state::InstalledMainFrame() == this) {
        state::InstallMainFrame(nullptr);
        state::InstallDocumentFiles(nullptr);
        document::InstallDocumentCommands(nullptr);
    }
}

QWidget* frmMDI::toolbarStrip() const { return picTBPanel; }

// Windows are compared by address, both as StageWindow pointers. With no document open the answer
// is false for every window.
bool frmMDI::isCurrentDocument(const state::StageWindow& window) const
{
    const state::StageWindow* current = currentDocument();
    return current && current == &window;
}

state::StageWindow* frmMDI::currentDocument() const { return ActiveDocumentWindow(); }

void frmMDI::buildMenus()
{
    platform::Menus& m = menus();
    m.addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    m.addItem(QStringLiteral("mnuFile"), QStringLiteral("mnuFNew"), QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")), 103101);
    m.addItem(QStringLiteral("mnuFile"), QStringLiteral("mnuFOpen"), QStringLiteral("&Open ..."), QKeySequence(QStringLiteral("Ctrl+O")), 103105);
    m.addSeparator(QStringLiteral("mnuFile"), QStringLiteral("mnuLine"));
    m.addItem(QStringLiteral("mnuFile"), QStringLiteral("mnuFExit"), QStringLiteral("E&xit"), {}, 103130);
    // Index 0 of the recent file names is the separator above the list; 1 to 4 are the files
    // themselves, with placeholder captions for now.
    m.addSeparator(QStringLiteral("mnuFile"), document::recentFileItem(0));
    for (int k = 1; k <= 4; ++k)
        m.addItem(QStringLiteral("mnuFile"), document::recentFileItem(k), QStringLiteral("RecentFile%1").arg(k));
    // The loop starts at 0 so that the separator is hidden with its four items; otherwise an empty
    // list would leave a stray line at the end of the menu.
    for (int k = 0; k <= 4; ++k)
        m.setVisible(document::recentFileItem(k), false);
    m.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    m.addItem(QStringLiteral("mnuHelp"), QStringLiteral("mnuHContents"), QStringLiteral("&Contents and Index"), QKeySequence(QStringLiteral("F1")), 103705);
    m.addItem(QStringLiteral("mnuHelp"), QStringLiteral("mnuHAbout"), QStringLiteral("&About Orvex ..."), {}, 103710);
    connect(&m, &platform::Menus::Click, this, &frmMDI::menuClick);
    connect(&m, &platform::Menus::HelpRequested, this, [](int context) { platform::ShowHelp(state::HelpFilePath(), context); });
}

void frmMDI::menuClick(const QString& name)
{
    if (name == QLatin1String("mnuFNew"))
        mnuFNew_Click();
    else if (name == QLatin1String("mnuFOpen"))
        mnuFOpen_Click();
    else if (name == QLatin1String("mnuFExit"))
        mnuFExit_Click();
    else if (name == QLatin1String("mnuHContents"))
        mnuHContents_Click();
    else if (name == QLatin1String("mnuHAbout"))
        mnuHAbout_Click();
    // The names are compared with the same function that made them, so the menu and this loop must
    // keep the same range of 1 to 4. The separator, 0, has no command.
    for (int k = 1; k <= 4; ++k)
        if (name == document::recentFileItem(k))
            mnuRecentFile_Click(k);
}

void frmMDI::buildToolbars()
{
    picTBPanel = new QToolBar(this);
    picTBPanel->setObjectName(QStringLiteral("picTBPanel"));
    picTBPanel->setMovable(false);
    picTBPanel->setFloatable(false);
    // The five bars are plain children of this one widget and not of the QToolBar, so no layout
    // moves them and ArrangeToolbars can place them itself.
    auto* strip = new QWidget(picTBPanel);
    picTBPanel->addWidget(strip);
    addToolBar(Qt::TopToolBarArea, picTBPanel);

    struct Spec {
        const char* name;
        std::vector<std::pair<const char*, const char*>> buttons;
    };
    // The order counts: entry k here belongs to entry k of the member list below and to image list
    // k. A new bar must be added to all of them, to the loop bound, and to the lists in toolbar()
    // and ArrangeToolbars.
    const Spec specs[] = {
        {"tbFileAndEdit",
         {{"NewFile", "Create a New File"},
          {"FileOpen", "Open an Existing File"},
          {"FileSave", "Save Current File"},
          {"FilePrint", "Print Report"},
          {"EditCut", "Cut"},
          {"EditCopy", "Copy"},
          {"EditPaste", "Paste"}}},
        {"tbDecisionSettings", {{"DefCrit", "Define Criteria"}, {"DescriAlt", "Describ Alternatives"}}},
        {"tbValueFunctions",
         {{"ValueFunctions", "Create Single-attribute Value Functions"},
          {"ValueJudgments", "Make Value Judgments"},
          {"RankAlt", "Rank Alternatives"}}},
        {"tbSensitivityAnalyses", {{"WEA", "Weight Sensitivity Analysis"}, {"SEA", "Score Sensitivity Analysis"}}},
        {"tbHelp", {{"Help", "Show Help Contents"}}},
    };
    // Addresses of the members, so that the loop can store each new bar in its named member for
    // the connections below.
    platform::Toolbar** bars[] = {&tbFileAndEdit, &tbDecisionSettings, &tbValueFunctions, &tbSensitivityAnalyses,
                                  &tbHelp};
    double height = 0;
    for (int k = 0; k < 5; ++k) {
        auto* bar = new platform::Toolbar(strip);
        bar->setObjectName(QString::fromLatin1(specs[k].name));
        bar->setImageList(&lmglMDIToolBar[k]);
        std::vector<platform::Toolbar::Button> buttons;
        for (const auto& [key, tip] : specs[k].buttons) {
            // The key names both the button and its picture, and the picture goes into the list
            // before the button that refers to it is added.
            state::FillImageList(lmglMDIToolBar[k], {QString::fromLatin1(key)});
            buttons.push_back({QString::fromLatin1(key), {}, QString::fromLatin1(key), platform::Toolbar::Default,
                               QString::fromLatin1(tip)});
        }
        // Fitted to its buttons once, after the last.
        bar->addButtons(buttons);
        const QSize size = bar->sizeHint();
        // Only the size matters here. All bars lie at 0, 0 until ArrangeToolbars spreads them out.
        // The hint is in pixels and moveControl takes twips, hence the conversion.
        platform::moveControl(*bar, 0, 0, platform::pixelsToTwips(size.width()), platform::pixelsToTwips(size.height()));
        height = std::max(height, platform::pixelsToTwips(size.height()));
        *bars[k] = bar;
    }
    // The strip has no layout to derive a size from its children, so it is given the height of the
    // tallest bar. Its least width stays at 1 until ArrangeToolbars knows where the last bar ends.
    strip->setFixedHeight(platform::twipsToPixelsRounded(height));
    strip->setMinimumWidth(1);
    connect(tbFileAndEdit, &platform::Toolbar::ButtonClick, this, &frmMDI::tbFileAndEdit_ButtonClick);
    connect(tbDecisionSettings, &platform::Toolbar::ButtonClick, this, &frmMDI::tbDecisionSettings_ButtonClick);
    connect(tbValueFunctions, &platform::Toolbar::ButtonClick, this, &frmMDI::tbValueFunctions_ButtonClick);
    connect(tbSensitivityAnalyses, &platform::Toolbar::ButtonClick, this, &frmMDI::tbSensitivityAnalyses_ButtonClick);
    connect(tbHelp, &platform::Toolbar::ButtonClick, this, &frmMDI::tbHelp_ButtonClick);
}

// Finds a bar by the object name given in buildToolbars, such as tbHelp. An unknown name gives
// null, and a bar that is not built yet is skipped.
platform::Toolbar* frmMDI::toolbar(const QString& name) const
{
    for (platform::Toolbar* bar : {tbFileAndEdit, tbDecisionSettings, tbValueFunctions, tbSensitivityAnalyses, tbHelp})
        if (bar && bar->objectName() == name)
            return bar;
    return nullptr;
}

// Places the bars side by side with no gaps, starting at 10: widths of 1000, 500 and 700 give
// lefts of 10, 1010 and 1510. An empty list gives an empty result.
std::vector<double> ToolbarLefts(const std::vector<double>& widths)
{
    std::vector<double> lefts;
    double x = 10;
    for (const double width : widths) {
        lefts.push_back(x);
        x += width;
    }
    return lefts;
}

void frmMDI::ArrangeToolbars(int layout)
{
    // Layouts 0 to 5 all give the same row; any other number leaves the bars as they are. The bars
    // must exist by now, as they are used without a null test.
    if (layout < 0 || layout > 5)
        return;
    const std::array<platform::Toolbar*, 5> bars = {tbFileAndEdit, tbDecisionSettings, tbValueFunctions,
                                                    tbSensitivityAnalyses, tbHelp};
    std::vector<double> widths;
    for (platform::Toolbar* bar : bars)
        widths.push_back(platform::controlWidth(*bar));
    const std::vector<double> lefts = ToolbarLefts(widths);
    for (std::size_t k = 0; k < bars.size(); ++k)
        platform::moveControl(*bars[k], lefts[k], 0);
    // The right edge of the last bar becomes the least width, so that no bar is cut off: a left of
    // 1510 and a width of 700 give 2210 twips, converted to pixels.
    tbFileAndEdit->parentWidget()->setMinimumWidth(platform::twipsToPixelsRounded(lefts.back() + widths.back()));
}

void frmMDI::onLoad()
{
    // Maximised also where no window manager honours the request.
    if (const QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    // The folder is made current first and then read back, so OrvexDir holds the absolute path in
    // Qt's form. If the change fails, it holds the folder that was current before.
    QDir::setCurrent(state::ProgramFolder());
    state::OrvexDir = QDir::currentPath();
    platform::WritePrivateProfileString(QStringLiteral("Recent Dir"), QStringLiteral("Directory"), state::OrvexDir,
                                        state::SettingsFile);
    // The slots are set up before the welcome dialog, from which the user can go on to a document.
    state::InitDocSlots();
    ArrangeToolbars(0);
    // The splash form gives up its topmost place and goes before the modal dialog opens, so that
    // it cannot cover it.
    if (splash_) {
        splash_->setTopmost(false);
        splash_->unload();
    }
    auto* welcome = new frmWelcome;
    // This call runs its own event loop until the dialog ends, so onLoad does not return before
    // then and anything added after it would wait for the user's choice.
    welcome->showModal();
}

// Leaves the cancel argument untouched, so this window raises no objection of its own to closing.
void frmMDI::onQueryUnload(bool&, platform::UnloadMode) {}

void frmMDI::closeEvent(QCloseEvent* event)
{
    // The base class handles the close first; only then does the event tell whether it was
    // accepted.
    platform::MdiMainWindow::closeEvent(event);
    // A document window cancelled: the windows asked before it stay open after all.
    if (!event->isAccepted())
        for (document::frmTemplate* window : DocumentWindows())
            window->keepAfterCancelledClose();
}

void frmMDI::onUnload(bool&)
{
    // Every document window has been asked and has unloaded before this runs; the program ends.
    state::EndProgram();
}

void frmMDI::mnuFNew_Click()
{
    {
        // The inner block ends the hourglass before the goal dialog opens; in the outer scope it
        // would last for as long as the dialog waits.
        platform::Hourglass busy;
        NewDecisionDocument();
    }
    document::ShowDecisionGoalDialog();
}

void frmMDI::mnuFOpen_Click() { FileOpenCommand(); }

void frmMDI::mnuFExit_Click() { state::EndProgram(); }

void frmMDI::mnuRecentFile_Click(int index)
{
    // The item's caption is passed on as the path, so it must hold the file name exactly as it can
    // be opened. The list is reloaded afterwards whether or not the open succeeded.
    state::OpenDecisionFile(menus().caption(document::recentFileItem(index)));
    LoadRecentFileList();
}

void frmMDI::mnuHContents_Click() { platform::ShowHelp(state::HelpFilePath()); }

void frmMDI::mnuHAbout_Click() { ShowAboutDialog(); }

void frmMDI::tbFileAndEdit_ButtonClick(const QString& key)
{
    document::frmTemplate* window = ActiveDocumentWindow();
    if (key == QLatin1String("NewFile")) {
        NewDecisionDocument();
        document::ShowDecisionGoalDialog();
    } else if (key == QLatin1String("FileOpen")) {
        state::BusyState = state::Busy::OpeningDocument;
        FileOpenCommand();
        // Nothing opened: no operation is left to end the busy state.
        if (state::BusyState == state::Busy::OpeningDocument)
            state::BusyState = state::Busy::Idle;
    } else if (key == QLatin1String("FileSave")) {
        // With no document open the button saves nothing, but it is still released at the end.
        if (window)
            state::SaveActiveDocument(window->slot(), *window);
    } else if (key == QLatin1String("FilePrint")) {
        tables::ShowPrintDialog(true);
    } else if (key == QLatin1String("EditCut")) {
        EditCutProc();
    } else if (key == QLatin1String("EditCopy")) {
        EditCopyProc(PlainCopyMode);
    } else if (key == QLatin1String("EditPaste")) {
        EditPasteProc();
    }
    // Every button but New and Open ends unpressed.
    if (key != QLatin1String("NewFile") && key != QLatin1String("FileOpen"))
        tbFileAndEdit->setButtonValue(key, false);
}

void frmMDI::tbDecisionSettings_ButtonClick(const QString& key)
{
    if (key == QLatin1String("DefCrit")) {
        // The flag is shared and may be left set from an earlier use, so it is cleared before the
        // dialog opens.
        state::DefineSelectedOnly = false;
        document::ShowAttributesDialog();
    } else if (key == QLatin1String("DescriAlt")) {
        document::ShowAlternativesDialog();
    }
}

void frmMDI::tbValueFunctions_ButtonClick(const QString& key)
{
    document::frmTemplate* window = ActiveDocumentWindow();
    if (!window)
        return;
    // The document is saved before the launch, and the launch is called even after a failed save:
    // the result goes along as an argument, so the decision is made there.
    const bool saved = state::SaveActiveDocument(window->slot(), *window);
    hosting::MainToolbarLaunch(*this, key, saved);
}

void frmMDI::tbSensitivityAnalyses_ButtonClick(const QString& key)
{
    document::frmTemplate* window = ActiveDocumentWindow();
    if (!window)
        return;
    // The wizard reads the file as saved: nothing starts unless the save succeeded.
    const bool saved = state::SaveActiveDocument(window->slot(), *window);
    // The key tells the launch which of the two analyses was asked for, WEA or SEA; this handler
    // does not tell them apart.
    hosting::MainToolbarLaunch(*this, key, saved);
}

void frmMDI::tbHelp_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Help"))
        mnuHContents_Click();
}

} // namespace shell
