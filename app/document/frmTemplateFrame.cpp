// The document window's frame: load, activation, resize and close, the splitter drag and the scrolling of
// the hierarchy canvas.
#include "frmTemplate.h"

#include "AnalysisMenus.h"
#include "DocumentCommands.h"
#include "DocumentSaveAs.h"
#include "HierarchyServices.h"

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <state/DocumentState.h>
#include <state/MainFrame.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>

#include <platform/forms/MdiMainWindow.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/core/Units.h>
#include <platform/ui/MsgBox.h>

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace document {

using namespace platform;

namespace {

QSizeF screenTwips(const QWidget& widget)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return {pixelsToTwips(size.width()), pixelsToTwips(size.height())};
}

} // namespace

void frmTemplate::onLoad()
{
    state::BusyState = state::Busy::LoadingWindow;
    FillFontLists(*this);
    setFormWindowState(2);
    const QSizeF screen = screenTwips(*this);
    moveControl(*imgSplitter, 0, screen.height() / 2, screen.width());
    splitterTop_ = screen.height() / 2;
    zOrder(*Container[0], 0);

    connect(&imgSplitter->events(), &ControlEvents::MouseDown, this, &frmTemplate::imgSplitter_MouseDown);
    connect(&imgSplitter->events(), &ControlEvents::MouseMove, this, &frmTemplate::imgSplitter_MouseMove);
    connect(&imgSplitter->events(), &ControlEvents::MouseUp, this, &frmTemplate::imgSplitter_MouseUp);
    connect(hscrHierarchy, &ScrollBar::Change, this, &frmTemplate::hscrHierarchy_Change);
    connect(vscrHierarchy, &ScrollBar::Change, this, &frmTemplate::vscrHierarchy_Change);
    connect(tsTablePanels, &TabStrip::Click, this, &frmTemplate::tsTablePanels_Click);
    connect(tbViewBar, &Toolbar::ButtonClick, this, &frmTemplate::tbViewBar_ButtonClick);
}

void frmTemplate::onActivate()
{
    const int s = slot();
    state::LastHScrollValue = static_cast<std::int16_t>(hscrHierarchy->value());
    state::LastVScrollValue = static_cast<std::int16_t>(vscrHierarchy->value());
    document::ShowSAMenus(*this, s);
    auto& records = state::docSlot(s).records;
    state::SetWorkflowStage(*this, records.DocStatus.WorkflowStage);
    state::CurrentTableTab = static_cast<std::int16_t>(tsTablePanels->selectedItem());
    state::SetModelPanel(records.DecisionFileHeader.SelMCDAMethod);
    state::BuildOrientationLists(s);
    // The selection commands act on this window's own last selections, not ones made in another window.
    state::SelectedAlt = selectedAlt_;
    SelectedCrit = hierarchy().SelectedCrit;
}

void frmTemplate::onResize()
{
    setControlHeight(*hscrHierarchy, 240);
    setControlWidth(*vscrHierarchy, 255);
    if (formWindowState() != 1 && scaleHeight() > 0) {
        double position = splitterTop_;
        ArrangePanels(position);
    }
    tbHierarchyToolsV->setButtonValue(QStringLiteral("SelectSingle"), true);
    tbHierarchyToolsH->setButtonValue(QStringLiteral("SelectSingle"), true);
    RedrawHierarchy(*this);
    state::BusyState = state::Busy::Idle;
}

void frmTemplate::onQueryUnload(bool& cancel, UnloadMode mode)
{
    // A query of the main window's close marks the window as going: when no window cancels, every window
    // unloads next, and none of them is to become current again.
    closingWithMain_ = mode == UnloadMode::FormMdiForm;
    const int s = slot();
    if (!state::docSlot(s).state.IsModified)
        return;
    state::MainFrame* main = state::InstalledMainFrame();
    // Closing all windows asks about each in turn: the one asked about comes to the front, so the user
    // sees the document whose changes are to be saved or dropped.
    if (main && main->workspace().activeChild() != this)
        main->workspace().activateChild(this);
    const QString title = main ? main->workspace().windowTitle() : QStringLiteral("Orvex");
    const int answer = MsgBox(QStringLiteral("The contents in [") + caption() + QStringLiteral("] has changed.")
                                  + QStringLiteral("\r\n") + QStringLiteral("Do you want to save the changes?"),
                              vbYesNoCancel + vbExclamation, title);
    if (answer == vbCancel) {
        cancel = true;
    } else if (answer == vbYes) {
        // The prompt saves its own document, whichever window is current; a save that did not happen
        // keeps the window, its slot and its records.
        const bool saved = caption().startsWith(QStringLiteral("Untitled"))
                               ? SaveDocumentAs(s, *this, caption().left(9))
                               : state::SaveDecisionFile(s, *this, state::DocumentPath(s));
        if (!saved)
            cancel = true;
    }
    if (cancel)
        closingWithMain_ = false;
}

void frmTemplate::onUnload(bool&)
{
    const int s = slot();
    // The records are emptied only now that the window is certain to go.
    state::ClearDocumentData(s);
    state::docSlot(s).state.IsFree = true;
    state::ArrangeToolbars(0);
    if (DocumentCommands* commands = InstalledDocumentCommands())
        commands->AfterDocumentWindowUnload(*this);
}

void frmTemplate::imgSplitter_MouseDown(int, int, double, double)
{
    moveControl(*picSplitter, controlLeft(*imgSplitter), splitterTop_, controlWidth(*imgSplitter),
                static_cast<int>(controlHeight(*imgSplitter)) / 2);
    picSplitter->show();
    zOrder(*picSplitter, 0);
    SplitterMoving = true;
}

void frmTemplate::imgSplitter_MouseMove(int, int, double, double y)
{
    if (SplitterMoving)
        setControlTop(*picSplitter, splitterTop_ + y);
}

void frmTemplate::imgSplitter_MouseUp(int, int, double, double)
{
    double position = controlTop(*picSplitter);
    ArrangePanels(position);
    picSplitter->hide();
    SplitterMoving = false;
}

void frmTemplate::hscrHierarchy_Change()
{
    if (state::BusyState == state::Busy::RedrawingHierarchy)
        return;
    const int value = hscrHierarchy->value();
    const int d = std::abs(static_cast<std::int16_t>(value - state::LastHScrollValue));
    moveCanvas(value >= state::LastHScrollValue ? canvasLeft_ - d : canvasLeft_ + d, canvasTop_);
    state::LastHScrollValue = static_cast<std::int16_t>(value);
}

void frmTemplate::vscrHierarchy_Change()
{
    if (state::BusyState == state::Busy::RedrawingHierarchy)
        return;
    const int value = vscrHierarchy->value();
    const int d = std::abs(static_cast<std::int16_t>(value - state::LastVScrollValue));
    moveCanvas(canvasLeft_, value >= state::LastVScrollValue ? canvasTop_ - d : canvasTop_ + d);
    state::LastVScrollValue = static_cast<std::int16_t>(value);
}

} // namespace document
