// The document window's menu bar and its File, Search, Window and Help commands.
#include "frmTemplate.h"

#include "DocumentCommands.h"
#include "DocumentSaveAs.h"
#include "HierarchyServices.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <state/MainFrame.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <tables/frmPR.h>

#include <platform/forms/MdiMainWindow.h>
#include <platform/ui/Help.h>
#include <platform/ui/Hourglass.h>

#include <QAction>
#include <QMenu>

namespace document {

using platform::Menus;

namespace {

// One menu entry as written in the tables below. The name is the key by which clicks, enabling and
// hiding find the item; a caption of "-" makes a separator. The defaults let an entry leave out
// its shortcut and help context.
struct Item {
    const char* name;
    const char* caption;
    const char* shortcut = "";
    int helpContext = 0;
};

// Appends the entries to the parent in the order listed. buildMenus calls it after addMenu has
// created that parent.
void addItems(Menus& menus, const char* parent, std::initializer_list<Item> items)
{
    for (const Item& item : items) {
        const QString name = QString::fromLatin1(item.name);
        // A separator gets its name too, so that it can be hidden along with the items it sets
        // apart, as mnuV_Line1 is.
        if (QString::fromLatin1(item.caption) == QLatin1String("-"))
            menus.addSeparator(QString::fromLatin1(parent), name);
        else
            menus.addItem(QString::fromLatin1(parent), name, QString::fromLatin1(item.caption),
                          QKeySequence(QString::fromLatin1(item.shortcut)), item.helpContext);
    }
}

// Hidden items still exist under their names, so later code can show them again without rebuilding
// the menu.
void hideItems(Menus& menus, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        menus.setVisible(QString::fromLatin1(name), false);
}

} // namespace

// Creates the whole menu tree once, puts it in its starting state and connects it. Handlers are
// not named here: an item does something only if its name is known to menuClick or to one of the
// methods menuClick asks, so a name changed here must be changed there too.
void frmTemplate::buildMenus()
{
    Menus& m = menus;
    m.addMenu("mnuFile", "&File");
    addItems(m, "mnuFile",
             {{"mnuFNew", "&New", "Ctrl+N", 103101},
              {"mnuFOpen", "&Open...", "Ctrl+O", 103105},
              {"mnuFClose", "&Close", "Ctrl+F4", 103110},
              {"mnuFLine1", "-"},
              {"mnuFSave", "&Save", "Ctrl+S", 103115},
              {"mnuFSaveAs", "Save &As...", "", 103120},
              {"mnuFLine2", "-"},
              {"mnuFPrintR", "&Print Report ...", "Ctrl+P", 103125},
              {"mnuRecentFile(0)", "-"},
              {"mnuRecentFile(1)", "RecentFile1"},
              {"mnuRecentFile(2)", "RecentFile2"},
              {"mnuRecentFile(3)", "RecentFile3"},
              {"mnuRecentFile(4)", "RecentFile4"},
              {"mnuFLine3", "-"},
              {"mnuFExit", "E&xit", "", 103130}});
    // Printing starts disabled; the item has to be enabled by name before it can be chosen.
    m.setEnabled("mnuFPrintR", false);
    // Entry 0 is the separator and 1 to 4 are files. All five start hidden, as their captions are
    // still fillers, and mnuRecentFile_Click would take a caption for a path.
    for (int k = 0; k <= 4; ++k)
        m.setVisible(recentFileItem(k), false);

    m.addMenu("mnuEdit", "&Edit");
    addItems(m, "mnuEdit",
             {{"mnuECut", "Cu&t", "Ctrl+X", 103205},
              {"mnuECopy", "&Copy", "Ctrl+C", 103210},
              {"mnuECopyS", "Copy &Special", "", 103215},
              {"mnuEPaste", "&Paste", "Ctrl+V", 103220},
              {"mnuEDelete", "De&lete", "Del", 103225},
              {"mnuELine1", "-"},
              {"mnuESelectAll", "Select &All"},
              {"mnuETime", "Time/&Date"}});
    // These two have no handler in the window's own table and are kept out of sight.
    hideItems(m, {"mnuESelectAll", "mnuETime"});

    m.addMenu("mnuView", "&View");
    // The toolbar items come in Hide and Show pairs, of which one is meant to be visible at a
    // time.
    addItems(m, "mnuView",
             {{"mnuViewAll", "&Normal (Hierarchy and Tables)"},
              {"mnuViewHierarchy", "&Hierarchy Only", "", 103305},
              {"mnuViewTables", "&Tables Only", "", 103310},
              {"mnuV_Line1", "-"},
              {"mnuVPivoteDT", "&Pivote Decision Table"},
              {"mnuVGroupAtt", "&Group Attributes"},
              {"mnuVArrangeAttNormal", "&Arrange Attributes as Normal"},
              {"mnuV_Line2", "-"},
              {"mnuVHideMainTB", "Hide Main Toolbar"},
              {"mnuVShowMainTB", "Show Main Toolbar"},
              {"mnuVHideHierarchyTB", "Hide Hierarchy Toolbar"},
              {"mnuVShowHierarchyTB", "Show Hierarchy Toolbar"}});
    // The toolbars start out shown, so the Show items are hidden. ArrangeHierarchyPanel depends on
    // this, as it reads the visibility of mnuVHideHierarchyTB to learn whether its toolbars are
    // on.
    hideItems(m, {"mnuV_Line1", "mnuVPivoteDT", "mnuVGroupAtt", "mnuVArrangeAttNormal", "mnuVShowMainTB",
             "mnuVShowHierarchyTB"});

    m.addMenu("mnuSearch", "&Search");
    addItems(m, "mnuSearch", {{"mnuSFind", "&Find"}, {"mnuSFindNext", "Find &Next", "F3"}});
    // Hides the menu as a whole; Find Next stays reachable through the separate F3 action made at
    // the end of this method.
    hideItems(m, {"mnuSearch"});

    m.addMenu("mnuCBM", "Hie&rarchy");
    // The endings after mnuCBM_ matter: setHierarchyTools puts names together from that prefix and
    // endings such as CrtSubcrit or AddTop. The spelling Dislpay is part of the key and matches
    // the table in hierarchyMenuClick.
    addItems(m, "mnuCBM",
             {{"mnuCBM_OverallObj", "&Set Overall Objective (Decision Goal) ..."},
              {"mnuCBM_Sep1", "-"},
              {"mnuCBM_DislpayH", "Display &Horizontally"},
              {"mnuCBM_DislpayV", "Display &Vertically"},
              {"mnuCBM_Sep2", "-"},
              {"mnuCBM_CrtSubcrit", "Create a &Sub-criterion"},
              {"mnuCBM_AddRight", "Add a Criterion to &Right"},
              {"mnuCBM_AddLeft", "Add a Criterion to &Left"},
              {"mnuCBM_AddTop", "Add a Criterion to &Top"},
              {"mnuCBM_AddBottom", "Add a Criterion to &Bottom"},
              {"mnuCBM_Sep3", "-"},
              {"mnuCBM_Delete", "&Delete the Selected Criterion"},
              {"mnuCBM_Sep4", "-"},
              {"mnuCBM_AddAlt", "Add a &New Alternative"},
              {"mnuCBM_DeleteAlt", "Delete the Selected &Alternative"}});

    m.addMenu("mnuProcess", "&Process");
    // The third argument names the parent and makes this a submenu of Process. The parent has to
    // be added first.
    m.addMenu("mnuPSelMethod", "&Appoint an MCDA Method", "mnuProcess");
    addItems(m, "mnuPSelMethod",
             {{"mnuSelMAVT", "Based on &MAVT"},
              {"mnuSelAHP", "Based on &AHP"},
              {"mnuSelELECTRE", "Based on &ELECTRE"},
              {"mnuSelTOPSIS", "Based on &TOPSIS"},
              {"mnuSelLINMAP", "Based on &LINMAP"},
              {"mnuSelDEA", "Based on &DEA"}});
    // These methods are listed but cannot be chosen, and menuClick's table has no entry for them.
    for (const char* name : {"mnuSelELECTRE", "mnuSelTOPSIS", "mnuSelLINMAP"})
        m.setEnabled(QString::fromLatin1(name), false);
    m.addMenu("mnuPBuildDT", "&Build Decision Table", "mnuProcess");
    // mnuPDefineAtt is carried out by hierarchyMenuClick, although it stands in the Process menu.
    addItems(m, "mnuPBuildDT",
             {{"mnuPDefineAtt", "Define the &Attributes ...", "", 103415},
              {"mnuPDescribeAlt", "&Describe the Alternatives ...", "", 103410},
              {"mnuPSetLayout", "&Set Table Layout"}});
    m.addMenu("mnuPVT", "&Create Value Table", "mnuProcess");
    addItems(m, "mnuPVT",
             {{"mnuPIniPerfVal", "&Initialize Performance Values"},
              {"mnuPCreateAttFun", "&Create Single-Attribute Value Functions ...", "", 103425}});
    // Added after the three submenus, so these two items follow them in the Process menu.
    addItems(m, "mnuProcess",
             {{"mnuPElicitAttWeights", "&Determine Attribute Weights ..."},
              {"mnuPEvaluateAltOverallP", "&Evaluate Alternatives' Overall Performances ...", "", 103440}});

    m.addMenu("mnuAnalysis", "&Analysis");
    m.addMenu("mnuASA", "&Sensitivity Analysis", "mnuAnalysis", 103505);
    // The items for MAVT and for DEA are all created here; onActivate calls ShowSAMenus with the
    // window's slot each time the window becomes active.
    addItems(m, "mnuASA",
             {{"mnuASA_MAVT_Proportion", "&Bar Chart ..."},
              {"mnuASA_MAVT_Gradient", "&Gradient Chart ..."},
              {"mnuASA_MAVT_Scroll", "&Scroll Chart ..."},
              {"mnuASA_DEA_Bars", "&Bar Cahrt ..."},
              {"mnuASA_DEA_Cones", "&Cone Chart ..."},
              {"mnuASA_DEA_Sliders", "&Slider Chart ..."}});
    m.addMenu("mnuAUA", "&Uncertainty Analysis", "mnuAnalysis", 103510);
    addItems(m, "mnuAUA", {{"mnuAUA_MAVT_Proportion", "&Bar Chart ..."}});
    addItems(m, "mnuAnalysis", {{"mnuAS_WTP", "Willingness to &Pay ..."}});

    m.addMenu("mnuOptions", "&Options");
    addItems(m, "mnuOptions", {{"mnuFont", "&Font"}});
    hideItems(m, {"mnuOptions"});
    // Opening the menu, rather than choosing an item, sets the status text, hence aboutToShow.
    connect(m.menu("mnuOptions"), &QMenu::aboutToShow, this, [] { state::SetStatusText(" Set options."); });

    m.addMenu("mnuTools", "&Tools");
    m.addMenu("mnuTProt", "&Protection", "mnuTools");
    addItems(m, "mnuTProt",
             {{"mnuTPProtCrtHirchy", "Protect &Criterion Hierarchy"},
              {"mnuTPUnprotCrtHirchy", "Unprotect &Criterion Hierarchy"},
              {"mnuTPProtPerfScor", "Protect &Performance Scores"},
              {"mnuTPUnprotPerfScor", "Unprotect &Performance Scores"}});
    addItems(m, "mnuTools", {{"mnuTOpt", "&Options ..."}});
    // Each Unprotect item starts hidden because nothing is protected yet; its Protect twin is the
    // one on view.
    hideItems(m, {"mnuTPUnprotCrtHirchy", "mnuTPUnprotPerfScor", "mnuTOpt"});

    m.addMenu("mnuWindow", "&Window");
    addItems(m, "mnuWindow",
             {{"mnuWCascade", "&Cascade", "", 103605},
              {"mnuWTile", "&Tile", "", 103610},
              {"mnuWArrange", "&Arrange Icons", "", 103615}});
    // Names the menu that carries the list of open windows, so no entries for them are added here.
    m.setWindowListMenu("mnuWindow");

    m.addMenu("mnuHelp", "&Help");
    addItems(m, "mnuHelp",
             {{"mnuHContents", "&Contents and Index", "F1", 103705}, {"mnuHAbout", "&About Orvex ...", "", 103710}});

    // The pop-up menus of the criterion and alternative boxes: never in the bar.
    m.addMenu("mnuCBMPopUp", "EditCritBoxMenu");
    // These names repeat the endings of the Hierarchy menu, which lets setHierarchyTools enable
    // both menus in one loop and hierarchyMenuClick send both to the same methods.
    addItems(m, "mnuCBMPopUp",
             {{"mnuCBMPopUp_CrtSubcrit", "Create a &Sub-criterion"},
              {"mnuCBMPopUp_AddRight", "Add a Criterion to &Right"},
              {"mnuCBMPopUp_AddLeft", "Add a Criterion to &Left"},
              {"mnuCBMPopUp_AddTop", "Add a Criterion to &Top"},
              {"mnuCBMPopUp_AddBottom", "Add a Criterion to &Bottom"},
              {"mnuCBMPopUp_Seperator1", "-"},
              {"mnuCBMPopUp_Delete", "&Delete"},
              {"mnuCBMPopUp_Seperator2", "-"},
              {"mnuCBMPopUp_Define", "De&fine ..."}});
    m.addMenu("mnuABMPopUp", "AltBoxMenu");
    addItems(m, "mnuABMPopUp",
             {{"mnuABMPopUp_AddAhead", "Add a New Alternative &Ahead"},
              {"mnuABMPopUp_AddBehind", "Add a New Alternative &Behind"},
              {"mnuABMPopUp_Sep1", "-"},
              {"mnuABMPopUp_Delete", "&Delete"},
              {"mnuABMPopUp_Sep2", "-"},
              {"mnuABMPopUp_Describe", "Des&cribe ..."}});
    // Hiding takes them out of the bar; ovslCrit_MouseDown still opens mnuCBMPopUp by name with
    // popup.
    hideItems(m, {"mnuCBMPopUp", "mnuABMPopUp"});

    // One signal serves all items and carries the item's name, which menuClick uses to find the
    // command.
    connect(&m, &Menus::Click, this, &frmTemplate::menuClick);
    // The Search menu stays hidden, and a hidden menu's shortcuts do not fire: F3 is the window's own.
    auto* findNext = new QAction(this);
    findNext->setShortcut(QKeySequence(Qt::Key_F3));
    // Limits F3 to the document window that holds the focus. Several such windows can be open in
    // one main window, and with Qt's default window-wide context their equal shortcuts would be
    // ambiguous.
    findNext->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A QAction's shortcut works only once the action belongs to a widget; making the window its
    // parent settles ownership alone.
    addAction(findNext);
    connect(findNext, &QAction::triggered, this, &frmTemplate::mnuSFindNext_Click);
    // The item's help context is passed on, so help opens at the topic for that item.
    connect(&m, &Menus::HelpRequested, this,
            [](int context) { platform::ShowHelp(state::HelpFilePath(), context); });
}

// Offers the name to one taker after another and stops at the first that accepts it: this window's
// table, the recent files, the alternatives, the hierarchy, the installed DocumentCommands, and
// last the window arrangement and About. A name nobody takes is ignored.
void frmTemplate::menuClick(const QString& name)
{
    static const QHash<QString, void (frmTemplate::*)()> commands = {
        {"mnuFNew", &frmTemplate::mnuFNew_Click},
        {"mnuFOpen", &frmTemplate::mnuFOpen_Click},
        {"mnuFClose", &frmTemplate::mnuFClose_Click},
        {"mnuFSave", &frmTemplate::mnuFSave_Click},
        {"mnuFSaveAs", &frmTemplate::mnuFSaveAs_Click},
        {"mnuFPrintR", &frmTemplate::mnuFPrintR_Click},
        {"mnuFExit", &frmTemplate::mnuFExit_Click},
        {"mnuSFindNext", &frmTemplate::mnuSFindNext_Click},
        {"mnuECut", &frmTemplate::mnuECut_Click},
        {"mnuECopy", &frmTemplate::mnuECopy_Click},
        {"mnuECopyS", &frmTemplate::mnuECopyS_Click},
        {"mnuEPaste", &frmTemplate::mnuEPaste_Click},
        {"mnuEDelete", &frmTemplate::mnuEDelete_Click},
        {"mnuSelMAVT", &frmTemplate::mnuSelMAVT_Click},
        {"mnuSelAHP", &frmTemplate::mnuSelAHP_Click},
        {"mnuSelDEA", &frmTemplate::mnuSelDEA_Click},
        {"mnuTPProtCrtHirchy", &frmTemplate::mnuTPProtCrtHirchy_Click},
        {"mnuTPUnprotCrtHirchy", &frmTemplate::mnuTPUnprotCrtHirchy_Click},
        {"mnuTPProtPerfScor", &frmTemplate::mnuTPProtPerfScor_Click},
        {"mnuTPUnprotPerfScor", &frmTemplate::mnuTPUnprotPerfScor_Click},
        {"mnuHContents", &frmTemplate::mnuHContents_Click},
        {"mnuViewAll", &frmTemplate::mnuViewAll_Click},
        {"mnuViewHierarchy", &frmTemplate::mnuViewHierarchy_Click},
        {"mnuViewTables", &frmTemplate::mnuViewTables_Click},
        {"mnuVHideMainTB", &frmTemplate::mnuVHideMainTB_Click},
        {"mnuVShowMainTB", &frmTemplate::mnuVShowMainTB_Click},
        {"mnuVHideHierarchyTB", &frmTemplate::mnuVHideHierarchyTB_Click},
        {"mnuVShowHierarchyTB", &frmTemplate::mnuVShowHierarchyTB_Click},
        {"mnuPSetLayout", &frmTemplate::mnuPSetLayout_Click},
        {"mnuPIniPerfVal", &frmTemplate::mnuPIniPerfVal_Click},
        {"mnuVPivoteDT", &frmTemplate::mnuVPivoteDT_Click},
        {"mnuVGroupAtt", &frmTemplate::mnuVGroupAtt_Click},
        {"mnuVArrangeAttNormal", &frmTemplate::mnuVArrangeAttNormal_Click},
    };
    if (const auto it = commands.find(name); it != commands.end()) {
        (this->*it.value())();
        // Returns right after the command without touching the window again, which matters for
        // commands such as Close and Exit that can end it.
        return;
    }
    // Starts at 1, since entry 0 is the separator.
    for (int k = 1; k <= 4; ++k)
        if (name == recentFileItem(k))
            return mnuRecentFile_Click(k);
    // May be null, so it is tested at both places where it is used.
    DocumentCommands* above = InstalledDocumentCommands();
    // The order counts: evaluation stops at the first method returning true, so DocumentMenuClick
    // sees just the names that the alternatives and the hierarchy turned down.
    if (alternativesMenuClick(name) || hierarchyMenuClick(name) || (above && above->DocumentMenuClick(*this, name)))
        return;
    // The remaining commands arrange the main window's children, so without a main frame nothing
    // more is done.
    state::MainFrame* main = state::InstalledMainFrame();
    if (!main)
        return;
    if (name == QLatin1String("mnuWCascade"))
        main->workspace().arrange(platform::MdiMainWindow::Cascade);
    else if (name == QLatin1String("mnuWTile"))
        main->workspace().arrange(platform::MdiMainWindow::TileHorizontal);
    else if (name == QLatin1String("mnuWArrange"))
        main->workspace().arrange(platform::MdiMainWindow::ArrangeIcons);
    else if (name == QLatin1String("mnuHAbout") && above)
        above->ShowAboutDialog();
}

// Creates the document first and then asks for its decision goal. Without installed commands
// nothing is created, so the dialog is skipped too.
void frmTemplate::mnuFNew_Click()
{
    DocumentCommands* commands = InstalledDocumentCommands();
    if (!commands)
        return;
    {
        // The inner block ends the hourglass before the goal dialog opens; otherwise the user
        // would face a busy pointer while typing.
        platform::Hourglass busy;
        state::SetStatusText(" Creating a new file ...");
        commands->NewDecisionDocument();
    }
    // No window is passed, unlike in mnuCBM_OverallObj_Click: this object is the window in which
    // New was chosen, not the one just created.
    ShowDecisionGoalDialog();
}

void frmTemplate::mnuFOpen_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->FileOpenCommand();
}

// Closing goes through the installed commands and names no window; the active document is meant,
// and this is the active window while its menu is in use.
void frmTemplate::mnuFClose_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->CloseActiveDocument();
}

void frmTemplate::mnuFPrintR_Click() { tables::ShowPrintDialog(false); }

// Passes the slot and the window together: the slot leads to the records, the window to what is on
// screen.
void frmTemplate::mnuFSave_Click() { state::SaveActiveDocument(slot(), *this); }

void frmTemplate::mnuFSaveAs_Click()
{
    // Lasts to the end of the method, so the busy state covers the whole of SaveDocumentAs.
    const state::BusyScope savingAs(state::Busy::SavingAs);
    const QString name = caption();
    SaveDocumentAs(slot(), *this, name.left(name.size() - 4));
}

// The menu caption is the only source of the path, so whatever fills the recent list has to put
// the complete path there.
void frmTemplate::mnuRecentFile_Click(int index)
{
    const QString path = menus.caption(recentFileItem(index));
    // Takes what follows the last separator of either kind. For C:\Data\plan.abc the last
    // backslash is at 7, so the name starts at 8 and is plan.abc. With no separator both searches
    // give -1 and the name starts at 0, keeping the whole text.
    const QString fileName = path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    DocumentCommands* commands = InstalledDocumentCommands();
    // The check gets the bare file name without its folder, and a file it reports as open is not
    // loaded a second time.
    if (!commands || !commands->CheckFileNotOpen(fileName))
        return;
    state::OpenDecisionFile(path);
    // Runs after the opening, so the recent entries are read again once the file has been dealt
    // with.
    commands->LoadRecentFileList();
}

// Closes the active document first and then the main window, whose close asks the remaining
// document windows in turn through onQueryUnload; a cancel there keeps them open.
void frmTemplate::mnuFExit_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->CloseActiveDocument();
    if (state::MainFrame* main = state::InstalledMainFrame())
        main->workspace().close();
}

// Reached from the F3 action as well as from the menu item's name in menuClick.
void frmTemplate::mnuSFindNext_Click()
{
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->FindNext();
}

// Opens the help file without a context number, in contrast to the HelpRequested connection, which
// goes to one topic.
void frmTemplate::mnuHContents_Click() { platform::ShowHelp(state::HelpFilePath()); }

} // namespace document
